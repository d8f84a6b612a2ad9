<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name>race</name>
    <message>
        <source>race_rooms_title</source>
        <translation>Race Rooms</translation>
    </message>
    <message>
        <source>race_rooms_column_name</source>
        <translation>Room</translation>
    </message>
    <message>
        <source>race_rooms_column_cost</source>
        <translation>Cost</translation>
    </message>
    <message>
        <source>race_rooms_column_cards</source>
        <translation>Cards</translation>
    </message>
    <message>
        <source>race_rooms_column_length</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>race_rooms_column_players</source>
        <translation>Players</translation>
    </message>
    <message>
        <source>race_rooms_refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>race_rooms_join</source>
        <translation>Join Race</translation>
    </message>
    <message>
        <source>race_rooms_empty</source>
        <translation>No race rooms right now.</translation>
    </message>
    <message>
        <source>race_rooms_length_long</source>
        <translation>Long</translation>
    </message>
    <message>
        <source>race_rooms_length_short</source>
        <translation>Short</translation>
    </message>
    <message>
        <source>race_eog_title</source>
        <translation>Race Over!</translation>
    </message>
    <message>
        <source>race_eog_title_achievements</source>
        <translation>Achievements</translation>
    </message>
    <message>
        <source>race_eog_continue</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>race_eog_won</source>
        <translation>You finished in the money!</translation>
    </message>
    <message>
        <source>race_eog_no_bingos</source>
        <translation>No bingo this race. Next time!</translation>
    </message>
    <message>
        <source>race_effect_double_points</source>
        <translation>2x Points!</translation>
    </message>
    <message>
        <source>race_effect_minus_one_point</source>
        <translation>-1 Point!</translation>
    </message>
    <message>
        <source>race_effect_half_speed</source>
        <translation>Half speed!</translation>
    </message>
    <message>
        <source>race_effect_minus_three_points</source>
        <translation>-3 Points!</translation>
    </message>
    <message>
        <source>race_effect_frozen</source>
        <translation>Frozen!</translation>
    </message>
    <message>
        <source>race_progress_place</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>race_target_pick</source>
        <translation>Pick a racer to hit!</translation>
    </message>
    <message>
        <source>race_target_standings</source>
        <translation>Standings</translation>
    </message>
    <message>
        <source>race_avatar_choose</source>
        <translation>Choose your racer</translation>
    </message>
    <message>
        <source>race_message_waiting</source>
        <translation>Waiting for more players to join...</translation>
    </message>
    <message>
        <source>race_message_countdown</source>
        <translation>A new race begins in %1.</translation>
    </message>
    <message>
        <source>race_message_running</source>
        <translation>Please wait. A race is currently in progress. A new race will begin shortly.</translation>
    </message>
</context>
</TS>
