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
    <message numerus="yes">
        <source>payment_sheet_coins</source>
        <translation>
            <numerusform>%1 coin</numerusform>
            <numerusform>%1 coins</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>payment_sheet_tokens</source>
        <translation>
            <numerusform>%1 token</numerusform>
            <numerusform>%1 tokens</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>payment_sheet_keys</source>
        <translation>
            <numerusform>%1 key</numerusform>
            <numerusform>%1 keys</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>payment_sheet_powerups</source>
        <translation>
            <numerusform>%1 power-up</numerusform>
            <numerusform>%1 power-ups</numerusform>
        </translation>
    </message>
</context>
</TS>
