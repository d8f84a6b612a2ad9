<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en_US">
<context>
    <name>race</name>
    <message>
        <source>race_rooms_title</source>
        <translation>Гоночные залы</translation>
    </message>
    <message>
        <source>race_rooms_column_name</source>
        <translation>Зал</translation>
    </message>
    <message>
        <source>race_rooms_column_cost</source>
        <translation>Цена</translation>
    </message>
    <message>
        <source>race_rooms_column_cards</source>
        <translation>Карточки</translation>
    </message>
    <message>
        <source>race_rooms_column_length</source>
        <translation>Длина</translation>
    </message>
    <message>
        <source>race_rooms_column_players</source>
        <translation>Игроки</translation>
    </message>
    <message>
        <source>race_rooms_refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>race_rooms_join</source>
        <translation>В гонку</translation>
    </message>
    <message>
        <source>race_rooms_empty</source>
        <translation>Сейчас нет гоночных залов.</translation>
    </message>
    <message>
        <source>race_rooms_length_long</source>
        <translation>Долгая</translation>
    </message>
    <message>
        <source>race_rooms_length_short</source>
        <translation>Короткая</translation>
    </message>
    <message>
        <source>race_eog_title</source>
        <translation>Гонка окончена!</translation>
    </message>
    <message>
        <source>race_eog_title_achievements</source>
        <translation>Достижения</translation>
    </message>
    <message>
        <source>race_eog_continue</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>race_eog_won</source>
        <translation>Вы финишировали с призом!</translation>
    </message>
    <message>
        <source>race_eog_no_bingos</source>
        <translation>В этой гонке без бинго. В следующий раз!</translation>
    </message>
    <message>
        <source>race_effect_double_points</source>
        <translation>Очки x2!</translation>
    </message>
    <message>
        <source>race_effect_minus_one_point</source>
        <translation>-1 очко!</translation>
    </message>
    <message>
        <source>race_effect_half_speed</source>
        <translation>Половина скорости!</translation>
    </message>
    <message>
        <source>race_effect_minus_three_points</source>
        <translation>-3 очка!</translation>
    </message>
    <message>
        <source>race_effect_frozen</source>
        <translation>Заморожен!</translation>
    </message>
    <message>
        <source>race_progress_place</source>
        <translation>Место</translation>
    </message>
    <message>
        <source>race_target_pick</source>
        <translation>Выберите гонщика для удара!</translation>
    </message>
    <message>
        <source>race_target_standings</source>
        <translation>Таблица</translation>
    </message>
    <message>
        <source>race_avatar_choose</source>
        <translation>Выберите гонщика</translation>
    </message>
    <message>
        <source>race_message_waiting</source>
        <translation>Ждём других игроков...</translation>
    </message>
    <message>
        <source>race_message_countdown</source>
        <translation>Новая гонка начнётся через %1.</translation>
    </message>
    <message>
        <source>race_message_running</source>
        <translation>Подождите: сейчас идёт гонка. Новая скоро начнётся.</translation>
    </message>
</context>
</TS>
