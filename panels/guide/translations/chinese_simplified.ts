<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>class_led_table</name>
    <message>
        <source>電源</source>
        <translation>电源</translation>
    </message>
    <message>
        <source>電源を入れた直後</source>
        <translation>刚开机时</translation>
    </message>
    <message>
        <source>電源を切っているとき</source>
        <translation>关机时</translation>
    </message>
    <message>
        <source>電波</source>
        <translation>信号</translation>
    </message>
    <message>
        <source>圏内</source>
        <translation>在服务区内</translation>
    </message>
    <message>
        <source>圏外</source>
        <translation>不在服务区</translation>
    </message>
    <message>
        <source>オフラインモード ※</source>
        <translation>离线模式 ※</translation>
    </message>
    <message>
        <source>電池</source>
        <translation>电池</translation>
    </message>
    <message>
        <source>電池残量が少ない</source>
        <translation>电池电量低</translation>
    </message>
    <message>
        <source>充電中</source>
        <translation>充电中</translation>
    </message>
    <message>
        <source>充電完了</source>
        <translation>充电完成</translation>
    </message>
    <message>
        <source>測位</source>
        <translation>定位</translation>
    </message>
    <message>
        <source>現在地を測位中</source>
        <translation>正在定位当前位置</translation>
    </message>
    <message>
        <source>連続測位中</source>
        <translation>连续定位中</translation>
    </message>
    <message>
        <source>測位できませんでした</source>
        <translation>定位失败</translation>
    </message>
    <message>
        <source>その他</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>ソフトウェア更新中</source>
        <translation>软件更新中</translation>
    </message>
    <message>
        <source>オールリセット中</source>
        <translation>全部重置中</translation>
    </message>
    <message>
        <source>USIMカードのエラー</source>
        <translation>USIM卡错误</translation>
    </message>
    <message>
        <source>オーナー登録モード</source>
        <translation>机主注册模式</translation>
    </message>
    <message>
        <source>測位LED</source>
        <translation>定位LED</translation>
    </message>
    <message>
        <source>電波LED</source>
        <translation>信号LED</translation>
    </message>
    <message>
        <source>電池LED</source>
        <translation>电池LED</translation>
    </message>
    <message>
        <source>状態</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>※ 通信をしない設定にしているときです。</source>
        <translation>※ 设置为不通信时。</translation>
    </message>
</context>
<context>
    <name>class_widget_help_main</name>
    <message>
        <source>Using the terminal</source>
        <translation>设备的使用方法</translation>
    </message>
    <message>
        <source>The main button operation</source>
        <translation>主按钮的操作</translation>
    </message>
    <message>
        <source>Short press the button:   </source>
        <translation>短按按钮：  </translation>
    </message>
    <message>
        <source>Positioning once where you are.</source>
        <translation>对当前位置定位一次。</translation>
    </message>
    <message>
        <source>Long press the button( Over 2 seconds): </source>
        <translation>长按按钮（2秒以上）：</translation>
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
