<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name>popup</name>
    <message>
        <source>eog_popup_title</source>
        <translation>Round Over!</translation>
    </message>
    <message>
        <source>eog_popup_title_chests</source>
        <translation>Treasure Chests</translation>
    </message>
    <message>
        <source>eog_popup_totals</source>
        <translation>You earned</translation>
    </message>
    <message>
        <source>eog_celebration_frame_component_skin_you_won</source>
        <translation>Congratulations, you won!</translation>
    </message>
    <message>
        <source>eog_celebration_frame_component_skin_round_over</source>
        <translation>No bingo this time. Here is what you earned:</translation>
    </message>
    <message>
        <source>eog_celebration_frame_component_skin_share</source>
        <translation>Share my win with friends</translation>
    </message>
    <message>
        <source>eog_celebration_frame_component_skin_continue</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>eog_celebration_frame_component_skin_open_chests</source>
        <translation>Open Chests</translation>
    </message>
    <message>
        <source>eog_celebration_frame_component_skin_open_chest</source>
        <translation>Open Chest</translation>
    </message>
    <message>
        <source>eog_celebration_frame_component_skin_get_keys</source>
        <translation>Get Keys &amp; Open</translation>
    </message>
    <message>
        <source>eog_celebration_frame_component_skin_get_key</source>
        <translation>Get Key &amp; Open</translation>
    </message>
    <message>
        <source>eog_treasure_chest_frame_component_skin_title</source>
        <translation>Each key opens one chest</translation>
    </message>
    <message>
        <source>eog_treasure_chest_frame_component_skin_continue</source>
        <translation>Continue</translation>
    </message>
</context>
</TS>
