<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en_US">
<context>
    <name>tavlo</name>
    <message>
        <source>partner_price_title</source>
        <translation>Оплата в %1</translation>
    </message>
    <message>
        <source>partner_price_label</source>
        <translation>Цена</translation>
    </message>
    <message>
        <source>partner_balance_label</source>
        <translation>Ваш баланс</translation>
    </message>
    <message>
        <source>partner_shortfall</source>
        <translation>Не хватает: %1 %2</translation>
    </message>
    <message>
        <source>partner_offer</source>
        <translation>Добавьте набор: %1 %2</translation>
    </message>
    <message>
        <source>partner_no_offer</source>
        <translation>Пока нет набора на эту сумму</translation>
    </message>
    <message>
        <source>partner_button_pay</source>
        <translation>Оплатить %1</translation>
    </message>
    <message>
        <source>partner_button_buy_and_pay</source>
        <translation>Купить %1 и оплатить</translation>
    </message>
    <message>
        <source>upgrade_prompt_title</source>
        <translation>Нужен аккаунт Tavlo</translation>
    </message>
    <message>
        <source>upgrade_prompt_label_guest_upgrade_required</source>
        <translation>Покупки здесь оплачиваются монетами Tavlo. Создайте бесплатный аккаунт Tavlo, чтобы продолжить.</translation>
    </message>
    <message>
        <source>button_label_upgrade</source>
        <translation>Создать аккаунт</translation>
    </message>
    <message>
        <source>upgrade_prompt_label_guest_upgrade_beginning</source>
        <translation>Создаём ваш аккаунт Tavlo…</translation>
    </message>
    <message>
        <source>upgrade_prompt_label_guest_upgrade_success</source>
        <translation>Ваш аккаунт Tavlo готов!</translation>
    </message>
    <message>
        <source>upgrade_prompt_label_guest_upgrade_fail_duplicate</source>
        <translation>Такой аккаунт Tavlo уже есть. Войдите в него, чтобы оплатить.</translation>
    </message>
    <message>
        <source>upgrade_prompt_label_guest_upgrade_fail_cancelled</source>
        <translation>Аккаунт не создан.</translation>
    </message>
    <message>
        <source>upgrade_prompt_label_guest_upgrade_fail_unexpected</source>
        <translation>Произошла непредвиденная ошибка: %1</translation>
    </message>
    <message>
        <source>button_label_try_again</source>
        <translation>Повторить</translation>
    </message>
</context>
</TS>
