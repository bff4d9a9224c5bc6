<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>class_widget_position_setting_plugin</name>
    <message>
        <source>Scheduled Positioning</source>
        <translation>Scheduled Positioning</translation>
    </message>
    <message>
        <source>Geo Fencing</source>
        <translation>Geo-fencing</translation>
    </message>
    <message>
        <source>Continuous Positioning</source>
        <translation>Continuous Positioning</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>Do you want to quit without saving?</source>
        <translation>Do you want to quit without saving?</translation>
    </message>
</context>
</TS>
