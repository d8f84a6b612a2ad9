<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name>slots</name>
    <message>
        <source>free_spin_animation_1_free_spin</source>
        <translation>%1 FREE SPIN</translation>
    </message>
    <message>
        <source>free_spin_animation_free_spins</source>
        <translation>%1 FREE SPINS</translation>
    </message>
</context>
</TS>
