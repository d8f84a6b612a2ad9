<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name>mobile</name>
    <message>
        <source>login_facebook_button_label</source>
        <translation>Log in with Facebook</translation>
    </message>
    <message>
        <source>login_guest_button_label</source>
        <translation>Play as a guest</translation>
    </message>
    <message>
        <source>login_facebook_prompt_label</source>
        <translation>Save your progress and
play with your friends!</translation>
    </message>
    <message>
        <source>register_guest_title</source>
        <translation>Play as a guest</translation>
    </message>
    <message>
        <source>register_guest_prompt</source>
        <translation>Pick a name and an avatar</translation>
    </message>
    <message>
        <source>register_guest_login</source>
        <translation>Let's play!</translation>
    </message>
    <message>
        <source>register_guest_name_invalid</source>
        <translation>Invalid name, please change</translation>
    </message>
    <message>
        <source>register_guest_name_empty</source>
        <translation>Invalid name, please enter something</translation>
    </message>
    <message>
        <source>register_guest_name_hint</source>
        <translation>Type a name, e.g. Lucky_Star7</translation>
    </message>
    <message>
        <source>register_guest_name_rule</source>
        <translation>3 to 50 letters A–Z without accents, digits, . - or _</translation>
    </message>
    <message>
        <source>register_guest_age_prompt</source>
        <translation>When were you born?</translation>
    </message>
    <message>
        <source>register_guest_age_continue</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>register_guest_pin_submit</source>
        <translation>Send PIN</translation>
    </message>
    <message>
        <source>register_guest_pin_instructions</source>
        <translation>Ask a parent or guardian for your PIN and type it here.</translation>
    </message>
</context>
</TS>
