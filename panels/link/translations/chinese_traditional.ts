<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
<context>
    <name>class_table_model_device_record</name>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Dormancy</source>
        <translation>休眠</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>已連線</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>未連線</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>第 %1 列</translation>
    </message>
    <message>
        <source>Model Name</source>
        <translation>型號名稱</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>裝置名稱</translation>
    </message>
    <message>
        <source>Device Address</source>
        <translation>裝置位址</translation>
    </message>
    <message>
        <source>Device Protocol Set</source>
        <translation>協定集</translation>
    </message>
    <message>
        <source>Device State</source>
        <translation>裝置狀態</translation>
    </message>
    <message>
        <source>Device Connect State</source>
        <translation>連線狀態</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <comment>a device&apos;s name and its port</comment>
        <translation>%1（%2）</translation>
    </message>
</context>
<context>
    <name>class_widget_connection_main</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>class_widget_refresh_devices</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Please select the device</source>
        <translation>請選擇裝置</translation>
    </message>
    <message>
        <source>  Refresh Device List  </source>
        <translation>  重新整理裝置清單  </translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>正在搜尋...</translation>
    </message>
    <message>
        <source>Refresh Device List</source>
        <translation>重新整理裝置清單</translation>
    </message>
    <message>
        <source>Please refresh device list</source>
        <translation>請重新整理裝置清單</translation>
    </message>
    <message>
        <source>RO Vorar can&apos;t connect to the phone, The phone is charging battery.</source>
        <translation>Roamlet 無法連線到裝置，裝置正在充電。</translation>
    </message>
    <message>
        <source>RO Vorar can&apos;t connect to the phone, The phone is calling.</source>
        <translation>Roamlet 無法連線到裝置，裝置正在通話。</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>RO Vorar can&apos;t connect to the phone, The phone does not answer. Check the cable and refresh the device list.</source>
        <translation>Roamlet 無法連線到裝置，裝置沒有回應。請檢查傳輸線並重新整理裝置清單。</translation>
    </message>
</context>
</TS>
