<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>gps_calendar_ctrl</name>
    <message>
        <source>yyyy/M</source>
        <extracomment>Date format of the month shown in the calendar panel</extracomment>
        <translation>yyyy年M月</translation>
    </message>
</context>
</TS>
