<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>class_mail_device_setting_main</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>Mail</translation>
    </message>
    <message>
        <source>Retrieve</source>
        <translation>Retrieve</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Time: </translation>
    </message>
    <message>
        <source>Content: </source>
        <translation>Content: </translation>
    </message>
    <message>
        <source>Retrieved successfully.</source>
        <translation>Retrieved successfully.</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Retrieve failed!</source>
        <translation>Retrieving failed.</translation>
    </message>
</context>
</TS>
