<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en_US">
<context>
    <name>mobile</name>
    <message>
        <source>login_facebook_button_label</source>
        <translation>Entrar com o Facebook</translation>
    </message>
    <message>
        <source>login_guest_button_label</source>
        <translation>Jogar como convidado</translation>
    </message>
    <message>
        <source>login_facebook_prompt_label</source>
        <translation>Salve seu progresso e
jogue com seus amigos!</translation>
    </message>
    <message>
        <source>register_guest_title</source>
        <translation>Jogar como convidado</translation>
    </message>
    <message>
        <source>register_guest_prompt</source>
        <translation>Escolha um nome e um avatar</translation>
    </message>
    <message>
        <source>register_guest_login</source>
        <translation>Vamos jogar!</translation>
    </message>
    <message>
        <source>register_guest_name_invalid</source>
        <translation>Nome inválido, altere-o</translation>
    </message>
    <message>
        <source>register_guest_name_empty</source>
        <translation>Nome inválido, digite algo</translation>
    </message>
    <message>
        <source>register_guest_name_hint</source>
        <translation>Digite um nome, ex.: Lucky_Star7</translation>
    </message>
    <message>
        <source>register_guest_name_rule</source>
        <translation>De 3 a 50 letras A–Z sem acentos, números, . - ou _</translation>
    </message>
    <message>
        <source>register_guest_age_prompt</source>
        <translation>Quando você nasceu?</translation>
    </message>
    <message>
        <source>register_guest_age_continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>register_guest_pin_submit</source>
        <translation>Enviar PIN</translation>
    </message>
    <message>
        <source>register_guest_pin_instructions</source>
        <translation>Peça o seu PIN a um dos pais ou responsável e digite aqui.</translation>
    </message>
</context>
</TS>
