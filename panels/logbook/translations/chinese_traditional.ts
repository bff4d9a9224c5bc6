<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>class_widget_viewer_main</name>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>正在載入...</translation>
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
        <translation>裝置</translation>
    </message>
    <message>
        <source>PC</source>
        <translation>電腦</translation>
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
        <translation>定位詳情</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>時間:</translation>
    </message>
    <message>
        <source>Position type</source>
        <translation>定位類型</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>檔案名稱:</translation>
    </message>
    <message>
        <source>File size:</source>
        <translation>檔案大小:</translation>
    </message>
    <message>
        <source>Storage area:</source>
        <translation>儲存位置:</translation>
    </message>
    <message>
        <source>Device name:</source>
        <translation>裝置名稱:</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy to PC</source>
        <translation>複製到電腦</translation>
    </message>
    <message>
        <source>Move to PC</source>
        <translation>移動到電腦</translation>
    </message>
    <message>
        <source>Format convertion</source>
        <translation>格式轉換</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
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
        <translation>電腦</translation>
    </message>
    <message>
        <source>&gt;Photos</source>
        <translation>&gt;張照片</translation>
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
        <translation type="unfinished">裝置</translation>
    </message>
    <message>
        <source>PC</source>
        <translation type="unfinished">電腦</translation>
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
