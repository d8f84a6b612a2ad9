<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en_US">
<context>
    <name>game</name>
    <message>
        <source>exit_room_command_please_confirm</source>
        <translation>Confirmación</translation>
    </message>
    <message>
        <source>exit_room_command_are_you_sure</source>
        <translation>¿Seguro que quieres salir de esta sala?</translation>
    </message>
    <message>
        <source>game_skin_fix_cards</source>
        <translation>Corregir</translation>
    </message>
    <message>
        <source>game_skin_fix_tooltip_1</source>
        <translation>Marca todos los números ya cantados en tus cartones</translation>
    </message>
    <message>
        <source>game_skin_fix_tooltip_2</source>
        <translation>y quita las marcas de los números que aún no han salido.</translation>
    </message>
</context>
<context>
    <name>popup</name>
    <message>
        <source>popup_skin_ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>popup_skin_cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>popup_skin_continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>popup_skin_collect</source>
        <translation>Recoger</translation>
    </message>
    <message>
        <source>popup_skin_like</source>
        <translation>Me gusta</translation>
    </message>
    <message>
        <source>popup_skin_like_message</source>
        <translation>¡Danos un Me gusta en Facebook para recibir novedades y regalos gratis!</translation>
    </message>
    <message>
        <source>popup_skin_get_more</source>
        <translation>Conseguir más</translation>
    </message>
    <message>
        <source>popup_skin_convert</source>
        <translation>Convertir</translation>
    </message>
    <message>
        <source>popup_skin_convert_title</source>
        <translation>Convertir fichas</translation>
    </message>
    <message>
        <source>popup_skin_convert_message</source>
        <translation>¿Convertir %1 en %2?</translation>
    </message>
    <message numerus="yes">
        <source>popup_skin_convert_tokens</source>
        <translation>
            <numerusform>%n ficha</numerusform>
            <numerusform>%n fichas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>popup_skin_convert_coins</source>
        <translation>
            <numerusform>%n moneda</numerusform>
            <numerusform>%n monedas</numerusform>
        </translation>
    </message>
    <message>
        <source>popup_skin_congratulations_title</source>
        <translation>¡Enhorabuena!</translation>
    </message>
    <message numerus="yes">
        <source>popup_skin_congratulations_tokens</source>
        <translation>
            <numerusform>¡Has ganado %n ficha!</numerusform>
            <numerusform>¡Has ganado %n fichas!</numerusform>
        </translation>
    </message>
    <message>
        <source>popup_skin_not_enough_tokens_title</source>
        <translation>No tienes suficientes fichas</translation>
    </message>
    <message>
        <source>popup_skin_not_enough_tokens_message</source>
        <translation>Necesitas más fichas para comprar estos cartones.</translation>
    </message>
    <message>
        <source>popup_skin_winning_patterns_title</source>
        <translation>Formas de ganar</translation>
    </message>
    <message>
        <source>reconnect_alert_popup_title</source>
        <translation>Conexión perdida</translation>
    </message>
    <message>
        <source>reconnect_alert_popup_message</source>
        <translation>Reconectando con la sala…</translation>
    </message>
    <message>
        <source>reconnect_alert_popup_failed_title</source>
        <translation>No se puede reconectar</translation>
    </message>
    <message>
        <source>reconnect_alert_popup_failed_message</source>
        <translation>No hemos podido conectar con la sala. Vuelve al vestíbulo e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>reconnect_alert_popup_reconnect</source>
        <translation>Reconectar</translation>
    </message>
    <message>
        <source>reconnect_alert_popup_leave_room</source>
        <translation>Salir de la sala</translation>
    </message>
    <message>
        <source>reconnect_alert_popup_failed_leave_room</source>
        <translation>Volver al vestíbulo</translation>
    </message>
    <message>
        <source>connectivity_alert_title</source>
        <translation>Sin conexión</translation>
    </message>
    <message>
        <source>connectivity_alert_no_network</source>
        <translation>No hay conexión a Internet. Comprueba tu red: el juego seguirá en cuanto vuelvas a estar en línea.</translation>
    </message>
    <message>
        <source>reward_video_button_text</source>
        <translation>Ver vídeo</translation>
    </message>
    <message>
        <source>reward_title_free_tokens</source>
        <translation>¡Fichas gratis!</translation>
    </message>
    <message numerus="yes">
        <source>reward_video_persuader</source>
        <translation>
            <numerusform>¡Mira un vídeo corto y consigue %n ficha gratis!</numerusform>
            <numerusform>¡Mira un vídeo corto y consigue %n fichas gratis!</numerusform>
        </translation>
    </message>
    <message>
        <source>daily_bonus_popup_skin_collect</source>
        <translation>Recoger</translation>
    </message>
    <message>
        <source>reward_title_reward_received</source>
        <translation>¡Recompensa recibida!</translation>
    </message>
    <message numerus="yes">
        <source>reward_reward_tokens_received</source>
        <translation>
            <numerusform>Has recibido %n ficha gratis. ¡Disfrútala!</numerusform>
            <numerusform>Has recibido %n fichas gratis. ¡Disfrútalas!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>mobile</name>
    <message>
        <source>popup_title_please_try_again</source>
        <translation>Inténtalo de nuevo</translation>
    </message>
    <message>
        <source>register_guest_invalid_username</source>
        <translation>Ese nombre no se puede usar. Elige otro.</translation>
    </message>
</context>
<context>
    <name>dpg</name>
    <message>
        <source>dpg_popup_component_are_you_sure</source>
        <translation>¿Seguro que quieres cerrar el Premio Diario?</translation>
    </message>
    <message>
        <source>dpg_popup_spin_error_message</source>
        <translation>No se ha podido completar la tirada. Inténtalo de nuevo.</translation>
    </message>
</context>
<context>
    <name>store</name>
    <message>
        <source>different_boost_confirmation_popup</source>
        <translation>Ya tienes otro impulso activo. Si compras este, lo sustituirá. ¿Continuar?</translation>
    </message>
</context>
<context>
    <name>global</name>
    <message>
        <source>global_single_daub</source>
        <translation>Marca simple</translation>
    </message>
    <message>
        <source>global_double_daub</source>
        <translation>Marca doble</translation>
    </message>
    <message>
        <source>global_instant_win</source>
        <translation>Victoria instantánea</translation>
    </message>
    <message>
        <source>global_coin_square</source>
        <translation>Casilla de monedas</translation>
    </message>
    <message>
        <source>global_treasure_chest</source>
        <translation>Cofre del tesoro</translation>
    </message>
    <message>
        <source>global_double_xp</source>
        <translation>XP doble</translation>
    </message>
    <message>
        <source>global_xp_sign</source>
        <translation>XP</translation>
    </message>
    <message>
        <source>global_double_payout</source>
        <translation>Premio doble</translation>
    </message>
    <message>
        <source>global_next_balls</source>
        <translation>Próximas bolas</translation>
    </message>
    <message>
        <source>global_super_charged</source>
        <translation>Supercarga</translation>
    </message>
    <message>
        <source>timer_days</source>
        <translation>%1 d</translation>
    </message>
    <message>
        <source>timer_hours</source>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>timer_minutes</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>timer_seconds</source>
        <translation>%1 s</translation>
    </message>
</context>
<context>
    <name>places</name>
    <message numerus="yes">
        <source>places_points</source>
        <translation>
            <numerusform>%1 pto</numerusform>
            <numerusform>%1 ptos</numerusform>
        </translation>
    </message>
    <message>
        <source>places_row</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>places_finished</source>
        <translation>%1</translation>
    </message>
</context>
</TS>
