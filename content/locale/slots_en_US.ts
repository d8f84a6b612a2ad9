<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name>slots</name>
    <message>
        <source>slots_tournament_title</source>
        <translation>TOURNAMENT</translation>
    </message>
    <message>
        <source>slots_tournament_starts_soon</source>
        <translation>NEW TOURNAMENT 
 STARTS SOON!</translation>
    </message>
    <message numerus="yes">
        <source>slots_tournament_starts_in</source>
        <translation>
            <numerusform>NEW TOURNAMENT 
 STARTS IN %1 SECOND!</numerusform>
            <numerusform>NEW TOURNAMENT 
 STARTS IN %1 SECONDS!</numerusform>
        </translation>
    </message>
    <message>
        <source>slots_tournament_pot</source>
        <translation>POT: %1</translation>
    </message>
    <message>
        <source>slots_paytable_title</source>
        <translation>Pay table</translation>
    </message>
    <message>
        <source>slots_paytable_ok</source>
        <translation>Got it</translation>
    </message>
    <message>
        <source>free_spin_animation_1_free_spin</source>
        <translation>%1 FREE SPIN</translation>
    </message>
    <message numerus="yes">
        <source>free_spin_animation_free_spins</source>
        <translation>
            <numerusform>%1 FREE SPIN</numerusform>
            <numerusform>%1 FREE SPINS</numerusform>
        </translation>
    </message>
    <message>
        <source>slots_spin</source>
        <translation>SPIN</translation>
    </message>
    <message>
        <source>slots_stop</source>
        <translation>STOP</translation>
    </message>
    <message>
        <source>slots_auto_spin</source>
        <translation>AUTO
SPIN</translation>
    </message>
    <message>
        <source>slots_auto_spin_stop</source>
        <translation>STOP
AUTO</translation>
    </message>
    <message>
        <source>slots_max_bet</source>
        <translation>MAX
BET</translation>
    </message>
    <message>
        <source>slots_pays</source>
        <translation>PAYS</translation>
    </message>
    <message>
        <source>slots_bet</source>
        <translation>BET</translation>
    </message>
    <message>
        <source>slots_payout</source>
        <translation>PAYOUT</translation>
    </message>
    <message>
        <source>slots_big_win</source>
        <translation>BIG WIN!</translation>
    </message>
</context>
<context>
    <name>popup</name>
    <message>
        <source>tournament_result_popup_title</source>
        <translation>Tournament over!</translation>
    </message>
    <message>
        <source>tournament_result_popup_place</source>
        <translation>You finished</translation>
    </message>
    <message>
        <source>tournament_result_popup_collect</source>
        <translation>Collect</translation>
    </message>
    <message>
        <source>tournament_result_popup_footer</source>
        <translation>Play more %1 tournaments for bigger prizes!</translation>
    </message>
</context>
<context>
    <name>global</name>
    <message>
        <source>global_slots</source>
        <translation>Slots</translation>
    </message>
    <message>
        <source>global_game_name</source>
        <translation>Caldmere Bingo</translation>
    </message>
</context>
</TS>
