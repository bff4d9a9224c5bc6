<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>class_history_device_setting_main</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>ファイルの保存</translation>
    </message>
    <message>
        <source>TXT file(*.txt)</source>
        <translation>テキストファイル(*.txt)</translation>
    </message>
    <message>
        <source>Exported successfully.</source>
        <translation>エクスポートしました。</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Do you want to clear all the history?</source>
        <translation>すべての履歴をクリアしますか？</translation>
    </message>
    <message>
        <source>Cleared successfully.</source>
        <translation>クリアしました。</translation>
    </message>
    <message>
        <source>Failed to export the history.</source>
        <translation>履歴のエクスポートに失敗しました。</translation>
    </message>
    <message>
        <source>Failed to clear the history.</source>
        <translation>履歴のクリアに失敗しました。</translation>
    </message>
</context>
<context>
    <name>class_history_listmodel</name>
    <message>
        <source>Command reception</source>
        <translation>コマンド受信</translation>
    </message>
    <message>
        <source>Sent message</source>
        <translation>送信メール</translation>
    </message>
    <message>
        <source>Setting change</source>
        <translation>設定変更</translation>
    </message>
    <message>
        <source>Positioning</source>
        <translation>測位</translation>
    </message>
    <message>
        <source>E-mail Address Notification Reception</source>
        <translation>メールアドレス通知受信</translation>
    </message>
</context>
<context>
    <name>class_tablemodel</name>
    <message>
        <source>Time</source>
        <translation>日時</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Type of setting change</source>
        <translation>設定変更の種類</translation>
    </message>
    <message>
        <source>Type of positioning</source>
        <translation>測位の種類</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>結果</translation>
    </message>
    <message>
        <source>Notification timing ( if Geo Fencing)</source>
        <translation>通知タイミング(ジオフェンスの場合)</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>送信者</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>送信先</translation>
    </message>
    <message>
        <source>The content of change</source>
        <translation>変更内容</translation>
    </message>
    <message>
        <source>history type</source>
        <translation>履歴の種類</translation>
    </message>
    <message>
        <source>Command reception</source>
        <translation>コマンド受信</translation>
    </message>
    <message>
        <source>Sent message</source>
        <translation>送信メール</translation>
    </message>
    <message>
        <source>Setting change</source>
        <translation>設定変更</translation>
    </message>
    <message>
        <source>Positioning</source>
        <translation>測位</translation>
    </message>
    <message>
        <source>E-mail Address Notification Reception</source>
        <translation>メールアドレス通知受信</translation>
    </message>
    <message>
        <source>: </source>
        <translation>: </translation>
    </message>
</context>
</TS>
