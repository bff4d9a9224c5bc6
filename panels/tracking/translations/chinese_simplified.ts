<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>class_continuous_position_setting</name>
    <message>
        <source>Set the time interval and time performing a continuous positioning. </source>
        <translation>设置连续定位的间隔和时长。</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>间隔</translation>
    </message>
    <message>
        <source>How often to positioning once?</source>
        <translation>多久定位一次？</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>second</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>( 10 sec ~ 60 minutes)</source>
        <translation>（10秒～60分钟）</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>How long to positioning?</source>
        <translation>定位多长时间？</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>小时</translation>
    </message>
    <message>
        <source>(1 Min ~ 24 hours, it must be longer than interval)</source>
        <translation>（1分钟～24小时，须长于间隔）</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>class_continuous_position_setting_main</name>
    <message>
        <source>Saved successfully.</source>
        <translation>保存成功。</translation>
    </message>
    <message>
        <source>Failed to save the continuous positioning settings.</source>
        <translation>保存连续定位设置失败。</translation>
    </message>
</context>
</TS>
