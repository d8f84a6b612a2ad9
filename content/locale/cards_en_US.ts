<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name>cards</name>
    <message>
        <source>card_history_board</source>
        <translation>HISTORY
BOARD</translation>
    </message>
    <message>
        <source>card_bingo_button</source>
        <translation>BINGO!</translation>
    </message>
    <message>
        <source>card_play_again</source>
        <translation>Play again</translation>
    </message>
    <message>
        <source>card_overlay_bingo</source>
        <translation>BINGO!</translation>
    </message>
    <message>
        <source>card_overlay_auto_bingo</source>
        <translation>Auto BINGO!</translation>
    </message>
    <message>
        <source>card_overlay_bad_call</source>
        <translation>Bad call!</translation>
    </message>
    <message>
        <source>card_overlay_blackout_bad_call</source>
        <translation>Full card only!</translation>
    </message>
    <message>
        <source>card_overlay_game_over</source>
        <translation>No bingos left</translation>
    </message>
    <message>
        <source>card_overlay_double_payout</source>
        <translation>Double payout!</translation>
    </message>
    <message>
        <source>card_overlay_double_xp</source>
        <translation>Double XP!</translation>
    </message>
    <message>
        <source>card_xp_pop</source>
        <translation>+%1XP</translation>
    </message>
    <message numerus="yes">
        <source>card_coins_pop</source>
        <translation>
            <numerusform>+%n Coin</numerusform>
            <numerusform>+%n Coins</numerusform>
        </translation>
    </message>
    <message>
        <source>card_chest_pop</source>
        <translation>+1 Chest</translation>
    </message>
    <message>
        <source>game_choose_cards</source>
        <translation>Choose your cards</translation>
    </message>
    <message>
        <source>game_connecting</source>
        <translation>Finding your seat in the room…</translation>
    </message>
    <message>
        <source>game_over_title</source>
        <translation>GAME OVER</translation>
    </message>
    <message>
        <source>game_over_text</source>
        <translation>Every bingo has been claimed</translation>
    </message>
</context>
</TS>
