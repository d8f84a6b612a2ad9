<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>lobby</name>
    <message>
        <source>lobby_skin_play</source>
        <translation>JOUER</translation>
    </message>
    <message>
        <source>lobby_skin_card_price</source>
        <translation>Prix du carton</translation>
    </message>
    <message>
        <source>lobby_skin_unlocks_at_level</source>
        <translation>Débloqué au niveau</translation>
    </message>
    <message>
        <source>lobby_skin_coming_soon</source>
        <translation>Bientôt disponible</translation>
    </message>
    <message>
        <source>lobby_selector_normal</source>
        <translation>Villes</translation>
    </message>
    <message>
        <source>lobby_selector_special</source>
        <translation>Spécial</translation>
    </message>
    <message>
        <source>lobby_selector_slots</source>
        <translation>Casino</translation>
    </message>
    <message>
        <source>lobby_skin_rule_sanfrancisco</source>
        <translation>Complétez une ligne pour gagner</translation>
    </message>
    <message>
        <source>lobby_skin_rule_cairo</source>
        <translation>Complétez une ligne pour gagner</translation>
    </message>
    <message>
        <source>lobby_skin_rule_rio</source>
        <translation>Deux lignes pour gagner la partie</translation>
    </message>
    <message>
        <source>lobby_skin_rule_paris</source>
        <translation>Complétez une ligne pour gagner</translation>
    </message>
    <message>
        <source>lobby_skin_rule_newyork</source>
        <translation>Marquez les quatre coins pour gagner</translation>
    </message>
    <message>
        <source>lobby_skin_rule_dubai</source>
        <translation>Complétez une ligne pour gagner</translation>
    </message>
    <message>
        <source>lobby_skin_rule_london</source>
        <translation>Deux lignes pour gagner la partie</translation>
    </message>
    <message>
        <source>lobby_skin_rule_tokyo</source>
        <translation>Complétez une ligne pour gagner</translation>
    </message>
    <message>
        <source>lobby_skin_rule_mexicocity</source>
        <translation>Marquez les quatre coins pour gagner</translation>
    </message>
    <message>
        <source>lobby_skin_rule_rome</source>
        <translation>Complétez une ligne pour gagner</translation>
    </message>
    <message>
        <source>lobby_skin_rule_lasvegas</source>
        <translation>Carton plein : couvrez tout le carton</translation>
    </message>
    <message>
        <source>lobby_skin_rule_sydney</source>
        <translation>Complétez une ligne pour gagner</translation>
    </message>
    <message>
        <source>lobby_skin_rule_barcelona</source>
        <translation>Deux lignes pour gagner la partie</translation>
    </message>
    <message>
        <source>lobby_skin_rule_seattle</source>
        <translation>Complétez une ligne pour gagner</translation>
    </message>
    <message>
        <source>lobby_skin_rule_bangkok</source>
        <translation>Marquez les quatre coins pour gagner</translation>
    </message>
    <message>
        <source>lobby_skin_rule_prague</source>
        <translation>Complétez une ligne pour gagner</translation>
    </message>
    <message>
        <source>lobby_skin_rule_amsterdam</source>
        <translation>Chaque numéro marqué peut révéler un objet de collection</translation>
    </message>
    <message>
        <source>lobby_skin_rule_hongkong</source>
        <translation>Complétez une ligne pour gagner</translation>
    </message>
    <message>
        <source>lobby_skin_rule_berlin</source>
        <translation>Complétez une ligne pour gagner</translation>
    </message>
    <message>
        <source>lobby_skin_rule_montecarlo</source>
        <translation>Marquez les quatre coins pour gagner</translation>
    </message>
    <message>
        <source>lobby_skin_rule_washington</source>
        <translation>Carton plein : couvrez tout le carton</translation>
    </message>
</context>
</TS>
