<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>class_social_failure</name>
    <message>
        <source>The server&apos;s certificate was refused.</source>
        <translation>伺服器的憑證被拒絕。</translation>
    </message>
    <message>
        <source>The service&apos;s answer was too large; the request failed.</source>
        <translation>服務的回應過大，請求失敗。</translation>
    </message>
    <message>
        <source>The service sent the request to another address; it was not followed and the request failed.</source>
        <translation>服務將請求轉到了其他位址；未予跟隨，請求失敗。</translation>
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
        <translation>失敗</translation>
    </message>
    <message>
        <source>The network is not available,please check it and try again.</source>
        <translation>網路無法使用，請檢查後再試一次。</translation>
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
        <translation>請輸入上方取得的PIN碼：</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>The network is not available,please check it and try again.</source>
        <translation>網路無法使用，請檢查後再試一次。</translation>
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
        <translation>傳送</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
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
        <translation>傳送</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>facebook_model</name>
    <message>
        <source>ing..........</source>
        <translation>處理中..........</translation>
    </message>
    <message>
        <source>Sending......</source>
        <translation>正在傳送......</translation>
    </message>
    <message>
        <source>please wait.</source>
        <translation>請稍候。</translation>
    </message>
    <message>
        <source>Sent successfully.</source>
        <translation>傳送成功。</translation>
    </message>
    <message>
        <source>Sent failed.</source>
        <translation>傳送失敗。</translation>
    </message>
    <message>
        <source>Authenticating......</source>
        <translation>正在驗證......</translation>
    </message>
    <message>
        <source>Signed in successfully</source>
        <translation>登入成功</translation>
    </message>
    <message>
        <source>The network is not available,please check it and try again.</source>
        <translation>網路無法使用，請檢查後再試一次。</translation>
    </message>
    <message>
        <source>Authentication failed,please try again.</source>
        <translation>驗證失敗，請再試一次。</translation>
    </message>
    <message>
        <source>Your password has expired, please log in again.</source>
        <translation>密碼已過期，請重新登入。</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
</context>
<context>
    <name>sns_webview</name>
    <message>
        <source>reload</source>
        <translation>重新載入</translation>
    </message>
</context>
<context>
    <name>twitter_model</name>
    <message>
        <source>Authenticating......,please wait!</source>
        <translation>正在驗證......請稍候!</translation>
    </message>
    <message>
        <source>The network is not available,please check it and try again.</source>
        <translation>網路無法使用，請檢查後再試一次。</translation>
    </message>
    <message>
        <source>please wait.</source>
        <translation>請稍候。</translation>
    </message>
    <message>
        <source>Authentication failed,please try again.</source>
        <translation>驗證失敗，請再試一次。</translation>
    </message>
    <message>
        <source>Authenticating.....</source>
        <translation>正在驗證.....</translation>
    </message>
    <message>
        <source>Signed in successfully</source>
        <translation>登入成功</translation>
    </message>
    <message>
        <source>Your password has expired, please log in again.</source>
        <translation>密碼已過期，請重新登入。</translation>
    </message>
    <message>
        <source>Sending......</source>
        <translation>正在傳送......</translation>
    </message>
    <message>
        <source>Sent successfully.</source>
        <translation>傳送成功。</translation>
    </message>
    <message>
        <source>Sent failed.</source>
        <translation>傳送失敗。</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
</context>
</TS>
