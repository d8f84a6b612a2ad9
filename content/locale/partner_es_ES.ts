<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en_US">
<context>
    <name>tavlo</name>
    <message>
        <source>partner_price_title</source>
        <translation>Paga con %1</translation>
    </message>
    <message>
        <source>partner_price_label</source>
        <translation>Precio</translation>
    </message>
    <message>
        <source>partner_balance_label</source>
        <translation>Tu saldo</translation>
    </message>
    <message>
        <source>partner_shortfall</source>
        <translation>Te faltan %1 %2</translation>
    </message>
    <message>
        <source>partner_offer</source>
        <translation>Añade el paquete de %1 %2</translation>
    </message>
    <message>
        <source>partner_no_offer</source>
        <translation>Todavía no hay paquete que cubra este precio</translation>
    </message>
    <message>
        <source>partner_button_pay</source>
        <translation>Pagar %1</translation>
    </message>
    <message>
        <source>partner_button_buy_and_pay</source>
        <translation>Comprar %1 y pagar</translation>
    </message>
    <message>
        <source>upgrade_prompt_title</source>
        <translation>Necesitas una cuenta Tavlo</translation>
    </message>
    <message>
        <source>upgrade_prompt_label_guest_upgrade_required</source>
        <translation>Aquí las compras se pagan con monedas Tavlo. Crea tu cuenta Tavlo gratis para seguir.</translation>
    </message>
    <message>
        <source>button_label_upgrade</source>
        <translation>Crear cuenta</translation>
    </message>
    <message>
        <source>upgrade_prompt_label_guest_upgrade_beginning</source>
        <translation>Creando tu cuenta Tavlo…</translation>
    </message>
    <message>
        <source>upgrade_prompt_label_guest_upgrade_success</source>
        <translation>¡Tu cuenta Tavlo está lista!</translation>
    </message>
    <message>
        <source>upgrade_prompt_label_guest_upgrade_fail_duplicate</source>
        <translation>Esta cuenta Tavlo ya existe. Inicia sesión con ella para pagar.</translation>
    </message>
    <message>
        <source>upgrade_prompt_label_guest_upgrade_fail_cancelled</source>
        <translation>La cuenta no se ha creado.</translation>
    </message>
    <message>
        <source>upgrade_prompt_label_guest_upgrade_fail_unexpected</source>
        <translation>Se ha producido un error inesperado: %1</translation>
    </message>
    <message>
        <source>button_label_try_again</source>
        <translation>Reintentar</translation>
    </message>
</context>
</TS>
