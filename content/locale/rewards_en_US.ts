<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name>popup</name>
    <message>
        <source>eog_popup_title</source>
        <translation>Round Over!</translation>
    </message>
    <message>
        <source>eog_popup_title_chests</source>
        <translation>Treasure Chests</translation>
    </message>
    <message>
        <source>eog_popup_totals</source>
        <translation>You earned</translation>
    </message>
    <message>
        <source>eog_celebration_frame_component_skin_you_won</source>
        <translation>Congratulations, you won!</translation>
    </message>
    <message>
        <source>eog_celebration_frame_component_skin_round_over</source>
        <translation>No bingo this time. Here is what you earned:</translation>
    </message>
    <message>
        <source>eog_celebration_frame_component_skin_share</source>
        <translation>Share my win with friends</translation>
    </message>
    <message>
        <source>eog_celebration_frame_component_skin_continue</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>eog_celebration_frame_component_skin_open_chests</source>
        <translation>Open Chests</translation>
    </message>
    <message>
        <source>eog_celebration_frame_component_skin_open_chest</source>
        <translation>Open Chest</translation>
    </message>
    <message>
        <source>eog_celebration_frame_component_skin_get_keys</source>
        <translation>Get Keys &amp; Open</translation>
    </message>
    <message>
        <source>eog_celebration_frame_component_skin_get_key</source>
        <translation>Get Key &amp; Open</translation>
    </message>
    <message>
        <source>eog_treasure_chest_frame_component_skin_title</source>
        <translation>Each key opens one chest</translation>
    </message>
    <message>
        <source>eog_treasure_chest_frame_component_skin_continue</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>level_up_title</source>
        <translation>Level Up!</translation>
    </message>
    <message>
        <source>level_up_level_caption</source>
        <translation>LEVEL</translation>
    </message>
    <message>
        <source>level_up_congrats</source>
        <translation>Congratulations! You reached level %1!</translation>
    </message>
    <message>
        <source>level_up_reward</source>
        <translation>Your reward</translation>
    </message>
    <message>
        <source>level_up_city_unlocked</source>
        <translation>New city unlocked!</translation>
    </message>
    <message>
        <source>level_up_slot_unlocked</source>
        <translation>New slot machine unlocked!</translation>
    </message>
    <message>
        <source>level_up_share</source>
        <translation>Share it with my friends</translation>
    </message>
    <message>
        <source>level_up_continue</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>level_up_go</source>
        <translation>Play there now</translation>
    </message>
    <message>
        <source>eog_achievement_title</source>
        <translation>Achievements earned!</translation>
    </message>
    <message>
        <source>eog_achievement_continue</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>eog_achievement_daily</source>
        <translation>daily</translation>
    </message>
    <message>
        <source>achievement_tab_top_message</source>
        <translation>You have more achievements than %1% of all players!</translation>
    </message>
    <message>
        <source>ways_to_win_title</source>
        <translation>Ways to Win</translation>
    </message>
    <message>
        <source>ways_to_win_lines</source>
        <translation>Complete a line of five: across, down or corner to corner.</translation>
    </message>
    <message>
        <source>ways_to_win_free_square</source>
        <translation>The free square in the middle counts for every line through it.</translation>
    </message>
    <message>
        <source>ways_to_win_daub</source>
        <translation>Daub each number on your cards as soon as it is called.</translation>
    </message>
    <message>
        <source>ways_to_win_call</source>
        <translation>Line complete? Press BINGO! fast: the first to call win the best prizes.</translation>
    </message>
    <message>
        <source>ways_to_win_bad_call</source>
        <translation>Calling BINGO! without a line is a bad call: check your card first.</translation>
    </message>
    <message>
        <source>ways_to_win_continue</source>
        <translation>Got it!</translation>
    </message>
    <message numerus="yes">
        <source>eog_chest_prize_coins</source>
        <translation>
            <numerusform>%n Coin</numerusform>
            <numerusform>%n Coins</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>eog_chest_prize_tokens</source>
        <translation>
            <numerusform>%n Token</numerusform>
            <numerusform>%n Tokens</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>eog_chest_prize_keys</source>
        <translation>
            <numerusform>%n Key</numerusform>
            <numerusform>%n Keys</numerusform>
        </translation>
    </message>
    <message>
        <source>eog_chest_prize_powerup</source>
        <translation>Power-up</translation>
    </message>
    <message>
        <source>eog_chest_prize_collectible</source>
        <translation>Collectible</translation>
    </message>
</context>
</TS>
