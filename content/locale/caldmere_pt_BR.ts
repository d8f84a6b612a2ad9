<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en_US">
<context>
    <name>game</name>
    <message>
        <source>exit_room_command_please_confirm</source>
        <translation>Confirme</translation>
    </message>
    <message>
        <source>exit_room_command_are_you_sure</source>
        <translation>Tem certeza de que quer sair desta sala?</translation>
    </message>
    <message>
        <source>game_skin_fix_cards</source>
        <translation>Corrigir</translation>
    </message>
    <message>
        <source>game_skin_fix_tooltip_1</source>
        <translation>Marca todos os números já sorteados nas suas cartelas</translation>
    </message>
    <message>
        <source>game_skin_fix_tooltip_2</source>
        <translation>e tira as marcas dos números que ainda não saíram.</translation>
    </message>
</context>
<context>
    <name>popup</name>
    <message>
        <source>popup_skin_ok</source>
        <translation>OK</translation>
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
        <translation>Coletar</translation>
    </message>
    <message>
        <source>popup_skin_like</source>
        <translation>Curtir</translation>
    </message>
    <message>
        <source>popup_skin_like_message</source>
        <translation>Curta nossa página no Facebook para receber novidades e presentes grátis!</translation>
    </message>
    <message>
        <source>popup_skin_get_more</source>
        <translation>Obter mais</translation>
    </message>
    <message>
        <source>popup_skin_convert</source>
        <translation>Converter</translation>
    </message>
    <message>
        <source>popup_skin_convert_title</source>
        <translation>Converter fichas</translation>
    </message>
    <message>
        <source>popup_skin_convert_message</source>
        <translation>Converter %1 em %2?</translation>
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
            <numerusform>%n moeda</numerusform>
            <numerusform>%n moedas</numerusform>
        </translation>
    </message>
    <message>
        <source>popup_skin_congratulations_title</source>
        <translation>Parabéns!</translation>
    </message>
    <message numerus="yes">
        <source>popup_skin_congratulations_tokens</source>
        <translation>
            <numerusform>Você ganhou %n ficha!</numerusform>
            <numerusform>Você ganhou %n fichas!</numerusform>
        </translation>
    </message>
    <message>
        <source>popup_skin_not_enough_tokens_title</source>
        <translation>Fichas insuficientes</translation>
    </message>
    <message>
        <source>popup_skin_not_enough_tokens_message</source>
        <translation>Você precisa de mais fichas para comprar estas cartelas.</translation>
    </message>
    <message>
        <source>popup_skin_winning_patterns_title</source>
        <translation>Formas de ganhar</translation>
    </message>
    <message>
        <source>reconnect_alert_popup_title</source>
        <translation>Conexão perdida</translation>
    </message>
    <message>
        <source>reconnect_alert_popup_message</source>
        <translation>Reconectando à sala…</translation>
    </message>
    <message>
        <source>reconnect_alert_popup_failed_title</source>
        <translation>Não foi possível reconectar</translation>
    </message>
    <message>
        <source>reconnect_alert_popup_failed_message</source>
        <translation>Não conseguimos acessar a sala. Volte para o saguão e tente de novo.</translation>
    </message>
    <message>
        <source>reconnect_alert_popup_reconnect</source>
        <translation>Reconectar</translation>
    </message>
    <message>
        <source>reconnect_alert_popup_leave_room</source>
        <translation>Sair da sala</translation>
    </message>
    <message>
        <source>reconnect_alert_popup_failed_leave_room</source>
        <translation>Voltar ao saguão</translation>
    </message>
    <message>
        <source>connectivity_alert_title</source>
        <translation>Sem conexão</translation>
    </message>
    <message>
        <source>connectivity_alert_no_network</source>
        <translation>Sem conexão com a internet. Verifique sua rede: o jogo continua assim que você voltar a ficar on-line.</translation>
    </message>
    <message>
        <source>reward_video_button_text</source>
        <translation>Assistir ao vídeo</translation>
    </message>
    <message>
        <source>reward_title_free_tokens</source>
        <translation>Fichas grátis!</translation>
    </message>
    <message numerus="yes">
        <source>reward_video_persuader</source>
        <translation>
            <numerusform>Assista a um vídeo curto e ganhe %n ficha grátis!</numerusform>
            <numerusform>Assista a um vídeo curto e ganhe %n fichas grátis!</numerusform>
        </translation>
    </message>
    <message>
        <source>daily_bonus_popup_skin_collect</source>
        <translation>Coletar</translation>
    </message>
    <message>
        <source>reward_title_reward_received</source>
        <translation>Recompensa recebida!</translation>
    </message>
    <message numerus="yes">
        <source>reward_reward_tokens_received</source>
        <translation>
            <numerusform>Você ganhou %n ficha grátis. Divirta-se!</numerusform>
            <numerusform>Você ganhou %n fichas grátis. Divirta-se!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>mobile</name>
    <message>
        <source>popup_title_please_try_again</source>
        <translation>Tente de novo</translation>
    </message>
    <message>
        <source>register_guest_invalid_username</source>
        <translation>Esse nome não pode ser usado. Escolha outro.</translation>
    </message>
</context>
<context>
    <name>dpg</name>
    <message>
        <source>dpg_popup_component_are_you_sure</source>
        <translation>Tem certeza de que quer fechar o Prêmio Diário?</translation>
    </message>
    <message>
        <source>dpg_popup_spin_error_message</source>
        <translation>Não foi possível concluir o giro. Tente de novo.</translation>
    </message>
</context>
<context>
    <name>store</name>
    <message>
        <source>different_boost_confirmation_popup</source>
        <translation>Você já tem outro turbo ativo. Comprar este vai substituí-lo. Continuar?</translation>
    </message>
</context>
<context>
    <name>global</name>
    <message>
        <source>global_single_daub</source>
        <translation>Marcação simples</translation>
    </message>
    <message>
        <source>global_double_daub</source>
        <translation>Marcação dupla</translation>
    </message>
    <message>
        <source>global_instant_win</source>
        <translation>Vitória instantânea</translation>
    </message>
    <message>
        <source>global_coin_square</source>
        <translation>Casa de moedas</translation>
    </message>
    <message>
        <source>global_treasure_chest</source>
        <translation>Baú do tesouro</translation>
    </message>
    <message>
        <source>global_double_xp</source>
        <translation>XP em dobro</translation>
    </message>
    <message>
        <source>global_xp_sign</source>
        <translation>XP</translation>
    </message>
    <message>
        <source>global_double_payout</source>
        <translation>Prêmio em dobro</translation>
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
        <translation>%1d</translation>
    </message>
    <message>
        <source>timer_hours</source>
        <translation>%1h</translation>
    </message>
    <message>
        <source>timer_minutes</source>
        <translation>%1min</translation>
    </message>
    <message>
        <source>timer_seconds</source>
        <translation>%1s</translation>
    </message>
</context>
<context>
    <name>places</name>
    <message numerus="yes">
        <source>places_points</source>
        <translation>
            <numerusform>%1 pt</numerusform>
            <numerusform>%1 pts</numerusform>
        </translation>
    </message>
    <message>
        <source>places_row</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>places_finished</source>
        <translation>%1 lugar</translation>
    </message>
</context>
</TS>
