<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>class_status_device_login</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Name: </source>
        <translation>名前：</translation>
    </message>
    <message>
        <source>Mobile number: </source>
        <translation>電話番号：</translation>
    </message>
    <message>
        <source>There is no device connected, please connect your device with PC. </source>
        <translation>端末が接続されていません。端末をPCに接続してください。</translation>
    </message>
    <message>
        <source>Display the password </source>
        <translation>パスワードを表示する</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>ログイン</translation>
    </message>
    <message>
        <source>Skipping password entry</source>
        <translation>パスワード入力を省略する</translation>
    </message>
    <message>
        <source>resend?</source>
        <translation>再送？</translation>
    </message>
    <message>
        <source>Display the password.</source>
        <translation>パスワードを表示する</translation>
    </message>
    <message>
        <source>There is no device connected, please connect your device with PC.</source>
        <translation>端末が接続されていません。端末をPCに接続してください。</translation>
    </message>
    <message>
        <source>The device is connected but powered off, please power on before log in.</source>
        <translation>端末は接続されていますが電源が切れています。電源を入れてからログインしてください。</translation>
    </message>
    <message>
        <source>You must be loged in to view the status of the device.</source>
        <translation>端末の状態を見るにはログインが必要です。</translation>
    </message>
    <message>
        <source>You haven&apos;t loged in, please log in.</source>
        <translation>ログインしていません。ログインしてください。</translation>
    </message>
    <message>
        <source>Input the password</source>
        <translation>パスワードを入力</translation>
    </message>
    <message>
        <source>Password entry skipped</source>
        <translation>パスワード入力を省略中</translation>
    </message>
    <message>
        <source>Hey, you have to set password first.</source>
        <translation>先にパスワードを設定してください。</translation>
    </message>
    <message>
        <source>The password is wrong, please try again.</source>
        <translation>パスワードが違います。もう一度入力してください。</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Do you want to resend your password?</source>
        <translation>パスワードを再送しますか？</translation>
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
        <translation>ログインしました。</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>There is no member, you are required to register member in the member list.</source>
        <translation>メンバーがいません。メンバー一覧でメンバーを登録してください。</translation>
    </message>
    <message>
        <source>Login failed, please try later.</source>
        <translation>ログインできませんでした。しばらくしてからもう一度お試しください。</translation>
    </message>
    <message>
        <source>The device is connected but powered off, please power on before log in.</source>
        <translation>端末は接続されていますが電源が切れています。電源を入れてからログインしてください。</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Fail to change device name.</source>
        <translation>端末名を変更できませんでした。</translation>
    </message>
    <message>
        <source>Device name has been changed.</source>
        <translation>端末名を変更しました。</translation>
    </message>
    <message>
        <source>Failed to resend password.</source>
        <translation>パスワードを再送できませんでした。</translation>
    </message>
    <message>
        <source>The password has been sent.</source>
        <translation>パスワードを送信しました。</translation>
    </message>
    <message>
        <source>All reset successfully.</source>
        <translation>オールリセットしました。</translation>
    </message>
    <message>
        <source>Failed to reset the device.</source>
        <translation>オールリセットに失敗しました。</translation>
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
        <translation>名前：</translation>
    </message>
    <message>
        <source>Mobile number: </source>
        <translation>電話番号：</translation>
    </message>
    <message>
        <source>Mail: </source>
        <translation>メール：</translation>
    </message>
    <message>
        <source>Storage: </source>
        <translation>容量：</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Battery: </source>
        <translation>電池残量：</translation>
    </message>
    <message>
        <source>Version information: </source>
        <translation>バージョン情報：</translation>
    </message>
    <message>
        <source>All reset</source>
        <translation>オールリセット</translation>
    </message>
    <message>
        <source>Mobile Number: </source>
        <translation>電話番号：</translation>
    </message>
    <message>
        <source>Version Information: </source>
        <translation>バージョン情報：</translation>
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
        <translation>ログや登録メンバーなど、登録されたすべての情報が削除されます。続けますか？</translation>
    </message>
</context>
</TS>
