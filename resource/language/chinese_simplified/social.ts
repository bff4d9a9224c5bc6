<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>class_social_failure</name>
    <message>
        <source>The server&apos;s certificate was refused.</source>
        <translation>服务器的证书被拒绝。</translation>
    </message>
    <message>
        <source>The service&apos;s answer was too large; the request failed.</source>
        <translation>服务的应答过大，请求失败。</translation>
    </message>
    <message>
        <source>The service sent the request to another address; it was not followed and the request failed.</source>
        <translation>服务将请求转到了其他地址；未予跟随，请求失败。</translation>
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
        <translation>失败</translation>
    </message>
    <message>
        <source>The network is not available,please check it and try again.</source>
        <translation>网络不可用，请检查后重试。</translation>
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
        <translation>请输入上方获得的PIN码：</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>The network is not available,please check it and try again.</source>
        <translation>网络不可用，请检查后重试。</translation>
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
        <translation>发送</translation>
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
        <translation>发送</translation>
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
        <translation>处理中..........</translation>
    </message>
    <message>
        <source>Sending......</source>
        <translation>正在发送......</translation>
    </message>
    <message>
        <source>please wait.</source>
        <translation>请稍候。</translation>
    </message>
    <message>
        <source>Sent successfully.</source>
        <translation>发送成功。</translation>
    </message>
    <message>
        <source>Sent failed.</source>
        <translation>发送失败。</translation>
    </message>
    <message>
        <source>Authenticating......</source>
        <translation>正在验证......</translation>
    </message>
    <message>
        <source>Signed in successfully</source>
        <translation>登录成功</translation>
    </message>
    <message>
        <source>The network is not available,please check it and try again.</source>
        <translation>网络不可用，请检查后重试。</translation>
    </message>
    <message>
        <source>Authentication failed,please try again.</source>
        <translation>验证失败，请重试。</translation>
    </message>
    <message>
        <source>Your password has expired, please log in again.</source>
        <translation>密码已过期，请重新登录。</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
</context>
<context>
    <name>sns_webview</name>
    <message>
        <source>reload</source>
        <translation>重新加载</translation>
    </message>
</context>
<context>
    <name>twitter_model</name>
    <message>
        <source>Authenticating......,please wait!</source>
        <translation>正在验证......请稍候!</translation>
    </message>
    <message>
        <source>The network is not available,please check it and try again.</source>
        <translation>网络不可用，请检查后重试。</translation>
    </message>
    <message>
        <source>please wait.</source>
        <translation>请稍候。</translation>
    </message>
    <message>
        <source>Authentication failed,please try again.</source>
        <translation>验证失败，请重试。</translation>
    </message>
    <message>
        <source>Authenticating.....</source>
        <translation>正在验证.....</translation>
    </message>
    <message>
        <source>Signed in successfully</source>
        <translation>登录成功</translation>
    </message>
    <message>
        <source>Your password has expired, please log in again.</source>
        <translation>密码已过期，请重新登录。</translation>
    </message>
    <message>
        <source>Sending......</source>
        <translation>正在发送......</translation>
    </message>
    <message>
        <source>Sent successfully.</source>
        <translation>发送成功。</translation>
    </message>
    <message>
        <source>Sent failed.</source>
        <translation>发送失败。</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
</context>
</TS>
