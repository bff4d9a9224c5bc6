<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
<context>
    <name>class_history_device_setting_main</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>儲存檔案</translation>
    </message>
    <message>
        <source>TXT file(*.txt)</source>
        <translation>文字檔(*.txt)</translation>
    </message>
    <message>
        <source>Exported successfully.</source>
        <translation>匯出成功。</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Do you want to clear all the history?</source>
        <translation>是否清除全部歷史記錄？</translation>
    </message>
    <message>
        <source>Cleared successfully.</source>
        <translation>清除成功。</translation>
    </message>
    <message>
        <source>Failed to export the history.</source>
        <translation>匯出歷史記錄失敗。</translation>
    </message>
    <message>
        <source>Failed to clear the history.</source>
        <translation>清除歷史記錄失敗。</translation>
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
        <translation>已傳送郵件</translation>
    </message>
    <message>
        <source>Setting change</source>
        <translation>設定變更</translation>
    </message>
    <message>
        <source>Positioning</source>
        <translation>定位</translation>
    </message>
    <message>
        <source>E-mail Address Notification Reception</source>
        <translation>電子郵件地址通知接收</translation>
    </message>
</context>
<context>
    <name>class_tablemodel</name>
    <message>
        <source>Time</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>類型</translation>
    </message>
    <message>
        <source>Type of setting change</source>
        <translation>設定變更類型</translation>
    </message>
    <message>
        <source>Type of positioning</source>
        <translation>定位類型</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>結果</translation>
    </message>
    <message>
        <source>Notification timing ( if Geo Fencing)</source>
        <translation>通知時機（地理圍欄時）</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>寄件人</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>收件人</translation>
    </message>
    <message>
        <source>The content of change</source>
        <translation>變更內容</translation>
    </message>
    <message>
        <source>history type</source>
        <translation>歷史類型</translation>
    </message>
    <message>
        <source>Command reception</source>
        <translation>命令接收</translation>
    </message>
    <message>
        <source>Sent message</source>
        <translation>已傳送郵件</translation>
    </message>
    <message>
        <source>Setting change</source>
        <translation>設定變更</translation>
    </message>
    <message>
        <source>Positioning</source>
        <translation>定位</translation>
    </message>
    <message>
        <source>E-mail Address Notification Reception</source>
        <translation>電子郵件地址通知接收</translation>
    </message>
    <message>
        <source>: </source>
        <translation>: </translation>
    </message>
</context>
</TS>
