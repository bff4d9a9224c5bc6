<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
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
        <translation>已连接</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>未连接</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>第 %1 行</translation>
    </message>
    <message>
        <source>Model Name</source>
        <translation>型号名称</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>设备名称</translation>
    </message>
    <message>
        <source>Device Address</source>
        <translation>设备地址</translation>
    </message>
    <message>
        <source>Device Protocol Set</source>
        <translation>协议集</translation>
    </message>
    <message>
        <source>Device State</source>
        <translation>设备状态</translation>
    </message>
    <message>
        <source>Device Connect State</source>
        <translation>连接状态</translation>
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
        <translation>请选择设备</translation>
    </message>
    <message>
        <source>  Refresh Device List  </source>
        <translation>  刷新设备列表  </translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>正在搜索...</translation>
    </message>
    <message>
        <source>Refresh Device List</source>
        <translation>刷新设备列表</translation>
    </message>
    <message>
        <source>Please refresh device list</source>
        <translation>请刷新设备列表</translation>
    </message>
    <message>
        <source>RO Vorar can&apos;t connect to the phone, The phone is charging battery.</source>
        <translation>Roamlet 无法连接到设备，设备正在充电。</translation>
    </message>
    <message>
        <source>RO Vorar can&apos;t connect to the phone, The phone is calling.</source>
        <translation>Roamlet 无法连接到设备，设备正在通话。</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>RO Vorar can&apos;t connect to the phone, The phone does not answer. Check the cable and refresh the device list.</source>
        <translation>Roamlet 无法连接到设备，设备没有响应。请检查数据线并刷新设备列表。</translation>
    </message>
</context>
</TS>
