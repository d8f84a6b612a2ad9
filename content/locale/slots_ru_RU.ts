<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en_US">
<context>
    <name>slots</name>
    <message>
        <source>slots_tournament_title</source>
        <translation>ТУРНИР</translation>
    </message>
    <message>
        <source>slots_tournament_starts_soon</source>
        <translation>НОВЫЙ ТУРНИР 
 СКОРО!</translation>
    </message>
    <message numerus="yes">
        <source>slots_tournament_starts_in</source>
        <translation>
            <numerusform>НОВЫЙ ТУРНИР 
 ЧЕРЕЗ %1 СЕКУНДУ!</numerusform>
            <numerusform>НОВЫЙ ТУРНИР 
 ЧЕРЕЗ %1 СЕКУНДЫ!</numerusform>
            <numerusform>НОВЫЙ ТУРНИР 
 ЧЕРЕЗ %1 СЕКУНД!</numerusform>
        </translation>
    </message>
    <message>
        <source>slots_tournament_pot</source>
        <translation>БАНК: %1</translation>
    </message>
    <message>
        <source>slots_paytable_title</source>
        <translation>Таблица выплат</translation>
    </message>
    <message>
        <source>slots_paytable_ok</source>
        <translation>Понятно</translation>
    </message>
    <message>
        <source>free_spin_animation_1_free_spin</source>
        <translation>%1 БЕСПЛАТНОЕ ВРАЩЕНИЕ</translation>
    </message>
    <message numerus="yes">
        <source>free_spin_animation_free_spins</source>
        <translation>
            <numerusform>%1 БЕСПЛАТНОЕ ВРАЩЕНИЕ</numerusform>
            <numerusform>%1 БЕСПЛАТНЫХ ВРАЩЕНИЯ</numerusform>
            <numerusform>%1 БЕСПЛАТНЫХ ВРАЩЕНИЙ</numerusform>
        </translation>
    </message>
    <message>
        <source>slots_spin</source>
        <translation>КРУТИТЬ</translation>
    </message>
    <message>
        <source>slots_stop</source>
        <translation>СТОП</translation>
    </message>
    <message>
        <source>slots_auto_spin</source>
        <translation>АВТО-
ИГРА</translation>
    </message>
    <message>
        <source>slots_auto_spin_stop</source>
        <translation>СТОП
АВТО</translation>
    </message>
    <message>
        <source>slots_max_bet</source>
        <translation>МАКС.
СТАВКА</translation>
    </message>
    <message>
        <source>slots_pays</source>
        <translation>ВЫПЛАТЫ</translation>
    </message>
    <message>
        <source>slots_bet</source>
        <translation>СТАВКА</translation>
    </message>
    <message>
        <source>slots_payout</source>
        <translation>ВЫИГРЫШ</translation>
    </message>
    <message>
        <source>slots_big_win</source>
        <translation>КРУПНЫЙ ВЫИГРЫШ!</translation>
    </message>
</context>
<context>
    <name>popup</name>
    <message>
        <source>tournament_result_popup_title</source>
        <translation>Турнир окончен!</translation>
    </message>
    <message>
        <source>tournament_result_popup_place</source>
        <translation>Вы заняли</translation>
    </message>
    <message>
        <source>tournament_result_popup_collect</source>
        <translation>Забрать</translation>
    </message>
    <message>
        <source>tournament_result_popup_footer</source>
        <translation>Участвуйте в турнирах %1 и выигрывайте больше!</translation>
    </message>
</context>
<context>
    <name>global</name>
    <message>
        <source>global_slots</source>
        <translation>по слотам</translation>
    </message>
    <message>
        <source>global_game_name</source>
        <translation>Caldmere Bingo</translation>
    </message>
</context>
</TS>
