<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>class_led_table</name>
    <message>
        <source>電源</source>
        <translation>電源</translation>
    </message>
    <message>
        <source>電源を入れた直後</source>
        <translation>剛開機時</translation>
    </message>
    <message>
        <source>電源を切っているとき</source>
        <translation>關機時</translation>
    </message>
    <message>
        <source>電波</source>
        <translation>訊號</translation>
    </message>
    <message>
        <source>圏内</source>
        <translation>在服務區內</translation>
    </message>
    <message>
        <source>圏外</source>
        <translation>不在服務區</translation>
    </message>
    <message>
        <source>オフラインモード ※</source>
        <translation>離線模式 ※</translation>
    </message>
    <message>
        <source>電池</source>
        <translation>電池</translation>
    </message>
    <message>
        <source>電池残量が少ない</source>
        <translation>電池電量低</translation>
    </message>
    <message>
        <source>充電中</source>
        <translation>充電中</translation>
    </message>
    <message>
        <source>充電完了</source>
        <translation>充電完成</translation>
    </message>
    <message>
        <source>測位</source>
        <translation>定位</translation>
    </message>
    <message>
        <source>現在地を測位中</source>
        <translation>正在定位目前位置</translation>
    </message>
    <message>
        <source>連続測位中</source>
        <translation>連續定位中</translation>
    </message>
    <message>
        <source>測位できませんでした</source>
        <translation>定位失敗</translation>
    </message>
    <message>
        <source>その他</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>ソフトウェア更新中</source>
        <translation>軟體更新中</translation>
    </message>
    <message>
        <source>オールリセット中</source>
        <translation>全部重設中</translation>
    </message>
    <message>
        <source>USIMカードのエラー</source>
        <translation>USIM卡錯誤</translation>
    </message>
    <message>
        <source>オーナー登録モード</source>
        <translation>機主註冊模式</translation>
    </message>
    <message>
        <source>測位LED</source>
        <translation>定位LED</translation>
    </message>
    <message>
        <source>電波LED</source>
        <translation>訊號LED</translation>
    </message>
    <message>
        <source>電池LED</source>
        <translation>電池LED</translation>
    </message>
    <message>
        <source>状態</source>
        <translation>狀態</translation>
    </message>
    <message>
        <source>※ 通信をしない設定にしているときです。</source>
        <translation>※ 設定為不通訊時。</translation>
    </message>
</context>
<context>
    <name>class_widget_help_main</name>
    <message>
        <source>Using the terminal</source>
        <translation>裝置的使用方法</translation>
    </message>
    <message>
        <source>The main button operation</source>
        <translation>主按鈕的操作</translation>
    </message>
    <message>
        <source>Short press the button:   </source>
        <translation>短按按鈕：  </translation>
    </message>
    <message>
        <source>Positioning once where you are.</source>
        <translation>對目前位置定位一次。</translation>
    </message>
    <message>
        <source>Long press the button( Over 2 seconds): </source>
        <translation>長按按鈕（2秒以上）：</translation>
    </message>
    <message>
        <source>Continuous positioning where you are.</source>
        <translation>對目前位置連續定位。</translation>
    </message>
    <message>
        <source>About LED</source>
        <translation>關於LED</translation>
    </message>
    <message>
        <source>The  main view of LED</source>
        <translation>LED的顯示</translation>
    </message>
    <message>
        <source>led_on</source>
        <translation>亮燈</translation>
    </message>
    <message>
        <source>led_flashing</source>
        <translation>閃爍</translation>
    </message>
    <message>
        <source>Users manual</source>
        <translation>使用說明書</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;a href=&quot;https://www.roamlet.example/support/manual/&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;User&apos;s manual&lt;/span&gt;&lt;/a&gt; is here.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;a href=&quot;https://www.roamlet.example/support/manual/&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#0000ff;&quot;&gt;使用說明書&lt;/span&gt;&lt;/a&gt;在這裡。&lt;/p&gt;</translation>
    </message>
</context>
</TS>
