<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Dialog_format_convert</name>
    <message>
        <source>Format conversion</source>
        <translation>Format conversion</translation>
    </message>
    <message>
        <source>Select a format to convert:</source>
        <translation>Select a format to convert:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>The file </source>
        <translation>The file </translation>
    </message>
    <message>
        <source> is already existing, do you want to overwrite it?</source>
        <translation> already exists, do you want to overwrite it?</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Overwrite</translation>
    </message>
    <message>
        <source>Converting ...</source>
        <translation>Converting ...</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>Converting</translation>
    </message>
    <message>
        <source> ..., please wait.</source>
        <translation> ..., please wait.</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Failed</translation>
    </message>
    <message>
        <source>The log could not be converted.</source>
        <translation>The log could not be converted.</translation>
    </message>
    <message>
        <source>It could not be read from the device.</source>
        <translation>It could not be read from the device.</translation>
    </message>
    <message>
        <source>The log file could not be opened.</source>
        <translation>The log file could not be opened.</translation>
    </message>
    <message>
        <source>It holds no track points that can be read.</source>
        <translation>It holds no track points that can be read.</translation>
    </message>
    <message>
        <source>The new file could not be written.</source>
        <translation>The new file could not be written.</translation>
    </message>
    <message>
        <source>The conversion failed.</source>
        <translation>The conversion failed.</translation>
    </message>
</context>
<context>
    <name>class_widget_viewer_main</name>
    <message>
        <source>Today</source>
        <translation>Today</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Loading...</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>Photos</translation>
    </message>
    <message>
        <source>Facebook</source>
        <translation>Facebook</translation>
    </message>
    <message>
        <source>Twitter</source>
        <translation>Twitter</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Device</translation>
    </message>
    <message>
        <source>PC</source>
        <translation>PC</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Failed</translation>
    </message>
    <message>
        <source>Moving...</source>
        <translation>Moving...</translation>
    </message>
    <message>
        <source>Copying...</source>
        <translation>Copying...</translation>
    </message>
    <message>
        <source>Moving,please wait.</source>
        <translation>Moving, please wait.</translation>
    </message>
    <message>
        <source>Copying,please wait.</source>
        <translation>Copying, please wait.</translation>
    </message>
    <message>
        <source>The file </source>
        <translation>The file </translation>
    </message>
    <message>
        <source> is already existing, do you want to overwrite it?</source>
        <translation> already exists, do you want to overwrite it?</translation>
    </message>
    <message>
        <source>Moving failed: %1 of %2 positioning logs were moved.</source>
        <translation>Moving failed: %1 of %2 positioning logs were moved.</translation>
    </message>
    <message>
        <source>Copying failed: %1 of %2 positioning logs were copied.</source>
        <translation>Copying failed: %1 of %2 positioning logs were copied.</translation>
    </message>
    <message numerus="yes">
        <source>%n positioning log(s) copied but not removed from the device.</source>
        <translation>
            <numerusform>%n positioning log copied but not removed from the device.</numerusform>
            <numerusform>%n positioning logs copied but not removed from the device.</numerusform>
        </translation>
    </message>
    <message>
        <source>Moved successfully</source>
        <translation>Moved successfully</translation>
    </message>
    <message>
        <source>Copy successfully</source>
        <translation>Copied successfully</translation>
    </message>
    <message>
        <source>The positioning log was copied to the PC but could not be removed from the device.</source>
        <translation>The positioning log was copied to the PC but could not be removed from the device.</translation>
    </message>
    <message>
        <source>The positioning log could not be moved; it stays on the device.</source>
        <translation>The positioning log could not be moved; it stays on the device.</translation>
    </message>
    <message>
        <source>The positioning log could not be copied.</source>
        <translation>The positioning log could not be copied.</translation>
    </message>
    <message>
        <source>Converted successfully</source>
        <translation>Converted successfully</translation>
    </message>
    <message>
        <source>Walking</source>
        <translation>Walking</translation>
    </message>
    <message>
        <source>Jogging</source>
        <translation>Jogging</translation>
    </message>
    <message>
        <source>Cycling</source>
        <translation>Cycling</translation>
    </message>
    <message>
        <source>Not display</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Distance:</source>
        <translation>Distance: </translation>
    </message>
    <message>
        <source>km</source>
        <translation>km</translation>
    </message>
    <message>
        <source>Calories burned:</source>
        <translation>Calories burned: </translation>
    </message>
    <message>
        <source>kcal</source>
        <translation>kcal</translation>
    </message>
    <message>
        <source>Average speed:</source>
        <translation>Average speed: </translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Time: </translation>
    </message>
    <message>
        <source>pet name:Roamlet</source>
        <translation>Nickname: Roamlet</translation>
    </message>
    <message>
        <source>Loading ......</source>
        <translation>Loading...</translation>
    </message>
    <message>
        <source>Loading ......, please wait.</source>
        <translation>Loading, please wait.</translation>
    </message>
    <message>
        <source>This log holds no readable point.</source>
        <translation>This log holds no readable point.</translation>
    </message>
    <message>
        <source>%1 is too long to show on the map.</source>
        <translation>%1 is too long to show on the map.</translation>
    </message>
    <message>
        <source>The positioning logs were moved, but the device&apos;s list of its logs could not be copied to the PC.</source>
        <translation>The positioning logs were moved, but the device&apos;s list of its logs could not be copied to the PC.</translation>
    </message>
    <message>
        <source>The positioning logs were copied, but the device&apos;s list of its logs could not be copied to the PC.</source>
        <translation>The positioning logs were copied, but the device&apos;s list of its logs could not be copied to the PC.</translation>
    </message>
    <message>
        <source>The positioning log was moved, but the device&apos;s list of its logs could not be copied to the PC.</source>
        <translation>The positioning log was moved, but the device&apos;s list of its logs could not be copied to the PC.</translation>
    </message>
    <message>
        <source>The positioning log was copied, but the device&apos;s list of its logs could not be copied to the PC.</source>
        <translation>The positioning log was copied, but the device&apos;s list of its logs could not be copied to the PC.</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>Reading...</translation>
    </message>
    <message>
        <source>Reading from the device, please wait.</source>
        <translation>Reading from the device, please wait.</translation>
    </message>
    <message>
        <source>Log in to the device to copy or move its positioning logs.</source>
        <translation>Log in to the device to copy or move its positioning logs.</translation>
    </message>
    <message>
        <source>The device&apos;s positioning logs are not listed: they are shown from the PC only. To copy or move them, choose &quot;Device&quot; or &quot;PC and Device&quot; for displaying positioning logs in the device&apos;s General settings.</source>
        <translation>The device&apos;s positioning logs are not listed: they are shown from the PC only. To copy or move them, choose &quot;Device&quot; or &quot;PC and Device&quot; for displaying positioning logs in the device&apos;s General settings.</translation>
    </message>
    <message>
        <source>No positioning logs of the device are listed.</source>
        <translation>No positioning logs of the device are listed.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>This log cannot be converted: its name cannot be the name of a file on this PC.</source>
        <translation>This log cannot be converted: its name cannot be the name of a file on this PC.</translation>
    </message>
    <message>
        <source>To post, first choose a walk or a run in the log list.</source>
        <translation>To post, first choose a walk or a run in the log list.</translation>
    </message>
    <message>
        <source>%1 could not be read.</source>
        <translation>%1 could not be read.</translation>
    </message>
    <message>
        <source>%1 holds no readable point.</source>
        <translation>%1 holds no readable point.</translation>
    </message>
