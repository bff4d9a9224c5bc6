<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>class_scheduled_position_data_model</name>
    <message>
        <source>スケジュール</source>
        <translation>日程</translation>
    </message>
</context>
<context>
    <name>class_scheduled_position_setting_main</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Please push  &quot;add&quot; button to Set a Scheduled positioning.</source>
        <translation>请按“添加”按钮设置定时定位。</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Specify the time and the day of week.</source>
        <translation>请指定时间和星期。</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Please set the time to positioning</source>
        <translation>请设置定位时间</translation>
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
        <translation>请输入定位时间段</translation>
    </message>
    <message>
        <source>Time range to positioning:</source>
        <translation>定位时间段：</translation>
    </message>
    <message>
        <source>From_t</source>
        <translation>从</translation>
    </message>
    <message>
        <source>to_t</source>
        <translation>到</translation>
    </message>
    <message>
        <source>Interval of positioning:</source>
        <translation>定位间隔：</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>小时</translation>
    </message>
    <message>
        <source>Minute </source>
        <translation>分钟 </translation>
    </message>
    <message>
        <source>to positioning once</source>
        <translation>定位一次</translation>
    </message>
    <message>
        <source>Specify the time range to positioning.</source>
        <translation>指定定位时间段。</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>重复</translation>
    </message>
    <message>
        <source>Please select the days of the week to positioning.</source>
        <translation>请选择定位的星期。</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>周日</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>周一</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>周二</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>周三</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>周四</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>周五</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>周六</translation>
    </message>
    <message>
        <source>Every Day</source>
        <translation>每天</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>详细</translation>
    </message>
    <message>
        <source>Please input the positioning name</source>
        <translation>请输入定位名称</translation>
    </message>
    <message>
        <source>(up to 30 characters)</source>
        <translation>（最多30个字符）</translation>
    </message>
    <message>
        <source>Please select positioning date(Optional)</source>
        <translation>请选择定位日期（可选）</translation>
    </message>
    <message>
        <source>Set positioning date</source>
        <translation>设置定位日期</translation>
    </message>
    <message>
        <source>From</source>
        <translation>从</translation>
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
        <source>Please push &quot;add&quot; button to Set a Scheduled positioning.</source>
        <translation>请按“添加”按钮设置定时定位。</translation>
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
        <source>Saved successfully.</source>
        <translation>保存成功。</translation>
    </message>
    <message>
        <source>Delete confirmation</source>
        <translation>删除确认</translation>
    </message>
    <message>
        <source> will be deleted</source>
        <translation>将被删除</translation>
    </message>
    <message>
        <source>Deleted successfully.</source>
        <translation>删除成功。</translation>
    </message>
    <message>
        <source>Failed to add the schedule.</source>
        <translation>添加日程失败。</translation>
    </message>
    <message>
        <source>Failed to save the schedule.</source>
        <translation>保存日程失败。</translation>
    </message>
    <message>
        <source>Failed to delete the schedule.</source>
        <translation>删除日程失败。</translation>
    </message>
</context>
</TS>
