<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en_US">
<context>
    <name>promotions</name>
    <message>
        <source>billboard_loading</source>
        <translation>Já está chegando…</translation>
    </message>
</context>
</TS>
