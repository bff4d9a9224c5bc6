<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>class_widget_position_setting_plugin</name>
    <message>
        <source>Scheduled Positioning</source>
        <translation>スケジュール測位</translation>
    </message>
    <message>
        <source>Geo Fencing</source>
        <translation>ジオフェンス</translation>
    </message>
    <message>
        <source>Continuous Positioning</source>
        <translation>連続測位</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Do you want to quit without saving?</source>
        <translation>保存せずに終了しますか？</translation>
    </message>
</context>
</TS>
