<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>store</name>
    <message>
        <source>store_tab_coins</source>
        <translation>Pièces</translation>
    </message>
    <message>
        <source>store_tab_tokens</source>
        <translation>Jetons</translation>
    </message>
    <message>
        <source>store_tab_keys</source>
        <translation>Clés</translation>
    </message>
    <message>
        <source>store_tab_power_ups</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>store_tab_boosts</source>
        <translation>Boosts</translation>
    </message>
    <message>
        <source>store_tab_collections</source>
        <translation>Collections</translation>
    </message>
    <message numerus="yes">
        <source>coins_tab_skin_free</source>
        <translation>
            <numerusform>%n gratuite !</numerusform>
            <numerusform>%n gratuites !</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>tokens_tab_skin_free</source>
        <translation>
            <numerusform>%n gratuit !</numerusform>
            <numerusform>%n gratuits !</numerusform>
        </translation>
    </message>
    <message>
        <source>coins_and_tokens_ir_x_more</source>
        <translation>%1 % en plus</translation>
    </message>
    <message>
        <source>coins_and_tokens_ir_best_sign</source>
        <translation>Meilleure offre</translation>
    </message>
    <message>
        <source>coins_and_tokens_ir_popular_sign</source>
        <translation>Populaire</translation>
    </message>
    <message numerus="yes">
        <source>coins_tile_unit</source>
        <translation>
            <numerusform>pièce</numerusform>
            <numerusform>pièces</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>tokens_tile_unit</source>
        <translation>
            <numerusform>jeton</numerusform>
            <numerusform>jetons</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>keys_tile_unit</source>
        <translation>
            <numerusform>clé</numerusform>
            <numerusform>clés</numerusform>
        </translation>
    </message>
    <message>
        <source>coins_header</source>
        <translation>Plus de pièces</translation>
    </message>
    <message>
        <source>tokens_header</source>
        <translation>Plus de jetons</translation>
    </message>
    <message>
        <source>keys_header</source>
        <translation>Plus de clés</translation>
    </message>
    <message>
        <source>no_ads_note</source>
        <translation>Tout achat supprime les publicités</translation>
    </message>
    <message>
        <source>keys_unlock_note</source>
        <translation>Les clés ouvrent les coffres que vous gagnez</translation>
    </message>
    <message>
        <source>keys_request_button</source>
        <translation>Demander des clés à mes amis</translation>
    </message>
    <message>
        <source>convert_header</source>
        <translation>Changez vos jetons en pièces</translation>
    </message>
    <message>
        <source>convert_rate</source>
        <translation>1 jeton = 100 pièces</translation>
    </message>
    <message>
        <source>convert_you_get</source>
        <translation>Vous recevez</translation>
    </message>
    <message>
        <source>convert_button</source>
        <translation>Convertir</translation>
    </message>
    <message>
        <source>convert_popup_title</source>
        <translation>Convertir des jetons</translation>
    </message>
    <message>
        <source>convert_popup_convert</source>
        <translation>Convertir vos jetons</translation>
    </message>
    <message>
        <source>convert_popup_into</source>
        <translation>en</translation>
    </message>
    <message>
        <source>convert_popup_cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>convert_popup_confirm</source>
        <translation>Convertir</translation>
    </message>
    <message>
        <source>power_ups_header</source>
        <translation>Bonus contre des pièces</translation>
    </message>
    <message>
        <source>power_ups_note</source>
        <translation>Les bonus vous aident à gagner plus vite !</translation>
    </message>
    <message>
        <source>power_ups_request_button</source>
        <translation>Demander à mes amis</translation>
    </message>
    <message numerus="yes">
        <source>power_ups_tile_unit</source>
        <translation>
            <numerusform>bonus</numerusform>
            <numerusform>bonus</numerusform>
        </translation>
    </message>
    <message>
        <source>boosts_header</source>
        <translation>Boosts</translation>
    </message>
    <message>
        <source>boosts_money_note</source>
        <translation>Les boosts agissent un moment dans chaque salle</translation>
    </message>
    <message>
        <source>boosts_no_ads_note</source>
        <translation>Tout achat supprime les publicités</translation>
    </message>
    <message>
        <source>boosts_daub_alert_title</source>
        <translation>Alerte de marquage : nous vous montrons les numéros oubliés</translation>
    </message>
    <message>
        <source>boosts_auto_bingo_title</source>
        <translation>Bingo auto : nous crions bingo pour vous</translation>
    </message>
    <message>
        <source>boost_package_ir_in_use</source>
        <translation>Actif : </translation>
    </message>
    <message>
        <source>purchase_success_ribbon</source>
        <translation>Merci !</translation>
    </message>
    <message>
        <source>purchase_success_ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>not_enough_get_more</source>
        <translation>En obtenir</translation>
    </message>
    <message>
        <source>not_enough_tokens_title</source>
        <translation>Pas assez de jetons</translation>
    </message>
    <message>
        <source>not_enough_tokens_body</source>
        <translation>Il vous faut plus de jetons. Procurez-vous-en dans la boutique !</translation>
    </message>
</context>
</TS>
