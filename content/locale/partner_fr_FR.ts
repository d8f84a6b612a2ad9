<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>tavlo</name>
    <message>
        <source>partner_price_title</source>
        <translation>Payer en %1</translation>
    </message>
    <message>
        <source>partner_price_label</source>
        <translation>Prix</translation>
    </message>
    <message>
        <source>partner_balance_label</source>
        <translation>Votre solde</translation>
    </message>
    <message>
        <source>partner_shortfall</source>
        <translation>Il vous manque %1 %2</translation>
    </message>
    <message>
        <source>partner_offer</source>
        <translation>Ajoutez le lot de %1 %2</translation>
    </message>
    <message>
        <source>partner_no_offer</source>
        <translation>Aucun lot ne couvre encore ce prix</translation>
    </message>
    <message>
        <source>partner_button_pay</source>
        <translation>Payer %1</translation>
    </message>
    <message>
        <source>partner_button_buy_and_pay</source>
        <translation>Prendre %1 et payer</translation>
    </message>
    <message>
        <source>upgrade_prompt_title</source>
        <translation>Un compte Tavlo est requis</translation>
    </message>
    <message>
        <source>upgrade_prompt_label_guest_upgrade_required</source>
        <translation>Ici, les achats se règlent en pièces Tavlo. Créez votre compte Tavlo gratuit pour continuer.</translation>
    </message>
    <message>
        <source>button_label_upgrade</source>
        <translation>Créer un compte</translation>
    </message>
    <message>
        <source>upgrade_prompt_label_guest_upgrade_beginning</source>
        <translation>Création de votre compte Tavlo…</translation>
    </message>
    <message>
        <source>upgrade_prompt_label_guest_upgrade_success</source>
        <translation>Votre compte Tavlo est prêt !</translation>
    </message>
    <message>
        <source>upgrade_prompt_label_guest_upgrade_fail_duplicate</source>
        <translation>Ce compte Tavlo existe déjà : connectez-vous pour payer.</translation>
    </message>
    <message>
        <source>upgrade_prompt_label_guest_upgrade_fail_cancelled</source>
        <translation>Le compte n’a pas été créé.</translation>
    </message>
    <message>
        <source>upgrade_prompt_label_guest_upgrade_fail_unexpected</source>
        <translation>Une erreur inattendue s’est produite : %1</translation>
    </message>
    <message>
        <source>button_label_try_again</source>
        <translation>Réessayer</translation>
    </message>
</context>
</TS>
