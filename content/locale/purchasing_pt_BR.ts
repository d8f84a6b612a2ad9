<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en_US">
<context>
    <name>paymentsheet</name>
    <message>
        <source>payment_sheet_title</source>
        <translation>Pagamento</translation>
    </message>
    <message>
        <source>payment_sheet_test_mark</source>
        <translation>Compra de teste — nenhum dinheiro real é cobrado</translation>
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
        <translation>%1 moedas</translation>
    </message>
    <message>
        <source>payment_sheet_tokens</source>
        <translation>%1 fichas</translation>
    </message>
    <message>
        <source>payment_sheet_keys</source>
        <translation>%1 chaves</translation>
    </message>
    <message>
        <source>payment_sheet_powerups</source>
        <translation>%1 power-ups</translation>
    </message>
</context>
</TS>
