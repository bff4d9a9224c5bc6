<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>class_widget_position_setting_plugin</name>
    <message>
        <source>Scheduled Positioning</source>
        <translation>定时定位</translation>
    </message>
    <message>
        <source>Geo Fencing</source>
        <translation>地理围栏</translation>
    </message>
    <message>
        <source>Continuous Positioning</source>
        <translation>连续定位</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Do you want to quit without saving?</source>
        <translation>是否不保存就退出？</translation>
    </message>
</context>
</TS>
