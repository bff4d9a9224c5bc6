<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>class_general_device_setting_main</name>
    <message>
        <source> Please set the general settings of the device.</source>
        <translation> Please set the general settings of the device.</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Device Name</translation>
    </message>
    <message>
        <source>Please input name of the device</source>
        <translation>Please enter the name of the device</translation>
    </message>
    <message>
        <source>(Up to 30 characters)</source>
        <translation>(Up to 30 characters)</translation>
    </message>
    <message>
        <source>Beeping notification</source>
        <translation>Beep notification</translation>
    </message>
    <message>
        <source>Set the beeping sound when device positioning.</source>
        <translation>Set the beep the device sounds when it takes a position.</translation>
    </message>
    <message>
        <source>Beeping sound</source>
        <translation>Beep sound</translation>
    </message>
    <message>
        <source>Pattern 1</source>
        <translation>Pattern 1</translation>
    </message>
    <message>
        <source>Pattern 2</source>
        <translation>Pattern 2</translation>
    </message>
    <message>
        <source>Pattern 3</source>
        <translation>Pattern 3</translation>
    </message>
    <message>
        <source>Pattern 4</source>
        <translation>Pattern 4</translation>
    </message>
    <message>
        <source>Pattern 5</source>
        <translation>Pattern 5</translation>
    </message>
    <message>
        <source>Pattern 6</source>
        <translation>Pattern 6</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>Large</translation>
    </message>
    <message>
        <source>Srandard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Small</translation>
    </message>
    <message>
        <source>Time period of beeping</source>
        <translation>Beep duration</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>seconds</translation>
    </message>
    <message>
        <source>Destination for displaying positioning logs</source>
        <translation>Where to show positioning logs</translation>
    </message>
    <message>
        <source>Diaplay positioning logs in:</source>
        <translation>Display positioning logs in:</translation>
    </message>
    <message>
        <source>PC</source>
        <translation>PC</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Device</translation>
    </message>
    <message>
        <source>PC and Device</source>
        <translation>PC and Device</translation>
    </message>
    <message>
        <source>Weight settings</source>
        <translation>Weight settings</translation>
    </message>
    <message>
        <source>Please input your weight to calculate the calories burned</source>
        <translation>Please enter your weight to calculate the calories burned</translation>
    </message>
    <message>
        <source>My weight is </source>
        <translation>My weight is </translation>
    </message>
    <message>
        <source>kg</source>
        <translation>kg</translation>
    </message>
    <message>
        <source>Time setting</source>
        <translation>Time setting</translation>
    </message>
    <message>
        <source>Reset the time of the device</source>
        <translation>Set the device&apos;s time</translation>
    </message>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Failed to save the settings.</source>
        <translation>Failed to save the settings.</translation>
    </message>
    <message>
        <source>Saved successfully.</source>
        <translation>Saved successfully.</translation>
    </message>
    <message>
        <source>Failed to save the device settings.</source>
        <translation>Failed to save the device settings.</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Please input your weight (0.1 to 999.9 kg).</source>
        <translation>Please enter your weight (0.1 to 999.9 kg).</translation>
    </message>
    <message>
        <source>log location</source>
        <translation>log location</translation>
    </message>
    <message>
        <source>weight</source>
        <translation>weight</translation>
    </message>
    <message>
        <source>device name</source>
        <translation>device name</translation>
    </message>
    <message>
        <source>beep</source>
        <translation>beep</translation>
    </message>
    <message>
        <source>clock</source>
        <translation>clock</translation>
    </message>
    <message>
        <source>The device was unplugged.</source>
        <translation>The device was unplugged.</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Saved: %1.</source>
        <translation>Saved: %1.</translation>
    </message>
    <message>
        <source>Not saved: %1.</source>
        <translation>Not saved: %1.</translation>
    </message>
</context>
</TS>
