<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en_US">
<context>
    <name>profile</name>
    <message>
        <source>achievement_popup_title</source>
        <translation>Достижение получено!</translation>
    </message>
    <message>
        <source>achievement_popup_continue</source>
        <translation>Отлично!</translation>
    </message>
    <message>
        <source>achievement_daily_sign</source>
        <translation>в день</translation>
    </message>
    <message>
        <source>profile_title</source>
        <translation>Профиль</translation>
    </message>
    <message>
        <source>profile_tab_account</source>
        <translation>Аккаунт</translation>
    </message>
    <message>
        <source>profile_tab_collections</source>
        <translation>Коллекции</translation>
    </message>
    <message>
        <source>profile_tab_achievements</source>
        <translation>Достижения</translation>
    </message>
    <message>
        <source>profile_tab_subscription</source>
        <translation>Платиновый клуб</translation>
    </message>
    <message>
        <source>account_level</source>
        <translation>Уровень</translation>
    </message>
    <message>
        <source>account_bingos</source>
        <translation>Бинго</translation>
    </message>
    <message>
        <source>account_daily_rate</source>
        <translation>Ежедневный бонус жетонов</translation>
    </message>
    <message>
        <source>account_coins</source>
        <translation>Монеты</translation>
    </message>
    <message>
        <source>account_tokens</source>
        <translation>Жетоны</translation>
    </message>
    <message>
        <source>account_keys</source>
        <translation>Ключи</translation>
    </message>
    <message>
        <source>account_powerups</source>
        <translation>Усилители</translation>
    </message>
    <message>
        <source>account_powerups_title</source>
        <translation>Мои усилители</translation>
    </message>
    <message>
        <source>account_boosts</source>
        <translation>Бусты</translation>
    </message>
    <message>
        <source>account_boosts_idle</source>
        <translation>Возьмите буст!</translation>
    </message>
    <message>
        <source>account_boosts_active</source>
        <translation>Осталось %1</translation>
    </message>
    <message>
        <source>account_get_more</source>
        <translation>Получить ещё</translation>
    </message>
    <message>
        <source>account_join_club</source>
        <translation>Вступить в клуб</translation>
    </message>
    <message>
        <source>subscription_title</source>
        <translation>Платиновый клуб</translation>
    </message>
    <message>
        <source>subscription_subtitle</source>
        <translation>Вы в клубе. Наслаждайтесь всеми привилегиями!</translation>
    </message>
    <message>
        <source>subscription_perk_tokens</source>
        <translation>Больше жетонов в каждом ежедневном бонусе</translation>
    </message>
    <message>
        <source>subscription_perk_coins</source>
        <translation>Больше монет в наградах</translation>
    </message>
    <message>
        <source>subscription_perk_cities</source>
        <translation>Все города открыты</translation>
    </message>
    <message>
        <source>subscription_perk_powerups</source>
        <translation>Бесплатные усилители каждую неделю</translation>
    </message>
    <message>
        <source>subscription_perk_boosts</source>
        <translation>Более долгие бусты</translation>
    </message>
    <message>
        <source>subscription_perk_support</source>
        <translation>Приоритетная помощь нашей команды</translation>
    </message>
    <message>
        <source>subscription_thanks</source>
        <translation>Спасибо, что вы с нами!</translation>
    </message>
    <message>
        <source>city_item_renderer_component_level</source>
        <translation>Уровень %1</translation>
    </message>
    <message>
        <source>city_item_renderer_component_completed</source>
        <translation>Собрано!</translation>
    </message>
    <message>
        <source>city_item_renderer_component_coming_soon</source>
        <translation>Скоро</translation>
    </message>
    <message>
        <source>collections_completion_bonus</source>
        <translation>Соберите всё и получайте больше жетонов в день</translation>
    </message>
    <message>
        <source>collections_back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>collection_item_unlock_with</source>
        <translation>Выиграйте его в сундуках бинго или купите сейчас.</translation>
    </message>
    <message>
        <source>collection_item_buy_with</source>
        <translation>Купить за монеты</translation>
    </message>
    <message>
        <source>friends_profile_loading</source>
        <translation>Загрузка…</translation>
    </message>
    <message>
        <source>account_gift_title</source>
        <translation>Отправить подарок</translation>
    </message>
    <message>
        <source>account_gift_single</source>
        <translation>Одиночная отметка</translation>
    </message>
    <message>
        <source>account_gift_coin</source>
        <translation>Клетка монет</translation>
    </message>
    <message>
        <source>account_gift_chest</source>
        <translation>Сундук сокровищ</translation>
    </message>
    <message>
        <source>friends_achievements_theirs</source>
        <translation>Достижения</translation>
    </message>
    <message>
        <source>friends_achievements_me</source>
        <translation>Вы</translation>
    </message>
    <message>
        <source>friends_achievements_mine</source>
        <translation>Ваши достижения</translation>
    </message>
    <message>
        <source>friends_achievements_column_theirs</source>
        <translation>Друг</translation>
    </message>
    <message>
        <source>friends_achievements_column_mine</source>
        <translation>Вы</translation>
    </message>
    <message>
        <source>friends_account_powerups_title</source>
        <translation>Усилители</translation>
    </message>
</context>
<context>
    <name>store</name>
    <message>
        <source>store_collections_tab_skin_complete</source>
        <translation>Коллекция собрана!</translation>
    </message>
    <message>
        <source>store_collections_tab_skin_incomplete</source>
        <translation>Соберите все предметы, чтобы завершить город!</translation>
    </message>
    <message>
        <source>store_collections_tab_skin_of</source>
        <translation>из %1</translation>
    </message>
</context>
</TS>
