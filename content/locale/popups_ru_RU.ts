<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en_US">
<context>
    <name>popups</name>
    <message>
        <source>welcome_title</source>
        <translation>Добро пожаловать в Caldmere Bingo!</translation>
    </message>
    <message>
        <source>welcome_subtitle</source>
        <translation>Вот подарок для начала игры:</translation>
    </message>
    <message>
        <source>welcome_tokens</source>
        <translation>Жетоны</translation>
    </message>
    <message>
        <source>welcome_coins</source>
        <translation>Монеты</translation>
    </message>
    <message>
        <source>welcome_powerups</source>
        <translation>Бонусы</translation>
    </message>
    <message>
        <source>welcome_keys</source>
        <translation>Ключи</translation>
    </message>
    <message>
        <source>welcome_play</source>
        <translation>Играть!</translation>
    </message>
    <message>
        <source>error_popup_title</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>error_popup_close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>alert_popup_reload</source>
        <translation>Перезагрузить</translation>
    </message>
</context>
</TS>
