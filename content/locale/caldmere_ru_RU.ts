<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en_US">
<context>
    <name>game</name>
    <message>
        <source>exit_room_command_please_confirm</source>
        <translation>Подтвердите</translation>
    </message>
    <message>
        <source>exit_room_command_are_you_sure</source>
        <translation>Вы точно хотите покинуть этот зал?</translation>
    </message>
    <message>
        <source>game_skin_fix_cards</source>
        <translation>Исправить</translation>
    </message>
    <message>
        <source>game_skin_fix_tooltip_1</source>
        <translation>Отмечает все уже выпавшие числа на ваших карточках</translation>
    </message>
    <message>
        <source>game_skin_fix_tooltip_2</source>
        <translation>и снимает отметки с чисел, которые ещё не выпали.</translation>
    </message>
</context>
<context>
    <name>popup</name>
    <message>
        <source>popup_skin_ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>popup_skin_cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>popup_skin_continue</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>popup_skin_collect</source>
        <translation>Забрать</translation>
    </message>
    <message>
        <source>popup_skin_like</source>
        <translation>Нравится</translation>
    </message>
    <message>
        <source>popup_skin_like_message</source>
        <translation>Подпишитесь на нас в Facebook: новости и бесплатные подарки!</translation>
    </message>
    <message>
        <source>popup_skin_get_more</source>
        <translation>Получить ещё</translation>
    </message>
    <message>
        <source>popup_skin_convert</source>
        <translation>Обменять</translation>
    </message>
    <message>
        <source>popup_skin_convert_title</source>
        <translation>Обмен жетонов</translation>
    </message>
    <message>
        <source>popup_skin_convert_message</source>
        <translation>Обменять %1 на %2?</translation>
    </message>
    <message numerus="yes">
        <source>popup_skin_convert_tokens</source>
        <translation>
            <numerusform>%n жетон</numerusform>
            <numerusform>%n жетона</numerusform>
            <numerusform>%n жетонов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>popup_skin_convert_coins</source>
        <translation>
            <numerusform>%n монету</numerusform>
            <numerusform>%n монеты</numerusform>
            <numerusform>%n монет</numerusform>
        </translation>
    </message>
    <message>
        <source>popup_skin_congratulations_title</source>
        <translation>Поздравляем!</translation>
    </message>
    <message numerus="yes">
        <source>popup_skin_congratulations_tokens</source>
        <translation>
            <numerusform>Вы выиграли %n жетон!</numerusform>
            <numerusform>Вы выиграли %n жетона!</numerusform>
            <numerusform>Вы выиграли %n жетонов!</numerusform>
        </translation>
    </message>
    <message>
        <source>popup_skin_not_enough_tokens_title</source>
        <translation>Не хватает жетонов</translation>
    </message>
    <message>
        <source>popup_skin_not_enough_tokens_message</source>
        <translation>Чтобы купить эти карточки, нужно больше жетонов.</translation>
    </message>
    <message>
        <source>popup_skin_winning_patterns_title</source>
        <translation>Как выиграть</translation>
    </message>
    <message>
        <source>reconnect_alert_popup_title</source>
        <translation>Связь потеряна</translation>
    </message>
    <message>
        <source>reconnect_alert_popup_message</source>
        <translation>Восстанавливаем связь с залом…</translation>
    </message>
    <message>
        <source>reconnect_alert_popup_failed_title</source>
        <translation>Не удаётся подключиться</translation>
    </message>
    <message>
        <source>reconnect_alert_popup_failed_message</source>
        <translation>Не удалось связаться с залом. Вернитесь в лобби и попробуйте снова.</translation>
    </message>
    <message>
        <source>reconnect_alert_popup_reconnect</source>
        <translation>Переподключиться</translation>
    </message>
    <message>
        <source>reconnect_alert_popup_leave_room</source>
        <translation>Покинуть зал</translation>
    </message>
    <message>
        <source>reconnect_alert_popup_failed_leave_room</source>
        <translation>Вернуться в лобби</translation>
    </message>
    <message>
        <source>connectivity_alert_title</source>
        <translation>Нет связи</translation>
    </message>
    <message>
        <source>connectivity_alert_no_network</source>
        <translation>Нет подключения к интернету. Проверьте сеть: игра продолжится, как только связь появится.</translation>
    </message>
    <message>
        <source>reward_video_button_text</source>
        <translation>Смотреть видео</translation>
    </message>
    <message>
        <source>reward_title_free_tokens</source>
        <translation>Бесплатные жетоны!</translation>
    </message>
    <message numerus="yes">
        <source>reward_video_persuader</source>
        <translation>
            <numerusform>Посмотрите короткое видео и получите %n бесплатный жетон!</numerusform>
            <numerusform>Посмотрите короткое видео и получите %n бесплатных жетона!</numerusform>
            <numerusform>Посмотрите короткое видео и получите %n бесплатных жетонов!</numerusform>
        </translation>
    </message>
    <message>
        <source>daily_bonus_popup_skin_collect</source>
        <translation>Забрать</translation>
    </message>
    <message>
        <source>reward_title_reward_received</source>
        <translation>Награда получена!</translation>
    </message>
    <message numerus="yes">
        <source>reward_reward_tokens_received</source>
        <translation>
            <numerusform>Вы получили %n бесплатный жетон. Удачной игры!</numerusform>
            <numerusform>Вы получили %n бесплатных жетона. Удачной игры!</numerusform>
            <numerusform>Вы получили %n бесплатных жетонов. Удачной игры!</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>mobile</name>
    <message>
        <source>popup_title_please_try_again</source>
        <translation>Попробуйте ещё раз</translation>
    </message>
    <message>
        <source>register_guest_invalid_username</source>
        <translation>Это имя использовать нельзя. Выберите другое.</translation>
    </message>
