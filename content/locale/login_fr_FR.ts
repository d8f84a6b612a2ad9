<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>mobile</name>
    <message>
        <source>login_facebook_button_label</source>
        <translation>Connexion avec Facebook</translation>
    </message>
    <message>
        <source>login_guest_button_label</source>
        <translation>Jouer en invité</translation>
    </message>
    <message>
        <source>login_facebook_prompt_label</source>
        <translation>Gardez votre progression et
jouez avec vos amis !</translation>
    </message>
    <message>
        <source>register_guest_title</source>
        <translation>Jouer en invité</translation>
    </message>
    <message>
        <source>register_guest_prompt</source>
        <translation>Choisissez un nom et un avatar</translation>
    </message>
    <message>
        <source>register_guest_login</source>
        <translation>C'est parti !</translation>
    </message>
    <message>
        <source>register_guest_name_invalid</source>
        <translation>Nom invalide, veuillez le modifier</translation>
    </message>
    <message>
        <source>register_guest_name_empty</source>
        <translation>Nom invalide, veuillez saisir quelque chose</translation>
    </message>
    <message>
        <source>register_guest_name_hint</source>
        <translation>Saisissez un nom, ex. : Lucky_Star7</translation>
    </message>
    <message>
        <source>register_guest_name_rule</source>
        <translation>3 à 50 lettres A–Z sans accents, chiffres, . - ou _</translation>
    </message>
    <message>
        <source>register_guest_age_prompt</source>
        <translation>Quelle est votre date de naissance ?</translation>
    </message>
    <message>
        <source>register_guest_age_continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>register_guest_pin_submit</source>
        <translation>Envoyer le code</translation>
    </message>
    <message>
        <source>register_guest_pin_instructions</source>
        <translation>Demandez votre code à un parent ou à votre tuteur et saisissez-le ici.</translation>
    </message>
</context>
</TS>
