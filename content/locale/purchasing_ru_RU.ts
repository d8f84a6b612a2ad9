<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en_US">
<context>
    <name>paymentsheet</name>
    <message>
        <source>payment_sheet_title</source>
        <translation>Оплата</translation>
    </message>
    <message>
        <source>payment_sheet_test_mark</source>
        <translation>Тестовая покупка — реальные деньги не списываются</translation>
    </message>
    <message>
        <source>payment_sheet_total</source>
        <translation>Итого</translation>
    </message>
    <message>
        <source>payment_sheet_buy</source>
        <translation>Купить</translation>
    </message>
    <message>
        <source>payment_sheet_cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>payment_sheet_coins</source>
        <translation>Монеты: %1</translation>
    </message>
    <message>
        <source>payment_sheet_tokens</source>
        <translation>Жетоны: %1</translation>
    </message>
    <message>
        <source>payment_sheet_keys</source>
        <translation>Ключи: %1</translation>
    </message>
    <message>
        <source>payment_sheet_powerups</source>
        <translation>Усилители: %1</translation>
    </message>
</context>
</TS>
