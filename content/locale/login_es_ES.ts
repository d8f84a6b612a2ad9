<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en_US">
<context>
    <name>mobile</name>
    <message>
        <source>login_facebook_button_label</source>
        <translation>Entrar con Facebook</translation>
    </message>
    <message>
        <source>login_guest_button_label</source>
        <translation>Jugar como invitado</translation>
    </message>
    <message>
        <source>login_facebook_prompt_label</source>
        <translation>Guarda tu progreso y
juega con tus amigos.</translation>
    </message>
    <message>
        <source>register_guest_title</source>
        <translation>Jugar como invitado</translation>
    </message>
    <message>
        <source>register_guest_prompt</source>
        <translation>Elige un nombre y un avatar</translation>
    </message>
    <message>
        <source>register_guest_login</source>
        <translation>¡A jugar!</translation>
    </message>
    <message>
        <source>register_guest_name_invalid</source>
        <translation>Nombre no válido, cámbialo</translation>
    </message>
    <message>
        <source>register_guest_name_empty</source>
        <translation>Nombre no válido, escribe algo</translation>
    </message>
    <message>
        <source>register_guest_name_hint</source>
        <translation>Escribe un nombre, p. ej. Lucky_Star7</translation>
    </message>
    <message>
        <source>register_guest_name_rule</source>
        <translation>De 3 a 50 letras A–Z sin tildes, cifras, . - o _</translation>
    </message>
    <message>
        <source>register_guest_age_prompt</source>
        <translation>¿Cuándo naciste?</translation>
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
        <translation>Pide tu PIN a tu padre, madre o tutor y escríbelo aquí.</translation>
    </message>
</context>
</TS>
