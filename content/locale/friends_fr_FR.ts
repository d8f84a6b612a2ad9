<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>friends</name>
    <message>
        <source>inbox_title</source>
        <translation>Boîte de réception</translation>
    </message>
    <message>
        <source>inbox_accept</source>
        <translation>Accepter</translation>
    </message>
    <message>
        <source>inbox_accept_and_send_back</source>
        <translation>Accepter et renvoyer</translation>
    </message>
    <message>
        <source>inbox_empty_message</source>
        <translation>Votre boîte est vide. Envoyez un cadeau à vos amis ou invitez d’autres amis à jouer !</translation>
    </message>
    <message>
        <source>inbox_empty_no_friends_message</source>
        <translation>Votre boîte est vide. Invitez vos amis à jouer et envoyez-vous des cadeaux !</translation>
    </message>
    <message>
        <source>inbox_send_label</source>
        <translation>Offrir</translation>
    </message>
    <message>
        <source>inbox_accept_label</source>
        <translation>Inviter</translation>
    </message>
    <message>
        <source>inbox_invite_label</source>
        <translation>Inviter des amis</translation>
    </message>
    <message>
        <source>permission_title</source>
        <translation>Amis</translation>
    </message>
    <message>
        <source>permission_header</source>
        <translation>Jouez avec vos amis !</translation>
    </message>
    <message>
        <source>permission_body</source>
        <translation>Autorisez le jeu à voir votre liste d’amis pour les inviter et leur offrir des cadeaux.</translation>
    </message>
    <message>
        <source>permission_note</source>
        <translation>Vous pouvez changer cela à tout moment dans vos réglages Facebook.</translation>
    </message>
    <message>
        <source>permission_ask_again</source>
        <translation>Autoriser</translation>
    </message>
    <message>
        <source>permission_give_up</source>
        <translation>Non merci</translation>
    </message>
    <message>
        <source>dialog_request_header</source>
        <translation>Demande Facebook</translation>
    </message>
    <message>
        <source>dialog_share_header</source>
        <translation>Partager sur Facebook</translation>
    </message>
    <message>
        <source>dialog_recipients</source>
        <translation>Destinataires : %1</translation>
    </message>
    <message>
        <source>dialog_test_note</source>
        <translation>Fenêtre de test de la version de bureau</translation>
    </message>
    <message>
        <source>dialog_permission_header</source>
        <translation>Autorisation Facebook</translation>
    </message>
    <message>
        <source>dialog_permission_body</source>
        <translation>Caldmere Bingo demande l’autorisation « %1 ».</translation>
    </message>
    <message>
        <source>dialog_allow</source>
        <translation>Autoriser</translation>
    </message>
    <message>
        <source>dialog_cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>dialog_send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>dialog_share</source>
        <translation>Partager</translation>
    </message>
    <message>
        <source>dock_status</source>
        <translation>Jouez avec vos amis</translation>
    </message>
    <message>
        <source>dock_invite</source>
        <translation>Inviter</translation>
    </message>
    <message>
        <source>dock_level</source>
        <translation>Niveau %1</translation>
    </message>
    <message>
        <source>dock_gift</source>
        <translation>Cadeaux</translation>
    </message>
    <message>
        <source>dock_profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>dock_send_tokens</source>
        <translation>Offrir des jetons</translation>
    </message>
    <message>
        <source>dock_friends_tab</source>
        <translation>Amis</translation>
    </message>
    <message>
        <source>invite_title</source>
        <translation>Invitez vos amis</translation>
    </message>
    <message>
        <source>invite_header</source>
        <translation>Choisissez les amis à inviter</translation>
    </message>
    <message>
        <source>invite_selected</source>
        <translation>Sélectionnés : %1 sur %2</translation>
    </message>
    <message>
        <source>select_all</source>
        <translation>Tout cocher</translation>
    </message>
    <message>
        <source>invite_send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>invite_none</source>
        <translation>Tous vos amis jouent déjà !</translation>
    </message>
    <message>
        <source>friends_loading</source>
        <translation>Chargement…</translation>
    </message>
    <message>
        <source>gift_title</source>
        <translation>Envoyer un cadeau</translation>
    </message>
    <message>
        <source>gift_choose</source>
        <translation>1. Choisissez un cadeau</translation>
    </message>
    <message>
        <source>gift_friends</source>
        <translation>2. Choisissez des amis</translation>
    </message>
    <message>
        <source>gift_selected</source>
        <translation>Sélectionnés : %1</translation>
    </message>
    <message>
        <source>gift_send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>gift_tokens</source>
        <translation>Jetons</translation>
    </message>
    <message>
        <source>gift_keys</source>
        <translation>Clés</translation>
    </message>
    <message>
        <source>gift_powerups</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>gift_none</source>
        <translation>Aucun ami ne peut recevoir de cadeau pour l’instant.</translation>
    </message>
</context>
<context>
    <name>social</name>
    <message>
        <source>send_token_message</source>
        <translation>Voici des jetons pour toi. Viens jouer au bingo avec moi !</translation>
    </message>
    <message>
        <source>send_coin_message</source>
        <translation>Voici des pièces pour toi. Viens jouer au bingo avec moi !</translation>
    </message>
    <message>
        <source>send_power_up_message</source>
        <translation>Voici un bonus pour ta prochaine partie !</translation>
    </message>
    <message>
        <source>send_chest_message</source>
        <translation>Voici une clé pour ouvrir un coffre au trésor !</translation>
    </message>
    <message>
        <source>send_back_token_gift</source>
        <translation>Merci pour les jetons ! En voici pour toi aussi.</translation>
    </message>
    <message>
        <source>send_back_coin_gift</source>
        <translation>Merci pour les pièces ! En voici pour toi aussi.</translation>
    </message>
    <message>
        <source>send_back_key_gift</source>
        <translation>Merci pour la clé ! En voici une pour toi aussi.</translation>
    </message>
    <message>
        <source>send_back_power_up_gift</source>
        <translation>Merci pour le bonus ! En voici un pour toi aussi.</translation>
    </message>
    <message>
        <source>send_back_requested_key</source>
        <translation>Voici la clé que tu as demandée !</translation>
    </message>
    <message>
        <source>send_back_requested_power_up</source>
        <translation>Voici le bonus que tu as demandé !</translation>
    </message>
    <message>
        <source>send_back_invitation_token_gift</source>
        <translation>Merci de m’avoir invité ! Voici des jetons pour toi.</translation>
    </message>
    <message>
        <source>send_back_invitation_coin_gift</source>
        <translation>Merci de m’avoir invité ! Voici des pièces pour toi.</translation>
    </message>
</context>
<context>
    <name>popup</name>
    <message>
        <source>invite_friends_popup_skin_type_here</source>
        <translation>Tapez un nom ici</translation>
    </message>
</context>
</TS>
