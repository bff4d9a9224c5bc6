<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>class_listmodel</name>
    <message>
        <source>(owner)</source>
        <translation>(オーナー)</translation>
    </message>
    <message>
        <source>member</source>
        <translation>メンバー</translation>
    </message>
</context>
<context>
    <name>class_member_device_setting_main</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>please push &quot;Add&quot; button to register a new member</source>
        <translation>「追加」ボタンを押してメンバーを登録してください</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Please set the member information</source>
        <translation>メンバー情報を設定してください</translation>
    </message>
    <message>
        <source>Name*(Required)</source>
        <translation>名前*(必須)</translation>
    </message>
    <message>
        <source>(up to 30 characters)</source>
        <translation>(30文字まで)</translation>
    </message>
    <message>
        <source>Set as owner</source>
        <translation>オーナーに設定</translation>
    </message>
    <message>
        <source>Contact*(Required)</source>
        <translation>連絡先*(必須)</translation>
    </message>
    <message>
        <source>Please input destinations provided by Larkspan Corp., or you have to input E-mail.</source>
        <translation>Larkspan社の連絡先を入力するか、メールアドレスを入力してください。</translation>
    </message>
    <message>
        <source>Phone number:</source>
        <translation>電話番号：</translation>
    </message>
    <message>
        <source>(Please set your E-mail address if other than Larkspan)</source>
        <translation>(Larkspan以外の場合はメールアドレスを設定してください)</translation>
    </message>
    <message>
        <source>Email address:</source>
        <translation>メールアドレス：</translation>
    </message>
    <message>
        <source>Permission for command reception</source>
        <translation>コマンド受信の許可</translation>
    </message>
    <message>
        <source>Allow the member to receive Command:</source>
        <translation>このメンバーからのコマンドを受け付ける：</translation>
    </message>
    <message>
        <source>ON </source>
        <translation>オン </translation>
    </message>
    <message>
        <source>OFF </source>
        <translation>オフ </translation>
    </message>
    <message>
        <source>Destination of positioning result</source>
        <translation>測位結果の送信先</translation>
    </message>
    <message>
        <source>Allow the member to receive the positioning result.</source>
        <translation>このメンバーに測位結果を送信する。</translation>
    </message>
    <message>
        <source>Manual single positioning:</source>
        <translation>手動単発測位：</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Command single positioning:</source>
        <translation>コマンド単発測位：</translation>
    </message>
    <message>
        <source>Scheduled positioning:</source>
        <translation>スケジュール測位：</translation>
    </message>
    <message>
        <source>Continuous positioning:</source>
        <translation>連続測位：</translation>
    </message>
    <message>
        <source>Geo Fencing positioning:</source>
        <translation>ジオフェンス測位：</translation>
    </message>
    <message>
        <source>Status notification:</source>
        <translation>状態通知：</translation>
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
        <source>Attention</source>
        <translation>注意</translation>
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
        <source>Contact is not entered,please input a contact.</source>
        <translation>連絡先が入力されていません。連絡先を入力してください。</translation>
    </message>
    <message>
        <source>The contact is already exist,please reset.</source>
        <translation>この連絡先は既に登録されています。設定し直してください。</translation>
    </message>
    <message>
        <source>Saved successfully.</source>
        <translation>保存しました。</translation>
    </message>
    <message>
        <source>Do you want to delete </source>
        <translation>メンバー「</translation>
    </message>
    <message>
        <source>?</source>
        <translation>」を削除しますか？</translation>
    </message>
    <message>
        <source>Delete successfully.</source>
        <translation>削除しました。</translation>
    </message>
    <message>
        <source>Input phone number</source>
        <translation>電話番号を入力</translation>
    </message>
    <message>
        <source>Input email address</source>
        <translation>メールアドレスを入力</translation>
    </message>
    <message>
        <source>Failed to save the member.</source>
        <translation>メンバーの保存に失敗しました。</translation>
    </message>
    <message>
        <source>Failed to delete the member.</source>
        <translation>メンバーの削除に失敗しました。</translation>
    </message>
</context>
</TS>
