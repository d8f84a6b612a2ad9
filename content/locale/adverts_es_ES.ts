<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en_US">
<context>
    <name>adverts</name>
    <message>
        <source>test_advert_stripe</source>
        <translation>Anuncio de prueba — mostrado por el simulador de escritorio</translation>
    </message>
    <message>
        <source>test_advert_video</source>
        <translation>Vídeo con recompensa</translation>
    </message>
    <message>
        <source>test_advert_interstitial</source>
        <translation>Anuncio intersticial</translation>
    </message>
    <message>
        <source>test_advert_done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>test_advert_close_now</source>
        <translation>Ciérralo ya: cuenta como visto</translation>
    </message>
    <message>
        <source>test_advert_close_early</source>
        <translation>Cerrarlo antes del final cuenta como saltado</translation>
    </message>
</context>
</TS>
