<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en_US">
<context>
    <name>settings</name>
    <message>
        <source>settings_title</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>settings_music</source>
        <translation>Música</translation>
    </message>
    <message>
        <source>settings_effects</source>
        <translation>Efeitos sonoros</translation>
    </message>
    <message>
        <source>settings_voice</source>
        <translation>Voz do locutor</translation>
    </message>
    <message>
        <source>settings_logout</source>
        <translation>Sair da conta</translation>
    </message>
    <message>
        <source>settings_language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>settings_ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>language_english</source>
        <translation>English</translation>
    </message>
    <message>
        <source>language_french</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>language_portuguese</source>
        <translation>Português</translation>
    </message>
    <message>
        <source>language_russian</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>language_spanish</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>credits</source>
        <translation>&lt;p&gt;&lt;b&gt;&lt;u&gt;Caldmere Bingo&lt;/u&gt;&lt;/b&gt;&lt;br/&gt;Versão %VERSION%&lt;/p&gt;&lt;p&gt;&lt;b&gt;Feito por&lt;/b&gt;&lt;br/&gt;A equipe Caldmere&lt;/p&gt;&lt;p&gt;&lt;b&gt;Obrigado&lt;/b&gt;&lt;br/&gt;A todos os jogadores que gritam bingo com a gente.&lt;/p&gt;</translation>
    </message>
</context>
</TS>
