<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>class_listmodel</name>
    <message>
        <source>(owner)</source>
        <translation>（主人）</translation>
    </message>
    <message>
        <source>member</source>
        <translation>成员</translation>
    </message>
</context>
<context>
    <name>class_member_device_setting_main</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>please push &quot;Add&quot; button to register a new member</source>
        <translation>请按“添加”按钮登记新成员</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Please set the member information</source>
        <translation>请设置成员信息</translation>
    </message>
    <message>
        <source>Name*(Required)</source>
        <translation>姓名*（必填）</translation>
    </message>
    <message>
        <source>(up to 30 characters)</source>
        <translation>（最多30个字符）</translation>
    </message>
    <message>
        <source>Set as owner</source>
        <translation>设为主人</translation>
    </message>
    <message>
        <source>Contact*(Required)</source>
        <translation>联系方式*（必填）</translation>
    </message>
    <message>
        <source>Please input destinations provided by Larkspan Corp., or you have to input E-mail.</source>
        <translation>请输入Larkspan公司提供的联系方式，否则请输入电子邮件地址。</translation>
    </message>
    <message>
        <source>Phone number:</source>
        <translation>电话号码：</translation>
    </message>
    <message>
        <source>(Please set your E-mail address if other than Larkspan)</source>
        <translation>（非Larkspan用户请设置电子邮件地址）</translation>
    </message>
    <message>
        <source>Email address:</source>
        <translation>电子邮件地址：</translation>
    </message>
    <message>
        <source>Permission for command reception</source>
        <translation>命令接收权限</translation>
    </message>
    <message>
        <source>Allow the member to receive Command:</source>
        <translation>允许接收该成员的命令：</translation>
    </message>
    <message>
        <source>ON </source>
        <translation>开 </translation>
    </message>
    <message>
        <source>OFF </source>
        <translation>关 </translation>
    </message>
    <message>
        <source>Destination of positioning result</source>
        <translation>定位结果的发送对象</translation>
    </message>
    <message>
        <source>Allow the member to receive the positioning result.</source>
        <translation>向该成员发送定位结果。</translation>
    </message>
    <message>
        <source>Manual single positioning:</source>
        <translation>手动单次定位：</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>开</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>关</translation>
    </message>
    <message>
        <source>Command single positioning:</source>
        <translation>命令单次定位：</translation>
    </message>
    <message>
        <source>Scheduled positioning:</source>
        <translation>定时定位：</translation>
    </message>
    <message>
        <source>Continuous positioning:</source>
        <translation>连续定位：</translation>
    </message>
    <message>
        <source>Geo Fencing positioning:</source>
        <translation>地理围栏定位：</translation>
    </message>
    <message>
        <source>Status notification:</source>
        <translation>状态通知：</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Do you want to quit without saving?</source>
        <translation>是否不保存就退出？</translation>
    </message>
    <message>
        <source>Contact is not entered,please input a contact.</source>
        <translation>未输入联系方式，请输入联系方式。</translation>
    </message>
    <message>
        <source>The contact is already exist,please reset.</source>
        <translation>该联系方式已存在，请重新设置。</translation>
    </message>
    <message>
        <source>Saved successfully.</source>
        <translation>保存成功。</translation>
    </message>
    <message>
        <source>Do you want to delete </source>
        <translation>是否删除</translation>
    </message>
    <message>
        <source>?</source>
        <translation>？</translation>
    </message>
    <message>
        <source>Delete successfully.</source>
        <translation>删除成功。</translation>
    </message>
    <message>
        <source>Input phone number</source>
        <translation>输入电话号码</translation>
    </message>
    <message>
        <source>Input email address</source>
        <translation>输入电子邮件地址</translation>
    </message>
    <message>
        <source>Failed to save the member.</source>
        <translation>保存成员失败。</translation>
    </message>
    <message>
        <source>Failed to delete the member.</source>
        <translation>删除成员失败。</translation>
    </message>
</context>
</TS>
