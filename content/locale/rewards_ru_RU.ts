<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en_US">
<context>
    <name>popup</name>
    <message>
        <source>eog_popup_title</source>
        <translation>Раунд окончен!</translation>
    </message>
    <message>
        <source>eog_popup_title_chests</source>
        <translation>Сундуки с сокровищами</translation>
    </message>
    <message>
        <source>eog_popup_totals</source>
        <translation>Вы получили</translation>
    </message>
    <message>
        <source>eog_celebration_frame_component_skin_you_won</source>
        <translation>Поздравляем, вы победили!</translation>
    </message>
    <message>
        <source>eog_celebration_frame_component_skin_round_over</source>
        <translation>В этот раз без бинго. Вот ваша награда:</translation>
    </message>
    <message>
        <source>eog_celebration_frame_component_skin_share</source>
        <translation>Поделиться победой с друзьями</translation>
    </message>
    <message>
        <source>eog_celebration_frame_component_skin_continue</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>eog_celebration_frame_component_skin_open_chests</source>
        <translation>Открыть сундуки</translation>
    </message>
    <message>
        <source>eog_celebration_frame_component_skin_open_chest</source>
        <translation>Открыть сундук</translation>
    </message>
    <message>
        <source>eog_celebration_frame_component_skin_get_keys</source>
        <translation>Купить ключи и открыть</translation>
    </message>
    <message>
        <source>eog_celebration_frame_component_skin_get_key</source>
        <translation>Купить ключ и открыть</translation>
    </message>
    <message>
        <source>eog_treasure_chest_frame_component_skin_title</source>
        <translation>Каждый ключ открывает один сундук</translation>
    </message>
    <message>
        <source>eog_treasure_chest_frame_component_skin_continue</source>
        <translation>Продолжить</translation>
    </message>
</context>
</TS>
