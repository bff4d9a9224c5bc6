<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>class_widget_help_main</name>
    <message>
        <source>Using the terminal</source>
        <translation>Using the terminal</translation>
    </message>
    <message>
        <source>The main button operation</source>
        <translation>The main button operation</translation>
    </message>
    <message>
        <source>Short press the button:   </source>
        <translation>Short press the button:   </translation>
    </message>
    <message>
        <source>Positioning once where you are.</source>
        <translation>Positioning once where you are.</translation>
    </message>
    <message>
        <source>Long press the button( Over 2 seconds): </source>
        <translation>Long press the button( Over 2 seconds): </translation>
    </message>
    <message>
        <source>Continuous positioning where you are.</source>
        <translation>Continuous positioning where you are.</translation>
    </message>
    <message>
        <source>About LED</source>
        <translation>About LED</translation>
    </message>
    <message>
        <source>The  main view of LED</source>
        <translation>The  main view of LED</translation>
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
        <translation>Users manual</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;a href=&quot;https://www.roamlet.example/support/manual/&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;User&apos;s manual&lt;/span&gt;&lt;/a&gt; is here.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;a href=&quot;https://www.roamlet.example/support/manual/&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;User&apos;s manual&lt;/span&gt;&lt;/a&gt; is here.&lt;/p&gt;</translation>
    </message>
</context>
</TS>
