<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>gps_calendar_ctrl</name>
    <message>
        <source>yyyy/M</source>
        <translation>yyyy/M</translation>
    </message>
    <message>
        <source>ja_JP</source>
        <extracomment>The locale whose weekday names head the calendar, as a locale name such as en_US.</extracomment>
        <translation>en_US</translation>
    </message>
</context>
</TS>
