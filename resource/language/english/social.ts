<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>class_social_failure</name>
    <message>
        <source>The server&apos;s certificate was refused.</source>
        <translation>The server&apos;s certificate was refused.</translation>
    </message>
    <message>
        <source>The service&apos;s answer was too large; the request failed.</source>
        <translation>The service&apos;s answer was too large; the request failed.</translation>
    </message>
    <message>
        <source>The service sent the request to another address; it was not followed and the request failed.</source>
        <translation>The service sent the request to another address; it was not followed and the request failed.</translation>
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
        <translation>Failed</translation>
    </message>
    <message>
        <source>The network is not available,please check it and try again.</source>
        <translation>The network is not available. Please check it and try again.</translation>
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
        <translation>Please enter the PIN shown above: </translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Failed</translation>
    </message>
    <message>
        <source>The network is not available,please check it and try again.</source>
        <translation>The network is not available. Please check it and try again.</translation>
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
        <translation>Send</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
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
        <translation>Send</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>facebook_model</name>
    <message>
        <source>ing..........</source>
        <translation>Please wait...</translation>
    </message>
    <message>
        <source>Sending......</source>
        <translation>Sending...</translation>
    </message>
    <message>
        <source>please wait.</source>
        <translation>Please wait.</translation>
    </message>
    <message>
        <source>Sent successfully.</source>
        <translation>Sent successfully.</translation>
    </message>
    <message>
        <source>Sent failed.</source>
        <translation>Sending failed.</translation>
    </message>
    <message>
        <source>Authenticating......</source>
        <translation>Authenticating...</translation>
    </message>
    <message>
        <source>Signed in successfully</source>
        <translation>Signed in successfully</translation>
    </message>
    <message>
        <source>The network is not available,please check it and try again.</source>
        <translation>The network is not available. Please check it and try again.</translation>
    </message>
    <message>
        <source>Authentication failed,please try again.</source>
        <translation>Authentication failed. Please try again.</translation>
    </message>
    <message>
        <source>Your password has expired, please log in again.</source>
        <translation>Your password has expired. Please log in again.</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Failed</translation>
    </message>
</context>
<context>
    <name>sns_webview</name>
    <message>
        <source>reload</source>
        <translation>reload</translation>
    </message>
</context>
<context>
    <name>twitter_model</name>
    <message>
        <source>Authenticating......,please wait!</source>
        <translation>Authenticating, please wait...</translation>
    </message>
    <message>
        <source>The network is not available,please check it and try again.</source>
        <translation>The network is not available. Please check it and try again.</translation>
    </message>
    <message>
        <source>please wait.</source>
        <translation>Please wait.</translation>
    </message>
    <message>
        <source>Authentication failed,please try again.</source>
        <translation>Authentication failed. Please try again.</translation>
    </message>
    <message>
        <source>Authenticating.....</source>
        <translation>Authenticating...</translation>
    </message>
    <message>
        <source>Signed in successfully</source>
        <translation>Signed in successfully</translation>
    </message>
    <message>
        <source>Your password has expired, please log in again.</source>
        <translation>Your password has expired. Please log in again.</translation>
    </message>
    <message>
        <source>Sending......</source>
        <translation>Sending...</translation>
    </message>
    <message>
        <source>Sent successfully.</source>
        <translation>Sent successfully.</translation>
    </message>
    <message>
        <source>Sent failed.</source>
        <translation>Sending failed.</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Failed</translation>
    </message>
</context>
</TS>
