<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>class_general_device_setting_main</name>
    <message>
        <source> Please set the general settings of the device.</source>
        <translation> 端末の一般設定を行ってください。</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>端末名</translation>
    </message>
    <message>
        <source>Please input name of the device</source>
        <translation>端末名を入力してください</translation>
    </message>
    <message>
        <source>(Up to 30 characters)</source>
        <translation>（30文字まで）</translation>
    </message>
    <message>
        <source>Beeping notification</source>
        <translation>通知音</translation>
    </message>
    <message>
        <source>Set the beeping sound when device positioning.</source>
        <translation>測位時の通知音を設定します。</translation>
    </message>
    <message>
        <source>Beeping sound</source>
        <translation>通知音</translation>
    </message>
    <message>
        <source>Pattern 1</source>
        <translation>パターン1</translation>
    </message>
    <message>
        <source>Pattern 2</source>
        <translation>パターン2</translation>
    </message>
    <message>
        <source>Pattern 3</source>
        <translation>パターン3</translation>
    </message>
    <message>
        <source>Pattern 4</source>
        <translation>パターン4</translation>
    </message>
    <message>
        <source>Pattern 5</source>
        <translation>パターン5</translation>
    </message>
    <message>
        <source>Pattern 6</source>
        <translation>パターン6</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>試聴</translation>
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
        <translation>通知音の長さ</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Destination for displaying positioning logs</source>
        <translation>測位ログの表示先</translation>
    </message>
    <message>
        <source>Diaplay positioning logs in:</source>
        <translation>測位ログの表示先：</translation>
    </message>
    <message>
        <source>PC</source>
        <translation>PC</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>端末</translation>
    </message>
    <message>
        <source>PC and Device</source>
        <translation>PCと端末</translation>
    </message>
    <message>
        <source>Weight settings</source>
        <translation>体重設定</translation>
    </message>
    <message>
        <source>Please input your weight to calculate the calories burned</source>
        <translation>消費カロリーの計算のため体重を入力してください</translation>
    </message>
    <message>
        <source>My weight is </source>
        <translation>私の体重は</translation>
    </message>
    <message>
        <source>kg</source>
        <translation>kg</translation>
    </message>
    <message>
        <source>Time setting</source>
        <translation>時刻設定</translation>
    </message>
    <message>
        <source>Reset the time of the device</source>
        <translation>端末の時刻を設定し直します</translation>
    </message>
    <message>
        <source>:</source>
        <translation>:</translation>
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
        <source>Failed to save the settings.</source>
        <translation>設定を保存できませんでした。</translation>
    </message>
    <message>
        <source>Saved successfully.</source>
        <translation>保存しました。</translation>
    </message>
    <message>
        <source>Failed to save the device settings.</source>
        <translation>端末の設定を保存できませんでした。</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Please input your weight (0.1 to 999.9 kg).</source>
        <translation>体重を入力してください（0.1～999.9 kg）。</translation>
    </message>
    <message>
        <source>log location</source>
        <translation>ログの表示先</translation>
    </message>
    <message>
        <source>weight</source>
        <translation>体重</translation>
    </message>
    <message>
        <source>device name</source>
        <translation>端末名</translation>
    </message>
    <message>
        <source>beep</source>
        <translation>通知音</translation>
    </message>
    <message>
        <source>clock</source>
        <translation>時刻</translation>
    </message>
    <message>
        <source>The device was unplugged.</source>
        <translation>端末が取り外されました。</translation>
    </message>
    <message>
        <source>, </source>
        <translation>、</translation>
    </message>
    <message>
        <source>Saved: %1.</source>
        <translation>保存済み：%1。</translation>
    </message>
    <message>
        <source>Not saved: %1.</source>
        <translation>未保存：%1。</translation>
    </message>
</context>
</TS>
