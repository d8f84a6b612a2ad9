<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en_US">
<context>
    <name>room</name>
    <message numerus="yes">
        <source>card_purchase_cards</source>
        <translation>
            <numerusform>%n cartela</numerusform>
            <numerusform>%n cartelas</numerusform>
        </translation>
    </message>
    <message>
        <source>wait_purchase_header</source>
        <translation>Power-ups enquanto espera</translation>
    </message>
    <message numerus="yes">
        <source>wait_purchase_price</source>
        <translation>
            <numerusform>%n moeda</numerusform>
            <numerusform>%n moedas</numerusform>
        </translation>
    </message>
    <message>
        <source>wait_purchase_buy</source>
        <translation>Comprar</translation>
    </message>
    <message>
        <source>buy_more_keys_description</source>
        <translation>Poucas chaves? Leve mais %1!</translation>
    </message>
    <message>
        <source>buy_more_power_ups_description</source>
        <translation>Poucos power-ups? Leve mais %1!</translation>
    </message>
    <message>
        <source>buy_more_button</source>
        <translation>Comprar por %1</translation>
    </message>
    <message>
        <source>status_players</source>
        <translation>Jogadores</translation>
    </message>
    <message>
        <source>status_cards</source>
        <translation>Cartelas</translation>
    </message>
    <message>
        <source>status_bingos_left</source>
        <translation>Bingos restantes</translation>
    </message>
    <message>
        <source>status_ways_to_win</source>
        <translation>Como ganhar</translation>
    </message>
</context>
<context>
    <name>game</name>
    <message>
        <source>message_window_component_a_new_game_in_about</source>
        <translation>Novo jogo em cerca de %1</translation>
    </message>
    <message>
        <source>message_window_component_buy_cards</source>
        <translation>Compre suas cartelas para a próxima rodada!</translation>
    </message>
    <message>
        <source>message_window_component_a_new_game_bingos</source>
        <translation>Um novo jogo começa após os últimos bingos. Bingos restantes: %1</translation>
    </message>
    <message>
        <source>message_window_component_getting_ready_for_next_round</source>
        <translation>Preparando a próxima rodada...</translation>
    </message>
    <message>
        <source>message_window_component_you_purchased_cards</source>
        <translation>Suas cartelas estão prontas para a próxima rodada.</translation>
    </message>
    <message>
        <source>message_window_component_you_purchased_card</source>
        <translation>Sua cartela está pronta para a próxima rodada.</translation>
    </message>
    <message>
        <source>message_window_component_buy_your_cards</source>
        <translation>Compre suas cartelas agora!</translation>
    </message>
    <message numerus="yes">
        <source>urgency_animation_component_text</source>
        <translation>
            <numerusform>Resta %n bingo!</numerusform>
            <numerusform>Restam %n bingos!</numerusform>
        </translation>
    </message>
    <message>
        <source>chat_skin_click_here_to_chat</source>
        <translation>Toque aqui para conversar</translation>
    </message>
    <message>
        <source>chat_skin_title</source>
        <translation>Bate-papo</translation>
    </message>
    <message>
        <source>chat_skin_send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>chat_skin_close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>bingo_tournament_title</source>
        <translation>Torneio</translation>
    </message>
    <message>
        <source>bingo_tournament_pot</source>
        <translation>Prêmio em fichas</translation>
    </message>
    <message>
        <source>bingo_tournament_starts_in</source>
        <translation>Próximo torneio em %1 s</translation>
    </message>
    <message>
        <source>bingo_tournament_starts_soon</source>
        <translation>Começa já, já</translation>
    </message>
    <message>
        <source>winner_list_title</source>
        <translation>Vencedores</translation>
    </message>
    <message>
        <source>winner_list_empty</source>
        <translation>Nenhum bingo nesta rodada ainda</translation>
    </message>
    <message>
        <source>chat_skin_empty</source>
        <translation>Nenhuma mensagem ainda. Diga oi!</translation>
    </message>
</context>
<context>
    <name>global</name>
    <message numerus="yes">
        <source>global_seconds</source>
        <translation>
            <numerusform>%n segundo</numerusform>
            <numerusform>%n segundos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tips</name>
    <message>
        <source>tip_component_tip_treasure_chests</source>
        <translation>Marque as casas de tesouro para ganhar baús e abra-os com chaves no fim da rodada.</translation>
    </message>
    <message>
        <source>tip_component_tip_dpg</source>
        <translation>Gire a roleta diária todo dia e ganhe prêmios grátis.</translation>
    </message>
    <message>
        <source>tip_component_tip_buy_max_cards</source>
        <translation>Quatro cartelas dão quatro vezes mais chances de gritar BINGO!</translation>
    </message>
    <message>
        <source>tip_component_tip_daily_bonus</source>
        <translation>Volte todo dia: seu bônus diário aumenta.</translation>
    </message>
    <message>
        <source>tip_component_tip_charge_power_up</source>
        <translation>Marque números para carregar a barra e toque nela para usar um power-up.</translation>
    </message>
    <message>
        <source>tip_component_tip_instant_win</source>
        <translation>O power-up de vitória instantânea dá um prêmio na hora.</translation>
    </message>
    <message>
        <source>tip_component_tip_like</source>
        <translation>Curta nossa página para saber antes das novas cidades e presentes.</translation>
    </message>
    <message>
        <source>tip_component_tip_other_cities</source>
        <translation>Suba de nível para desbloquear novas cidades pelo mundo.</translation>
    </message>
    <message>
        <source>tip_component_tip_xp</source>
        <translation>Cada número marcado e cada bingo rendem experiência.</translation>
    </message>
    <message>
        <source>tip_component_tip_keys</source>
        <translation>Chaves abrem baús. Junte-as para ganhar os prêmios de dentro.</translation>
    </message>
    <message>
        <source>tip_component_tip_fix_cards</source>
        <translation>Fixe suas cartelas para manter os mesmos números na próxima rodada.</translation>
    </message>
    <message>
        <source>tip_component_tip_daub_radar</source>
        <translation>O turbo Alerta de marcação faz piscar os números que você esqueceu.</translation>
    </message>
    <message>
        <source>tip_component_tip_autobingo</source>
        <translation>Com o turbo Bingo automático, o BINGO é gritado por você.</translation>
    </message>
    <message>
        <source>tip_component_tip_amsterdam</source>
        <translation>Amsterdã: cada bingo pode render uma tulipa para sua coleção.</translation>
    </message>
    <message>
        <source>tip_component_tip_hongkong</source>
        <translation>Hong Kong: colecione as lanternas do porto.</translation>
    </message>
    <message>
        <source>tip_component_tip_berlin</source>
        <translation>Berlim: esta sala tem pacotes de power-ups próprios.</translation>
    </message>
    <message>
        <source>tip_component_tip_montecarlo</source>
        <translation>Monte Carlo: apostas altas, prêmios maiores.</translation>
    </message>
    <message>
        <source>tip_component_tip_washington</source>
        <translation>Washington: colecione os monumentos da capital.</translation>
    </message>
</context>
</TS>
