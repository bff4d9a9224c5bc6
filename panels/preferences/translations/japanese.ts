<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>class_font_qss</name>
    <message>
        <source>Font : </source>
        <translation>フォント : </translation>
    </message>
    <message>
        <source>Font Style</source>
        <translation>スタイル</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>太字</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>斜体</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>サイズ</translation>
    </message>
</context>
<context>
    <name>class_widget_audio_prompt_setting</name>
    <message>
        <source>Device Connect Alert</source>
        <translation>端末接続の通知音</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>ミュート</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>参照...</translation>
    </message>
    <message>
        <source>Device Disconnect Alert</source>
        <translation>端末切断の通知音</translation>
    </message>
    <message>
        <source>Message Alert</source>
        <translation>メッセージの通知音</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <source>Wav(*.wav)</source>
        <translation>WAVファイル(*.wav)</translation>
    </message>
    <message>
        <source>Look in:</source>
        <translation>場所:</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>ファイル名:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>ファイルの種類:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>class_widget_general_setting</name>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Skin</source>
        <translation>スキン</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>フォント</translation>
    </message>
    <message>
        <source>Change Font ...</source>
        <translation>フォントの変更...</translation>
    </message>
    <message>
        <source>Closed Operation</source>
        <translation>閉じるときの動作</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Ask Every Time</source>
        <translation>毎回確認する</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>スタイル</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英語</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>中国語(簡体字)</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>中国語(繁体字)</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>標準</translation>
    </message>
</context>
<context>
    <name>class_widget_setting_plugin</name>
    <message>
        <source>General Settings</source>
        <translation>一般設定</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>通知音</translation>
    </message>
</context>
</TS>
