<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>class_history_device_setting_main</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>保存文件</translation>
    </message>
    <message>
        <source>TXT file(*.txt)</source>
        <translation>文本文件(*.txt)</translation>
    </message>
    <message>
        <source>Exported successfully.</source>
        <translation>导出成功。</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Do you want to clear all the history?</source>
        <translation>是否清除全部历史记录？</translation>
    </message>
    <message>
        <source>Cleared successfully.</source>
        <translation>清除成功。</translation>
    </message>
    <message>
        <source>Failed to export the history.</source>
        <translation>导出历史记录失败。</translation>
    </message>
    <message>
        <source>Failed to clear the history.</source>
        <translation>清除历史记录失败。</translation>
    </message>
</context>
<context>
    <name>class_history_listmodel</name>
    <message>
        <source>Command reception</source>
        <translation>命令接收</translation>
    </message>
    <message>
        <source>Sent message</source>
        <translation>已发送邮件</translation>
    </message>
    <message>
        <source>Setting change</source>
        <translation>设置变更</translation>
    </message>
    <message>
        <source>Positioning</source>
        <translation>定位</translation>
    </message>
    <message>
        <source>E-mail Address Notification Reception</source>
        <translation>电子邮件地址通知接收</translation>
    </message>
</context>
<context>
    <name>class_tablemodel</name>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Type of setting change</source>
        <translation>设置变更类型</translation>
    </message>
    <message>
        <source>Type of positioning</source>
        <translation>定位类型</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>Notification timing ( if Geo Fencing)</source>
        <translation>通知时机（地理围栏时）</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>发件人</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>收件人</translation>
    </message>
    <message>
        <source>The content of change</source>
        <translation>变更内容</translation>
    </message>
    <message>
        <source>history type</source>
        <translation>历史类型</translation>
    </message>
    <message>
        <source>Command reception</source>
        <translation>命令接收</translation>
    </message>
    <message>
        <source>Sent message</source>
        <translation>已发送邮件</translation>
    </message>
    <message>
        <source>Setting change</source>
        <translation>设置变更</translation>
    </message>
    <message>
        <source>Positioning</source>
        <translation>定位</translation>
    </message>
    <message>
        <source>E-mail Address Notification Reception</source>
        <translation>电子邮件地址通知接收</translation>
    </message>
    <message>
        <source>: </source>
        <translation>: </translation>
    </message>
</context>
</TS>
