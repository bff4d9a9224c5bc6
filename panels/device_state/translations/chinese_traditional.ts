<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>class_status_device_login</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Name: </source>
        <translation>名稱：</translation>
    </message>
    <message>
        <source>Mobile number: </source>
        <translation>手機號碼：</translation>
    </message>
    <message>
        <source>There is no device connected, please connect your device with PC. </source>
        <translation>未連接裝置，請將裝置連接到電腦。</translation>
    </message>
    <message>
        <source>Display the password </source>
        <translation>顯示密碼</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>登入</translation>
    </message>
    <message>
        <source>Skipping password entry</source>
        <translation>略過密碼輸入</translation>
    </message>
    <message>
        <source>resend?</source>
        <translation>重新傳送？</translation>
    </message>
    <message>
        <source>Display the password.</source>
        <translation>顯示密碼</translation>
    </message>
    <message>
        <source>There is no device connected, please connect your device with PC.</source>
        <translation>未連接裝置，請將裝置連接到電腦。</translation>
    </message>
    <message>
        <source>The device is connected but powered off, please power on before log in.</source>
        <translation>裝置已連接但已關機，請先開機再登入。</translation>
    </message>
    <message>
        <source>You must be loged in to view the status of the device.</source>
        <translation>必須登入才能查看裝置狀態。</translation>
    </message>
    <message>
        <source>You haven&apos;t loged in, please log in.</source>
        <translation>尚未登入，請登入。</translation>
    </message>
    <message>
        <source>Input the password</source>
        <translation>輸入密碼</translation>
    </message>
    <message>
        <source>Password entry skipped</source>
        <translation>已略過密碼輸入</translation>
    </message>
    <message>
        <source>Hey, you have to set password first.</source>
        <translation>請先設定密碼。</translation>
    </message>
    <message>
        <source>The password is wrong, please try again.</source>
        <translation>密碼錯誤，請重試。</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Do you want to resend your password?</source>
        <translation>是否重新傳送密碼？</translation>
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
        <translation>登入成功。</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>There is no member, you are required to register member in the member list.</source>
        <translation>沒有成員，請在成員清單中登記成員。</translation>
    </message>
    <message>
        <source>Login failed, please try later.</source>
        <translation>登入失敗，請稍後再試。</translation>
    </message>
    <message>
        <source>The device is connected but powered off, please power on before log in.</source>
        <translation>裝置已連接但已關機，請先開機再登入。</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Fail to change device name.</source>
        <translation>無法變更裝置名稱。</translation>
    </message>
    <message>
        <source>Device name has been changed.</source>
        <translation>裝置名稱已變更。</translation>
    </message>
    <message>
        <source>Failed to resend password.</source>
        <translation>無法重新傳送密碼。</translation>
    </message>
    <message>
        <source>The password has been sent.</source>
        <translation>密碼已傳送。</translation>
    </message>
    <message>
        <source>All reset successfully.</source>
        <translation>已全部重設。</translation>
    </message>
    <message>
        <source>Failed to reset the device.</source>
        <translation>全部重置失敗。</translation>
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
        <translation>名稱：</translation>
    </message>
    <message>
        <source>Mobile number: </source>
        <translation>手機號碼：</translation>
    </message>
    <message>
        <source>Mail: </source>
        <translation>郵件：</translation>
    </message>
    <message>
        <source>Storage: </source>
        <translation>儲存空間：</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Battery: </source>
        <translation>電池：</translation>
    </message>
    <message>
        <source>Version information: </source>
        <translation>版本資訊：</translation>
    </message>
    <message>
        <source>All reset</source>
        <translation>全部重設</translation>
    </message>
    <message>
        <source>Mobile Number: </source>
        <translation>手機號碼：</translation>
    </message>
    <message>
        <source>Version Information: </source>
        <translation>版本資訊：</translation>
    </message>
    <message>
        <source> </source>
        <translation> </translation>
    </message>
    <message>
        <source>MByte</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>It will delete all the registered information such as log and registered member data, continue?</source>
        <translation>將刪除記錄和已登記成員等所有已登記的資訊，是否繼續？</translation>
    </message>
</context>
</TS>
