<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>promotions</name>
    <message>
        <source>billboard_loading</source>
        <translation>Ça arrive…</translation>
    </message>
</context>
</TS>
