<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>class_widget_help_main</name>
    <message>
        <source>Using the terminal</source>
        <translation>终端的使用方法</translation>
    </message>
    <message>
        <source>The main button operation</source>
        <translation>主按钮的操作</translation>
    </message>
    <message>
        <source>Short press the button:   </source>
        <translation>短按按钮:   </translation>
    </message>
    <message>
        <source>Positioning once where you are.</source>
        <translation>对当前位置定位一次。</translation>
    </message>
    <message>
        <source>Long press the button( Over 2 seconds): </source>
        <translation>长按按钮(2秒以上): </translation>
    </message>
    <message>
        <source>Continuous positioning where you are.</source>
        <translation>对当前位置连续定位。</translation>
    </message>
    <message>
        <source>About LED</source>
        <translation>关于LED</translation>
    </message>
    <message>
        <source>The  main view of LED</source>
        <translation>LED的显示</translation>
    </message>
    <message>
        <source>led_on</source>
        <translation>亮灯</translation>
    </message>
    <message>
        <source>led_flashing</source>
        <translation>闪烁</translation>
    </message>
    <message>
        <source>Users manual</source>
        <translation>使用说明书</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;a href=&quot;https://www.roamlet.example/support/manual/&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;User&apos;s manual&lt;/span&gt;&lt;/a&gt; is here.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;a href=&quot;https://www.roamlet.example/support/manual/&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;使用说明书&lt;/span&gt;&lt;/a&gt;在这里。&lt;/p&gt;</translation>
    </message>
</context>
</TS>
