<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en_US">
<context>
    <name>store</name>
    <message>
        <source>store_tab_coins</source>
        <translation>Монеты</translation>
    </message>
    <message>
        <source>store_tab_tokens</source>
        <translation>Жетоны</translation>
    </message>
    <message>
        <source>store_tab_keys</source>
        <translation>Ключи</translation>
    </message>
    <message>
        <source>store_tab_power_ups</source>
        <translation>Усилители</translation>
    </message>
    <message>
        <source>store_tab_boosts</source>
        <translation>Бусты</translation>
    </message>
    <message>
        <source>store_tab_collections</source>
        <translation>Коллекции</translation>
    </message>
    <message numerus="yes">
        <source>coins_tab_skin_free</source>
        <translation>
            <numerusform>%n в подарок!</numerusform>
            <numerusform>%n в подарок!</numerusform>
            <numerusform>%n в подарок!</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>tokens_tab_skin_free</source>
        <translation>
            <numerusform>%n в подарок!</numerusform>
            <numerusform>%n в подарок!</numerusform>
            <numerusform>%n в подарок!</numerusform>
        </translation>
    </message>
    <message>
        <source>coins_and_tokens_ir_x_more</source>
        <translation>на %1% больше</translation>
    </message>
    <message>
        <source>coins_and_tokens_ir_best_sign</source>
        <translation>Выгоднее всего</translation>
    </message>
    <message>
        <source>coins_and_tokens_ir_popular_sign</source>
        <translation>Популярное</translation>
    </message>
    <message numerus="yes">
        <source>coins_tile_unit</source>
        <translation>
            <numerusform>монета</numerusform>
            <numerusform>монеты</numerusform>
            <numerusform>монет</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>tokens_tile_unit</source>
        <translation>
            <numerusform>жетон</numerusform>
            <numerusform>жетона</numerusform>
            <numerusform>жетонов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>keys_tile_unit</source>
        <translation>
            <numerusform>ключ</numerusform>
            <numerusform>ключа</numerusform>
            <numerusform>ключей</numerusform>
        </translation>
    </message>
    <message>
        <source>coins_header</source>
        <translation>Больше монет</translation>
    </message>
    <message>
        <source>tokens_header</source>
        <translation>Больше жетонов</translation>
    </message>
    <message>
        <source>keys_header</source>
        <translation>Больше ключей</translation>
    </message>
    <message>
        <source>no_ads_note</source>
        <translation>Любая покупка отключает рекламу</translation>
    </message>
    <message>
        <source>keys_unlock_note</source>
        <translation>Ключи открывают выигранные сундуки</translation>
    </message>
    <message>
        <source>keys_request_button</source>
        <translation>Попросить ключи у друзей</translation>
    </message>
    <message>
        <source>convert_header</source>
        <translation>Обменяйте жетоны на монеты</translation>
    </message>
    <message>
        <source>convert_rate</source>
        <translation>1 жетон = 100 монет</translation>
    </message>
    <message>
        <source>convert_you_get</source>
        <translation>Вы получите</translation>
    </message>
    <message>
        <source>convert_button</source>
        <translation>Обменять</translation>
    </message>
    <message>
        <source>convert_popup_title</source>
        <translation>Обмен жетонов</translation>
    </message>
    <message>
        <source>convert_popup_convert</source>
        <translation>Обменять жетоны</translation>
    </message>
    <message>
        <source>convert_popup_into</source>
        <translation>на</translation>
    </message>
    <message>
        <source>convert_popup_cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>convert_popup_confirm</source>
        <translation>Обменять</translation>
    </message>
    <message>
        <source>power_ups_header</source>
        <translation>Усилители за монеты</translation>
    </message>
    <message>
        <source>power_ups_note</source>
        <translation>Усилители помогают выигрывать быстрее!</translation>
    </message>
    <message>
        <source>power_ups_request_button</source>
        <translation>Попросить друзей</translation>
    </message>
    <message numerus="yes">
        <source>power_ups_tile_unit</source>
        <translation>
            <numerusform>усилитель</numerusform>
            <numerusform>усилителя</numerusform>
            <numerusform>усилителей</numerusform>
        </translation>
    </message>
    <message>
        <source>boosts_header</source>
        <translation>Бусты</translation>
    </message>
    <message>
        <source>boosts_money_note</source>
        <translation>Бусты действуют во всех комнатах ограниченное время</translation>
    </message>
    <message>
        <source>boosts_no_ads_note</source>
        <translation>Любая покупка отключает рекламу</translation>
    </message>
    <message>
        <source>boosts_daub_alert_title</source>
        <translation>Подсказка: покажем пропущенные числа</translation>
    </message>
    <message>
        <source>boosts_auto_bingo_title</source>
        <translation>Автобинго: мы крикнем «бинго» за вас</translation>
    </message>
    <message>
        <source>boost_package_ir_in_use</source>
        <translation>Действует: </translation>
    </message>
    <message>
        <source>purchase_success_ribbon</source>
        <translation>Спасибо!</translation>
    </message>
    <message>
        <source>purchase_success_ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>not_enough_get_more</source>
        <translation>Получить ещё</translation>
    </message>
    <message>
        <source>not_enough_tokens_title</source>
        <translation>Недостаточно жетонов</translation>
    </message>
    <message>
        <source>not_enough_tokens_body</source>
        <translation>Для этого нужно больше жетонов. Загляните в магазин!</translation>
    </message>
</context>
</TS>
