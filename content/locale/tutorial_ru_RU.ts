<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en_US">
<context>
    <name>tutorial</name>
    <message>
        <source>tutorial_prompt_popup_purchase_cards</source>
        <translation>Нажмите на билет, чтобы получить первую карточку. Она за наш счёт!</translation>
    </message>
    <message>
        <source>tutorial_prompt_popup_bingo_ball_1</source>
        <translation>Выпало 7! Нажмите на 7 в карточке, чтобы отметить его.</translation>
    </message>
    <message>
        <source>tutorial_prompt_popup_bingo_ball_2</source>
        <translation>А вот и 16! Отметьте его в карточке.</translation>
    </message>
    <message>
        <source>tutorial_prompt_popup_bingo_ball_3</source>
        <translation>57! Ещё одна отметка, и линия почти собрана.</translation>
    </message>
    <message>
        <source>tutorial_prompt_popup_power_up_ready</source>
        <translation>Усилитель заряжен! Нажмите на него, чтобы отметить число бесплатно.</translation>
    </message>
    <message>
        <source>tutorial_prompt_popup_calling_bingo</source>
        <translation>Вся диагональ! Нажмите BINGO!, чтобы забрать выигрыш.</translation>
    </message>
    <message>
        <source>tutorial_prompt_popup_play</source>
        <translation>Всё готово! Нажмите ИГРАТЬ, чтобы сыграть по-настоящему.</translation>
    </message>
    <message>
        <source>tutorial_prompt_popup_daily_verse</source>
        <translation>Возвращайтесь каждый день за новым стихом и ежедневным подарком.</translation>
    </message>
    <message>
        <source>tutorial_exit</source>
        <translation>Пропустить обучение</translation>
    </message>
    <message>
        <source>tutorial_continue</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>tutorial_title_tutorialExplanationPrompt</source>
        <translation>Добро пожаловать в бинго!</translation>
    </message>
    <message>
        <source>tutorial_body_tutorialExplanationPrompt</source>
        <translation>Сыграем тренировочную партию вместе. Называют числа, вы отмечаете их в карточке, а полная линия выигрывает!</translation>
    </message>
    <message>
        <source>tutorial_title_bingoBallsPrompt</source>
        <translation>Выпавшие шары</translation>
    </message>
    <message>
        <source>tutorial_body_bingoBallsPrompt</source>
        <translation>Каждое новое число появляется в подсвеченной полосе. Следите за ним и ищите его в карточке!</translation>
    </message>
    <message>
        <source>tutorial_title_findBubblePrompt</source>
        <translation>Вы нашли сокровище!</translation>
    </message>
    <message>
        <source>tutorial_body_findBubblePrompt</source>
        <translation>В некоторых клетках спрятан сундук. Отметьте их и откройте сундуки ключами после игры.</translation>
    </message>
    <message>
        <source>tutorial_title_tutorialCompletedPrompt</source>
        <translation>Отличная игра!</translation>
    </message>
    <message>
        <source>tutorial_body_tutorialCompletedPrompt</source>
        <translation>Вы выиграли свой первый бинго. Теперь вы знаете всё необходимое. Удачи в городах!</translation>
    </message>
    <message>
        <source>slots_tutorial_open_slots</source>
        <translation>Новинка: игровые автоматы! Нажмите вкладку «Слоты», чтобы их увидеть.</translation>
    </message>
    <message>
        <source>slots_tutorial_tap_tab</source>
        <translation>Нажмите вкладку «Слоты».</translation>
    </message>
    <message>
        <source>slots_tutorial_got_it</source>
        <translation>Понятно</translation>
    </message>
</context>
</TS>
