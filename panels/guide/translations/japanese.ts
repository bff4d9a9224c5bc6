<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>class_widget_help_main</name>
    <message>
        <source>Using the terminal</source>
        <translation>端末の使い方</translation>
    </message>
    <message>
        <source>The main button operation</source>
        <translation>メインボタンの操作</translation>
    </message>
    <message>
        <source>Short press the button:   </source>
        <translation>ボタンを短く押す:   </translation>
    </message>
    <message>
        <source>Positioning once where you are.</source>
        <translation>現在地を1回測位します。</translation>
    </message>
    <message>
        <source>Long press the button( Over 2 seconds): </source>
        <translation>ボタンを長く押す(2秒以上): </translation>
    </message>
    <message>
        <source>Continuous positioning where you are.</source>
        <translation>現在地を連続して測位します。</translation>
    </message>
    <message>
        <source>About LED</source>
        <translation>LEDについて</translation>
    </message>
    <message>
        <source>The  main view of LED</source>
        <translation>LEDの表示</translation>
    </message>
    <message>
        <source>led_on</source>
        <translation>点灯</translation>
    </message>
    <message>
        <source>led_flashing</source>
        <translation>点滅</translation>
    </message>
    <message>
        <source>Users manual</source>
        <translation>取扱説明書</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;a href=&quot;https://www.roamlet.example/support/manual/&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;User&apos;s manual&lt;/span&gt;&lt;/a&gt; is here.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;a href=&quot;https://www.roamlet.example/support/manual/&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;取扱説明書&lt;/span&gt;&lt;/a&gt;はこちらです。&lt;/p&gt;</translation>
    </message>
</context>
</TS>
