<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
<context>
    <name>class_listmodel</name>
    <message>
        <source>(owner)</source>
        <translation>（主人）</translation>
    </message>
    <message>
        <source>member</source>
        <translation>成員</translation>
    </message>
</context>
<context>
    <name>class_member_device_setting_main</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>please push &quot;Add&quot; button to register a new member</source>
        <translation>請按「新增」按鈕登記新成員</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Please set the member information</source>
        <translation>請設定成員資訊</translation>
    </message>
    <message>
        <source>Name*(Required)</source>
        <translation>姓名*（必填）</translation>
    </message>
    <message>
        <source>(up to 30 characters)</source>
        <translation>（最多30個字元）</translation>
    </message>
    <message>
        <source>Set as owner</source>
        <translation>設為主人</translation>
    </message>
    <message>
        <source>Contact*(Required)</source>
        <translation>聯絡方式*（必填）</translation>
    </message>
    <message>
        <source>Please input destinations provided by Larkspan Corp., or you have to input E-mail.</source>
        <translation>請輸入Larkspan公司提供的聯絡方式，否則請輸入電子郵件地址。</translation>
    </message>
    <message>
        <source>Phone number:</source>
        <translation>電話號碼：</translation>
    </message>
    <message>
        <source>(Please set your E-mail address if other than Larkspan)</source>
        <translation>（非Larkspan用戶請設定電子郵件地址）</translation>
    </message>
    <message>
        <source>Email address:</source>
        <translation>電子郵件地址：</translation>
    </message>
    <message>
        <source>Permission for command reception</source>
        <translation>命令接收權限</translation>
    </message>
    <message>
        <source>Allow the member to receive Command:</source>
        <translation>允許接收該成員的命令：</translation>
    </message>
    <message>
        <source>ON </source>
        <translation>開 </translation>
    </message>
    <message>
        <source>OFF </source>
        <translation>關 </translation>
    </message>
    <message>
        <source>Destination of positioning result</source>
        <translation>定位結果的傳送對象</translation>
    </message>
    <message>
        <source>Allow the member to receive the positioning result.</source>
        <translation>向該成員傳送定位結果。</translation>
    </message>
    <message>
        <source>Manual single positioning:</source>
        <translation>手動單次定位：</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>開</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>關</translation>
    </message>
    <message>
        <source>Command single positioning:</source>
        <translation>命令單次定位：</translation>
    </message>
    <message>
        <source>Scheduled positioning:</source>
        <translation>定時定位：</translation>
    </message>
    <message>
        <source>Continuous positioning:</source>
        <translation>連續定位：</translation>
    </message>
    <message>
        <source>Geo Fencing positioning:</source>
        <translation>地理圍欄定位：</translation>
    </message>
    <message>
        <source>Status notification:</source>
        <translation>狀態通知：</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Do you want to quit without saving?</source>
        <translation>是否不儲存就離開？</translation>
    </message>
    <message>
        <source>Contact is not entered,please input a contact.</source>
        <translation>未輸入聯絡方式，請輸入聯絡方式。</translation>
    </message>
    <message>
        <source>The contact is already exist,please reset.</source>
        <translation>該聯絡方式已存在，請重新設定。</translation>
    </message>
    <message>
        <source>Saved successfully.</source>
        <translation>儲存成功。</translation>
    </message>
    <message>
        <source>Do you want to delete </source>
        <translation>是否刪除</translation>
    </message>
    <message>
        <source>?</source>
        <translation>？</translation>
    </message>
    <message>
        <source>Delete successfully.</source>
        <translation>刪除成功。</translation>
    </message>
    <message>
        <source>Input phone number</source>
        <translation>輸入電話號碼</translation>
    </message>
    <message>
        <source>Input email address</source>
        <translation>輸入電子郵件地址</translation>
    </message>
    <message>
        <source>Failed to save the member.</source>
        <translation>儲存成員失敗。</translation>
    </message>
    <message>
        <source>Failed to delete the member.</source>
        <translation>刪除成員失敗。</translation>
    </message>
</context>
</TS>