</context>
<context>
    <name>dpg</name>
    <message>
        <source>dpg_popup_component_are_you_sure</source>
        <translation>Закрыть «Ежедневный приз»?</translation>
    </message>
    <message>
        <source>dpg_popup_spin_error_message</source>
        <translation>Не удалось завершить вращение. Попробуйте ещё раз.</translation>
    </message>
</context>
<context>
    <name>store</name>
    <message>
        <source>different_boost_confirmation_popup</source>
        <translation>У вас уже действует другой буст. Новый заменит его. Продолжить?</translation>
    </message>
</context>
<context>
    <name>global</name>
    <message>
        <source>global_single_daub</source>
        <translation>Одна отметка</translation>
    </message>
    <message>
        <source>global_double_daub</source>
        <translation>Две отметки</translation>
    </message>
    <message>
        <source>global_instant_win</source>
        <translation>Мгновенная победа</translation>
    </message>
    <message>
        <source>global_coin_square</source>
        <translation>Клетка с монетами</translation>
    </message>
    <message>
        <source>global_treasure_chest</source>
        <translation>Сундук с сокровищами</translation>
    </message>
    <message>
        <source>global_double_xp</source>
        <translation>Двойной опыт</translation>
    </message>
    <message>
        <source>global_xp_sign</source>
        <translation>ОП</translation>
    </message>
    <message>
        <source>global_double_payout</source>
        <translation>Двойной выигрыш</translation>
    </message>
    <message>
        <source>global_next_balls</source>
        <translation>Следующие шары</translation>
    </message>
    <message>
        <source>global_super_charged</source>
        <translation>Суперзаряд</translation>
    </message>
    <message>
        <source>timer_days</source>
        <translation>%1 д</translation>
    </message>
    <message>
        <source>timer_hours</source>
        <translation>%1 ч</translation>
    </message>
    <message>
        <source>timer_minutes</source>
        <translation>%1 мин</translation>
    </message>
    <message>
        <source>timer_seconds</source>
        <translation>%1 с</translation>
    </message>
</context>
<context>
    <name>places</name>
    <message numerus="yes">
        <source>places_points</source>
        <translation>
            <numerusform>%1 очко</numerusform>
            <numerusform>%1 очка</numerusform>
            <numerusform>%1 очков</numerusform>
        </translation>
    </message>
    <message>
        <source>places_row</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>places_finished</source>
        <translation>%1 место</translation>
    </message>
</context>
</TS>
