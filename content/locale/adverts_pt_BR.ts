<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en_US">
<context>
    <name>adverts</name>
    <message>
        <source>test_advert_stripe</source>
        <translation>Anúncio de teste — exibido pelo simulador de desktop</translation>
    </message>
    <message>
        <source>test_advert_video</source>
        <translation>Vídeo premiado</translation>
    </message>
    <message>
        <source>test_advert_interstitial</source>
        <translation>Anúncio intersticial</translation>
    </message>
    <message>
        <source>test_advert_done</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>test_advert_close_now</source>
        <translation>Feche agora: conta como assistido</translation>
    </message>
    <message>
        <source>test_advert_close_early</source>
        <translation>Fechar antes do fim conta como pulado</translation>
    </message>
</context>
</TS>
