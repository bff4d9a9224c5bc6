<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>class_social_failure</name>
    <message>
        <source>The server&apos;s certificate was refused.</source>
        <translation>サーバーの証明書が拒否されました。</translation>
    </message>
    <message>
        <source>The service&apos;s answer was too large; the request failed.</source>
        <translation>サービスの応答が大きすぎるため、要求は失敗しました。</translation>
    </message>
    <message>
        <source>The service sent the request to another address; it was not followed and the request failed.</source>
        <translation>サービスが要求を別のアドレスへ転送しました。転送先には送らず、要求は失敗しました。</translation>
    </message>
</context>
<context>
    <name>dlg_facebook</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>about:blank</source>
        <translation>about:blank</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗しました</translation>
    </message>
    <message>
        <source>The network is not available,please check it and try again.</source>
        <translation>ネットワークに接続できません。確認してからもう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>dlg_twitter</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>about:blank</source>
        <translation>about:blank</translation>
    </message>
    <message>
        <source>Please input the pin code you got above: </source>
        <translation>上に表示されたPINコードを入力してください: </translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗しました</translation>
    </message>
    <message>
        <source>The network is not available,please check it and try again.</source>
        <translation>ネットワークに接続できません。確認してからもう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>edit_message</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>XXXXXXXXXXXXXXXXXXXXXXXXX</source>
        <translation>XXXXXXXXXXXXXXXXXXXXXXXXX</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>edit_message_twitter</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>XXXXXXXXXXXXXXXXXXXXXXXXX</source>
        <translation>XXXXXXXXXXXXXXXXXXXXXXXXX</translation>
    </message>
    <message>
        <source>140</source>
        <translation>140</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>facebook_model</name>
    <message>
        <source>ing..........</source>
        <translation>処理中..........</translation>
    </message>
    <message>
        <source>Sending......</source>
        <translation>送信中......</translation>
    </message>
    <message>
        <source>please wait.</source>
        <translation>お待ちください。</translation>
    </message>
    <message>
        <source>Sent successfully.</source>
        <translation>送信しました。</translation>
    </message>
    <message>
        <source>Sent failed.</source>
        <translation>送信できませんでした。</translation>
    </message>
    <message>
        <source>Authenticating......</source>
        <translation>認証中......</translation>
    </message>
    <message>
        <source>Signed in successfully</source>
        <translation>ログインしました</translation>
    </message>
    <message>
        <source>The network is not available,please check it and try again.</source>
        <translation>ネットワークに接続できません。確認してからもう一度お試しください。</translation>
    </message>
    <message>
        <source>Authentication failed,please try again.</source>
        <translation>認証できませんでした。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Your password has expired, please log in again.</source>
        <translation>パスワードの有効期限が切れました。もう一度ログインしてください。</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗しました</translation>
    </message>
</context>
<context>
    <name>sns_webview</name>
    <message>
        <source>reload</source>
        <translation>再読み込み</translation>
    </message>
</context>
<context>
    <name>twitter_model</name>
    <message>
        <source>Authenticating......,please wait!</source>
        <translation>認証中......お待ちください!</translation>
    </message>
    <message>
        <source>The network is not available,please check it and try again.</source>
        <translation>ネットワークに接続できません。確認してからもう一度お試しください。</translation>
    </message>
    <message>
        <source>please wait.</source>
        <translation>お待ちください。</translation>
    </message>
    <message>
        <source>Authentication failed,please try again.</source>
        <translation>認証できませんでした。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Authenticating.....</source>
        <translation>認証中.....</translation>
    </message>
    <message>
        <source>Signed in successfully</source>
        <translation>ログインしました</translation>
    </message>
    <message>
        <source>Your password has expired, please log in again.</source>
        <translation>パスワードの有効期限が切れました。もう一度ログインしてください。</translation>
    </message>
    <message>
        <source>Sending......</source>
        <translation>送信中......</translation>
    </message>
    <message>
        <source>Sent successfully.</source>
        <translation>送信しました。</translation>
    </message>
    <message>
        <source>Sent failed.</source>
        <translation>送信できませんでした。</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗しました</translation>
    </message>
</context>
</TS>
