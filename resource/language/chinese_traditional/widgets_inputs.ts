<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>gps_calendar_ctrl</name>
    <message>
        <source>yyyy/M</source>
        <translation>yyyy年M月</translation>
    </message>
    <message>
        <source>ja_JP</source>
        <extracomment>The locale whose weekday names head the calendar, as a locale name such as en_US.</extracomment>
        <translation>zh_TW</translation>
    </message>
</context>
</TS>
