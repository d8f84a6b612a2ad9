<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en_US">
<context>
    <name>adverts</name>
    <message>
        <source>test_advert_stripe</source>
        <translation>Тестовая реклама — показана настольной заглушкой</translation>
    </message>
    <message>
        <source>test_advert_video</source>
        <translation>Видео с наградой</translation>
    </message>
    <message>
        <source>test_advert_interstitial</source>
        <translation>Полноэкранная реклама</translation>
    </message>
    <message>
        <source>test_advert_done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>test_advert_close_now</source>
        <translation>Закройте сейчас: просмотр засчитан</translation>
    </message>
    <message>
        <source>test_advert_close_early</source>
        <translation>Закрыть до конца — значит пропустить</translation>
    </message>
</context>
</TS>
