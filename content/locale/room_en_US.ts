<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name>room</name>
    <message numerus="yes">
        <source>card_purchase_cards</source>
        <translation>
            <numerusform>%n card</numerusform>
            <numerusform>%n cards</numerusform>
        </translation>
    </message>
    <message>
        <source>wait_purchase_header</source>
        <translation>Power-ups while you wait</translation>
    </message>
    <message numerus="yes">
        <source>wait_purchase_price</source>
        <translation>
            <numerusform>%n coin</numerusform>
            <numerusform>%n coins</numerusform>
        </translation>
    </message>
    <message>
        <source>wait_purchase_buy</source>
        <translation>Buy</translation>
    </message>
    <message>
        <source>buy_more_keys_description</source>
        <translation>Low on keys? Get %1 more!</translation>
    </message>
    <message>
        <source>buy_more_power_ups_description</source>
        <translation>Low on power-ups? Get %1 more!</translation>
    </message>
    <message>
        <source>buy_more_button</source>
        <translation>Buy for %1</translation>
    </message>
    <message>
        <source>status_players</source>
        <translation>Players</translation>
    </message>
    <message>
        <source>status_cards</source>
        <translation>Cards</translation>
    </message>
    <message>
        <source>status_bingos_left</source>
        <translation>Bingos left</translation>
    </message>
    <message>
        <source>status_ways_to_win</source>
        <translation>Ways to win</translation>
    </message>
</context>
<context>
    <name>game</name>
    <message>
        <source>message_window_component_a_new_game_in_about</source>
        <translation>A new game in about %1</translation>
    </message>
    <message>
        <source>message_window_component_buy_cards</source>
        <translation>Buy your cards for the next round!</translation>
    </message>
    <message>
        <source>message_window_component_a_new_game_bingos</source>
        <translation>A new game starts when the last bingos are called. Bingos left: %1</translation>
    </message>
    <message>
        <source>message_window_component_getting_ready_for_next_round</source>
        <translation>Getting ready for the next round...</translation>
    </message>
    <message>
        <source>message_window_component_you_purchased_cards</source>
        <translation>Your cards are ready for the next round.</translation>
    </message>
    <message>
        <source>message_window_component_you_purchased_card</source>
        <translation>Your card is ready for the next round.</translation>
    </message>
    <message>
        <source>message_window_component_buy_your_cards</source>
        <translation>Buy your cards now!</translation>
    </message>
    <message numerus="yes">
        <source>urgency_animation_component_text</source>
        <translation>
            <numerusform>Bingos left: %n!</numerusform>
            <numerusform>Bingos left: %n!</numerusform>
        </translation>
    </message>
    <message>
        <source>chat_skin_click_here_to_chat</source>
        <translation>Tap here to chat</translation>
    </message>
    <message>
        <source>chat_skin_title</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>chat_skin_send</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>chat_skin_close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>bingo_tournament_title</source>
        <translation>Tournament</translation>
    </message>
    <message>
        <source>bingo_tournament_pot</source>
        <translation>Token pot</translation>
    </message>
    <message>
        <source>bingo_tournament_starts_in</source>
        <translation>Next tournament in %1 s</translation>
    </message>
    <message>
        <source>bingo_tournament_starts_soon</source>
        <translation>Starting soon</translation>
    </message>
    <message>
        <source>winner_list_title</source>
        <translation>Winners</translation>
    </message>
    <message>
        <source>winner_list_empty</source>
        <translation>No bingos yet this round</translation>
    </message>
    <message>
        <source>chat_skin_empty</source>
        <translation>No messages yet. Say hello!</translation>
    </message>
</context>
<context>
    <name>global</name>
    <message numerus="yes">
        <source>global_seconds</source>
        <translation>
            <numerusform>%n second</numerusform>
            <numerusform>%n seconds</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tips</name>
    <message>
        <source>tip_component_tip_treasure_chests</source>
        <translation>Daub treasure squares to win chests, then open them with keys at the end of the round.</translation>
    </message>
    <message>
        <source>tip_component_tip_dpg</source>
        <translation>Spin the daily wheel every day for free prizes.</translation>
    </message>
    <message>
        <source>tip_component_tip_buy_max_cards</source>
        <translation>Four cards give you four times the chances to call BINGO!</translation>
    </message>
    <message>
        <source>tip_component_tip_daily_bonus</source>
        <translation>Come back every day: your daily bonus grows.</translation>
    </message>
    <message>
        <source>tip_component_tip_charge_power_up</source>
        <translation>Daub numbers to charge the power-up bar, then tap it to use a power-up.</translation>
    </message>
    <message>
        <source>tip_component_tip_instant_win</source>
        <translation>The instant win power-up gives you a prize right away.</translation>
    </message>
    <message>
        <source>tip_component_tip_like</source>
        <translation>Like us to hear first about new cities and gifts.</translation>
    </message>
    <message>
        <source>tip_component_tip_other_cities</source>
        <translation>Level up to unlock new cities around the world.</translation>
    </message>
    <message>
        <source>tip_component_tip_xp</source>
        <translation>Every daub and every bingo earns you experience.</translation>
    </message>
    <message>
        <source>tip_component_tip_keys</source>
        <translation>Keys open treasure chests. Collect them to get the prizes inside.</translation>
    </message>
    <message>
        <source>tip_component_tip_fix_cards</source>
        <translation>Fix your cards to keep the same numbers for the next round.</translation>
    </message>
    <message>
        <source>tip_component_tip_daub_radar</source>
        <translation>The daub alert boost flashes numbers you missed.</translation>
    </message>
    <message>
        <source>tip_component_tip_autobingo</source>
        <translation>With the auto bingo boost, BINGO is called for you.</translation>
    </message>
    <message>
        <source>tip_component_tip_amsterdam</source>
        <translation>Amsterdam: win a tulip for your collection with every bingo.</translation>
    </message>
    <message>
        <source>tip_component_tip_hongkong</source>
        <translation>Hong Kong: collect the lanterns of the harbour.</translation>
    </message>
    <message>
        <source>tip_component_tip_berlin</source>
        <translation>Berlin: this room has power-up packs of its own.</translation>
    </message>
    <message>
        <source>tip_component_tip_montecarlo</source>
        <translation>Monte Carlo: big stakes, bigger prizes.</translation>
    </message>
    <message>
        <source>tip_component_tip_washington</source>
        <translation>Washington: collect the monuments of the capital.</translation>
    </message>
</context>
</TS>
