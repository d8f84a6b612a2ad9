<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en_US">
<context>
    <name>friends</name>
    <message>
        <source>inbox_title</source>
        <translation>Buzón</translation>
    </message>
    <message>
        <source>inbox_accept</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>inbox_accept_and_send_back</source>
        <translation>Aceptar y devolver</translation>
    </message>
    <message>
        <source>inbox_empty_message</source>
        <translation>Tu buzón está vacío. ¡Envía un regalo a tus amigos o invita a más amigos a jugar!</translation>
    </message>
    <message>
        <source>inbox_empty_no_friends_message</source>
        <translation>Tu buzón está vacío. ¡Invita a tus amigos a jugar y enviaos regalos!</translation>
    </message>
    <message>
        <source>inbox_send_label</source>
        <translation>Regalar</translation>
    </message>
    <message>
        <source>inbox_accept_label</source>
        <translation>Invitar</translation>
    </message>
    <message>
        <source>inbox_invite_label</source>
        <translation>Invitar amigos</translation>
    </message>
    <message>
        <source>permission_title</source>
        <translation>Amigos</translation>
    </message>
    <message>
        <source>permission_header</source>
        <translation>¡Juega con tus amigos!</translation>
    </message>
    <message>
        <source>permission_body</source>
        <translation>Deja que el juego vea tu lista de amigos para invitarlos y enviarles regalos.</translation>
    </message>
    <message>
        <source>permission_note</source>
        <translation>Puedes cambiarlo cuando quieras en tus ajustes de Facebook.</translation>
    </message>
    <message>
        <source>permission_ask_again</source>
        <translation>Permitir</translation>
    </message>
    <message>
        <source>permission_give_up</source>
        <translation>No, gracias</translation>
    </message>
    <message>
        <source>dialog_request_header</source>
        <translation>Solicitud de Facebook</translation>
    </message>
    <message>
        <source>dialog_share_header</source>
        <translation>Compartir en Facebook</translation>
    </message>
    <message>
        <source>dialog_recipients</source>
        <translation>Destinatarios: %1</translation>
    </message>
    <message>
        <source>dialog_test_note</source>
        <translation>Ventana de prueba de la versión de escritorio</translation>
    </message>
    <message>
        <source>dialog_permission_header</source>
        <translation>Permiso de Facebook</translation>
    </message>
    <message>
        <source>dialog_permission_body</source>
        <translation>Caldmere Bingo pide el permiso “%1”.</translation>
    </message>
    <message>
        <source>dialog_allow</source>
        <translation>Permitir</translation>
    </message>
    <message>
        <source>dialog_cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>dialog_send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>dialog_share</source>
        <translation>Compartir</translation>
    </message>
    <message>
        <source>dock_status</source>
        <translation>Juega con tus amigos</translation>
    </message>
    <message>
        <source>dock_invite</source>
        <translation>Invitar</translation>
    </message>
    <message>
        <source>dock_level</source>
        <translation>Nivel %1</translation>
    </message>
    <message>
        <source>dock_gift</source>
        <translation>Regalos</translation>
    </message>
    <message>
        <source>dock_profile</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>dock_send_tokens</source>
        <translation>Enviar fichas</translation>
    </message>
    <message>
        <source>dock_friends_tab</source>
        <translation>Amigos</translation>
    </message>
    <message>
        <source>invite_title</source>
        <translation>Invita a tus amigos</translation>
    </message>
    <message>
        <source>invite_header</source>
        <translation>Elige a quién invitar</translation>
    </message>
    <message>
        <source>invite_selected</source>
        <translation>Seleccionados: %1 de %2</translation>
    </message>
    <message>
        <source>select_all</source>
        <translation>Marcar todos</translation>
    </message>
    <message>
        <source>invite_send</source>
        <translation>Enviar invitaciones</translation>
    </message>
    <message>
        <source>invite_none</source>
        <translation>¡Todos tus amigos ya están jugando!</translation>
    </message>
    <message>
        <source>friends_loading</source>
        <translation>Cargando…</translation>
    </message>
    <message>
        <source>gift_title</source>
        <translation>Enviar un regalo</translation>
    </message>
    <message>
        <source>gift_choose</source>
        <translation>1. Elige un regalo</translation>
    </message>
    <message>
        <source>gift_friends</source>
        <translation>2. Elige a tus amigos</translation>
    </message>
    <message>
        <source>gift_selected</source>
        <translation>Seleccionados: %1</translation>
    </message>
    <message>
        <source>gift_send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>gift_tokens</source>
        <translation>Fichas</translation>
    </message>
    <message>
        <source>gift_keys</source>
        <translation>Llaves</translation>
    </message>
    <message>
        <source>gift_powerups</source>
        <translation>Potenciadores</translation>
    </message>
    <message>
        <source>gift_none</source>
        <translation>Ahora ningún amigo puede recibir un regalo.</translation>
    </message>
</context>
<context>
    <name>social</name>
    <message>
        <source>send_token_message</source>
        <translation>Aquí tienes unas fichas. ¡Ven a jugar al bingo conmigo!</translation>
    </message>
    <message>
        <source>send_coin_message</source>
        <translation>Aquí tienes unas monedas. ¡Ven a jugar al bingo conmigo!</translation>
    </message>
    <message>
        <source>send_power_up_message</source>
        <translation>¡Aquí tienes un potenciador para tu próxima ronda!</translation>
    </message>
    <message>
        <source>send_chest_message</source>
        <translation>¡Aquí tienes una llave para abrir un cofre del tesoro!</translation>
    </message>
    <message>
        <source>send_back_token_gift</source>
        <translation>¡Gracias por las fichas! Aquí tienes unas para ti también.</translation>
    </message>
    <message>
        <source>send_back_coin_gift</source>
        <translation>¡Gracias por las monedas! Aquí tienes unas para ti también.</translation>
    </message>
    <message>
        <source>send_back_key_gift</source>
        <translation>¡Gracias por la llave! Aquí tienes una para ti también.</translation>
    </message>
    <message>
        <source>send_back_power_up_gift</source>
        <translation>¡Gracias por el potenciador! Aquí tienes uno para ti también.</translation>
    </message>
    <message>
        <source>send_back_requested_key</source>
        <translation>¡Aquí tienes la llave que pediste!</translation>
    </message>
    <message>
        <source>send_back_requested_power_up</source>
        <translation>¡Aquí tienes el potenciador que pediste!</translation>
    </message>
    <message>
        <source>send_back_invitation_token_gift</source>
        <translation>¡Gracias por invitarme! Aquí tienes unas fichas.</translation>
    </message>
    <message>
        <source>send_back_invitation_coin_gift</source>
        <translation>¡Gracias por invitarme! Aquí tienes unas monedas.</translation>
    </message>
</context>
<context>
    <name>popup</name>
    <message>
        <source>invite_friends_popup_skin_type_here</source>
        <translation>Escribe un nombre aquí</translation>
    </message>
</context>
</TS>
