<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>class_status_device_login</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Name: </source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>Mobile number: </source>
        <translation>手机号码：</translation>
    </message>
    <message>
        <source>There is no device connected, please connect your device with PC. </source>
        <translation>未连接设备，请将设备连接到电脑。</translation>
    </message>
    <message>
        <source>Display the password </source>
        <translation>显示密码</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Skipping password entry</source>
        <translation>跳过密码输入</translation>
    </message>
    <message>
        <source>resend?</source>
        <translation>重新发送？</translation>
    </message>
    <message>
        <source>Display the password.</source>
        <translation>显示密码</translation>
    </message>
    <message>
        <source>There is no device connected, please connect your device with PC.</source>
        <translation>未连接设备，请将设备连接到电脑。</translation>
    </message>
    <message>
        <source>The device is connected but powered off, please power on before log in.</source>
        <translation>设备已连接但已关机，请先开机再登录。</translation>
    </message>
    <message>
        <source>You must be loged in to view the status of the device.</source>
        <translation>必须登录才能查看设备状态。</translation>
    </message>
    <message>
        <source>You haven&apos;t loged in, please log in.</source>
        <translation>尚未登录，请登录。</translation>
    </message>
    <message>
        <source>Input the password</source>
        <translation>输入密码</translation>
    </message>
    <message>
        <source>Password entry skipped</source>
        <translation>已跳过密码输入</translation>
    </message>
    <message>
        <source>Hey, you have to set password first.</source>
        <translation>请先设置密码。</translation>
    </message>
    <message>
        <source>The password is wrong, please try again.</source>
        <translation>密码错误，请重试。</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Do you want to resend your password?</source>
        <translation>是否重新发送密码？</translation>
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
        <translation>登录成功。</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>There is no member, you are required to register member in the member list.</source>
        <translation>没有成员，请在成员列表中登记成员。</translation>
    </message>
    <message>
        <source>Login failed, please try later.</source>
        <translation>登录失败，请稍后再试。</translation>
    </message>
    <message>
        <source>The device is connected but powered off, please power on before log in.</source>
        <translation>设备已连接但已关机，请先开机再登录。</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>Fail to change device name.</source>
        <translation>无法更改设备名称。</translation>
    </message>
    <message>
        <source>Device name has been changed.</source>
        <translation>设备名称已更改。</translation>
    </message>
    <message>
        <source>Failed to resend password.</source>
        <translation>无法重新发送密码。</translation>
    </message>
    <message>
        <source>The password has been sent.</source>
        <translation>密码已发送。</translation>
    </message>
    <message>
        <source>All reset successfully.</source>
        <translation>已全部重置。</translation>
    </message>
    <message>
        <source>Failed to reset the device.</source>
        <translation>全部重置失败。</translation>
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
        <translation>名称：</translation>
    </message>
    <message>
        <source>Mobile number: </source>
        <translation>手机号码：</translation>
    </message>
    <message>
        <source>Mail: </source>
        <translation>邮件：</translation>
    </message>
    <message>
        <source>Storage: </source>
        <translation>存储：</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Battery: </source>
        <translation>电池：</translation>
    </message>
    <message>
        <source>Version information: </source>
        <translation>版本信息：</translation>
    </message>
    <message>
        <source>All reset</source>
        <translation>全部重置</translation>
    </message>
    <message>
        <source>Mobile Number: </source>
        <translation>手机号码：</translation>
    </message>
    <message>
        <source>Version Information: </source>
        <translation>版本信息：</translation>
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
        <translation>将删除日志和已登记成员等所有已登记的信息，是否继续？</translation>
    </message>
</context>
</TS>
