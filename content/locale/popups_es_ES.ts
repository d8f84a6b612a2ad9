<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en_US">
<context>
    <name>popups</name>
    <message>
        <source>welcome_title</source>
        <translation>¡Bienvenido a Caldmere Bingo!</translation>
    </message>
    <message>
        <source>welcome_subtitle</source>
        <translation>Aquí tienes un regalo para empezar:</translation>
    </message>
    <message>
        <source>welcome_tokens</source>
        <translation>Fichas</translation>
    </message>
    <message>
        <source>welcome_coins</source>
        <translation>Monedas</translation>
    </message>
    <message>
        <source>welcome_powerups</source>
        <translation>Potenciadores</translation>
    </message>
    <message>
        <source>welcome_keys</source>
        <translation>Llaves</translation>
    </message>
    <message>
        <source>welcome_play</source>
        <translation>¡Jugar ya!</translation>
    </message>
    <message>
        <source>error_popup_title</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>error_popup_close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>alert_popup_reload</source>
        <translation>Recargar</translation>
    </message>
</context>
<context>
    <name>popup</name>
    <message>
        <source>survey_popup_title</source>
        <translation>Pregunta %1 de %2</translation>
    </message>
    <message>
        <source>survey_popup_reward</source>
        <translation>¡Gracias! Has ganado %1.</translation>
    </message>
    <message>
        <source>survey_popup_thx_no_reward</source>
        <translation>¡Gracias por responder a nuestra encuesta!</translation>
    </message>
    <message>
        <source>survey_popup_back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>link_email_popup_description</source>
        <translation>Vincula tu correo a tu cuenta de Facebook y no te pierdas ningún bono.</translation>
    </message>
    <message>
        <source>link_email_popup_description_non_fb</source>
        <translation>Añade tu correo para proteger tu progreso y no perderte ningún bono.</translation>
    </message>
    <message>
        <source>link_email_popup_description_thx</source>
        <translation>¡Gracias! Tu correo ya está vinculado a tu cuenta de Facebook.</translation>
    </message>
    <message>
        <source>link_email_popup_description_thx_non_fb</source>
        <translation>¡Gracias! Tu correo ya está guardado en tu cuenta.</translation>
    </message>
    <message>
        <source>link_email_popup_email_pattern</source>
        <translation>tu@email.com</translation>
    </message>
    <message>
        <source>link_email_popup_title</source>
        <translation>Mantente en contacto</translation>
    </message>
    <message>
        <source>link_email_popup_title_thx</source>
        <translation>¡Listo!</translation>
    </message>
    <message>
        <source>link_email_popup_hint</source>
        <translation>Nunca compartimos tu dirección.</translation>
    </message>
    <message>
        <source>link_email_popup_send</source>
        <translation>Enviar</translation>
    </message>
</context>
<context>
    <name>global</name>
    <message>
        <source>global_continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>global_finish</source>
        <translation>Terminar</translation>
    </message>
</context>
<context>
    <name>mobile</name>
    <message>
        <source>apprater_feedback_email_prompt</source>
        <translation>Tu correo electrónico</translation>
    </message>
    <message>
        <source>apprater_feedback_entry_prompt</source>
        <translation>Cuéntanos cómo podemos mejorar el juego...</translation>
    </message>
    <message>
        <source>apprater_feedback_title</source>
        <translation>Tus sugerencias</translation>
    </message>
    <message>
        <source>apprater_feedback_send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>apprater_not_now</source>
        <translation>Ahora no</translation>
    </message>
    <message>
        <source>apprater_feedback</source>
        <translation>Enviar comentarios</translation>
    </message>
    <message>
        <source>apprater_title</source>
        <translation>Valora %1</translation>
    </message>
    <message>
        <source>apprater_prompt</source>
        <translation>Si te gusta jugar a %1, ¿te importaría dedicar un momento a valorarlo?
¡Gracias por tu apoyo!</translation>
    </message>
    <message>
        <source>apprater_rate</source>
        <translation>Valorar %1</translation>
    </message>
</context>
</TS>
