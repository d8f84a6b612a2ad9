<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name>game</name>
    <message>
        <source>chat_skin_click_here_to_chat</source>
        <translation>Tap here to chat</translation>
    </message>
    <message>
        <source>chat_skin_title</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>chat_skin_send</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>chat_skin_close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>bingo_tournament_title</source>
        <translation>Tournament</translation>
    </message>
    <message>
        <source>bingo_tournament_pot</source>
        <translation>Token pot</translation>
    </message>
    <message>
        <source>bingo_tournament_starts_in</source>
        <translation>Next tournament in %1 s</translation>
    </message>
    <message>
        <source>bingo_tournament_starts_soon</source>
        <translation>Starting soon</translation>
    </message>
    <message>
        <source>winner_list_title</source>
        <translation>Winners</translation>
    </message>
</context>
</TS>