</context>
<context>
    <name>dialog_duration</name>
    <message>
        <source>Select date duration</source>
        <translation>Select a date range</translation>
    </message>
    <message>
        <source>Select the period for which you want to see the positioning logs.</source>
        <translation>Select the period for which you want to see the positioning logs.</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>From:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>To:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>yyyy/M/d</source>
        <translation>yyyy/M/d</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>The end time must be later than start time,please reset the end time.</source>
        <translation>The end date must be later than the start date. Please choose the end date again.</translation>
    </message>
</context>
<context>
    <name>dialog_photo_show</name>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>1/24</source>
        <translation>1/24</translation>
    </message>
</context>
<context>
    <name>file_alert_dlg</name>
    <message>
        <source>Confirmation</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>Over write</source>
        <translation>Overwrite</translation>
    </message>
    <message>
        <source>Over write all</source>
        <translation>Overwrite all</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Skip</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>Skip all</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>gps_marker_browser</name>
    <message>
        <source>Positioning details</source>
        <translation>Positioning details</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Time:</translation>
    </message>
    <message>
        <source>Position type</source>
        <translation>Position type:</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>File name:</translation>
    </message>
    <message>
        <source>File size:</source>
        <translation>File size:</translation>
    </message>
    <message>
        <source>Storage area:</source>
        <translation>Storage area:</translation>
    </message>
    <message>
        <source>Device name:</source>
        <translation>Device name:</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Copy to PC</source>
        <translation>Copy to PC</translation>
    </message>
    <message>
        <source>Move to PC</source>
        <translation>Move to PC</translation>
    </message>
    <message>
        <source>Format convertion</source>
        <translation>Format conversion</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>CopCmd</source>
        <translation>Command continuous positioning</translation>
    </message>
    <message>
        <source>DurIdo</source>
        <translation>Manual continuous positioning</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Scheduled positioning</translation>
    </message>
    <message>
        <source>SipCmd</source>
        <translation>Command single positioning</translation>
    </message>
    <message>
        <source>SipMan</source>
        <translation>Manual single positioning</translation>
    </message>
    <message>
        <source>PC</source>
        <translation>PC</translation>
    </message>
    <message>
        <source>&gt;Photos</source>
        <translation> photos &gt;</translation>
    </message>
</context>
<context>
    <name>viewer_copy_new_dlg</name>
    <message>
        <source>Copy or Move the files</source>
        <translation>Copy or move the files</translation>
    </message>
    <message>
        <source>Do you want to copy or move the data in device to PC?</source>
        <translation>Do you want to copy or move the device&apos;s data to the PC?</translation>
    </message>
    <message>
        <source>Don&apos;t ask me again.</source>
        <translation>Don&apos;t ask me again.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Move</translation>
    </message>
