<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en_US">
<context>
    <name>startup</name>
    <message>
        <source>loading_title</source>
        <translation>Caldmere Bingo</translation>
    </message>
    <message>
        <source>loading_caption</source>
        <translation>Carregando…</translation>
    </message>
</context>
</TS>
