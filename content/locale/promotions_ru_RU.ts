<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en_US">
<context>
    <name>promotions</name>
    <message>
        <source>billboard_loading</source>
        <translation>Уже в пути…</translation>
    </message>
</context>
</TS>
