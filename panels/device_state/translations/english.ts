<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>class_status_device_login</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Name: </source>
        <translation>Name: </translation>
    </message>
    <message>
        <source>Mobile number: </source>
        <translation>Mobile number: </translation>
    </message>
    <message>
        <source>There is no device connected, please connect your device with PC. </source>
        <translation>No device is connected. Please connect your device to the PC. </translation>
    </message>
    <message>
        <source>Display the password </source>
        <translation>Show the password </translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Log in</translation>
    </message>
    <message>
        <source>Skipping password entry</source>
        <translation>Skip password entry</translation>
    </message>
    <message>
        <source>resend?</source>
        <translation>Resend?</translation>
    </message>
    <message>
        <source>Display the password.</source>
        <translation>Show the password</translation>
    </message>
    <message>
        <source>There is no device connected, please connect your device with PC.</source>
        <translation>No device is connected. Please connect your device to the PC.</translation>
    </message>
    <message>
        <source>The device is connected but powered off, please power on before log in.</source>
        <translation>The device is connected but switched off. Please switch it on before logging in.</translation>
    </message>
    <message>
        <source>You must be loged in to view the status of the device.</source>
        <translation>You must be logged in to view the status of the device.</translation>
    </message>
    <message>
        <source>You haven&apos;t loged in, please log in.</source>
        <translation>You haven&apos;t logged in. Please log in.</translation>
    </message>
    <message>
        <source>Input the password</source>
        <translation>Enter the password</translation>
    </message>
    <message>
        <source>Password entry skipped</source>
        <translation>Password entry skipped</translation>
    </message>
    <message>
        <source>Hey, you have to set password first.</source>
        <translation>Please set a password first.</translation>
    </message>
    <message>
        <source>The password is wrong, please try again.</source>
        <translation>The password is wrong. Please try again.</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Do you want to resend your password?</source>
        <translation>Do you want to resend your password?</translation>
    </message>
</context>
<context>
    <name>class_status_device_setting_main</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Logged in successfully.</source>
        <translation>Logged in successfully.</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>There is no member, you are required to register member in the member list.</source>
        <translation>There are no members yet. Please register a member in the member list.</translation>
    </message>
    <message>
        <source>Login failed, please try later.</source>
        <translation>Login failed. Please try again later.</translation>
    </message>
    <message>
        <source>The device is connected but powered off, please power on before log in.</source>
        <translation>The device is connected but switched off. Please switch it on before logging in.</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Failed</translation>
    </message>
    <message>
        <source>Fail to change device name.</source>
        <translation>Failed to change the device name.</translation>
    </message>
    <message>
        <source>Device name has been changed.</source>
        <translation>The device name has been changed.</translation>
    </message>
    <message>
        <source>Failed to resend password.</source>
        <translation>Failed to resend the password.</translation>
    </message>
    <message>
        <source>The password has been sent.</source>
        <translation>The password has been sent.</translation>
    </message>
    <message>
        <source>All reset successfully.</source>
        <translation>The device was reset.</translation>
    </message>
    <message>
        <source>Failed to reset the device.</source>
        <translation>Failed to reset the device.</translation>
    </message>
</context>
<context>
    <name>class_status_device_status_para</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Name: </source>
        <translation>Name: </translation>
    </message>
    <message>
        <source>Mobile number: </source>
        <translation>Mobile number: </translation>
    </message>
    <message>
        <source>Mail: </source>
        <translation>Mail: </translation>
    </message>
    <message>
        <source>Storage: </source>
        <translation>Storage: </translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Battery: </source>
        <translation>Battery: </translation>
    </message>
    <message>
        <source>Version information: </source>
        <translation>Version: </translation>
    </message>
    <message>
        <source>All reset</source>
        <translation>Reset all</translation>
    </message>
    <message>
        <source>Mobile Number: </source>
        <translation>Mobile number: </translation>
    </message>
    <message>
        <source>Version Information: </source>
        <translation>Version: </translation>
    </message>
    <message>
        <source> </source>
        <translation> </translation>
    </message>
    <message>
        <source>MByte</source>
        <translation> MB</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>It will delete all the registered information such as log and registered member data, continue?</source>
        <translation>This deletes everything stored on the device, such as logs and members. Continue?</translation>
    </message>
</context>
</TS>
