<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>class_continuous_position_setting</name>
    <message>
        <source>Set the time interval and time performing a continuous positioning. </source>
        <translation>Set the interval and the duration of continuous positioning. </translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Interval</translation>
    </message>
    <message>
        <source>How often to positioning once?</source>
        <translation>How often to take a position?</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>second</source>
        <translation>seconds</translation>
    </message>
    <message>
        <source>( 10 sec ~ 60 minutes)</source>
        <translation>(10 seconds to 60 minutes)</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>How long to positioning?</source>
        <translation>For how long?</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>hours</translation>
    </message>
    <message>
        <source>(1 Min ~ 24 hours, it must be longer than interval)</source>
        <translation>(1 minute to 24 hours, longer than the interval)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>class_continuous_position_setting_main</name>
    <message>
        <source>Saved successfully.</source>
        <translation>Saved successfully.</translation>
    </message>
    <message>
        <source>Failed to save the continuous positioning settings.</source>
        <translation>Failed to save the continuous positioning settings.</translation>
    </message>
</context>
</TS>
