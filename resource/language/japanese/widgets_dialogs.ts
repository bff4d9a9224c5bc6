<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>class_failure_message</name>
    <message>
        <source>The device is not connected.</source>
        <translation>端末が接続されていません。</translation>
    </message>
    <message>
        <source>The device did not answer.</source>
        <translation>端末から応答がありません。</translation>
    </message>
    <message>
        <source>The device does not support this.</source>
        <translation>端末はこの操作に対応していません。</translation>
    </message>
    <message>
        <source>The device did not accept the request.</source>
        <translation>端末が要求を受け付けませんでした。</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>ディスクがいっぱいです。</translation>
    </message>
    <message>
        <source>The file may not be written there.</source>
        <translation>その場所にファイルを書き込む権限がありません。</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>ファイルを書き込めませんでした。</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
</context>
<context>
    <name>class_process_dlg</name>
    <message>
        <source>Hint</source>
        <translation>ヒント</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
</TS>
