<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>class_listmodel</name>
    <message>
        <source>(owner)</source>
        <translation>(owner)</translation>
    </message>
    <message>
        <source>member</source>
        <translation>member</translation>
    </message>
</context>
<context>
    <name>class_member_device_setting_main</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>please push &quot;Add&quot; button to register a new member</source>
        <translation>Press &quot;Add&quot; to register a new member</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Please set the member information</source>
        <translation>Please set the member information</translation>
    </message>
    <message>
        <source>Name*(Required)</source>
        <translation>Name* (required)</translation>
    </message>
    <message>
        <source>(up to 30 characters)</source>
        <translation>(up to 30 characters)</translation>
    </message>
    <message>
        <source>Set as owner</source>
        <translation>Set as owner</translation>
    </message>
    <message>
        <source>Contact*(Required)</source>
        <translation>Contact* (required)</translation>
    </message>
    <message>
        <source>Please input destinations provided by Larkspan Corp., or you have to input E-mail.</source>
        <translation>Please enter a destination provided by Larkspan Corp., or an e-mail address.</translation>
    </message>
    <message>
        <source>Phone number:</source>
        <translation>Phone number:</translation>
    </message>
    <message>
        <source>(Please set your E-mail address if other than Larkspan)</source>
        <translation>(Please set your E-mail address if other than Larkspan)</translation>
    </message>
    <message>
        <source>Email address:</source>
        <translation>Email address:</translation>
    </message>
    <message>
        <source>Permission for command reception</source>
        <translation>Permission for command reception</translation>
    </message>
    <message>
        <source>Allow the member to receive Command:</source>
        <translation>Accept commands from the member:</translation>
    </message>
    <message>
        <source>ON </source>
        <translation>ON </translation>
    </message>
    <message>
        <source>OFF </source>
        <translation>OFF </translation>
    </message>
    <message>
        <source>Destination of positioning result</source>
        <translation>Destination of positioning result</translation>
    </message>
    <message>
        <source>Allow the member to receive the positioning result.</source>
        <translation>Allow the member to receive the positioning result.</translation>
    </message>
    <message>
        <source>Manual single positioning:</source>
        <translation>Manual single positioning:</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>Command single positioning:</source>
        <translation>Command single positioning:</translation>
    </message>
    <message>
        <source>Scheduled positioning:</source>
        <translation>Scheduled positioning:</translation>
    </message>
    <message>
        <source>Continuous positioning:</source>
        <translation>Continuous positioning:</translation>
    </message>
    <message>
        <source>Geo Fencing positioning:</source>
        <translation>Geo-fencing positioning:</translation>
    </message>
    <message>
        <source>Status notification:</source>
        <translation>Status notification:</translation>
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
        <source>Attention</source>
        <translation>Attention</translation>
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
        <source>Contact is not entered,please input a contact.</source>
        <translation>No contact is entered. Please enter a contact.</translation>
    </message>
    <message>
        <source>The contact is already exist,please reset.</source>
        <translation>The contact already exists, please reset.</translation>
    </message>
    <message>
        <source>Saved successfully.</source>
        <translation>Saved successfully.</translation>
    </message>
    <message>
        <source>Do you want to delete </source>
        <translation>Do you want to delete </translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Delete successfully.</source>
        <translation>Deleted successfully.</translation>
    </message>
    <message>
        <source>Input phone number</source>
        <translation>Enter a phone number</translation>
    </message>
    <message>
        <source>Input email address</source>
        <translation>Enter an e-mail address</translation>
    </message>
    <message>
        <source>Failed to save the member.</source>
        <translation>Failed to save the member.</translation>
    </message>
    <message>
        <source>Failed to delete the member.</source>
        <translation>Failed to delete the member.</translation>
    </message>
</context>
</TS>
