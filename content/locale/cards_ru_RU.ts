<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en_US">
<context>
    <name>cards</name>
    <message>
        <source>card_history_board</source>
        <translation>ИСТОРИЯ
ШАРОВ</translation>
    </message>
    <message>
        <source>card_bingo_button</source>
        <translation>БИНГО!</translation>
    </message>
    <message>
        <source>card_play_again</source>
        <translation>Ещё раз</translation>
    </message>
    <message>
        <source>card_overlay_bingo</source>
        <translation>БИНГО!</translation>
    </message>
    <message>
        <source>card_overlay_auto_bingo</source>
        <translation>Автобинго!</translation>
    </message>
    <message>
        <source>card_overlay_bad_call</source>
        <translation>Ошибка!</translation>
    </message>
    <message>
        <source>card_overlay_blackout_bad_call</source>
        <translation>Только полная карточка!</translation>
    </message>
    <message>
        <source>card_overlay_game_over</source>
        <translation>Бинго закончились</translation>
    </message>
    <message>
        <source>card_overlay_double_payout</source>
        <translation>Двойной выигрыш!</translation>
    </message>
    <message>
        <source>card_overlay_double_xp</source>
        <translation>Двойной опыт!</translation>
    </message>
    <message>
        <source>card_xp_pop</source>
        <translation>+%1 опыта</translation>
    </message>
    <message numerus="yes">
        <source>card_coins_pop</source>
        <translation>
            <numerusform>+%n монета</numerusform>
            <numerusform>+%n монеты</numerusform>
            <numerusform>+%n монет</numerusform>
        </translation>
    </message>
    <message>
        <source>card_chest_pop</source>
        <translation>+1 сундук</translation>
    </message>
    <message>
        <source>game_choose_cards</source>
        <translation>Выберите карточки</translation>
    </message>
    <message>
        <source>game_connecting</source>
        <translation>Ищем вам место в зале…</translation>
    </message>
    <message>
        <source>game_over_title</source>
        <translation>ИГРА ОКОНЧЕНА</translation>
    </message>
    <message>
        <source>game_over_text</source>
        <translation>Все бинго уже разобраны</translation>
    </message>
</context>
</TS>
