<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name>game</name>
    <message>
        <source>exit_room_command_please_confirm</source>
        <translation>Please Confirm</translation>
    </message>
    <message>
        <source>exit_room_command_are_you_sure</source>
        <translation>Are you sure you want to leave this room?</translation>
    </message>
    <message>
        <source>game_skin_fix_cards</source>
        <translation>Fix Cards</translation>
    </message>
    <message>
        <source>game_skin_fix_tooltip_1</source>
        <translation>Daub every number already called on your cards,</translation>
    </message>
    <message>
        <source>game_skin_fix_tooltip_2</source>
        <translation>and take off the daubs on numbers not called yet.</translation>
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
        <translation>Cancel</translation>
    </message>
    <message>
        <source>popup_skin_continue</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>popup_skin_collect</source>
        <translation>Collect</translation>
    </message>
    <message>
        <source>popup_skin_like</source>
        <translation>Like</translation>
    </message>
    <message>
        <source>popup_skin_like_message</source>
        <translation>Like us on Facebook for news and free gifts!</translation>
    </message>
    <message>
        <source>popup_skin_get_more</source>
        <translation>Get More</translation>
    </message>
    <message>
        <source>popup_skin_convert</source>
        <translation>Convert</translation>
    </message>
    <message>
        <source>popup_skin_convert_title</source>
        <translation>Convert Tokens</translation>
    </message>
    <message>
        <source>popup_skin_convert_message</source>
        <translation>Convert %1 into %2?</translation>
    </message>
    <message numerus="yes">
        <source>popup_skin_convert_tokens</source>
        <translation>
            <numerusform>%n token</numerusform>
            <numerusform>%n tokens</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>popup_skin_convert_coins</source>
        <translation>
            <numerusform>%n coin</numerusform>
            <numerusform>%n coins</numerusform>
        </translation>
    </message>
    <message>
        <source>popup_skin_congratulations_title</source>
        <translation>Congratulations!</translation>
    </message>
    <message numerus="yes">
        <source>popup_skin_congratulations_tokens</source>
        <translation>
            <numerusform>You won %n token!</numerusform>
            <numerusform>You won %n tokens!</numerusform>
        </translation>
    </message>
    <message>
        <source>popup_skin_not_enough_tokens_title</source>
        <translation>Not Enough Tokens</translation>
    </message>
    <message>
        <source>popup_skin_not_enough_tokens_message</source>
        <translation>You need more tokens to buy these cards.</translation>
    </message>
    <message>
        <source>popup_skin_winning_patterns_title</source>
        <translation>Ways to Win</translation>
    </message>
    <message>
        <source>reconnect_alert_popup_title</source>
        <translation>Connection Lost</translation>
    </message>
    <message>
        <source>reconnect_alert_popup_message</source>
        <translation>Reconnecting to the room…</translation>
    </message>
    <message>
        <source>reconnect_alert_popup_failed_title</source>
        <translation>Can’t Reconnect</translation>
    </message>
    <message>
        <source>reconnect_alert_popup_failed_message</source>
        <translation>We couldn’t reach the room. Please go back to the lobby and try again.</translation>
    </message>
    <message>
        <source>reconnect_alert_popup_reconnect</source>
        <translation>Reconnect</translation>
    </message>
    <message>
        <source>reconnect_alert_popup_leave_room</source>
        <translation>Leave Room</translation>
    </message>
    <message>
        <source>reconnect_alert_popup_failed_leave_room</source>
        <translation>Back to the Lobby</translation>
    </message>
    <message>
        <source>connectivity_alert_title</source>
        <translation>No connection</translation>
    </message>
    <message>
        <source>connectivity_alert_no_network</source>
        <translation>No internet connection. Check your network: the game carries on as soon as you’re back online.</translation>
    </message>
    <message>
        <source>reward_video_button_text</source>
        <translation>Watch Video</translation>
    </message>
    <message>
        <source>reward_title_free_tokens</source>
        <translation>Free Tokens!</translation>
    </message>
    <message numerus="yes">
        <source>reward_video_persuader</source>
        <translation>
            <numerusform>Watch a short video and get %n free token!</numerusform>
            <numerusform>Watch a short video and get %n free tokens!</numerusform>
        </translation>
    </message>
    <message>
        <source>daily_bonus_popup_skin_collect</source>
        <translation>Collect</translation>
    </message>
    <message>
        <source>reward_title_reward_received</source>
        <translation>Reward Received!</translation>
    </message>
    <message numerus="yes">
        <source>reward_reward_tokens_received</source>
        <translation>
            <numerusform>You got %n free token. Enjoy!</numerusform>
            <numerusform>You got %n free tokens. Enjoy!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>mobile</name>
    <message>
        <source>popup_title_please_try_again</source>
        <translation>Please Try Again</translation>
    </message>
    <message>
        <source>register_guest_invalid_username</source>
        <translation>That name can’t be used. Please choose another one.</translation>
    </message>
</context>
<context>
    <name>dpg</name>
    <message>
        <source>dpg_popup_component_are_you_sure</source>
        <translation>Are you sure you want to close the Daily Prize?</translation>
    </message>
    <message>
        <source>dpg_popup_spin_error_message</source>
        <translation>The spin couldn’t be completed. Please try again.</translation>
    </message>
</context>
<context>
    <name>store</name>
    <message>
        <source>different_boost_confirmation_popup</source>
        <translation>You already have a different boost running. Buying this one replaces it. Continue?</translation>
    </message>
</context>
<context>
    <name>global</name>
    <message>
        <source>global_single_daub</source>
        <translation>Single Daub</translation>
    </message>
    <message>
        <source>global_double_daub</source>
        <translation>Double Daub</translation>
    </message>
    <message>
        <source>global_instant_win</source>
        <translation>Instant Win</translation>
    </message>
    <message>
        <source>global_coin_square</source>
        <translation>Coin Square</translation>
    </message>
    <message>
        <source>global_treasure_chest</source>
        <translation>Treasure Chest</translation>
    </message>
    <message>
        <source>global_double_xp</source>
        <translation>Double XP</translation>
    </message>
    <message>
        <source>global_xp_sign</source>
        <translation>XP</translation>
    </message>
    <message>
        <source>global_double_payout</source>
        <translation>Double Payout</translation>
    </message>
    <message>
        <source>global_next_balls</source>
        <translation>Next Balls</translation>
    </message>
    <message>
        <source>global_super_charged</source>
        <translation>Super Charged</translation>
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
        <translation>%1m</translation>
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
        <translation>%1</translation>
    </message>
</context>
</TS>
