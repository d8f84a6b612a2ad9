<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en_US">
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
