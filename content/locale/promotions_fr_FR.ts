<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>promotions</name>
    <message>
        <source>billboard_loading</source>
        <translation>Ça arrive…</translation>
    </message>
    <message>
        <source>billboard_title_offer</source>
        <translation>Offre spéciale</translation>
    </message>
    <message>
        <source>billboard_text_offer</source>
        <translation>Votre pack vous attend : profitez-en avant qu’il ne parte !</translation>
    </message>
    <message>
        <source>billboard_title_gift</source>
        <translation>Un cadeau pour vous !</translation>
    </message>
    <message>
        <source>billboard_text_gift</source>
        <translation>Des bonus offerts : touchez pour les récupérer.</translation>
    </message>
    <message>
        <source>billboard_title_store</source>
        <translation>Faites le plein !</translation>
    </message>
    <message>
        <source>billboard_text_store</source>
        <translation>Remplissez vos poches à la boutique et continuez à jouer.</translation>
    </message>
    <message>
        <source>billboard_title_play</source>
        <translation>Venez jouer !</translation>
    </message>
    <message>
        <source>billboard_text_play</source>
        <translation>Une salle pleine de joueurs vous attend.</translation>
    </message>
    <message>
        <source>billboard_title_spin</source>
        <translation>Votre tour du jour</translation>
    </message>
    <message>
        <source>billboard_text_spin</source>
        <translation>Faites tourner la roue aujourd’hui pour un prix gratuit.</translation>
    </message>
    <message>
        <source>billboard_title_friends</source>
        <translation>C’est mieux entre amis</translation>
    </message>
    <message>
        <source>billboard_text_friends</source>
        <translation>Invitez vos amis et envoyez-leur des cadeaux.</translation>
    </message>
    <message>
        <source>billboard_title_profile</source>
        <translation>Voyez votre progression</translation>
    </message>
    <message>
        <source>billboard_text_profile</source>
        <translation>Découvrez vos succès et vos collections.</translation>
    </message>
    <message>
        <source>billboard_title_news</source>
        <translation>Quoi de neuf ?</translation>
    </message>
    <message>
        <source>billboard_text_news</source>
        <translation>Une nouveauté vous attend.</translation>
    </message>
</context>
<context>
    <name>dpg</name>
    <message>
        <source>dpg_popup_title</source>
        <translation>Roue des prix du jour</translation>
    </message>
    <message>
        <source>dpg_popup_day</source>
        <translation>Jour %1</translation>
    </message>
    <message>
        <source>dpg_popup_winner</source>
        <translation>Vous avez gagné !</translation>
    </message>
    <message>
        <source>dpg_popup_choose</source>
        <translation>Faites tourner la roue et gagnez un prix chaque jour !</translation>
    </message>
    <message>
        <source>dpg_popup_return_hint</source>
        <translation>Votre tour gratuit est prêt, un autre vous attend demain !</translation>
    </message>
    <message>
        <source>dpg_popup_dontmiss</source>
        <translation>Ne manquez aucun jour : les prix grandissent !</translation>
    </message>
    <message>
        <source>dpg_popup_tomorrow</source>
        <translation>Un tour gratuit chaque jour</translation>
    </message>
    <message>
        <source>dpg_popup_component_eligible</source>
        <translation>TOURNER !</translation>
    </message>
    <message>
        <source>dpg_popup_component_platinum_spin</source>
        <translation>TOUR PLATINE</translation>
    </message>
    <message>
        <source>dpg_popup_component_buy</source>
        <translation>REJOUER %1</translation>
    </message>
    <message>
        <source>dpg_popup_component_stop</source>
        <translation>STOP !</translation>
    </message>
</context>
<context>
    <name>welcomeoffer</name>
    <message>
        <source>welcome_offer_title</source>
        <translation>Offre de bienvenue !</translation>
    </message>
    <message>
        <source>welcome_offer_subtitle</source>
        <translation>Une seule fois, pour les nouveaux joueurs</translation>
    </message>
    <message>
        <source>welcome_offer_tokens</source>
        <translation>Jetons</translation>
    </message>
    <message>
        <source>welcome_offer_coins</source>
        <translation>Pièces</translation>
    </message>
    <message>
        <source>welcome_offer_powerups</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>welcome_offer_keys</source>
        <translation>Clés</translation>
    </message>
    <message>
        <source>welcome_offer_buy</source>
        <translation>ACHETER</translation>
    </message>
    <message>
        <source>welcome_offer_value</source>
        <translation>Valeur : %1</translation>
    </message>
</context>
</TS>
