<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name>friends</name>
    <message>
        <source>inbox_title</source>
        <translation>Inbox</translation>
    </message>
    <message>
        <source>inbox_accept</source>
        <translation>Accept</translation>
    </message>
    <message>
        <source>inbox_accept_and_send_back</source>
        <translation>Accept &amp; Send Back</translation>
    </message>
    <message>
        <source>inbox_empty_message</source>
        <translation>Your inbox is empty. Send your friends a gift or invite more friends to play!</translation>
    </message>
    <message>
        <source>inbox_empty_no_friends_message</source>
        <translation>Your inbox is empty. Invite your friends to play and send each other gifts!</translation>
    </message>
    <message>
        <source>inbox_send_label</source>
        <translation>Send Gifts</translation>
    </message>
    <message>
        <source>inbox_accept_label</source>
        <translation>Invite</translation>
    </message>
    <message>
        <source>inbox_invite_label</source>
        <translation>Invite Friends</translation>
    </message>
    <message>
        <source>permission_title</source>
        <translation>Friends</translation>
    </message>
    <message>
        <source>permission_header</source>
        <translation>Play with your friends!</translation>
    </message>
    <message>
        <source>permission_body</source>
        <translation>Let the game see your friends list to invite friends and send them gifts.</translation>
    </message>
    <message>
        <source>permission_note</source>
        <translation>You can change this any time in your Facebook settings.</translation>
    </message>
    <message>
        <source>permission_ask_again</source>
        <translation>Allow</translation>
    </message>
    <message>
        <source>permission_give_up</source>
        <translation>No Thanks</translation>
    </message>
    <message>
        <source>dialog_request_header</source>
        <translation>Facebook request</translation>
    </message>
    <message>
        <source>dialog_share_header</source>
        <translation>Share on Facebook</translation>
    </message>
    <message>
        <source>dialog_recipients</source>
        <translation>Recipients: %1</translation>
    </message>
    <message>
        <source>dialog_test_note</source>
        <translation>Test dialog of the desktop build</translation>
    </message>
    <message>
        <source>dialog_permission_header</source>
        <translation>Facebook permission</translation>
    </message>
    <message>
        <source>dialog_permission_body</source>
        <translation>Caldmere Bingo asks for the permission “%1”.</translation>
    </message>
    <message>
        <source>dialog_allow</source>
        <translation>Allow</translation>
    </message>
    <message>
        <source>dialog_cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>dialog_send</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>dialog_share</source>
        <translation>Share</translation>
    </message>
    <message>
        <source>dock_status</source>
        <translation>Play with friends</translation>
    </message>
    <message>
        <source>dock_invite</source>
        <translation>Invite</translation>
    </message>
    <message>
        <source>dock_level</source>
        <translation>Level %1</translation>
    </message>
    <message>
        <source>dock_gift</source>
        <translation>Gifts</translation>
    </message>
    <message>
        <source>dock_profile</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>dock_send_tokens</source>
        <translation>Send tokens</translation>
    </message>
    <message>
        <source>dock_friends_tab</source>
        <translation>Friends</translation>
    </message>
    <message>
        <source>invite_title</source>
        <translation>Invite friends</translation>
    </message>
    <message>
        <source>invite_header</source>
        <translation>Choose the friends to invite</translation>
    </message>
    <message>
        <source>invite_selected</source>
        <translation>Selected: %1 of %2</translation>
    </message>
    <message>
        <source>select_all</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>invite_send</source>
        <translation>Send invites</translation>
    </message>
    <message>
        <source>invite_none</source>
        <translation>All your friends are playing already!</translation>
    </message>
    <message>
        <source>friends_loading</source>
        <translation>Loading…</translation>
    </message>
    <message>
        <source>gift_title</source>
        <translation>Send a gift</translation>
    </message>
    <message>
        <source>gift_choose</source>
        <translation>1. Choose a gift</translation>
    </message>
    <message>
        <source>gift_friends</source>
        <translation>2. Choose friends</translation>
    </message>
    <message>
        <source>gift_selected</source>
        <translation>Selected: %1</translation>
    </message>
    <message>
        <source>gift_send</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>gift_tokens</source>
        <translation>Tokens</translation>
    </message>
    <message>
        <source>gift_keys</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>gift_powerups</source>
        <translation>Power-ups</translation>
    </message>
    <message>
        <source>gift_none</source>
        <translation>No friend can receive a gift right now.</translation>
    </message>
</context>
<context>
    <name>social</name>
    <message>
        <source>send_token_message</source>
        <translation>Here are some tokens for you. Come play bingo with me!</translation>
    </message>
    <message>
        <source>send_coin_message</source>
        <translation>Here are some coins for you. Come play bingo with me!</translation>
    </message>
    <message>
        <source>send_power_up_message</source>
        <translation>Here is a power-up for your next round!</translation>
    </message>
    <message>
        <source>send_chest_message</source>
        <translation>Here is a key to open a treasure chest!</translation>
    </message>
    <message>
        <source>send_back_token_gift</source>
        <translation>Thanks for the tokens! Here are some for you too.</translation>
    </message>
    <message>
        <source>send_back_coin_gift</source>
        <translation>Thanks for the coins! Here are some for you too.</translation>
    </message>
    <message>
        <source>send_back_key_gift</source>
        <translation>Thanks for the key! Here is one for you too.</translation>
    </message>
    <message>
        <source>send_back_power_up_gift</source>
        <translation>Thanks for the power-up! Here is one for you too.</translation>
    </message>
    <message>
        <source>send_back_requested_key</source>
        <translation>Here is the key you asked for!</translation>
    </message>
    <message>
        <source>send_back_requested_power_up</source>
        <translation>Here is the power-up you asked for!</translation>
    </message>
    <message>
        <source>send_back_invitation_token_gift</source>
        <translation>Thanks for inviting me! Here are some tokens for you.</translation>
    </message>
    <message>
        <source>send_back_invitation_coin_gift</source>
        <translation>Thanks for inviting me! Here are some coins for you.</translation>
    </message>
</context>
<context>
    <name>popup</name>
    <message>
        <source>invite_friends_popup_skin_type_here</source>
        <translation>Type a name here</translation>
    </message>
</context>
</TS>
