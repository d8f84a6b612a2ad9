<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en_US">
<context>
    <name>friends</name>
    <message>
        <source>inbox_title</source>
        <translation>Caixa de entrada</translation>
    </message>
    <message>
        <source>inbox_accept</source>
        <translation>Aceitar</translation>
    </message>
    <message>
        <source>inbox_accept_and_send_back</source>
        <translation>Aceitar e retribuir</translation>
    </message>
    <message>
        <source>inbox_empty_message</source>
        <translation>Sua caixa está vazia. Mande um presente para seus amigos ou chame mais amigos para jogar!</translation>
    </message>
    <message>
        <source>inbox_empty_no_friends_message</source>
        <translation>Sua caixa está vazia. Chame seus amigos para jogar e troquem presentes!</translation>
    </message>
    <message>
        <source>inbox_send_label</source>
        <translation>Presentear</translation>
    </message>
    <message>
        <source>inbox_accept_label</source>
        <translation>Convidar</translation>
    </message>
    <message>
        <source>inbox_invite_label</source>
        <translation>Convidar amigos</translation>
    </message>
    <message>
        <source>permission_title</source>
        <translation>Amigos</translation>
    </message>
    <message>
        <source>permission_header</source>
        <translation>Jogue com seus amigos!</translation>
    </message>
    <message>
        <source>permission_body</source>
        <translation>Deixe o jogo ver sua lista de amigos para convidá-los e mandar presentes.</translation>
    </message>
    <message>
        <source>permission_note</source>
        <translation>Você pode mudar isso quando quiser nas configurações do Facebook.</translation>
    </message>
    <message>
        <source>permission_ask_again</source>
        <translation>Permitir</translation>
    </message>
    <message>
        <source>permission_give_up</source>
        <translation>Agora não</translation>
    </message>
    <message>
        <source>dialog_request_header</source>
        <translation>Pedido do Facebook</translation>
    </message>
    <message>
        <source>dialog_share_header</source>
        <translation>Compartilhar no Facebook</translation>
    </message>
    <message>
        <source>dialog_recipients</source>
        <translation>Destinatários: %1</translation>
    </message>
    <message>
        <source>dialog_test_note</source>
        <translation>Janela de teste da versão para computador</translation>
    </message>
    <message>
        <source>dialog_permission_header</source>
        <translation>Permissão do Facebook</translation>
    </message>
    <message>
        <source>dialog_permission_body</source>
        <translation>O Caldmere Bingo pede a permissão “%1”.</translation>
    </message>
    <message>
        <source>dialog_allow</source>
        <translation>Permitir</translation>
    </message>
    <message>
        <source>dialog_cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>dialog_send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>dialog_share</source>
        <translation>Compartilhar</translation>
    </message>
    <message>
        <source>dock_status</source>
        <translation>Jogue com amigos</translation>
    </message>
    <message>
        <source>dock_invite</source>
        <translation>Convidar</translation>
    </message>
    <message>
        <source>dock_level</source>
        <translation>Nível %1</translation>
    </message>
    <message>
        <source>dock_gift</source>
        <translation>Presentes</translation>
    </message>
    <message>
        <source>dock_profile</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>dock_send_tokens</source>
        <translation>Enviar fichas</translation>
    </message>
    <message>
        <source>dock_friends_tab</source>
        <translation>Amigos</translation>
    </message>
    <message>
        <source>invite_title</source>
        <translation>Convide amigos</translation>
    </message>
    <message>
        <source>invite_header</source>
        <translation>Escolha os amigos para convidar</translation>
    </message>
    <message>
        <source>invite_selected</source>
        <translation>Selecionados: %1 de %2</translation>
    </message>
    <message>
        <source>select_all</source>
        <translation>Marcar todos</translation>
    </message>
    <message>
        <source>invite_send</source>
        <translation>Enviar convites</translation>
    </message>
    <message>
        <source>invite_none</source>
        <translation>Todos os seus amigos já estão jogando!</translation>
    </message>
    <message>
        <source>friends_loading</source>
        <translation>Carregando…</translation>
    </message>
    <message>
        <source>gift_title</source>
        <translation>Enviar um presente</translation>
    </message>
    <message>
        <source>gift_choose</source>
        <translation>1. Escolha um presente</translation>
    </message>
    <message>
        <source>gift_friends</source>
        <translation>2. Escolha os amigos</translation>
    </message>
    <message>
        <source>gift_selected</source>
        <translation>Selecionados: %1</translation>
    </message>
    <message>
        <source>gift_send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>gift_tokens</source>
        <translation>Fichas</translation>
    </message>
    <message>
        <source>gift_keys</source>
        <translation>Chaves</translation>
    </message>
    <message>
        <source>gift_powerups</source>
        <translation>Power-ups</translation>
    </message>
    <message>
        <source>gift_none</source>
        <translation>Nenhum amigo pode receber presente agora.</translation>
    </message>
</context>
<context>
    <name>social</name>
    <message>
        <source>send_token_message</source>
        <translation>Aqui vão umas fichas para você. Venha jogar bingo comigo!</translation>
    </message>
    <message>
        <source>send_coin_message</source>
        <translation>Aqui vão umas moedas para você. Venha jogar bingo comigo!</translation>
    </message>
    <message>
        <source>send_power_up_message</source>
        <translation>Aqui vai um poder para a sua próxima rodada!</translation>
    </message>
    <message>
        <source>send_chest_message</source>
        <translation>Aqui vai uma chave para abrir um baú do tesouro!</translation>
    </message>
    <message>
        <source>send_back_token_gift</source>
        <translation>Valeu pelas fichas! Aqui vão algumas para você também.</translation>
    </message>
    <message>
        <source>send_back_coin_gift</source>
        <translation>Valeu pelas moedas! Aqui vão algumas para você também.</translation>
    </message>
    <message>
        <source>send_back_key_gift</source>
        <translation>Valeu pela chave! Aqui vai uma para você também.</translation>
    </message>
    <message>
        <source>send_back_power_up_gift</source>
        <translation>Valeu pelo poder! Aqui vai um para você também.</translation>
    </message>
    <message>
        <source>send_back_requested_key</source>
        <translation>Aqui está a chave que você pediu!</translation>
    </message>
    <message>
        <source>send_back_requested_power_up</source>
        <translation>Aqui está o poder que você pediu!</translation>
    </message>
    <message>
        <source>send_back_invitation_token_gift</source>
        <translation>Obrigado pelo convite! Aqui vão umas fichas para você.</translation>
    </message>
    <message>
        <source>send_back_invitation_coin_gift</source>
        <translation>Obrigado pelo convite! Aqui vão umas moedas para você.</translation>
    </message>
</context>
<context>
    <name>popup</name>
    <message>
        <source>invite_friends_popup_skin_type_here</source>
        <translation>Digite um nome aqui</translation>
    </message>
</context>
</TS>
