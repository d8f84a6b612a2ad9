<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name>promotions</name>
    <message>
        <source>billboard_loading</source>
        <translation>On its way…</translation>
    </message>
    <message>
        <source>billboard_title_offer</source>
        <translation>A special offer</translation>
    </message>
    <message>
        <source>billboard_text_offer</source>
        <translation>Your pack is waiting for you: grab it before it goes!</translation>
    </message>
    <message>
        <source>billboard_title_gift</source>
        <translation>A gift for you!</translation>
    </message>
    <message>
        <source>billboard_text_gift</source>
        <translation>Free goodies from us: tap to collect them.</translation>
    </message>
    <message>
        <source>billboard_title_store</source>
        <translation>Stock up!</translation>
    </message>
    <message>
        <source>billboard_text_store</source>
        <translation>Fill your pockets in the store and keep the fun going.</translation>
    </message>
    <message>
        <source>billboard_title_play</source>
        <translation>Come and play!</translation>
    </message>
    <message>
        <source>billboard_text_play</source>
        <translation>A room full of players is waiting for you.</translation>
    </message>
    <message>
        <source>billboard_title_spin</source>
        <translation>Your daily spin</translation>
    </message>
    <message>
        <source>billboard_text_spin</source>
        <translation>Spin the wheel today for a free prize.</translation>
    </message>
    <message>
        <source>billboard_title_friends</source>
        <translation>Better with friends</translation>
    </message>
    <message>
        <source>billboard_text_friends</source>
        <translation>Invite your friends and send them gifts.</translation>
    </message>
    <message>
        <source>billboard_title_profile</source>
        <translation>Look how far you’ve come</translation>
    </message>
    <message>
        <source>billboard_text_profile</source>
        <translation>See your achievements and collections.</translation>
    </message>
    <message>
        <source>billboard_title_news</source>
        <translation>What’s new</translation>
    </message>
    <message>
        <source>billboard_text_news</source>
        <translation>Something new is waiting for you.</translation>
    </message>
</context>
<context>
    <name>dpg</name>
    <message>
        <source>dpg_popup_title</source>
        <translation>Daily Prize Wheel</translation>
    </message>
    <message>
        <source>dpg_popup_day</source>
        <translation>Day %1</translation>
    </message>
    <message>
        <source>dpg_popup_winner</source>
        <translation>You won!</translation>
    </message>
    <message>
        <source>dpg_popup_choose</source>
        <translation>Spin the wheel and win a prize every day!</translation>
    </message>
    <message>
        <source>dpg_popup_return_hint</source>
        <translation>Your free spin is ready, and another comes tomorrow!</translation>
    </message>
    <message>
        <source>dpg_popup_dontmiss</source>
        <translation>Don't miss a day: the prizes grow!</translation>
    </message>
    <message>
        <source>dpg_popup_tomorrow</source>
        <translation>A free spin every day</translation>
    </message>
    <message>
        <source>dpg_popup_component_eligible</source>
        <translation>SPIN!</translation>
    </message>
    <message>
        <source>dpg_popup_component_platinum_spin</source>
        <translation>PLATINUM SPIN</translation>
    </message>
    <message>
        <source>dpg_popup_component_buy</source>
        <translation>SPIN AGAIN %1</translation>
    </message>
    <message>
        <source>dpg_popup_component_stop</source>
        <translation>STOP!</translation>
    </message>
</context>
<context>
    <name>welcomeoffer</name>
    <message>
        <source>welcome_offer_title</source>
        <translation>Welcome Offer!</translation>
    </message>
    <message>
        <source>welcome_offer_subtitle</source>
        <translation>Only once, only for new players</translation>
    </message>
    <message>
        <source>welcome_offer_tokens</source>
        <translation>Tokens</translation>
    </message>
    <message>
        <source>welcome_offer_coins</source>
        <translation>Coins</translation>
    </message>
    <message>
        <source>welcome_offer_powerups</source>
        <translation>Power-ups</translation>
    </message>
    <message>
        <source>welcome_offer_keys</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>welcome_offer_buy</source>
        <translation>BUY NOW</translation>
    </message>
    <message>
        <source>welcome_offer_value</source>
        <translation>%1 value</translation>
    </message>
</context>
</TS>