</context>
<context>
    <name>viewer_failure_list</name>
    <message>
        <source>the disk is full</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>the device was unplugged</source>
        <translation>the device was unplugged</translation>
    </message>
    <message>
        <source>its name cannot be the name of a file on this PC</source>
        <translation>its name cannot be the name of a file on this PC</translation>
    </message>
    <message>
        <source>it is not on the device</source>
        <translation>it is not on the device</translation>
    </message>
    <message>
        <source>it could not be read from the device</source>
        <translation>it could not be read from the device</translation>
    </message>
    <message>
        <source>it could not be written on this PC</source>
        <translation>it could not be written on this PC</translation>
    </message>
    <message>
        <source>it was copied, but the device did not delete it</source>
        <translation>it was copied, but the device did not delete it</translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(no name)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>and %n more</numerusform>
            <numerusform>and %n more</numerusform>
        </translation>
    </message>
    <message>
        <source>it was copied, but stays on the device until the device&apos;s list of its logs is on this PC</source>
        <translation>it was copied, but stays on the device until the device&apos;s list of its logs is on this PC</translation>
    </message>
    <message>
        <source>the device did not delete it</source>
        <translation>the device did not delete it</translation>
    </message>
    <message>
        <source>it could not be deleted from this PC</source>
        <translation>it could not be deleted from this PC</translation>
    </message>
    <message>
        <source>the device&apos;s list of its logs (%1)</source>
        <translation>the device&apos;s list of its logs (%1)</translation>
    </message>
</context>
<context>
    <name>viewer_filter_model</name>
    <message>
        <source>%1 %2</source>
        <comment>a log&apos;s times, then its file&apos;s format (KML, GPX, CSV or NMEA)</comment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>viewer_log_browser</name>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Copy to PC</source>
        <translation>Copy to PC</translation>
    </message>
    <message>
        <source>move to PC</source>
        <translation>Move to PC</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Delete files</source>
        <translation>Delete files</translation>
    </message>
    <message>
        <source>Copy or move the file</source>
        <translation>Copy or move the files</translation>
    </message>
    <message>
        <source>Delete confirmation</source>
        <translation>Delete confirmation</translation>
    </message>
    <message>
        <source>Do you want to delete the positioning log?</source>
        <translation>Do you want to delete the positioning log?</translation>
    </message>
    <message>
        <source>Deleting...</source>
        <translation>Deleting...</translation>
    </message>
    <message>
        <source>Deleting,please wait.</source>
        <translation>Deleting, please wait.</translation>
    </message>
    <message>
        <source>Copying...</source>
        <translation>Copying...</translation>
    </message>
    <message>
        <source>Copying,please wait.</source>
        <translation>Copying, please wait.</translation>
    </message>
    <message>
        <source>Moving...</source>
        <translation>Moving...</translation>
    </message>
    <message>
        <source>Moving,please wait.</source>
        <translation>Moving, please wait.</translation>
    </message>
    <message>
        <source>The file </source>
        <translation>The file </translation>
    </message>
    <message>
        <source> is already existing, do you want to overwrite it?</source>
        <translation> already exists, do you want to overwrite it?</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Failed</translation>
    </message>
    <message>
        <source>Deleted successfully.</source>
        <translation>Deleted successfully.</translation>
    </message>
    <message>
        <source>Deleting failed: %1 of %2 positioning logs were deleted.</source>
        <translation>Deleting failed: %1 of %2 positioning logs were deleted.</translation>
    </message>
    <message>
        <source>Copied successfully.</source>
        <translation>Copied successfully.</translation>
    </message>
    <message>
        <source>Copying failed: %1 of %2 positioning logs were copied.</source>
        <translation>Copying failed: %1 of %2 positioning logs were copied.</translation>
    </message>
    <message>
        <source>Moved successfully.</source>
        <translation>Moved successfully.</translation>
    </message>
    <message>
        <source>Moving failed: %1 of %2 positioning logs were moved; the others stay where they were.</source>
        <translation>Moving failed: %1 of %2 positioning logs were moved; the others stay where they were.</translation>
    </message>
    <message>
        <source>The positioning logs were copied, but the device&apos;s list of its logs could not be copied to the PC.</source>
        <translation>The positioning logs were copied, but the device&apos;s list of its logs could not be copied to the PC.</translation>
    </message>
    <message>
        <source>The positioning logs were moved, but the device&apos;s list of its logs could not be copied to the PC.</source>
        <translation>The positioning logs were moved, but the device&apos;s list of its logs could not be copied to the PC.</translation>
    </message>
</context>
<context>
    <name>viewer_model</name>
    <message>
        <source>Device</source>
        <translation>Device</translation>
    </message>
    <message>
        <source>PC</source>
        <translation>PC</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>File name</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>Storage</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>%1～%2</source>
        <comment>the start and end time of a log</comment>
        <translation>%1–%2</translation>
    </message>
</context>
</TS>
