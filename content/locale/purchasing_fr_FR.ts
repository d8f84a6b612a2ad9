<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>paymentsheet</name>
    <message>
        <source>payment_sheet_title</source>
        <translation>Paiement</translation>
    </message>
    <message>
        <source>payment_sheet_test_mark</source>
        <translation>Achat test — aucun argent réel n'est débité</translation>
    </message>
    <message>
        <source>payment_sheet_total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>payment_sheet_buy</source>
        <translation>Acheter</translation>
    </message>
    <message>
        <source>payment_sheet_cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>payment_sheet_coins</source>
        <translation>%1 pièces</translation>
    </message>
    <message>
        <source>payment_sheet_tokens</source>
        <translation>%1 jetons</translation>
    </message>
    <message>
        <source>payment_sheet_keys</source>
        <translation>%1 clés</translation>
    </message>
    <message>
        <source>payment_sheet_powerups</source>
        <translation>%1 bonus</translation>
    </message>
</context>
</TS>
