<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>class_continuous_position_setting</name>
    <message>
        <source>Set the time interval and time performing a continuous positioning. </source>
        <translation>連続測位を行う間隔と時間を設定してください。</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>間隔</translation>
    </message>
    <message>
        <source>How often to positioning once?</source>
        <translation>何分何秒ごとに測位しますか？</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>分</translation>
    </message>
    <message>
        <source>second</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>( 10 sec ~ 60 minutes)</source>
        <translation>（10秒～60分）</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時刻</translation>
    </message>
    <message>
        <source>How long to positioning?</source>
        <translation>どのくらいの時間測位しますか？</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>(1 Min ~ 24 hours, it must be longer than interval)</source>
        <translation>（1分～24時間、間隔より長くしてください）</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>class_continuous_position_setting_main</name>
    <message>
        <source>Saved successfully.</source>
        <translation>保存しました。</translation>
    </message>
    <message>
        <source>Failed to save the continuous positioning settings.</source>
        <translation>連続測位の設定の保存に失敗しました。</translation>
    </message>
</context>
</TS>
