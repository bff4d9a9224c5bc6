<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>class_mail_device_setting_main</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Mail</source>
        <translation>メール</translation>
    </message>
    <message>
        <source>Retrieve</source>
        <translation>再送信</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>日時：</translation>
    </message>
    <message>
        <source>Content: </source>
        <translation>内容：</translation>
    </message>
    <message>
        <source>Retrieved successfully.</source>
        <translation>再送信を要求しました。</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Retrieve failed!</source>
        <translation>再送信できませんでした！</translation>
    </message>
</context>
</TS>
