<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name>popups</name>
    <message>
        <source>welcome_title</source>
        <translation>Welcome to Caldmere Bingo!</translation>
    </message>
    <message>
        <source>welcome_subtitle</source>
        <translation>Here is a gift to get you started:</translation>
    </message>
    <message>
        <source>welcome_tokens</source>
        <translation>Tokens</translation>
    </message>
    <message>
        <source>welcome_coins</source>
        <translation>Coins</translation>
    </message>
    <message>
        <source>welcome_powerups</source>
        <translation>Power-ups</translation>
    </message>
    <message>
        <source>welcome_keys</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>welcome_play</source>
        <translation>Play now!</translation>
    </message>
    <message>
        <source>error_popup_title</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>error_popup_close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>alert_popup_reload</source>
        <translation>Reload</translation>
    </message>
</context>
<context>
    <name>popup</name>
    <message>
        <source>survey_popup_title</source>
        <translation>Question %1 of %2</translation>
    </message>
    <message>
        <source>survey_popup_reward</source>
        <translation>Thank you! You earned %1.</translation>
    </message>
    <message>
        <source>survey_popup_thx_no_reward</source>
        <translation>Thank you for taking our survey!</translation>
    </message>
    <message>
        <source>survey_popup_back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>link_email_popup_description</source>
        <translation>Link your e-mail address to your Facebook account and never miss a bonus.</translation>
    </message>
    <message>
        <source>link_email_popup_description_non_fb</source>
        <translation>Add your e-mail address to keep your progress safe and never miss a bonus.</translation>
    </message>
    <message>
        <source>link_email_popup_description_thx</source>
        <translation>Thank you! Your e-mail address is now linked to your Facebook account.</translation>
    </message>
    <message>
        <source>link_email_popup_description_thx_non_fb</source>
        <translation>Thank you! Your e-mail address is now saved with your account.</translation>
    </message>
    <message>
        <source>link_email_popup_email_pattern</source>
        <translation>your@email.com</translation>
    </message>
    <message>
        <source>link_email_popup_title</source>
        <translation>Stay in touch</translation>
    </message>
    <message>
        <source>link_email_popup_title_thx</source>
        <translation>All set!</translation>
    </message>
    <message>
        <source>link_email_popup_hint</source>
        <translation>We never share your address.</translation>
    </message>
    <message>
        <source>link_email_popup_send</source>
        <translation>Send</translation>
    </message>
</context>
<context>
    <name>global</name>
    <message>
        <source>global_continue</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>global_finish</source>
        <translation>Finish</translation>
    </message>
</context>
<context>
    <name>mobile</name>
    <message>
        <source>apprater_feedback_email_prompt</source>
        <translation>Your e-mail address</translation>
    </message>
    <message>
        <source>apprater_feedback_entry_prompt</source>
        <translation>Tell us how we can make the game better...</translation>
    </message>
    <message>
        <source>apprater_feedback_title</source>
        <translation>Your suggestions</translation>
    </message>
    <message>
        <source>apprater_feedback_send</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>apprater_not_now</source>
        <translation>Not now</translation>
    </message>
    <message>
        <source>apprater_feedback</source>
        <translation>Send feedback</translation>
    </message>
    <message>
        <source>apprater_title</source>
        <translation>Rate %1</translation>
    </message>
    <message>
        <source>apprater_prompt</source>
        <translation>If you enjoy playing %1, would you mind taking a moment to rate it?
Thanks for your support!</translation>
    </message>
    <message>
        <source>apprater_rate</source>
        <translation>Rate %1</translation>
    </message>
</context>
</TS>
