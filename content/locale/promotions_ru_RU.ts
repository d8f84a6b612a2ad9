<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en_US">
<context>
    <name>promotions</name>
    <message>
        <source>billboard_loading</source>
        <translation>Уже в пути…</translation>
    </message>
    <message>
        <source>billboard_title_offer</source>
        <translation>Особое предложение</translation>
    </message>
    <message>
        <source>billboard_text_offer</source>
        <translation>Ваш набор ждёт вас — успейте забрать!</translation>
    </message>
    <message>
        <source>billboard_title_gift</source>
        <translation>Подарок для вас!</translation>
    </message>
    <message>
        <source>billboard_text_gift</source>
        <translation>Бесплатные бонусы от нас — нажмите, чтобы забрать.</translation>
    </message>
    <message>
        <source>billboard_title_store</source>
        <translation>Пополните запасы!</translation>
    </message>
    <message>
        <source>billboard_text_store</source>
        <translation>Загляните в магазин и продолжайте игру.</translation>
    </message>
    <message>
        <source>billboard_title_play</source>
        <translation>Играйте с нами!</translation>
    </message>
    <message>
        <source>billboard_text_play</source>
        <translation>Вас ждёт зал, полный игроков.</translation>
    </message>
    <message>
        <source>billboard_title_spin</source>
        <translation>Вращение дня</translation>
    </message>
    <message>
        <source>billboard_text_spin</source>
        <translation>Крутите колесо сегодня и получите приз бесплатно.</translation>
    </message>
    <message>
        <source>billboard_title_friends</source>
        <translation>С друзьями веселее</translation>
    </message>
    <message>
        <source>billboard_text_friends</source>
        <translation>Приглашайте друзей и дарите им подарки.</translation>
    </message>
    <message>
        <source>billboard_title_profile</source>
        <translation>Ваши успехи</translation>
    </message>
    <message>
        <source>billboard_text_profile</source>
        <translation>Посмотрите свои достижения и коллекции.</translation>
    </message>
    <message>
        <source>billboard_title_news</source>
        <translation>Новости</translation>
    </message>
    <message>
        <source>billboard_text_news</source>
        <translation>Вас ждёт кое-что новое.</translation>
    </message>
</context>
<context>
    <name>dpg</name>
    <message>
        <source>dpg_popup_title</source>
        <translation>Колесо призов дня</translation>
    </message>
    <message>
        <source>dpg_popup_day</source>
        <translation>День %1</translation>
    </message>
    <message>
        <source>dpg_popup_winner</source>
        <translation>Вы выиграли!</translation>
    </message>
    <message>
        <source>dpg_popup_choose</source>
        <translation>Крутите колесо и выигрывайте приз каждый день!</translation>
    </message>
    <message>
        <source>dpg_popup_return_hint</source>
        <translation>Бесплатное вращение ждёт, а завтра будет ещё одно!</translation>
    </message>
    <message>
        <source>dpg_popup_dontmiss</source>
        <translation>Не пропускайте ни дня: призы растут!</translation>
    </message>
    <message>
        <source>dpg_popup_tomorrow</source>
        <translation>Бесплатное вращение каждый день</translation>
    </message>
    <message>
        <source>dpg_popup_component_eligible</source>
        <translation>КРУТИТЬ!</translation>
    </message>
    <message>
        <source>dpg_popup_component_platinum_spin</source>
        <translation>ПЛАТИНОВОЕ ВРАЩЕНИЕ</translation>
    </message>
    <message>
        <source>dpg_popup_component_buy</source>
        <translation>ЕЩЁ РАЗ %1</translation>
    </message>
    <message>
        <source>dpg_popup_component_stop</source>
        <translation>СТОП!</translation>
    </message>
</context>
<context>
    <name>welcomeoffer</name>
    <message>
        <source>welcome_offer_title</source>
        <translation>Приветственное предложение!</translation>
    </message>
    <message>
        <source>welcome_offer_subtitle</source>
        <translation>Только один раз и только для новичков</translation>
    </message>
    <message>
        <source>welcome_offer_tokens</source>
        <translation>Жетоны</translation>
    </message>
    <message>
        <source>welcome_offer_coins</source>
        <translation>Монеты</translation>
    </message>
    <message>
        <source>welcome_offer_powerups</source>
        <translation>Усилители</translation>
    </message>
    <message>
        <source>welcome_offer_keys</source>
        <translation>Ключи</translation>
    </message>
    <message>
        <source>welcome_offer_buy</source>
        <translation>КУПИТЬ</translation>
    </message>
    <message>
        <source>welcome_offer_value</source>
        <translation>Стоимость: %1</translation>
    </message>
</context>
</TS>
