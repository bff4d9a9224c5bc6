<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>class_widget_viewer_main</name>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>正在加载...</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>照片</translation>
    </message>
    <message>
        <source>Facebook</source>
        <translation>Facebook</translation>
    </message>
    <message>
        <source>Twitter</source>
        <translation>Twitter</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>PC</source>
        <translation>电脑</translation>
    </message>
</context>
<context>
    <name>dlg_facebook</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>about:blank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The network is not available,please check it and try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>dlg_twitter</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>about:blank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please input the pin code you got above: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The network is not available,please check it and try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>edit_message</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XXXXXXXXXXXXXXXXXXXXXXXXX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>edit_message_twitter</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XXXXXXXXXXXXXXXXXXXXXXXXX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>140</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>facebook_model</name>
    <message>
        <source>ing..........</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending......</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>please wait.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sent successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sent failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Authenticating......</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signed in successfully</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The network is not available,please check it and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Authentication failed,please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your password has expired, please log in again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>gps_marker_browser</name>
    <message>
        <source>Positioning details</source>
        <translation>定位详情</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>时间:</translation>
    </message>
    <message>
        <source>Position type</source>
        <translation>定位类型</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>文件名:</translation>
    </message>
    <message>
        <source>File size:</source>
        <translation>文件大小:</translation>
    </message>
    <message>
        <source>Storage area:</source>
        <translation>存储位置:</translation>
    </message>
    <message>
        <source>Device name:</source>
        <translation>设备名称:</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy to PC</source>
        <translation>复制到电脑</translation>
    </message>
    <message>
        <source>Move to PC</source>
        <translation>移动到电脑</translation>
    </message>
    <message>
        <source>Format convertion</source>
        <translation>格式转换</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>CopCmd</source>
        <translation>CopCmd</translation>
    </message>
    <message>
        <source>DurIdo</source>
        <translation>DurIdo</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Schedule</translation>
    </message>
    <message>
        <source>SipCmd</source>
        <translation>SipCmd</translation>
    </message>
    <message>
        <source>SipMan</source>
        <translation>SipMan</translation>
    </message>
    <message>
        <source>PC</source>
        <translation>电脑</translation>
    </message>
    <message>
        <source>&gt;Photos</source>
        <translation>&gt;张照片</translation>
    </message>
</context>
<context>
    <name>sns_webview</name>
    <message>
        <source>reload</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>twitter_model</name>
    <message>
        <source>Authenticating......,please wait!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The network is not available,please check it and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>please wait.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Authentication failed,please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Authenticating.....</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Signed in successfully</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your password has expired, please log in again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending......</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sent successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sent failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>viewer_model</name>
    <message>
        <source>Device</source>
        <translation type="unfinished">设备</translation>
    </message>
    <message>
        <source>PC</source>
        <translation type="unfinished">电脑</translation>
    </message>
    <message>
        <source>File name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Storage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
