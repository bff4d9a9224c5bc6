<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
<context>
    <name>class_mail_device_setting_main</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>郵件</translation>
    </message>
    <message>
        <source>Retrieve</source>
        <translation>重新傳送</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>時間：</translation>
    </message>
    <message>
        <source>Content: </source>
        <translation>內容：</translation>
    </message>
    <message>
        <source>Retrieved successfully.</source>
        <translation>已要求重新傳送。</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Retrieve failed!</source>
        <translation>重新傳送失敗！</translation>
    </message>
</context>
</TS>
