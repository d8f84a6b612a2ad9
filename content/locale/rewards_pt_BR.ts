<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en_US">
<context>
    <name>popup</name>
    <message>
        <source>eog_popup_title</source>
        <translation>Fim da rodada!</translation>
    </message>
    <message>
        <source>eog_popup_title_chests</source>
        <translation>Baús do tesouro</translation>
    </message>
    <message>
        <source>eog_popup_totals</source>
        <translation>Você ganhou</translation>
    </message>
    <message>
        <source>eog_celebration_frame_component_skin_you_won</source>
        <translation>Parabéns, você ganhou!</translation>
    </message>
    <message>
        <source>eog_celebration_frame_component_skin_round_over</source>
        <translation>Sem bingo desta vez. Veja o que você ganhou:</translation>
    </message>
    <message>
        <source>eog_celebration_frame_component_skin_share</source>
        <translation>Compartilhar minha vitória com amigos</translation>
    </message>
    <message>
        <source>eog_celebration_frame_component_skin_continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>eog_celebration_frame_component_skin_open_chests</source>
        <translation>Abrir baús</translation>
    </message>
    <message>
        <source>eog_celebration_frame_component_skin_open_chest</source>
        <translation>Abrir baú</translation>
    </message>
    <message>
        <source>eog_celebration_frame_component_skin_get_keys</source>
        <translation>Pegar chaves e abrir</translation>
    </message>
    <message>
        <source>eog_celebration_frame_component_skin_get_key</source>
        <translation>Pegar chave e abrir</translation>
    </message>
    <message>
        <source>eog_treasure_chest_frame_component_skin_title</source>
        <translation>Cada chave abre um baú</translation>
    </message>
    <message>
        <source>eog_treasure_chest_frame_component_skin_continue</source>
        <translation>Continuar</translation>
    </message>
</context>
</TS>
