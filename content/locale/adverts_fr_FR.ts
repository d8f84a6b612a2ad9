<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>adverts</name>
    <message>
        <source>test_advert_stripe</source>
        <translation>Publicité de test — affichée par la simulation de bureau</translation>
    </message>
    <message>
        <source>test_advert_video</source>
        <translation>Vidéo récompensée</translation>
    </message>
    <message>
        <source>test_advert_interstitial</source>
        <translation>Publicité interstitielle</translation>
    </message>
    <message>
        <source>test_advert_done</source>
        <translation>Fini</translation>
    </message>
    <message>
        <source>test_advert_close_now</source>
        <translation>Fermez-la : elle compte comme vue</translation>
    </message>
    <message>
        <source>test_advert_close_early</source>
        <translation>La fermer avant la fin compte comme passée</translation>
    </message>
</context>
</TS>
