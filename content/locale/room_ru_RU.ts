<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en_US">
<context>
    <name>game</name>
    <message>
        <source>chat_skin_click_here_to_chat</source>
        <translation>Нажмите, чтобы написать</translation>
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
</context>
</TS>
