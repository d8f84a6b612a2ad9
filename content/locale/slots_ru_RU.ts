<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en_US">
<context>
    <name>slots</name>
    <message>
        <source>free_spin_animation_1_free_spin</source>
        <translation>%1 БЕСПЛАТНОЕ ВРАЩЕНИЕ</translation>
    </message>
    <message>
        <source>free_spin_animation_free_spins</source>
        <translation>БЕСПЛАТНЫХ ВРАЩЕНИЙ: %1</translation>
    </message>
</context>
</TS>
