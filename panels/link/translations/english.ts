<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>class_table_model_device_record</name>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Dormancy</source>
        <translation>Dormancy</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connected</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>Not Connected</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Row %1</translation>
    </message>
    <message>
        <source>Model Name</source>
        <translation>Model Name</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Device Name</translation>
    </message>
    <message>
        <source>Device Address</source>
        <translation>Device Address</translation>
    </message>
    <message>
        <source>Device Protocol Set</source>
        <translation>Device Protocol Set</translation>
    </message>
    <message>
        <source>Device State</source>
        <translation>Device State</translation>
    </message>
    <message>
        <source>Device Connect State</source>
        <translation>Device Connect State</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <comment>a device&apos;s name and its port</comment>
        <translation>%1 on %2</translation>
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
        <translation>Please select the device</translation>
    </message>
    <message>
        <source>  Refresh Device List  </source>
        <translation>  Refresh Device List  </translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>Search...</translation>
    </message>
    <message>
        <source>Refresh Device List</source>
        <translation>Refresh Device List</translation>
    </message>
    <message>
        <source>Please refresh device list</source>
        <translation>Please refresh the device list</translation>
    </message>
    <message>
        <source>RO Vorar can&apos;t connect to the phone, The phone is charging battery.</source>
        <translation>Roamlet can&apos;t connect to the device: the device is charging its battery.</translation>
    </message>
    <message>
        <source>RO Vorar can&apos;t connect to the phone, The phone is calling.</source>
        <translation>Roamlet can&apos;t connect to the device: the device is in a call.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>RO Vorar can&apos;t connect to the phone, The phone does not answer. Check the cable and refresh the device list.</source>
        <translation>Roamlet can&apos;t connect to the device: the device does not answer. Check the cable and refresh the device list.</translation>
    </message>
</context>
</TS>
