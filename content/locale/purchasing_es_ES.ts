<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en_US">
<context>
    <name>paymentsheet</name>
    <message>
        <source>payment_sheet_title</source>
        <translation>Pago</translation>
    </message>
    <message>
        <source>payment_sheet_test_mark</source>
        <translation>Compra de prueba — no se cobra dinero real</translation>
    </message>
    <message>
        <source>payment_sheet_total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>payment_sheet_buy</source>
        <translation>Comprar</translation>
    </message>
    <message>
        <source>payment_sheet_cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>payment_sheet_coins</source>
        <translation>%1 monedas</translation>
    </message>
    <message>
        <source>payment_sheet_tokens</source>
        <translation>%1 fichas</translation>
    </message>
    <message>
        <source>payment_sheet_keys</source>
        <translation>%1 llaves</translation>
    </message>
    <message>
        <source>payment_sheet_powerups</source>
        <translation>%1 potenciadores</translation>
    </message>
</context>
</TS>
