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
    <message numerus="yes">
        <source>payment_sheet_coins</source>
        <translation>
            <numerusform>%1 монета</numerusform>
            <numerusform>%1 монеты</numerusform>
            <numerusform>%1 монет</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>payment_sheet_tokens</source>
        <translation>
            <numerusform>%1 жетон</numerusform>
            <numerusform>%1 жетона</numerusform>
            <numerusform>%1 жетонов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>payment_sheet_keys</source>
        <translation>
            <numerusform>%1 ключ</numerusform>
            <numerusform>%1 ключа</numerusform>
            <numerusform>%1 ключей</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>payment_sheet_powerups</source>
        <translation>
            <numerusform>%1 усилитель</numerusform>
            <numerusform>%1 усилителя</numerusform>
            <numerusform>%1 усилителей</numerusform>
        </translation>
    </message>
</context>
</TS>
