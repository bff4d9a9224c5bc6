<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>class_mail_device_setting_main</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>邮件</translation>
    </message>
    <message>
        <source>Retrieve</source>
        <translation>重新发送</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>时间：</translation>
    </message>
    <message>
        <source>Content: </source>
        <translation>内容：</translation>
    </message>
    <message>
        <source>Retrieved successfully.</source>
        <translation>已请求重新发送。</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Retrieve failed!</source>
        <translation>重新发送失败！</translation>
    </message>
</context>
</TS>
