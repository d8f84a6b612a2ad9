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
        <translation>Фишки дня</translation>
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
        <translation>Платиновые фишки</translation>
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
    <message>
        <source>daily_bonus_total</source>
        <translation>Всего фишек: %1</translation>
    </message>
    <message>
        <source>daily_bonus_total_platinum</source>
        <translation>Всего с Платиной: %1</translation>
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
</context>
</TS>
