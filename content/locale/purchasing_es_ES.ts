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
    <message numerus="yes">
        <source>payment_sheet_coins</source>
        <translation>
            <numerusform>%1 moneda</numerusform>
            <numerusform>%1 monedas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>payment_sheet_tokens</source>
        <translation>
            <numerusform>%1 ficha</numerusform>
            <numerusform>%1 fichas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>payment_sheet_keys</source>
        <translation>
            <numerusform>%1 llave</numerusform>
            <numerusform>%1 llaves</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>payment_sheet_powerups</source>
        <translation>
            <numerusform>%1 potenciador</numerusform>
            <numerusform>%1 potenciadores</numerusform>
        </translation>
    </message>
</context>
</TS>
