<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en_US">
<context>
    <name>game</name>
    <message>
        <source>chat_skin_click_here_to_chat</source>
        <translation>Toque aqui para conversar</translation>
    </message>
    <message>
        <source>chat_skin_title</source>
        <translation>Bate-papo</translation>
    </message>
    <message>
        <source>chat_skin_send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>chat_skin_close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>bingo_tournament_title</source>
        <translation>Torneio</translation>
    </message>
    <message>
        <source>bingo_tournament_pot</source>
        <translation>Prêmio em fichas</translation>
    </message>
    <message>
        <source>bingo_tournament_starts_in</source>
        <translation>Próximo torneio em %1 s</translation>
    </message>
    <message>
        <source>bingo_tournament_starts_soon</source>
        <translation>Começa já, já</translation>
    </message>
    <message>
        <source>winner_list_title</source>
        <translation>Vencedores</translation>
    </message>
</context>
</TS>
