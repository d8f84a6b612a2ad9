<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en_US">
<context>
    <name>startup</name>
    <message>
        <source>loading_title</source>
        <translation>Caldmere Bingo</translation>
    </message>
    <message>
        <source>loading_caption</source>
        <translation>Загрузка…</translation>
    </message>
</context>
</TS>
