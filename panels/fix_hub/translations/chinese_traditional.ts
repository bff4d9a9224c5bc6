<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>class_widget_position_setting_plugin</name>
    <message>
        <source>Scheduled Positioning</source>
        <translation>定時定位</translation>
    </message>
    <message>
        <source>Geo Fencing</source>
        <translation>地理圍欄</translation>
    </message>
    <message>
        <source>Continuous Positioning</source>
        <translation>連續定位</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Do you want to quit without saving?</source>
        <translation>是否不儲存就離開？</translation>
    </message>
</context>
</TS>
