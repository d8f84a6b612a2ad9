<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name>adverts</name>
    <message>
        <source>test_advert_stripe</source>
        <translation>Test advert — shown by the desktop stand-in</translation>
    </message>
    <message>
        <source>test_advert_video</source>
        <translation>Rewarded video</translation>
    </message>
    <message>
        <source>test_advert_interstitial</source>
        <translation>Interstitial advert</translation>
    </message>
    <message>
        <source>test_advert_done</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>test_advert_close_now</source>
        <translation>Close it now: it counts as watched</translation>
    </message>
    <message>
        <source>test_advert_close_early</source>
        <translation>Closing before the end counts as skipped</translation>
    </message>
</context>
</TS>
