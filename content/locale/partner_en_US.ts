<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name>tavlo</name>
    <message>
        <source>partner_price_title</source>
        <translation>Pay with %1</translation>
    </message>
    <message>
        <source>partner_price_label</source>
        <translation>Price</translation>
    </message>
    <message>
        <source>partner_balance_label</source>
        <translation>Your balance</translation>
    </message>
    <message>
        <source>partner_shortfall</source>
        <translation>You need %1 more %2</translation>
    </message>
    <message>
        <source>partner_offer</source>
        <translation>Add the pack of %1 %2</translation>
    </message>
    <message>
        <source>partner_no_offer</source>
        <translation>No pack covers this price yet</translation>
    </message>
    <message>
        <source>partner_button_pay</source>
        <translation>Pay %1</translation>
    </message>
    <message>
        <source>partner_button_buy_and_pay</source>
        <translation>Get %1 and pay</translation>
    </message>
    <message>
        <source>upgrade_prompt_title</source>
        <translation>A Tavlo account is needed</translation>
    </message>
    <message>
        <source>upgrade_prompt_label_guest_upgrade_required</source>
        <translation>Purchases here are paid with Tavlo coins. Create your free Tavlo account to go on.</translation>
    </message>
    <message>
        <source>button_label_upgrade</source>
        <translation>Create account</translation>
    </message>
    <message>
        <source>upgrade_prompt_label_guest_upgrade_beginning</source>
        <translation>Creating your Tavlo account…</translation>
    </message>
    <message>
        <source>upgrade_prompt_label_guest_upgrade_success</source>
        <translation>Your Tavlo account is ready!</translation>
    </message>
    <message>
        <source>upgrade_prompt_label_guest_upgrade_fail_duplicate</source>
        <translation>This Tavlo account already exists. Log in with it to pay.</translation>
    </message>
    <message>
        <source>upgrade_prompt_label_guest_upgrade_fail_cancelled</source>
        <translation>The account was not created.</translation>
    </message>
    <message>
        <source>upgrade_prompt_label_guest_upgrade_fail_unexpected</source>
        <translation>An unexpected error occurred:%1</translation>
    </message>
    <message>
        <source>button_label_try_again</source>
        <translation>Try again</translation>
    </message>
</context>
</TS>
