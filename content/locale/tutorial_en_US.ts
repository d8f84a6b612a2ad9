<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name>tutorial</name>
    <message>
        <source>tutorial_prompt_popup_purchase_cards</source>
        <translation>Tap the ticket to get your first card. This one is on us!</translation>
    </message>
    <message>
        <source>tutorial_prompt_popup_bingo_ball_1</source>
        <translation>7 was called! Tap the 7 on your card to daub it.</translation>
    </message>
    <message>
        <source>tutorial_prompt_popup_bingo_ball_2</source>
        <translation>Here comes 16! Daub it on your card.</translation>
    </message>
    <message>
        <source>tutorial_prompt_popup_bingo_ball_3</source>
        <translation>57! One more daub and your line is nearly done.</translation>
    </message>
    <message>
        <source>tutorial_prompt_popup_power_up_ready</source>
        <translation>Your power-up is charged! Tap it to daub a number for free.</translation>
    </message>
    <message>
        <source>tutorial_prompt_popup_calling_bingo</source>
        <translation>A full diagonal! Tap BINGO! to claim your win.</translation>
    </message>
    <message>
        <source>tutorial_prompt_popup_play</source>
        <translation>You're ready! Tap PLAY for your first real game.</translation>
    </message>
    <message>
        <source>tutorial_prompt_popup_daily_verse</source>
        <translation>Come back every day for a new verse and a daily gift.</translation>
    </message>
    <message>
        <source>tutorial_exit</source>
        <translation>Skip tutorial</translation>
    </message>
    <message>
        <source>tutorial_continue</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>tutorial_title_tutorialExplanationPrompt</source>
        <translation>Welcome to bingo!</translation>
    </message>
    <message>
        <source>tutorial_body_tutorialExplanationPrompt</source>
        <translation>Let's play a practice game together. Numbers are called, you daub them on your card, and a full line wins!</translation>
    </message>
    <message>
        <source>tutorial_title_bingoBallsPrompt</source>
        <translation>The called balls</translation>
    </message>
    <message>
        <source>tutorial_body_bingoBallsPrompt</source>
        <translation>Each new number rolls into the lit strip. Keep an eye on it and find it on your card!</translation>
    </message>
    <message>
        <source>tutorial_title_findBubblePrompt</source>
        <translation>You found a treasure!</translation>
    </message>
    <message>
        <source>tutorial_body_findBubblePrompt</source>
        <translation>Some squares hide a treasure chest. Daub them and open the chests with keys after the game.</translation>
    </message>
    <message>
        <source>tutorial_title_tutorialCompletedPrompt</source>
        <translation>Well played!</translation>
    </message>
    <message>
        <source>tutorial_body_tutorialCompletedPrompt</source>
        <translation>You won your first bingo. Now you know everything you need. Good luck in the cities!</translation>
    </message>
    <message>
        <source>slots_tutorial_open_slots</source>
        <translation>Something new: slot machines! Tap the Slots tab to see them.</translation>
    </message>
    <message>
        <source>slots_tutorial_tap_tab</source>
        <translation>Tap the Slots tab.</translation>
    </message>
    <message>
        <source>slots_tutorial_got_it</source>
        <translation>Got it</translation>
    </message>
</context>
</TS>
