<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>class_scheduled_position_data_model</name>
    <message>
        <source>スケジュール</source>
        <translation>排程</translation>
    </message>
</context>
<context>
    <name>class_scheduled_position_setting_main</name>
    <message>
        <source>Form</source>
        <translation>表單</translation>
    </message>
    <message>
        <source>Please push  &quot;add&quot; button to Set a Scheduled positioning.</source>
        <translation>請按「新增」按鈕設定定時定位。</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Specify the time and the day of week.</source>
        <translation>請指定時間和星期。</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Please set the time to positioning</source>
        <translation>請設定定位時間</translation>
    </message>
    <message>
        <source>AM 00:00</source>
        <translation>上午 00:00</translation>
    </message>
    <message>
        <source>PM 12:00</source>
        <translation>下午 12:00</translation>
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
        <translation>定位</translation>
    </message>
    <message>
        <source>Please enter the time to positioning</source>
        <translation>請輸入定位時段</translation>
    </message>
    <message>
        <source>Time range to positioning:</source>
        <translation>定位時段：</translation>
    </message>
    <message>
        <source>From_t</source>
        <translation>從</translation>
    </message>
    <message>
        <source>to_t</source>
        <translation>到</translation>
    </message>
    <message>
        <source>Interval of positioning:</source>
        <translation>定位間隔：</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>小時</translation>
    </message>
    <message>
        <source>Minute </source>
        <translation>分鐘 </translation>
    </message>
    <message>
        <source>to positioning once</source>
        <translation>定位一次</translation>
    </message>
    <message>
        <source>Specify the time range to positioning.</source>
        <translation>指定定位時段。</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>重複</translation>
    </message>
    <message>
        <source>Please select the days of the week to positioning.</source>
        <translation>請選擇定位的星期。</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>週日</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>週一</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>週二</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>週三</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>週四</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>週五</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>週六</translation>
    </message>
    <message>
        <source>Every Day</source>
        <translation>每天</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>Please input the positioning name</source>
        <translation>請輸入定位名稱</translation>
    </message>
    <message>
        <source>(up to 30 characters)</source>
        <translation>（最多30個字元）</translation>
    </message>
    <message>
        <source>Please select positioning date(Optional)</source>
        <translation>請選擇定位日期（可選）</translation>
    </message>
    <message>
        <source>Set positioning date</source>
        <translation>設定定位日期</translation>
    </message>
    <message>
        <source>From</source>
        <translation>從</translation>
    </message>
    <message>
        <source>yyyy/MM/dd</source>
        <translation>yyyy/MM/dd</translation>
    </message>
    <message>
        <source>to</source>
        <translation>到</translation>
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
        <source>Please push &quot;add&quot; button to Set a Scheduled positioning.</source>
        <translation>請按「新增」按鈕設定定時定位。</translation>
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
        <source>Saved successfully.</source>
        <translation>儲存成功。</translation>
    </message>
    <message>
        <source>Delete confirmation</source>
        <translation>刪除確認</translation>
    </message>
    <message>
        <source> will be deleted</source>
        <translation>將被刪除</translation>
    </message>
    <message>
        <source>Deleted successfully.</source>
        <translation>刪除成功。</translation>
    </message>
    <message>
        <source>Failed to add the schedule.</source>
        <translation>新增排程失敗。</translation>
    </message>
    <message>
        <source>Failed to save the schedule.</source>
        <translation>儲存排程失敗。</translation>
    </message>
    <message>
        <source>Failed to delete the schedule.</source>
        <translation>刪除排程失敗。</translation>
    </message>
</context>
</TS>
