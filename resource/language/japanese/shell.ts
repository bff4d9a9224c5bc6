<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>QAbstractSpinBox</name>
    <message>
        <source>&amp;Select All</source>
        <translation>すべて選択(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Step up</source>
        <translation>上へ(&amp;S)</translation>
    </message>
    <message>
        <source>Step &amp;down</source>
        <translation>下へ(&amp;D)</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>やり直す(&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>切り取り(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>貼り付け(&amp;P)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべて選択</translation>
    </message>
</context>
<context>
    <name>QUnicodeControlCharacterMenu</name>
    <message>
        <source>Insert Unicode control character</source>
        <translation>Unicode 制御文字を挿入</translation>
    </message>
    <message>
        <source>LRM Left-to-right mark</source>
        <translation>LRM 左から右への記号</translation>
    </message>
    <message>
        <source>RLM Right-to-left mark</source>
        <translation>RLM 右から左への記号</translation>
    </message>
    <message>
        <source>ZWJ Zero width joiner</source>
        <translation>ZWJ ゼロ幅接合子</translation>
    </message>
    <message>
        <source>ZWNJ Zero width non-joiner</source>
        <translation>ZWNJ ゼロ幅非接合子</translation>
    </message>
    <message>
        <source>ZWSP Zero width space</source>
        <translation>ZWSP ゼロ幅スペース</translation>
    </message>
    <message>
        <source>LRE Start of left-to-right embedding</source>
        <translation>LRE 左から右への埋め込みの開始</translation>
    </message>
    <message>
        <source>RLE Start of right-to-left embedding</source>
        <translation>RLE 右から左への埋め込みの開始</translation>
    </message>
    <message>
        <source>LRO Start of left-to-right override</source>
        <translation>LRO 左から右への強制の開始</translation>
    </message>
    <message>
        <source>RLO Start of right-to-left override</source>
        <translation>RLO 右から左への強制の開始</translation>
    </message>
    <message>
        <source>PDF Pop directional formatting</source>
        <translation>PDF 方向の書式の終了</translation>
    </message>
    <message>
        <source>LRI Left-to-right isolate</source>
        <translation>LRI 左から右への分離</translation>
    </message>
    <message>
        <source>RLI Right-to-left isolate</source>
        <translation>RLI 右から左への分離</translation>
    </message>
    <message>
        <source>FSI First strong isolate</source>
        <translation>FSI 最初の強い文字による分離</translation>
    </message>
    <message>
        <source>PDI Pop directional isolate</source>
        <translation>PDI 方向の分離の終了</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>やり直す(&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>切り取り(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message>
        <source>Copy &amp;Link Location</source>
        <translation>リンクの場所をコピー(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>貼り付け(&amp;P)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべて選択</translation>
    </message>
</context>
<context>
    <name>class_settings_notice</name>
    <message>
        <source>Your settings file %1 could not be read. The program uses its shipped settings in its place and leaves the file as it is.</source>
        <translation>設定ファイル %1 を読み込めませんでした。代わりに既定の設定を使い、ファイルはそのまま残します。</translation>
    </message>
    <message>
        <source>The settings folder %1 cannot be written: settings you change will not be kept.</source>
        <translation>設定フォルダー %1 に書き込めません。変更した設定は保存されません。</translation>
    </message>
    <message>
        <source>The data folder %1 cannot be written: positioning logs cannot be copied or moved to the PC.</source>
        <translation>データフォルダー %1 に書き込めません。測位ログをPCにコピーまたは移動できません。</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>注意</translation>
    </message>
</context>
<context>
    <name>class_widget_about</name>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Desktop software for the Roamlet position device.</source>
        <translation>Roamlet 位置情報端末のためのデスクトップソフトウェアです。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>class_widget_close_switch</name>
    <message>
        <source>Hint</source>
        <translation>ヒント</translation>
    </message>
    <message>
        <source>Please select you choice</source>
        <translation>選択してください</translation>
    </message>
    <message>
        <source>Minimize To Tray</source>
        <translation>通知領域に最小化</translation>
    </message>
    <message>
        <source>Quit Application</source>
        <translation>アプリケーションを終了</translation>
    </message>
    <message>
        <source>Don&apos;t ask again</source>
        <translation>今後は確認しない</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>class_widget_main</name>
    <message>
        <source>Roamlet</source>
        <translation>Roamlet</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>元のサイズに戻す</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
</context>
<context>
    <name>class_widget_plugin</name>
    <message>
        <source>Simulate crash</source>
        <translation>クラッシュを模擬</translation>
    </message>
    <message>
        <source>The device is disconnected</source>
        <translation>端末が接続されていません</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>ログイン</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>ビューア</translation>
    </message>
    <message>
        <source>Scheduled &amp;&amp;
area positioning</source>
        <translation>定時・エリア
測位</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>端末設定</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>接続</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>アプリ設定</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>简体中文</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>繁體中文</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Mobile number:</source>
        <translation>電話番号：</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>ログアウト</translation>
    </message>
    <message>
        <source>The device is connected</source>
        <translation>端末が接続されています</translation>
    </message>
    <message>
        <source>No USIM card</source>
        <translation>USIM カードがありません</translation>
    </message>
    <message>
        <source>Invalid USIM card</source>
        <translation>無効な USIM カードです</translation>
    </message>
    <message>
        <source>The device is connected but powered off</source>
        <translation>端末は接続されていますが、電源が切れています</translation>
    </message>
    <message>
        <source>The device status is abnormal</source>
        <translation>端末の状態が異常です</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Do you want to quit without saving?</source>
        <translation>保存せずに終了しますか？</translation>
    </message>
</context>
</TS>
