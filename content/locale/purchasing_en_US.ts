<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name>paymentsheet</name>
    <message>
        <source>payment_sheet_title</source>
        <translation>Payment</translation>
    </message>
    <message>
        <source>payment_sheet_test_mark</source>
        <translation>Test purchase — no real money is charged</translation>
    </message>
    <message>
        <source>payment_sheet_total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>payment_sheet_buy</source>
        <translation>Buy</translation>
    </message>
    <message>
        <source>payment_sheet_cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>payment_sheet_coins</source>
        <translation>%1 coins</translation>
    </message>
    <message>
        <source>payment_sheet_tokens</source>
        <translation>%1 tokens</translation>
    </message>
    <message>
        <source>payment_sheet_keys</source>
        <translation>%1 keys</translation>
    </message>
    <message>
        <source>payment_sheet_powerups</source>
        <translation>%1 power-ups</translation>
    </message>
</context>
</TS>
