<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en_US">
<context>
    <name>slots</name>
    <message>
        <source>slots_tournament_title</source>
        <translation>TORNEIO</translation>
    </message>
    <message>
        <source>slots_tournament_starts_soon</source>
        <translation>NOVO TORNEIO 
 EM BREVE!</translation>
    </message>
    <message numerus="yes">
        <source>slots_tournament_starts_in</source>
        <translation>
            <numerusform>NOVO TORNEIO 
 COMEÇA EM %1 SEGUNDO!</numerusform>
            <numerusform>NOVO TORNEIO 
 COMEÇA EM %1 SEGUNDOS!</numerusform>
        </translation>
    </message>
    <message>
        <source>slots_tournament_pot</source>
        <translation>PRÊMIO: %1</translation>
    </message>
    <message>
        <source>slots_paytable_title</source>
        <translation>Tabela de prêmios</translation>
    </message>
    <message>
        <source>slots_paytable_ok</source>
        <translation>Entendi</translation>
    </message>
    <message>
        <source>free_spin_animation_1_free_spin</source>
        <translation>%1 GIRO GRÁTIS</translation>
    </message>
    <message numerus="yes">
        <source>free_spin_animation_free_spins</source>
        <translation>
            <numerusform>%1 GIRO GRÁTIS</numerusform>
            <numerusform>%1 GIROS GRÁTIS</numerusform>
        </translation>
    </message>
    <message>
        <source>slots_spin</source>
        <translation>GIRAR</translation>
    </message>
    <message>
        <source>slots_stop</source>
        <translation>PARAR</translation>
    </message>
    <message>
        <source>slots_auto_spin</source>
        <translation>GIRO
AUTO</translation>
    </message>
    <message>
        <source>slots_auto_spin_stop</source>
        <translation>PARAR
AUTO</translation>
    </message>
    <message>
        <source>slots_max_bet</source>
        <translation>APOSTA
MÁX.</translation>
    </message>
    <message>
        <source>slots_pays</source>
        <translation>PRÊMIOS</translation>
    </message>
    <message>
        <source>slots_bet</source>
        <translation>APOSTA</translation>
    </message>
    <message>
        <source>slots_payout</source>
        <translation>PRÊMIO</translation>
    </message>
    <message>
        <source>slots_big_win</source>
        <translation>GRANDE PRÊMIO!</translation>
    </message>
</context>
<context>
    <name>popup</name>
    <message>
        <source>tournament_result_popup_title</source>
        <translation>Torneio encerrado!</translation>
    </message>
    <message>
        <source>tournament_result_popup_place</source>
        <translation>Você ficou em</translation>
    </message>
    <message>
        <source>tournament_result_popup_collect</source>
        <translation>Coletar</translation>
    </message>
    <message>
        <source>tournament_result_popup_footer</source>
        <translation>Jogue mais torneios de %1 e ganhe prêmios maiores!</translation>
    </message>
</context>
<context>
    <name>global</name>
    <message>
        <source>global_slots</source>
        <translation>caça-níqueis</translation>
    </message>
    <message>
        <source>global_game_name</source>
        <translation>Caldmere Bingo</translation>
    </message>
</context>
</TS>
