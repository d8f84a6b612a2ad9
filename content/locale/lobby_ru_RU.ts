<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en_US">
<context>
    <name>dailybonus</name>
    <message>
        <source>daily_bonus_title</source>
        <translation>Ежедневный бонус</translation>
    </message>
    <message>
        <source>daily_bonus_title_platinum</source>
        <translation>Платиновый бонус</translation>
    </message>
    <message>
        <source>daily_bonus_headline</source>
        <translation>Ваш ежедневный бонус здесь!</translation>
    </message>
    <message>
        <source>daily_bonus_headline_platinum</source>
        <translation>Бонус Платинового клуба!</translation>
    </message>
    <message>
        <source>daily_bonus_base</source>
        <translation>Жетоны дня</translation>
    </message>
    <message>
        <source>daily_bonus_email</source>
        <translation>Бонус за e-mail</translation>
    </message>
    <message>
        <source>daily_bonus_postcards</source>
        <translation>Коллекция открыток</translation>
    </message>
    <message>
        <source>daily_bonus_platinum_tokens</source>
        <translation>Платиновые жетоны</translation>
    </message>
    <message>
        <source>daily_bonus_platinum_powerups</source>
        <translation>Платиновые усилители</translation>
    </message>
    <message>
        <source>daily_bonus_platinum_keys</source>
        <translation>Платиновые ключи</translation>
    </message>
    <message>
        <source>daily_bonus_slots</source>
        <translation>Монеты для слотов</translation>
    </message>
    <message numerus="yes">
        <source>daily_bonus_total</source>
        <translation>
            <numerusform>Всего: %n жетон</numerusform>
            <numerusform>Всего: %n жетона</numerusform>
            <numerusform>Всего: %n жетонов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>daily_bonus_total_platinum</source>
        <translation>
            <numerusform>Всего с Платиной: %n жетон</numerusform>
            <numerusform>Всего с Платиной: %n жетона</numerusform>
            <numerusform>Всего с Платиной: %n жетонов</numerusform>
        </translation>
    </message>
    <message>
        <source>daily_bonus_collect</source>
        <translation>Забрать</translation>
    </message>
    <message>
        <source>daily_bonus_join</source>
        <translation>Вступить в клуб</translation>
    </message>
</context>
<context>
    <name>navigation</name>
    <message>
        <source>navigation_boosts_idle</source>
        <translation>Бусты</translation>
    </message>
    <message>
        <source>navigation_free_tokens</source>
        <translation>Бесплатно</translation>
    </message>
    <message>
        <source>navigation_daily_spin</source>
        <translation>Вращение дня</translation>
    </message>
    <message>
        <source>navigation_profile</source>
        <translation>Профиль</translation>
    </message>
    <message>
        <source>daily_timer_hours_minutes</source>
        <translation>через %1 ч %2 мин</translation>
    </message>
    <message>
        <source>daily_timer_seconds</source>
        <translation>через %1 с</translation>
    </message>
</context>
<context>
    <name>lobby</name>
    <message>
        <source>lobby_skin_play</source>
        <translation>ИГРАТЬ</translation>
    </message>
    <message>
        <source>lobby_skin_card_price</source>
        <translation>Цена карточки</translation>
    </message>
    <message>
        <source>lobby_skin_unlocks_at_level</source>
        <translation>Откроется на уровне</translation>
    </message>
    <message>
        <source>lobby_skin_coming_soon</source>
        <translation>Скоро</translation>
    </message>
    <message>
        <source>lobby_selector_normal</source>
        <translation>Города</translation>
    </message>
    <message>
        <source>lobby_selector_special</source>
        <translation>Особые</translation>
    </message>
    <message>
        <source>lobby_selector_slots</source>
        <translation>Слоты</translation>
    </message>
    <message>
        <source>lobby_skin_rule_sanfrancisco</source>
        <translation>Закройте любую линию, чтобы выиграть</translation>
    </message>
    <message>
        <source>lobby_skin_rule_cairo</source>
        <translation>Закройте любую линию, чтобы выиграть</translation>
    </message>
    <message>
        <source>lobby_skin_rule_rio</source>
        <translation>Две линии выигрывают раунд</translation>
    </message>
    <message>
        <source>lobby_skin_rule_paris</source>
        <translation>Закройте любую линию, чтобы выиграть</translation>
    </message>
    <message>
        <source>lobby_skin_rule_newyork</source>
        <translation>Отметьте все четыре угла, чтобы выиграть</translation>
    </message>
    <message>
        <source>lobby_skin_rule_dubai</source>
        <translation>Закройте любую линию, чтобы выиграть</translation>
    </message>
    <message>
        <source>lobby_skin_rule_london</source>
        <translation>Две линии выигрывают раунд</translation>
    </message>
    <message>
        <source>lobby_skin_rule_tokyo</source>
        <translation>Закройте любую линию, чтобы выиграть</translation>
    </message>
    <message>
        <source>lobby_skin_rule_mexicocity</source>
        <translation>Отметьте все четыре угла, чтобы выиграть</translation>
    </message>
    <message>
        <source>lobby_skin_rule_rome</source>
        <translation>Закройте любую линию, чтобы выиграть</translation>
    </message>
    <message>
        <source>lobby_skin_rule_lasvegas</source>
        <translation>Полная карточка: закройте все числа</translation>
    </message>
    <message>
        <source>lobby_skin_rule_sydney</source>
        <translation>Закройте любую линию, чтобы выиграть</translation>
    </message>
    <message>
        <source>lobby_skin_rule_barcelona</source>
        <translation>Две линии выигрывают раунд</translation>
    </message>
    <message>
        <source>lobby_skin_rule_seattle</source>
        <translation>Закройте любую линию, чтобы выиграть</translation>
    </message>
    <message>
        <source>lobby_skin_rule_bangkok</source>
        <translation>Отметьте все четыре угла, чтобы выиграть</translation>
    </message>
    <message>
        <source>lobby_skin_rule_prague</source>
        <translation>Закройте любую линию, чтобы выиграть</translation>
    </message>
    <message>
        <source>lobby_skin_rule_amsterdam</source>
        <translation>Каждое отмеченное число может принести предмет коллекции</translation>
    </message>
    <message>
        <source>lobby_skin_rule_hongkong</source>
        <translation>Закройте любую линию, чтобы выиграть</translation>
    </message>
    <message>
        <source>lobby_skin_rule_berlin</source>
        <translation>Закройте любую линию, чтобы выиграть</translation>
    </message>
    <message>
        <source>lobby_skin_rule_montecarlo</source>
        <translation>Отметьте все четыре угла, чтобы выиграть</translation>
    </message>
    <message>
        <source>lobby_skin_rule_washington</source>
        <translation>Полная карточка: закройте все числа</translation>
    </message>
</context>
</TS>
