<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en_US">
<context>
    <name>slots</name>
    <message>
        <source>slots_tournament_title</source>
        <translation>TORNEO</translation>
    </message>
    <message>
        <source>slots_tournament_starts_soon</source>
        <translation>¡NUEVO TORNEO 
 MUY PRONTO!</translation>
    </message>
    <message numerus="yes">
        <source>slots_tournament_starts_in</source>
        <translation>
            <numerusform>¡NUEVO TORNEO 
 EMPIEZA EN %1 SEGUNDO!</numerusform>
            <numerusform>¡NUEVO TORNEO 
 EMPIEZA EN %1 SEGUNDOS!</numerusform>
        </translation>
    </message>
    <message>
        <source>slots_tournament_pot</source>
        <translation>BOTE: %1</translation>
    </message>
    <message>
        <source>slots_paytable_title</source>
        <translation>Tabla de premios</translation>
    </message>
    <message>
        <source>slots_paytable_ok</source>
        <translation>Entendido</translation>
    </message>
    <message>
        <source>free_spin_animation_1_free_spin</source>
        <translation>%1 TIRADA GRATIS</translation>
    </message>
    <message numerus="yes">
        <source>free_spin_animation_free_spins</source>
        <translation>
            <numerusform>%1 TIRADA GRATIS</numerusform>
            <numerusform>%1 TIRADAS GRATIS</numerusform>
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
        <translation>APUESTA
MÁX.</translation>
    </message>
    <message>
        <source>slots_pays</source>
        <translation>PAGOS</translation>
    </message>
    <message>
        <source>slots_bet</source>
        <translation>APUESTA</translation>
    </message>
    <message>
        <source>slots_payout</source>
        <translation>PREMIO</translation>
    </message>
    <message>
        <source>slots_big_win</source>
        <translation>¡GRAN PREMIO!</translation>
    </message>
</context>
<context>
    <name>popup</name>
    <message>
        <source>tournament_result_popup_title</source>
        <translation>¡Torneo terminado!</translation>
    </message>
    <message>
        <source>tournament_result_popup_place</source>
        <translation>Tu puesto</translation>
    </message>
    <message>
        <source>tournament_result_popup_collect</source>
        <translation>Cobrar</translation>
    </message>
    <message>
        <source>tournament_result_popup_footer</source>
        <translation>¡Juega más torneos de %1 y gana premios mayores!</translation>
    </message>
</context>
<context>
    <name>global</name>
    <message>
        <source>global_slots</source>
        <translation>tragamonedas</translation>
    </message>
    <message>
        <source>global_game_name</source>
        <translation>Caldmere Bingo</translation>
    </message>
</context>
</TS>
