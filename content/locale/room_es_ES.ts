<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en_US">
<context>
    <name>game</name>
    <message>
        <source>chat_skin_click_here_to_chat</source>
        <translation>Toca aquí para chatear</translation>
    </message>
    <message>
        <source>chat_skin_title</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>chat_skin_send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>chat_skin_close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>bingo_tournament_title</source>
        <translation>Torneo</translation>
    </message>
    <message>
        <source>bingo_tournament_pot</source>
        <translation>Bote de fichas</translation>
    </message>
    <message>
        <source>bingo_tournament_starts_in</source>
        <translation>Próximo torneo en %1 s</translation>
    </message>
    <message>
        <source>bingo_tournament_starts_soon</source>
        <translation>Empieza pronto</translation>
    </message>
    <message>
        <source>winner_list_title</source>
        <translation>Ganadores</translation>
    </message>
</context>
</TS>
