<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en_US">
<context>
    <name>tavlo</name>
    <message>
        <source>partner_price_title</source>
        <translation>Pague com %1</translation>
    </message>
    <message>
        <source>partner_price_label</source>
        <translation>Preço</translation>
    </message>
    <message>
        <source>partner_balance_label</source>
        <translation>Seu saldo</translation>
    </message>
    <message>
        <source>partner_shortfall</source>
        <translation>Faltam %1 %2</translation>
    </message>
    <message>
        <source>partner_offer</source>
        <translation>Adicione o pacote de %1 %2</translation>
    </message>
    <message>
        <source>partner_no_offer</source>
        <translation>Nenhum pacote cobre este preço ainda</translation>
    </message>
    <message>
        <source>partner_button_pay</source>
        <translation>Pagar %1</translation>
    </message>
    <message>
        <source>partner_button_buy_and_pay</source>
        <translation>Comprar %1 e pagar</translation>
    </message>
    <message>
        <source>upgrade_prompt_title</source>
        <translation>É preciso uma conta Tavlo</translation>
    </message>
    <message>
        <source>upgrade_prompt_label_guest_upgrade_required</source>
        <translation>Aqui as compras são pagas com moedas Tavlo. Crie sua conta Tavlo grátis para continuar.</translation>
    </message>
    <message>
        <source>button_label_upgrade</source>
        <translation>Criar conta</translation>
    </message>
    <message>
        <source>upgrade_prompt_label_guest_upgrade_beginning</source>
        <translation>Criando sua conta Tavlo…</translation>
    </message>
    <message>
        <source>upgrade_prompt_label_guest_upgrade_success</source>
        <translation>Sua conta Tavlo está pronta!</translation>
    </message>
    <message>
        <source>upgrade_prompt_label_guest_upgrade_fail_duplicate</source>
        <translation>Esta conta Tavlo já existe. Entre com ela para pagar.</translation>
    </message>
    <message>
        <source>upgrade_prompt_label_guest_upgrade_fail_cancelled</source>
        <translation>A conta não foi criada.</translation>
    </message>
    <message>
        <source>upgrade_prompt_label_guest_upgrade_fail_unexpected</source>
        <translation>Ocorreu um erro inesperado: %1</translation>
    </message>
    <message>
        <source>button_label_try_again</source>
        <translation>Tentar de novo</translation>
    </message>
</context>
</TS>
