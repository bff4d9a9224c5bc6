<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>class_scheduled_position_data_model</name>
    <message>
        <source>スケジュール</source>
        <translation>Schedule </translation>
    </message>
</context>
<context>
    <name>class_scheduled_position_setting_main</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Please push  &quot;add&quot; button to Set a Scheduled positioning.</source>
        <translation>Press &quot;Add&quot; to set a scheduled positioning.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Specify the time and the day of week.</source>
        <translation>Specify the time and the day of week.</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Please set the time to positioning</source>
        <translation>Please set the time of positioning</translation>
    </message>
    <message>
        <source>AM 00:00</source>
        <translation>AM 00:00</translation>
    </message>
    <message>
        <source>PM 12:00</source>
        <translation>PM 12:00</translation>
    </message>
    <message>
        <source>HH</source>
        <translation>HH</translation>
    </message>
    <message>
        <source> :</source>
        <translation> :</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>to positioning</source>
        <translation>to take a position</translation>
    </message>
    <message>
        <source>Please enter the time to positioning</source>
        <translation>Please enter the time of positioning</translation>
    </message>
    <message>
        <source>Time range to positioning:</source>
        <translation>Time range of positioning:</translation>
    </message>
    <message>
        <source>From_t</source>
        <translation>From</translation>
    </message>
    <message>
        <source>to_t</source>
        <translation>to</translation>
    </message>
    <message>
        <source>Interval of positioning:</source>
        <translation>Positioning interval:</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Hour</translation>
    </message>
    <message>
        <source>Minute </source>
        <translation>Minute </translation>
    </message>
    <message>
        <source>to positioning once</source>
        <translation>between positions</translation>
    </message>
    <message>
        <source>Specify the time range to positioning.</source>
        <translation>Specify the time range of positioning.</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Repeat</translation>
    </message>
    <message>
        <source>Please select the days of the week to positioning.</source>
        <translation>Please select the days of the week for positioning.</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Sun</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Mon</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Tue</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Wed</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Thu</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Fri</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sat</translation>
    </message>
    <message>
        <source>Every Day</source>
        <translation>Every Day</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Please input the positioning name</source>
        <translation>Please enter the positioning name</translation>
    </message>
    <message>
        <source>(up to 30 characters)</source>
        <translation>(up to 30 characters)</translation>
    </message>
    <message>
        <source>Please select positioning date(Optional)</source>
        <translation>Please select the positioning dates (optional)</translation>
    </message>
    <message>
        <source>Set positioning date</source>
        <translation>Set positioning date</translation>
    </message>
    <message>
        <source>From</source>
        <translation>From</translation>
    </message>
    <message>
        <source>yyyy/MM/dd</source>
        <translation>yyyy/MM/dd</translation>
    </message>
    <message>
        <source>to</source>
        <translation>to</translation>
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
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Please push &quot;add&quot; button to Set a Scheduled positioning.</source>
        <translation>Press &quot;Add&quot; to set a scheduled positioning.</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>Do you want to quit without saving?</source>
        <translation>Do you want to quit without saving?</translation>
    </message>
    <message>
        <source>Saved successfully.</source>
        <translation>Saved successfully.</translation>
    </message>
    <message>
        <source>Delete confirmation</source>
        <translation>Delete confirmation</translation>
    </message>
    <message>
        <source> will be deleted</source>
        <translation> will be deleted.</translation>
    </message>
    <message>
        <source>Deleted successfully.</source>
        <translation>Deleted successfully.</translation>
    </message>
    <message>
        <source>Failed to add the schedule.</source>
        <translation>Failed to add the schedule.</translation>
    </message>
    <message>
        <source>Failed to save the schedule.</source>
        <translation>Failed to save the schedule.</translation>
    </message>
    <message>
        <source>Failed to delete the schedule.</source>
        <translation>Failed to delete the schedule.</translation>
    </message>
</context>
</TS>
