<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name>profile</name>
    <message>
        <source>achievement_popup_title</source>
        <translation>Achievement Earned!</translation>
    </message>
    <message>
        <source>achievement_popup_continue</source>
        <translation>Great!</translation>
    </message>
    <message>
        <source>achievement_daily_sign</source>
        <translation>daily</translation>
    </message>
    <message>
        <source>profile_title</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>profile_tab_account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>profile_tab_collections</source>
        <translation>Collections</translation>
    </message>
    <message>
        <source>profile_tab_achievements</source>
        <translation>Achievements</translation>
    </message>
    <message>
        <source>profile_tab_subscription</source>
        <translation>Platinum Club</translation>
    </message>
    <message>
        <source>account_level</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>account_bingos</source>
        <translation>Bingos</translation>
    </message>
    <message>
        <source>account_daily_rate</source>
        <translation>Daily token bonus</translation>
    </message>
    <message>
        <source>account_coins</source>
        <translation>Coins</translation>
    </message>
    <message>
        <source>account_tokens</source>
        <translation>Tokens</translation>
    </message>
    <message>
        <source>account_keys</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>account_powerups</source>
        <translation>Power-ups</translation>
    </message>
    <message>
        <source>account_powerups_title</source>
        <translation>My power-ups</translation>
    </message>
    <message>
        <source>account_boosts</source>
        <translation>Boosts</translation>
    </message>
    <message>
        <source>account_boosts_idle</source>
        <translation>Get a boost!</translation>
    </message>
    <message>
        <source>account_boosts_active</source>
        <translation>%1 left</translation>
    </message>
    <message>
        <source>account_get_more</source>
        <translation>Get more</translation>
    </message>
    <message>
        <source>account_join_club</source>
        <translation>Join the club</translation>
    </message>
    <message>
        <source>subscription_title</source>
        <translation>Platinum Club</translation>
    </message>
    <message>
        <source>subscription_subtitle</source>
        <translation>You are a member. Enjoy every perk!</translation>
    </message>
    <message>
        <source>subscription_perk_tokens</source>
        <translation>Extra tokens in every daily bonus</translation>
    </message>
    <message>
        <source>subscription_perk_coins</source>
        <translation>Bigger coin rewards</translation>
    </message>
    <message>
        <source>subscription_perk_cities</source>
        <translation>Every city open to you</translation>
    </message>
    <message>
        <source>subscription_perk_powerups</source>
        <translation>Free power-ups every week</translation>
    </message>
    <message>
        <source>subscription_perk_boosts</source>
        <translation>Longer boosts</translation>
    </message>
    <message>
        <source>subscription_perk_support</source>
        <translation>Priority help from our team</translation>
    </message>
    <message>
        <source>subscription_thanks</source>
        <translation>Thank you for being a member!</translation>
    </message>
    <message>
        <source>city_item_renderer_component_level</source>
        <translation>Level %1</translation>
    </message>
    <message>
        <source>city_item_renderer_component_completed</source>
        <translation>Completed!</translation>
    </message>
    <message>
        <source>city_item_renderer_component_coming_soon</source>
        <translation>Coming soon</translation>
    </message>
    <message>
        <source>collections_completion_bonus</source>
        <translation>Complete it for extra daily tokens</translation>
    </message>
    <message>
        <source>collections_back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>collection_item_unlock_with</source>
        <translation>Win it in bingo chests, or buy it now.</translation>
    </message>
    <message>
        <source>collection_item_buy_with</source>
        <translation>Buy with coins</translation>
    </message>
    <message>
        <source>friends_profile_loading</source>
        <translation>Loading…</translation>
    </message>
    <message>
        <source>account_gift_title</source>
        <translation>Send a gift</translation>
    </message>
    <message>
        <source>account_gift_single</source>
        <translation>Single Daub</translation>
    </message>
    <message>
        <source>account_gift_coin</source>
        <translation>Coin Square</translation>
    </message>
    <message>
        <source>account_gift_chest</source>
        <translation>Treasure Chest</translation>
    </message>
    <message>
        <source>friends_achievements_theirs</source>
        <translation>Achievements</translation>
    </message>
    <message>
        <source>friends_achievements_me</source>
        <translation>You</translation>
    </message>
    <message>
        <source>friends_achievements_mine</source>
        <translation>Your achievements</translation>
    </message>
    <message>
        <source>friends_achievements_column_theirs</source>
        <translation>Friend</translation>
    </message>
    <message>
        <source>friends_achievements_column_mine</source>
        <translation>You</translation>
    </message>
    <message>
        <source>friends_account_powerups_title</source>
        <translation>Power-ups</translation>
    </message>
</context>
<context>
    <name>store</name>
    <message>
        <source>store_collections_tab_skin_complete</source>
        <translation>Collection complete!</translation>
    </message>
    <message>
        <source>store_collections_tab_skin_incomplete</source>
        <translation>Collect every item to complete the city!</translation>
    </message>
    <message>
        <source>store_collections_tab_skin_of</source>
        <translation>of %1</translation>
    </message>
</context>
</TS>
