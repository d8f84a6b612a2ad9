<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en_US">
<context>
    <name>popups</name>
    <message>
        <source>welcome_title</source>
        <translation>Bem-vindo ao Caldmere Bingo!</translation>
    </message>
    <message>
        <source>welcome_subtitle</source>
        <translation>Aqui está um presente para você começar:</translation>
    </message>
    <message>
        <source>welcome_tokens</source>
        <translation>Fichas</translation>
    </message>
    <message>
        <source>welcome_coins</source>
        <translation>Moedas</translation>
    </message>
    <message>
        <source>welcome_powerups</source>
        <translation>Power-ups</translation>
    </message>
    <message>
        <source>welcome_keys</source>
        <translation>Chaves</translation>
    </message>
    <message>
        <source>welcome_play</source>
        <translation>Jogar agora!</translation>
    </message>
    <message>
        <source>error_popup_title</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>error_popup_close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>alert_popup_reload</source>
        <translation>Recarregar</translation>
    </message>
</context>
<context>
    <name>popup</name>
    <message>
        <source>survey_popup_title</source>
        <translation>Pergunta %1 de %2</translation>
    </message>
    <message>
        <source>survey_popup_reward</source>
        <translation>Obrigado! Você ganhou %1.</translation>
    </message>
    <message>
        <source>survey_popup_thx_no_reward</source>
        <translation>Obrigado por responder à nossa pesquisa!</translation>
    </message>
    <message>
        <source>survey_popup_back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>link_email_popup_description</source>
        <translation>Vincule seu e-mail à sua conta do Facebook e nunca perca um bônus.</translation>
    </message>
    <message>
        <source>link_email_popup_description_non_fb</source>
        <translation>Adicione seu e-mail para proteger seu progresso e nunca perder um bônus.</translation>
    </message>
    <message>
        <source>link_email_popup_description_thx</source>
        <translation>Obrigado! Seu e-mail agora está vinculado à sua conta do Facebook.</translation>
    </message>
    <message>
        <source>link_email_popup_description_thx_non_fb</source>
        <translation>Obrigado! Seu e-mail agora está salvo na sua conta.</translation>
    </message>
    <message>
        <source>link_email_popup_email_pattern</source>
        <translation>seu@email.com</translation>
    </message>
    <message>
        <source>link_email_popup_title</source>
        <translation>Fique em contato</translation>
    </message>
    <message>
        <source>link_email_popup_title_thx</source>
        <translation>Tudo certo!</translation>
    </message>
    <message>
        <source>link_email_popup_hint</source>
        <translation>Nunca compartilhamos seu endereço.</translation>
    </message>
    <message>
        <source>link_email_popup_send</source>
        <translation>Enviar</translation>
    </message>
</context>
<context>
    <name>global</name>
    <message>
        <source>global_continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>global_finish</source>
        <translation>Concluir</translation>
    </message>
</context>
<context>
    <name>mobile</name>
    <message>
        <source>apprater_feedback_email_prompt</source>
        <translation>Seu endereço de e-mail</translation>
    </message>
    <message>
        <source>apprater_feedback_entry_prompt</source>
        <translation>Conte-nos como podemos melhorar o jogo...</translation>
    </message>
    <message>
        <source>apprater_feedback_title</source>
        <translation>Suas sugestões</translation>
    </message>
    <message>
        <source>apprater_feedback_send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>apprater_not_now</source>
        <translation>Agora não</translation>
    </message>
    <message>
        <source>apprater_feedback</source>
        <translation>Enviar opinião</translation>
    </message>
    <message>
        <source>apprater_title</source>
        <translation>Avalie %1</translation>
    </message>
    <message>
        <source>apprater_prompt</source>
        <translation>Se você gosta de jogar %1, que tal tirar um minutinho para avaliar?
Obrigado pelo apoio!</translation>
    </message>
    <message>
        <source>apprater_rate</source>
        <translation>Avaliar %1</translation>
    </message>
</context>
</TS>
