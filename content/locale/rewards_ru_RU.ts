<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en_US">
<context>
    <name>popup</name>
    <message>
        <source>eog_popup_title</source>
        <translation>Раунд окончен!</translation>
    </message>
    <message>
        <source>eog_popup_title_chests</source>
        <translation>Сундуки с сокровищами</translation>
    </message>
    <message>
        <source>eog_popup_totals</source>
        <translation>Вы получили</translation>
    </message>
    <message>
        <source>eog_celebration_frame_component_skin_you_won</source>
        <translation>Поздравляем, вы победили!</translation>
    </message>
    <message>
        <source>eog_celebration_frame_component_skin_round_over</source>
        <translation>В этот раз без бинго. Вот ваша награда:</translation>
    </message>
    <message>
        <source>eog_celebration_frame_component_skin_share</source>
        <translation>Поделиться победой с друзьями</translation>
    </message>
    <message>
        <source>eog_celebration_frame_component_skin_continue</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>eog_celebration_frame_component_skin_open_chests</source>
        <translation>Открыть сундуки</translation>
    </message>
    <message>
        <source>eog_celebration_frame_component_skin_open_chest</source>
        <translation>Открыть сундук</translation>
    </message>
    <message>
        <source>eog_celebration_frame_component_skin_get_keys</source>
        <translation>Купить ключи и открыть</translation>
    </message>
    <message>
        <source>eog_celebration_frame_component_skin_get_key</source>
        <translation>Купить ключ и открыть</translation>
    </message>
    <message>
        <source>eog_treasure_chest_frame_component_skin_title</source>
        <translation>Каждый ключ открывает один сундук</translation>
    </message>
    <message>
        <source>eog_treasure_chest_frame_component_skin_continue</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>level_up_title</source>
        <translation>Новый уровень!</translation>
    </message>
    <message>
        <source>level_up_level_caption</source>
        <translation>УРОВЕНЬ</translation>
    </message>
    <message>
        <source>level_up_congrats</source>
        <translation>Поздравляем! Вы достигли уровня %1!</translation>
    </message>
    <message>
        <source>level_up_reward</source>
        <translation>Ваша награда</translation>
    </message>
    <message>
        <source>level_up_city_unlocked</source>
        <translation>Открыт новый город!</translation>
    </message>
    <message>
        <source>level_up_slot_unlocked</source>
        <translation>Открыт новый игровой автомат!</translation>
    </message>
    <message>
        <source>level_up_share</source>
        <translation>Поделиться с друзьями</translation>
    </message>
    <message>
        <source>level_up_continue</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>level_up_go</source>
        <translation>Играть там сейчас</translation>
    </message>
    <message>
        <source>eog_achievement_title</source>
        <translation>Полученные достижения!</translation>
    </message>
    <message>
        <source>eog_achievement_continue</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>eog_achievement_daily</source>
        <translation>в день</translation>
    </message>
    <message>
        <source>achievement_tab_top_message</source>
        <translation>У вас больше достижений, чем у %1% игроков!</translation>
    </message>
    <message>
        <source>ways_to_win_title</source>
        <translation>Как выиграть</translation>
    </message>
    <message>
        <source>ways_to_win_lines</source>
        <translation>Соберите линию из пяти: по горизонтали, вертикали или диагонали.</translation>
    </message>
    <message>
        <source>ways_to_win_free_square</source>
        <translation>Свободная клетка в центре засчитывается в каждую линию через неё.</translation>
    </message>
    <message>
        <source>ways_to_win_daub</source>
        <translation>Отмечайте каждое число на карточках, как только его назовут.</translation>
    </message>
    <message>
        <source>ways_to_win_call</source>
        <translation>Линия собрана? Жмите БИНГО! скорее: первые получают лучшие призы.</translation>
    </message>
    <message>
        <source>ways_to_win_bad_call</source>
        <translation>БИНГО! без линии — ошибка: сначала проверьте карточку.</translation>
    </message>
    <message>
        <source>ways_to_win_continue</source>
        <translation>Понятно!</translation>
    </message>
    <message numerus="yes">
        <source>eog_chest_prize_coins</source>
        <translation>
            <numerusform>%n монета</numerusform>
            <numerusform>%n монеты</numerusform>
            <numerusform>%n монет</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>eog_chest_prize_tokens</source>
        <translation>
            <numerusform>%n жетон</numerusform>
            <numerusform>%n жетона</numerusform>
            <numerusform>%n жетонов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>eog_chest_prize_keys</source>
        <translation>
            <numerusform>%n ключ</numerusform>
            <numerusform>%n ключа</numerusform>
            <numerusform>%n ключей</numerusform>
        </translation>
    </message>
    <message>
        <source>eog_chest_prize_powerup</source>
        <translation>Усилитель</translation>
    </message>
    <message>
        <source>eog_chest_prize_collectible</source>
        <translation>Предмет коллекции</translation>
    </message>
</context>
</TS>
