<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>class_table_model_device_record</name>
    <message>
        <source>Normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>Dormancy</source>
        <translation>休止中</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>接続済み</translation>
    </message>
    <message>
        <source>Not Connected</source>
        <translation>未接続</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>行 %1</translation>
    </message>
    <message>
        <source>Model Name</source>
        <translation>機種名</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>端末名</translation>
    </message>
    <message>
        <source>Device Address</source>
        <translation>端末アドレス</translation>
    </message>
    <message>
        <source>Device Protocol Set</source>
        <translation>プロトコルセット</translation>
    </message>
    <message>
        <source>Device State</source>
        <translation>端末の状態</translation>
    </message>
    <message>
        <source>Device Connect State</source>
        <translation>接続状態</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <comment>a device&apos;s name and its port</comment>
        <translation>%1（%2）</translation>
    </message>
</context>
<context>
    <name>class_widget_connection_main</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>class_widget_refresh_devices</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Please select the device</source>
        <translation>端末を選択してください</translation>
    </message>
    <message>
        <source>  Refresh Device List  </source>
        <translation>  端末一覧を更新  </translation>
    </message>
    <message>
        <source>Search...</source>
        <translation>検索中...</translation>
    </message>
    <message>
        <source>Refresh Device List</source>
        <translation>端末一覧を更新</translation>
    </message>
    <message>
        <source>Please refresh device list</source>
        <translation>端末一覧を更新してください</translation>
    </message>
    <message>
        <source>RO Vorar can&apos;t connect to the phone, The phone is charging battery.</source>
        <translation>Roamlet は端末に接続できません。端末は充電中です。</translation>
    </message>
    <message>
        <source>RO Vorar can&apos;t connect to the phone, The phone is calling.</source>
        <translation>Roamlet は端末に接続できません。端末は通話中です。</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>お知らせ</translation>
    </message>
    <message>
        <source>RO Vorar can&apos;t connect to the phone, The phone does not answer. Check the cable and refresh the device list.</source>
        <translation>Roamlet は端末に接続できません。端末が応答しません。ケーブルを確認して、端末一覧を更新してください。</translation>
    </message>
</context>
</TS>
