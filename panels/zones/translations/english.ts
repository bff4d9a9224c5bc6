<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>class_geo_fencing_main</name>
    <message>
        <source>Please push  &quot;add&quot; button to Set a Geo fencing.</source>
        <translation>Press &quot;Add&quot; to set a geo-fence.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>The device will start position when enter the specific area you set</source>
        <translation>The device starts positioning when it enters the area you set.</translation>
    </message>
    <message>
        <source>Position area</source>
        <translation>Position area</translation>
    </message>
    <message>
        <source>Set the area to be positions (You can move circle by draging the center icon)</source>
        <translation>Set the area to be positioned (You can move a circle by dragging its center icon)</translation>
    </message>
    <message>
        <source>Please input address</source>
        <translation>Please enter an address</translation>
    </message>
    <message>
        <source>add one more</source>
        <translation>add one more</translation>
    </message>
    <message>
        <source>details</source>
        <translation>details</translation>
    </message>
    <message>
        <source>Specify the time and the day of week.</source>
        <translation>Specify the time and the days of the week.</translation>
    </message>
    <message>
        <source>Please input the positioning name</source>
        <translation>Please enter the positioning name</translation>
    </message>
    <message>
        <source>up to 30 characters</source>
        <translation>up to 30 characters</translation>
    </message>
    <message>
        <source>Please select positioning date (optional)</source>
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
        <source>Please set time period of positioning</source>
        <translation>Please set the time period of positioning</translation>
    </message>
    <message>
        <source>From_t</source>
        <translation>From</translation>
    </message>
    <message>
        <source>HH</source>
        <translation>HH</translation>
    </message>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>to_t</source>
        <translation>to</translation>
    </message>
    <message>
        <source>Please set interval of positioning</source>
        <translation>Please set the positioning interval</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>hour</translation>
    </message>
    <message>
        <source>minute</source>
        <translation>minute</translation>
    </message>
    <message>
        <source>Please select the days of week to positioning</source>
        <translation>Please select the days of the week to position on</translation>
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
        <source>Notification timing</source>
        <translation>Notification timing</translation>
    </message>
    <message>
        <source>detection of entering</source>
        <translation>on entering</translation>
    </message>
    <message>
        <source>Detection of leaving</source>
        <translation>on leaving</translation>
    </message>
    <message>
        <source>both</source>
        <translation>both</translation>
    </message>
    <message>
        <source>Beeping sounds settings</source>
        <translation>Beep settings</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>Switch</translation>
    </message>
    <message>
        <source>on</source>
        <translation>on</translation>
    </message>
    <message>
        <source>off</source>
        <translation>off</translation>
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
        <source>Perview</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Beeping volume</source>
        <translation>Beep volume</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Large</translation>
    </message>
    <message>
        <source>Standard</source>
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
        <source>No address search service is configured.</source>
        <translation>No address search service is configured.</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Failed</translation>
    </message>
    <message>
        <source>Failed to save the geo-fence.</source>
        <translation>Failed to save the geo-fence.</translation>
    </message>
    <message>
        <source>Failed to delete the geo-fence.</source>
        <translation>Failed to delete the geo-fence.</translation>
    </message>
    <message>
        <source>Delete successfully.</source>
        <translation>Deleted successfully.</translation>
    </message>
    <message>
        <source>Save successfully.</source>
        <translation>Saved successfully.</translation>
    </message>
    <message>
        <source>Do you want to quit without saving?</source>
        <translation>Do you want to quit without saving?</translation>
    </message>
    <message>
        <source>name</source>
        <translation>Fence </translation>
    </message>
    <message>
        <source> Do you want to delete?</source>
        <translation> Do you want to delete it?</translation>
    </message>
    <message>
        <source>The address search service cannot be reached.</source>
        <translation>The address search service cannot be reached.</translation>
    </message>
    <message>
        <source>The address search service&apos;s certificate was refused.</source>
        <translation>The address search service&apos;s certificate was refused.</translation>
    </message>
    <message>
        <source>The address search service refused the request (HTTP %1).</source>
        <translation>The address search service refused the request (HTTP %1).</translation>
    </message>
    <message>
        <source>The address search service&apos;s answer cannot be read.</source>
        <translation>The address search service&apos;s answer cannot be read.</translation>
    </message>
    <message>
        <source>The address search service&apos;s answer was too large.</source>
        <translation>The address search service&apos;s answer was too large.</translation>
    </message>
    <message>
        <source>The address search service did not answer in time.</source>
        <translation>The address search service did not answer in time.</translation>
    </message>
</context>
</TS>
