<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>class_led_table</name>
    <message>
        <source>電源</source>
        <translation>電源</translation>
    </message>
    <message>
        <source>電源を入れた直後</source>
        <translation>電源を入れた直後</translation>
    </message>
    <message>
        <source>電源を切っているとき</source>
        <translation>電源を切っているとき</translation>
    </message>
    <message>
        <source>電波</source>
        <translation>電波</translation>
    </message>
    <message>
        <source>圏内</source>
        <translation>圏内</translation>
    </message>
    <message>
        <source>圏外</source>
        <translation>圏外</translation>
    </message>
    <message>
        <source>オフラインモード ※</source>
        <translation>オフラインモード ※</translation>
    </message>
    <message>
        <source>電池</source>
        <translation>電池</translation>
    </message>
    <message>
        <source>電池残量が少ない</source>
        <translation>電池残量が少ない</translation>
    </message>
    <message>
        <source>充電中</source>
        <translation>充電中</translation>
    </message>
    <message>
        <source>充電完了</source>
        <translation>充電完了</translation>
    </message>
    <message>
        <source>測位</source>
        <translation>測位</translation>
    </message>
    <message>
        <source>現在地を測位中</source>
        <translation>現在地を測位中</translation>
    </message>
    <message>
        <source>連続測位中</source>
        <translation>連続測位中</translation>
    </message>
    <message>
        <source>測位できませんでした</source>
        <translation>測位できませんでした</translation>
    </message>
    <message>
        <source>その他</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>ソフトウェア更新中</source>
        <translation>ソフトウェア更新中</translation>
    </message>
    <message>
        <source>オールリセット中</source>
        <translation>オールリセット中</translation>
    </message>
    <message>
        <source>USIMカードのエラー</source>
        <translation>USIMカードのエラー</translation>
    </message>
    <message>
        <source>オーナー登録モード</source>
        <translation>オーナー登録モード</translation>
    </message>
    <message>
        <source>測位LED</source>
        <translation>測位LED</translation>
    </message>
    <message>
        <source>電波LED</source>
        <translation>電波LED</translation>
    </message>
    <message>
        <source>電池LED</source>
        <translation>電池LED</translation>
    </message>
    <message>
        <source>状態</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>※ 通信をしない設定にしているときです。</source>
        <translation>※ 通信をしない設定にしているときです。</translation>
    </message>
</context>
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
