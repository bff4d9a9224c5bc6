<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>class_led_table</name>
    <message>
        <source>電源</source>
        <translation>Power</translation>
    </message>
    <message>
        <source>電源を入れた直後</source>
        <translation>Just after power-on</translation>
    </message>
    <message>
        <source>電源を切っているとき</source>
        <translation>While powering off</translation>
    </message>
    <message>
        <source>電波</source>
        <translation>Signal</translation>
    </message>
    <message>
        <source>圏内</source>
        <translation>In the service area</translation>
    </message>
    <message>
        <source>圏外</source>
        <translation>Out of the service area</translation>
    </message>
    <message>
        <source>オフラインモード ※</source>
        <translation>Offline mode ※</translation>
    </message>
    <message>
        <source>電池</source>
        <translation>Battery</translation>
    </message>
    <message>
        <source>電池残量が少ない</source>
        <translation>Battery low</translation>
    </message>
    <message>
        <source>充電中</source>
        <translation>Charging</translation>
    </message>
    <message>
        <source>充電完了</source>
        <translation>Charging complete</translation>
    </message>
    <message>
        <source>測位</source>
        <translation>Positioning</translation>
    </message>
    <message>
        <source>現在地を測位中</source>
        <translation>Locating the current position</translation>
    </message>
    <message>
        <source>連続測位中</source>
        <translation>Continuous positioning</translation>
    </message>
    <message>
        <source>測位できませんでした</source>
        <translation>Positioning failed</translation>
    </message>
    <message>
        <source>その他</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>ソフトウェア更新中</source>
        <translation>Updating the software</translation>
    </message>
    <message>
        <source>オールリセット中</source>
        <translation>Resetting all</translation>
    </message>
    <message>
        <source>USIMカードのエラー</source>
        <translation>USIM card error</translation>
    </message>
    <message>
        <source>オーナー登録モード</source>
        <translation>Owner registration mode</translation>
    </message>
    <message>
        <source>測位LED</source>
        <translation>Positioning LED</translation>
    </message>
    <message>
        <source>電波LED</source>
        <translation>Signal LED</translation>
    </message>
    <message>
        <source>電池LED</source>
        <translation>Battery LED</translation>
    </message>
    <message>
        <source>状態</source>
        <translation>State</translation>
    </message>
    <message>
        <source>※ 通信をしない設定にしているときです。</source>
        <translation>※ When the device is set not to communicate.</translation>
    </message>
</context>
<context>
    <name>class_widget_help_main</name>
    <message>
        <source>Using the terminal</source>
        <translation>Using the device</translation>
    </message>
    <message>
        <source>The main button operation</source>
        <translation>The main button</translation>
    </message>
    <message>
        <source>Short press the button:   </source>
        <translation>Press the button briefly:   </translation>
    </message>
    <message>
        <source>Positioning once where you are.</source>
        <translation>Takes one position where you are.</translation>
    </message>
    <message>
        <source>Long press the button( Over 2 seconds): </source>
        <translation>Press and hold the button (over 2 seconds): </translation>
    </message>
    <message>
        <source>Continuous positioning where you are.</source>
        <translation>Takes positions continuously where you are.</translation>
    </message>
    <message>
        <source>About LED</source>
        <translation>About the LEDs</translation>
    </message>
    <message>
        <source>The  main view of LED</source>
        <translation>What the LEDs show</translation>
    </message>
    <message>
        <source>led_on</source>
        <translation>Lit</translation>
    </message>
    <message>
        <source>led_flashing</source>
        <translation>Flashing</translation>
    </message>
    <message>
        <source>Users manual</source>
        <translation>User&apos;s manual</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;a href=&quot;https://www.roamlet.example/support/manual/&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;User&apos;s manual&lt;/span&gt;&lt;/a&gt; is here.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;a href=&quot;https://www.roamlet.example/support/manual/&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;User&apos;s manual&lt;/span&gt;&lt;/a&gt; is here.&lt;/p&gt;</translation>
    </message>
</context>
</TS>
