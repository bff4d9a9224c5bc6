<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>class_scheduled_position_data_model</name>
    <message>
        <source>スケジュール</source>
        <translation>スケジュール</translation>
    </message>
</context>
<context>
    <name>class_scheduled_position_setting_main</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Please push  &quot;add&quot; button to Set a Scheduled positioning.</source>
        <translation>「追加」ボタンを押して、スケジュール測位を設定してください。</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Specify the time and the day of week.</source>
        <translation>時刻と曜日を指定してください。</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時刻</translation>
    </message>
    <message>
        <source>Please set the time to positioning</source>
        <translation>測位する時刻を設定してください</translation>
    </message>
    <message>
        <source>AM 00:00</source>
        <translation>午前 00:00</translation>
    </message>
    <message>
        <source>PM 12:00</source>
        <translation>午後 12:00</translation>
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
        <translation>に測位</translation>
    </message>
    <message>
        <source>Please enter the time to positioning</source>
        <translation>測位する時間帯を入力してください</translation>
    </message>
    <message>
        <source>Time range to positioning:</source>
        <translation>測位する時間帯：</translation>
    </message>
    <message>
        <source>From_t</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>to_t</source>
        <translation>から</translation>
    </message>
    <message>
        <source>Interval of positioning:</source>
        <translation>測位の間隔：</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Minute </source>
        <translation>分 </translation>
    </message>
    <message>
        <source>to positioning once</source>
        <translation>ごとに1回測位</translation>
    </message>
    <message>
        <source>Specify the time range to positioning.</source>
        <translation>測位する時間帯を指定する。</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>繰り返し</translation>
    </message>
    <message>
        <source>Please select the days of the week to positioning.</source>
        <translation>測位する曜日を選択してください。</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>日</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>月</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>火</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>水</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>木</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>金</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>土</translation>
    </message>
    <message>
        <source>Every Day</source>
        <translation>毎日</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>Please input the positioning name</source>
        <translation>測位の名前を入力してください</translation>
    </message>
    <message>
        <source>(up to 30 characters)</source>
        <translation>（30文字まで）</translation>
    </message>
    <message>
        <source>Please select positioning date(Optional)</source>
        <translation>測位する期間を選択してください（任意）</translation>
    </message>
    <message>
        <source>Set positioning date</source>
        <translation>測位期間を設定する</translation>
    </message>
    <message>
        <source>From</source>
        <translation>開始日</translation>
    </message>
    <message>
        <source>yyyy/MM/dd</source>
        <translation>yyyy/MM/dd</translation>
    </message>
    <message>
        <source>to</source>
        <translation>終了日</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Please push &quot;add&quot; button to Set a Scheduled positioning.</source>
        <translation>「追加」ボタンを押して、スケジュール測位を設定してください。</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Do you want to quit without saving?</source>
        <translation>保存せずに終了しますか？</translation>
    </message>
    <message>
        <source>Saved successfully.</source>
        <translation>保存しました。</translation>
    </message>
    <message>
        <source>Delete confirmation</source>
        <translation>削除の確認</translation>
    </message>
    <message>
        <source> will be deleted</source>
        <translation>を削除します</translation>
    </message>
    <message>
        <source>Deleted successfully.</source>
        <translation>削除しました。</translation>
    </message>
    <message>
        <source>Failed to add the schedule.</source>
        <translation>スケジュールの追加に失敗しました。</translation>
    </message>
    <message>
        <source>Failed to save the schedule.</source>
        <translation>スケジュールの保存に失敗しました。</translation>
    </message>
    <message>
        <source>Failed to delete the schedule.</source>
        <translation>スケジュールの削除に失敗しました。</translation>
    </message>
</context>
</TS>
