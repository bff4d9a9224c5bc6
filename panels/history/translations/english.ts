<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>class_history_device_setting_main</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Save File</translation>
    </message>
    <message>
        <source>TXT file(*.txt)</source>
        <translation>Text files (*.txt)</translation>
    </message>
    <message>
        <source>Exported successfully.</source>
        <translation>Exported successfully.</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Do you want to clear all the history?</source>
        <translation>Do you want to clear all the history?</translation>
    </message>
    <message>
        <source>Cleared successfully.</source>
        <translation>Cleared successfully.</translation>
    </message>
    <message>
        <source>Failed to export the history.</source>
        <translation>Failed to export the history.</translation>
    </message>
    <message>
        <source>Failed to clear the history.</source>
        <translation>Failed to clear the history.</translation>
    </message>
</context>
<context>
    <name>class_history_listmodel</name>
    <message>
        <source>Command reception</source>
        <translation>Command received</translation>
    </message>
    <message>
        <source>Sent message</source>
        <translation>Sent message</translation>
    </message>
    <message>
        <source>Setting change</source>
        <translation>Setting change</translation>
    </message>
    <message>
        <source>Positioning</source>
        <translation>Positioning</translation>
    </message>
    <message>
        <source>E-mail Address Notification Reception</source>
        <translation>E-mail address notification received</translation>
    </message>
</context>
<context>
    <name>class_tablemodel</name>
    <message>
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Type of setting change</source>
        <translation>Type of setting change</translation>
    </message>
    <message>
        <source>Type of positioning</source>
        <translation>Type of positioning</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Notification timing ( if Geo Fencing)</source>
        <translation>Notification timing (geo-fencing)</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>Sender</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Destination</translation>
    </message>
    <message>
        <source>The content of change</source>
        <translation>What changed</translation>
    </message>
    <message>
        <source>history type</source>
        <translation>History type</translation>
    </message>
    <message>
        <source>Command reception</source>
        <translation>Command received</translation>
    </message>
    <message>
        <source>Sent message</source>
        <translation>Sent message</translation>
    </message>
    <message>
        <source>Setting change</source>
        <translation>Setting change</translation>
    </message>
    <message>
        <source>Positioning</source>
        <translation>Positioning</translation>
    </message>
    <message>
        <source>E-mail Address Notification Reception</source>
        <translation>E-mail address notification received</translation>
    </message>
    <message>
        <source>: </source>
        <translation>: </translation>
    </message>
</context>
</TS>
