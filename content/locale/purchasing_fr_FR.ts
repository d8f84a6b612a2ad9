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
    <message numerus="yes">
        <source>payment_sheet_coins</source>
        <translation>
            <numerusform>%1 pièce</numerusform>
            <numerusform>%1 pièces</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>payment_sheet_tokens</source>
        <translation>
            <numerusform>%1 jeton</numerusform>
            <numerusform>%1 jetons</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>payment_sheet_keys</source>
        <translation>
            <numerusform>%1 clé</numerusform>
            <numerusform>%1 clés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>payment_sheet_powerups</source>
        <translation>
            <numerusform>%1 bonus</numerusform>
            <numerusform>%1 bonus</numerusform>
        </translation>
    </message>
</context>
</TS>
