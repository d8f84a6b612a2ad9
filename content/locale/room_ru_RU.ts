<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en_US">
<context>
    <name>room</name>
    <message numerus="yes">
        <source>card_purchase_cards</source>
        <translation>
            <numerusform>%n карточка</numerusform>
            <numerusform>%n карточки</numerusform>
            <numerusform>%n карточек</numerusform>
        </translation>
    </message>
    <message>
        <source>wait_purchase_header</source>
        <translation>Усилители, пока ждёте</translation>
    </message>
    <message numerus="yes">
        <source>wait_purchase_price</source>
        <translation>
            <numerusform>%n монета</numerusform>
            <numerusform>%n монеты</numerusform>
            <numerusform>%n монет</numerusform>
        </translation>
    </message>
    <message>
        <source>wait_purchase_buy</source>
        <translation>Купить</translation>
    </message>
    <message>
        <source>buy_more_keys_description</source>
        <translation>Мало ключей? Возьмите ещё %1!</translation>
    </message>
    <message>
        <source>buy_more_power_ups_description</source>
        <translation>Мало усилителей? Возьмите ещё %1!</translation>
    </message>
    <message>
        <source>buy_more_button</source>
        <translation>Купить за %1</translation>
    </message>
    <message>
        <source>status_players</source>
        <translation>Игроки</translation>
    </message>
    <message>
        <source>status_cards</source>
        <translation>Карточки</translation>
    </message>
    <message>
        <source>status_bingos_left</source>
        <translation>Осталось бинго</translation>
    </message>
    <message>
        <source>status_ways_to_win</source>
        <translation>Как выиграть</translation>
    </message>
</context>
<context>
    <name>game</name>
    <message>
        <source>message_window_component_a_new_game_in_about</source>
        <translation>Новая игра примерно через %1</translation>
    </message>
    <message>
        <source>message_window_component_buy_cards</source>
        <translation>Купите карточки на следующий раунд!</translation>
    </message>
    <message>
        <source>message_window_component_a_new_game_bingos</source>
        <translation>Новая игра начнётся после последних бинго. Осталось бинго: %1</translation>
    </message>
    <message>
        <source>message_window_component_getting_ready_for_next_round</source>
        <translation>Готовим следующий раунд...</translation>
    </message>
    <message>
        <source>message_window_component_you_purchased_cards</source>
        <translation>Ваши карточки готовы к следующему раунду.</translation>
    </message>
    <message>
        <source>message_window_component_you_purchased_card</source>
        <translation>Ваша карточка готова к следующему раунду.</translation>
    </message>
    <message>
        <source>message_window_component_buy_your_cards</source>
        <translation>Купите карточки сейчас!</translation>
    </message>
    <message numerus="yes">
        <source>urgency_animation_component_text</source>
        <translation>
            <numerusform>Остался %n бинго!</numerusform>
            <numerusform>Осталось %n бинго!</numerusform>
            <numerusform>Осталось %n бинго!</numerusform>
        </translation>
    </message>
    <message>
        <source>chat_skin_click_here_to_chat</source>
        <translation>Написать в чат</translation>
    </message>
    <message>
        <source>chat_skin_title</source>
        <translation>Чат</translation>
    </message>
    <message>
        <source>chat_skin_send</source>
        <translation>Отправить</translation>
    </message>
    <message>
        <source>chat_skin_close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>bingo_tournament_title</source>
        <translation>Турнир</translation>
    </message>
    <message>
        <source>bingo_tournament_pot</source>
        <translation>Фонд жетонов</translation>
    </message>
    <message>
        <source>bingo_tournament_starts_in</source>
        <translation>Следующий турнир через %1 с</translation>
    </message>
    <message>
        <source>bingo_tournament_starts_soon</source>
        <translation>Скоро начнётся</translation>
    </message>
    <message>
        <source>winner_list_title</source>
        <translation>Победители</translation>
    </message>
    <message>
        <source>winner_list_empty</source>
        <translation>В этом раунде бинго ещё не было</translation>
    </message>
    <message>
        <source>chat_skin_empty</source>
        <translation>Сообщений пока нет. Поздоровайтесь!</translation>
    </message>
</context>
<context>
    <name>global</name>
    <message numerus="yes">
        <source>global_seconds</source>
        <translation>
            <numerusform>%n секунду</numerusform>
            <numerusform>%n секунды</numerusform>
            <numerusform>%n секунд</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tips</name>
    <message>
        <source>tip_component_tip_treasure_chests</source>
        <translation>Отмечайте клетки с сокровищами, чтобы получить сундуки, и открывайте их ключами в конце раунда.</translation>
    </message>
    <message>
        <source>tip_component_tip_dpg</source>
        <translation>Крутите ежедневное колесо — бесплатные призы каждый день.</translation>
    </message>
    <message>
        <source>tip_component_tip_buy_max_cards</source>
        <translation>Четыре карточки — вчетверо больше шансов крикнуть БИНГО!</translation>
    </message>
    <message>
        <source>tip_component_tip_daily_bonus</source>
        <translation>Заходите каждый день — ежедневный бонус растёт.</translation>
    </message>
    <message>
        <source>tip_component_tip_charge_power_up</source>
        <translation>Отмечайте числа, чтобы зарядить шкалу, и нажмите на неё, чтобы применить усилитель.</translation>
    </message>
    <message>
        <source>tip_component_tip_instant_win</source>
        <translation>Усилитель «Мгновенный выигрыш» сразу приносит приз.</translation>
    </message>
    <message>
        <source>tip_component_tip_like</source>
        <translation>Подпишитесь на нас, чтобы первыми узнавать о новых городах и подарках.</translation>
    </message>
    <message>
        <source>tip_component_tip_other_cities</source>
        <translation>Повышайте уровень, чтобы открывать новые города мира.</translation>
    </message>
    <message>
        <source>tip_component_tip_xp</source>
        <translation>Каждая отметка и каждое бинго приносят опыт.</translation>
    </message>
    <message>
        <source>tip_component_tip_keys</source>
        <translation>Ключи открывают сундуки. Собирайте их, чтобы забрать призы.</translation>
    </message>
    <message>
        <source>tip_component_tip_fix_cards</source>
        <translation>Закрепите карточки, чтобы сохранить те же числа в следующем раунде.</translation>
    </message>
    <message>
        <source>tip_component_tip_daub_radar</source>
        <translation>Буст «Подсказка» подсвечивает пропущенные числа.</translation>
    </message>
    <message>
        <source>tip_component_tip_autobingo</source>
        <translation>С бустом «Автобинго» БИНГО кричат за вас.</translation>
    </message>
    <message>
        <source>tip_component_tip_amsterdam</source>
        <translation>Амстердам: каждое бинго может принести тюльпан в вашу коллекцию.</translation>
    </message>
    <message>
        <source>tip_component_tip_hongkong</source>
        <translation>Гонконг: соберите фонарики гавани.</translation>
    </message>
    <message>
        <source>tip_component_tip_berlin</source>
        <translation>Берлин: в этой комнате свои наборы усилителей.</translation>
    </message>
    <message>
        <source>tip_component_tip_montecarlo</source>
        <translation>Монте-Карло: высокие ставки — ещё выше призы.</translation>
    </message>
    <message>
        <source>tip_component_tip_washington</source>
        <translation>Вашингтон: соберите памятники столицы.</translation>
    </message>
</context>
</TS>
