<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>gps_calendar_ctrl</name>
    <message>
        <source>yyyy/M</source>
        <translation>yyyy年M月</translation>
    </message>
</context>
</TS>
