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
    <message numerus="yes">
        <source>payment_sheet_coins</source>
        <translation>
            <numerusform>%1 moeda</numerusform>
            <numerusform>%1 moedas</numerusform>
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
            <numerusform>%1 chave</numerusform>
            <numerusform>%1 chaves</numerusform>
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
