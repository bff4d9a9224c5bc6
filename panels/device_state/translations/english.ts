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
        <translation>There is no device connected, please connect your device with PC. </translation>
    </message>
    <message>
        <source>Display the password </source>
        <translation>Display the password </translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Log in</translation>
    </message>
    <message>
        <source>Skipping password entry</source>
        <translation>Skipping password entry</translation>
    </message>
    <message>
        <source>resend?</source>
        <translation>resend?</translation>
    </message>
    <message>
        <source>Display the password.</source>
        <translation>Display the password.</translation>
    </message>
    <message>
        <source>There is no device connected, please connect your device with PC.</source>
        <translation>There is no device connected, please connect your device with PC.</translation>
    </message>
    <message>
        <source>The device is connected but powered off, please power on before log in.</source>
        <translation>The device is connected but powered off, please power on before log in.</translation>
    </message>
    <message>
        <source>You must be loged in to view the status of the device.</source>
        <translation>You must be logged in to view the status of the device.</translation>
    </message>
    <message>
        <source>You haven&apos;t loged in, please log in.</source>
        <translation>You haven&apos;t logged in, please log in.</translation>
    </message>
    <message>
        <source>Input the password</source>
        <translation>Input the password</translation>
    </message>
    <message>
        <source>Password entry skipped</source>
        <translation>Password entry skipped</translation>
    </message>
    <message>
        <source>Hey, you have to set password first.</source>
        <translation>Hey, you have to set password first.</translation>
    </message>
    <message>
        <source>The password is wrong, please try again.</source>
        <translation>The password is wrong, please try again.</translation>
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
        <translation>There is no member, you are required to register member in the member list.</translation>
    </message>
    <message>
        <source>Login failed, please try later.</source>
        <translation>Login failed, please try later.</translation>
    </message>
    <message>
        <source>The device is connected but powered off, please power on before log in.</source>
        <translation>The device is connected but powered off, please power on before log in.</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Failed</translation>
    </message>
    <message>
        <source>Fail to change device name.</source>
        <translation>Fail to change device name.</translation>
    </message>
    <message>
        <source>Device name has been changed.</source>
        <translation>Device name has been changed.</translation>
    </message>
    <message>
        <source>Failed to resend password.</source>
        <translation>Failed to resend password.</translation>
    </message>
    <message>
        <source>The password has been sent.</source>
        <translation>The password has been sent.</translation>
    </message>
    <message>
        <source>All reset successfully.</source>
        <translation>All reset successfully.</translation>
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
        <translation>Version information: </translation>
    </message>
    <message>
        <source>All reset</source>
        <translation>All reset</translation>
    </message>
    <message>
        <source>Mobile Number: </source>
        <translation>Mobile Number: </translation>
    </message>
    <message>
        <source>Version Information: </source>
        <translation>Version Information: </translation>
    </message>
    <message>
        <source> </source>
        <translation> </translation>
    </message>
    <message>
        <source>MByte</source>
        <translation>MByte</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>It will delete all the registered information such as log and registered member data, continue?</source>
        <translation>It will delete all the registered information such as log and registered member data, continue?</translation>
    </message>
</context>
</TS>
