<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>class_general_device_setting_main</name>
    <message>
        <source> Please set the general settings of the device.</source>
        <translation> 請設定裝置的一般設定。</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>裝置名稱</translation>
    </message>
    <message>
        <source>Please input name of the device</source>
        <translation>請輸入裝置名稱</translation>
    </message>
    <message>
        <source>(Up to 30 characters)</source>
        <translation>（最多30個字元）</translation>
    </message>
    <message>
        <source>Beeping notification</source>
        <translation>提示音</translation>
    </message>
    <message>
        <source>Set the beeping sound when device positioning.</source>
        <translation>設定裝置定位時的提示音。</translation>
    </message>
    <message>
        <source>Beeping sound</source>
        <translation>提示音</translation>
    </message>
    <message>
        <source>Pattern 1</source>
        <translation>模式1</translation>
    </message>
    <message>
        <source>Pattern 2</source>
        <translation>模式2</translation>
    </message>
    <message>
        <source>Pattern 3</source>
        <translation>模式3</translation>
    </message>
    <message>
        <source>Pattern 4</source>
        <translation>模式4</translation>
    </message>
    <message>
        <source>Pattern 5</source>
        <translation>模式5</translation>
    </message>
    <message>
        <source>Pattern 6</source>
        <translation>模式6</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>試聽</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>大</translation>
    </message>
    <message>
        <source>Srandard</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>小</translation>
    </message>
    <message>
        <source>Time period of beeping</source>
        <translation>提示音時長</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Destination for displaying positioning logs</source>
        <translation>定位記錄的顯示位置</translation>
    </message>
    <message>
        <source>Diaplay positioning logs in:</source>
        <translation>定位記錄顯示於：</translation>
    </message>
    <message>
        <source>PC</source>
        <translation>電腦</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>裝置</translation>
    </message>
    <message>
        <source>PC and Device</source>
        <translation>電腦和裝置</translation>
    </message>
    <message>
        <source>Weight settings</source>
        <translation>體重設定</translation>
    </message>
    <message>
        <source>Please input your weight to calculate the calories burned</source>
        <translation>請輸入體重以計算消耗的卡路里</translation>
    </message>
    <message>
        <source>My weight is </source>
        <translation>我的體重是</translation>
    </message>
    <message>
        <source>kg</source>
        <translation>公斤</translation>
    </message>
    <message>
        <source>Time setting</source>
        <translation>時間設定</translation>
    </message>
    <message>
        <source>Reset the time of the device</source>
        <translation>重新設定裝置時間</translation>
    </message>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Failed to save the settings.</source>
        <translation>無法儲存設定。</translation>
    </message>
    <message>
        <source>Saved successfully.</source>
        <translation>儲存成功。</translation>
    </message>
    <message>
        <source>Failed to save the device settings.</source>
        <translation>無法儲存裝置設定。</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Please input your weight (0.1 to 999.9 kg).</source>
        <translation>請輸入體重（0.1～999.9 kg）。</translation>
    </message>
    <message>
        <source>log location</source>
        <translation>記錄顯示位置</translation>
    </message>
    <message>
        <source>weight</source>
        <translation>體重</translation>
    </message>
    <message>
        <source>device name</source>
        <translation>裝置名稱</translation>
    </message>
    <message>
        <source>beep</source>
        <translation>提示音</translation>
    </message>
    <message>
        <source>clock</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>The device was unplugged.</source>
        <translation>裝置已被拔除。</translation>
    </message>
    <message>
        <source>, </source>
        <translation>、</translation>
    </message>
    <message>
        <source>Saved: %1.</source>
        <translation>已儲存：%1。</translation>
    </message>
    <message>
        <source>Not saved: %1.</source>
        <translation>未儲存：%1。</translation>
    </message>
</context>
</TS>
