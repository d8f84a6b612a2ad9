<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>popups</name>
    <message>
        <source>welcome_title</source>
        <translation>Bienvenue sur Caldmere Bingo !</translation>
    </message>
    <message>
        <source>welcome_subtitle</source>
        <translation>Voici un cadeau pour bien commencer :</translation>
    </message>
    <message>
        <source>welcome_tokens</source>
        <translation>Jetons</translation>
    </message>
    <message>
        <source>welcome_coins</source>
        <translation>Pièces</translation>
    </message>
    <message>
        <source>welcome_powerups</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>welcome_keys</source>
        <translation>Clés</translation>
    </message>
    <message>
        <source>welcome_play</source>
        <translation>Jouer !</translation>
    </message>
    <message>
        <source>error_popup_title</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>error_popup_close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>alert_popup_reload</source>
        <translation>Recharger</translation>
    </message>
</context>
<context>
    <name>popup</name>
    <message>
        <source>survey_popup_title</source>
        <translation>Question %1 sur %2</translation>
    </message>
    <message>
        <source>survey_popup_reward</source>
        <translation>Merci ! Vous avez gagné %1.</translation>
    </message>
    <message>
        <source>survey_popup_thx_no_reward</source>
        <translation>Merci d'avoir répondu à notre sondage !</translation>
    </message>
    <message>
        <source>survey_popup_back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>link_email_popup_description</source>
        <translation>Associez votre adresse e-mail à votre compte Facebook et ne ratez plus aucun bonus.</translation>
    </message>
    <message>
        <source>link_email_popup_description_non_fb</source>
        <translation>Ajoutez votre adresse e-mail pour protéger votre progression et ne rater aucun bonus.</translation>
    </message>
    <message>
        <source>link_email_popup_description_thx</source>
        <translation>Merci ! Votre adresse e-mail est maintenant associée à votre compte Facebook.</translation>
    </message>
    <message>
        <source>link_email_popup_description_thx_non_fb</source>
        <translation>Merci ! Votre adresse e-mail est maintenant enregistrée avec votre compte.</translation>
    </message>
    <message>
        <source>link_email_popup_email_pattern</source>
        <translation>votre@email.com</translation>
    </message>
    <message>
        <source>link_email_popup_title</source>
        <translation>Restons en contact</translation>
    </message>
    <message>
        <source>link_email_popup_title_thx</source>
        <translation>C'est fait !</translation>
    </message>
    <message>
        <source>link_email_popup_hint</source>
        <translation>Nous ne partageons jamais votre adresse.</translation>
    </message>
    <message>
        <source>link_email_popup_send</source>
        <translation>Envoyer</translation>
    </message>
</context>
<context>
    <name>global</name>
    <message>
        <source>global_continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>global_finish</source>
        <translation>Terminer</translation>
    </message>
</context>
<context>
    <name>mobile</name>
    <message>
        <source>apprater_feedback_email_prompt</source>
        <translation>Votre adresse e-mail</translation>
    </message>
    <message>
        <source>apprater_feedback_entry_prompt</source>
        <translation>Dites-nous comment améliorer le jeu...</translation>
    </message>
    <message>
        <source>apprater_feedback_title</source>
        <translation>Vos suggestions</translation>
    </message>
    <message>
        <source>apprater_feedback_send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>apprater_not_now</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>apprater_feedback</source>
        <translation>Envoyer un avis</translation>
    </message>
    <message>
        <source>apprater_title</source>
        <translation>Notez %1</translation>
    </message>
    <message>
        <source>apprater_prompt</source>
        <translation>Vous aimez jouer à %1 ? Prenez un instant pour lui donner une note !
Merci de votre soutien !</translation>
    </message>
    <message>
        <source>apprater_rate</source>
        <translation>Noter %1</translation>
    </message>
</context>
</TS>
