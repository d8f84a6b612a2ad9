<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en_US">
<context>
    <name>cards</name>
    <message>
        <source>card_history_board</source>
        <translation>HISTÓRICO
DE BOLAS</translation>
    </message>
    <message>
        <source>card_bingo_button</source>
        <translation>BINGO!</translation>
    </message>
    <message>
        <source>card_play_again</source>
        <translation>Jogar de novo</translation>
    </message>
    <message>
        <source>card_overlay_bingo</source>
        <translation>BINGO!</translation>
    </message>
    <message>
        <source>card_overlay_auto_bingo</source>
        <translation>BINGO automático!</translation>
    </message>
    <message>
        <source>card_overlay_bad_call</source>
        <translation>Bingo errado!</translation>
    </message>
    <message>
        <source>card_overlay_blackout_bad_call</source>
        <translation>Só com cartela cheia!</translation>
    </message>
    <message>
        <source>card_overlay_game_over</source>
        <translation>Acabaram os bingos</translation>
    </message>
    <message>
        <source>card_overlay_double_payout</source>
        <translation>Prêmio em dobro!</translation>
    </message>
    <message>
        <source>card_overlay_double_xp</source>
        <translation>XP em dobro!</translation>
    </message>
    <message>
        <source>card_xp_pop</source>
        <translation>+%1 XP</translation>
    </message>
    <message numerus="yes">
        <source>card_coins_pop</source>
        <translation>
            <numerusform>+%n moeda</numerusform>
            <numerusform>+%n moedas</numerusform>
        </translation>
    </message>
    <message>
        <source>card_chest_pop</source>
        <translation>+1 baú</translation>
    </message>
    <message>
        <source>game_choose_cards</source>
        <translation>Escolha suas cartelas</translation>
    </message>
    <message>
        <source>game_connecting</source>
        <translation>Procurando seu lugar na sala…</translation>
    </message>
    <message>
        <source>game_over_title</source>
        <translation>FIM DE JOGO</translation>
    </message>
    <message>
        <source>game_over_text</source>
        <translation>Todos os bingos já foram feitos</translation>
    </message>
</context>
</TS>
