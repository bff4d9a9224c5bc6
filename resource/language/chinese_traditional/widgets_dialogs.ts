<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
<context>
    <name>class_failure_message</name>
    <message>
        <source>The device is not connected.</source>
        <translation>裝置未連接。</translation>
    </message>
    <message>
        <source>The device did not answer.</source>
        <translation>裝置沒有回應。</translation>
    </message>
    <message>
        <source>The device does not support this.</source>
        <translation>裝置不支援此操作。</translation>
    </message>
    <message>
        <source>The device did not accept the request.</source>
        <translation>裝置未接受該請求。</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>磁碟已滿。</translation>
    </message>
    <message>
        <source>The file may not be written there.</source>
        <translation>沒有在該位置寫入檔案的權限。</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>無法寫入檔案。</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
</context>
<context>
    <name>class_process_dlg</name>
    <message>
        <source>Hint</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
</TS>
