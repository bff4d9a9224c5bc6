<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>Dialog_format_convert</name>
    <message>
        <source>Format conversion</source>
        <translation>形式の変換</translation>
    </message>
    <message>
        <source>Select a format to convert:</source>
        <translation>変換する形式を選択してください:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>The file </source>
        <translation>ファイル </translation>
    </message>
    <message>
        <source> is already existing, do you want to overwrite it?</source>
        <translation> は既に存在します。上書きしますか?</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>上書き</translation>
    </message>
    <message>
        <source>Converting ...</source>
        <translation>変換中 ...</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>変換中</translation>
    </message>
    <message>
        <source> ..., please wait.</source>
        <translation> ...、しばらくお待ちください。</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>The log could not be converted.</source>
        <translation>ログを変換できませんでした。</translation>
    </message>
    <message>
        <source>It could not be read from the device.</source>
        <translation>端末から読み込めませんでした。</translation>
    </message>
    <message>
        <source>The log file could not be opened.</source>
        <translation>ログファイルを開けませんでした。</translation>
    </message>
    <message>
        <source>It holds no track points that can be read.</source>
        <translation>読み込める測位点がありません。</translation>
    </message>
    <message>
        <source>The new file could not be written.</source>
        <translation>新しいファイルを書き込めませんでした。</translation>
    </message>
    <message>
        <source>The conversion failed.</source>
        <translation>変換に失敗しました。</translation>
    </message>
</context>
<context>
    <name>class_widget_viewer_main</name>
    <message>
        <source>Today</source>
        <translation>今日</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>読み込み中...</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>写真</translation>
    </message>
    <message>
        <source>Facebook</source>
        <translation>Facebook</translation>
    </message>
    <message>
        <source>Twitter</source>
        <translation>Twitter</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>デバイス</translation>
    </message>
    <message>
        <source>PC</source>
        <translation>PC</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Moving...</source>
        <translation>移動中...</translation>
    </message>
    <message>
        <source>Copying...</source>
        <translation>コピー中...</translation>
    </message>
    <message>
        <source>Moving,please wait.</source>
        <translation>移動しています。しばらくお待ちください。</translation>
    </message>
    <message>
        <source>Copying,please wait.</source>
        <translation>コピーしています。しばらくお待ちください。</translation>
    </message>
    <message>
        <source>The file </source>
        <translation>ファイル </translation>
    </message>
    <message>
        <source> is already existing, do you want to overwrite it?</source>
        <translation> は既に存在します。上書きしますか?</translation>
    </message>
    <message>
        <source>Moving failed: %1 of %2 positioning logs were moved.</source>
        <translation>移動に失敗しました: %2 件中 %1 件の測位ログを移動しました。</translation>
    </message>
    <message>
        <source>Copying failed: %1 of %2 positioning logs were copied.</source>
        <translation>コピーに失敗しました: %2 件中 %1 件の測位ログをコピーしました。</translation>
    </message>
    <message numerus="yes">
        <source>%n positioning log(s) copied but not removed from the device.</source>
        <translation>
            <numerusform>%n 件の測位ログはコピーしましたが、デバイスから削除できませんでした。</numerusform>
        </translation>
    </message>
    <message>
        <source>Moved successfully</source>
        <translation>移動しました</translation>
    </message>
    <message>
        <source>Copy successfully</source>
        <translation>コピーしました</translation>
    </message>
    <message>
        <source>The positioning log was copied to the PC but could not be removed from the device.</source>
        <translation>測位ログはPCにコピーしましたが、デバイスから削除できませんでした。</translation>
    </message>
    <message>
        <source>The positioning log could not be moved; it stays on the device.</source>
        <translation>測位ログを移動できませんでした。デバイスに残っています。</translation>
    </message>
    <message>
        <source>The positioning log could not be copied.</source>
        <translation>測位ログをコピーできませんでした。</translation>
    </message>
    <message>
        <source>Converted successfully</source>
        <translation>変換しました</translation>
    </message>
    <message>
        <source>Walking</source>
        <translation>徒歩</translation>
    </message>
    <message>
        <source>Jogging</source>
        <translation>ジョギング</translation>
    </message>
    <message>
        <source>Cycling</source>
        <translation>自転車</translation>
    </message>
    <message>
        <source>Not display</source>
        <translation>表示しない</translation>
    </message>
    <message>
        <source>Distance:</source>
        <translation>距離:</translation>
    </message>
    <message>
        <source>km</source>
        <translation>km</translation>
    </message>
    <message>
        <source>Calories burned:</source>
        <translation>消費カロリー:</translation>
    </message>
    <message>
        <source>kcal</source>
        <translation>kcal</translation>
    </message>
    <message>
        <source>Average speed:</source>
        <translation>平均速度:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>時間:</translation>
    </message>
    <message>
        <source>pet name:Roamlet</source>
        <translation>ペット名:Roamlet</translation>
    </message>
    <message>
        <source>Loading ......</source>
        <translation>読み込み中......</translation>
    </message>
    <message>
        <source>Loading ......, please wait.</source>
        <translation>読み込み中......しばらくお待ちください。</translation>
    </message>
    <message>
        <source>This log holds no readable point.</source>
        <translation>このログには読み取れる地点がありません。</translation>
    </message>
    <message>
        <source>%1 is too long to show on the map.</source>
        <translation>%1 は長すぎるため地図に表示できません。</translation>
    </message>
    <message>
        <source>The positioning logs were moved, but the device&apos;s list of its logs could not be copied to the PC.</source>
        <translation>測位ログは移動しましたが、デバイスのログ一覧をPCにコピーできませんでした。</translation>
    </message>
    <message>
        <source>The positioning logs were copied, but the device&apos;s list of its logs could not be copied to the PC.</source>
        <translation>測位ログはコピーしましたが、デバイスのログ一覧をPCにコピーできませんでした。</translation>
    </message>
    <message>
        <source>The positioning log was moved, but the device&apos;s list of its logs could not be copied to the PC.</source>
        <translation>測位ログは移動しましたが、デバイスのログ一覧をPCにコピーできませんでした。</translation>
    </message>
    <message>
        <source>The positioning log was copied, but the device&apos;s list of its logs could not be copied to the PC.</source>
        <translation>測位ログはコピーしましたが、デバイスのログ一覧をPCにコピーできませんでした。</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>読み込み中...</translation>
    </message>
    <message>
        <source>Reading from the device, please wait.</source>
        <translation>端末から読み込んでいます。しばらくお待ちください。</translation>
    </message>
    <message>
        <source>Log in to the device to copy or move its positioning logs.</source>
        <translation>端末の測位ログをコピーまたは移動するには、端末にログインしてください。</translation>
    </message>
    <message>
        <source>The device&apos;s positioning logs are not listed: they are shown from the PC only. To copy or move them, choose &quot;Device&quot; or &quot;PC and Device&quot; for displaying positioning logs in the device&apos;s General settings.</source>
        <translation>端末の測位ログは一覧にありません。測位ログはPCのものだけが表示されています。コピーまたは移動するには、端末の「一般」設定で測位ログの表示先に「端末」または「PCと端末」を選んでください。</translation>
    </message>
    <message>
        <source>No positioning logs of the device are listed.</source>
        <translation>一覧に端末の測位ログがありません。</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>お知らせ</translation>
    </message>
    <message>
        <source>This log cannot be converted: its name cannot be the name of a file on this PC.</source>
        <translation>このログは変換できません。この名前はこのPCのファイル名にできません。</translation>
    </message>
    <message>
        <source>To post, first choose a walk or a run in the log list.</source>
        <translation>投稿するには、まずログ一覧で徒歩またはランニングのログを選んでください。</translation>
    </message>
    <message>
        <source>%1 could not be read.</source>
        <translation>%1 を読み込めませんでした。</translation>
    </message>
    <message>
        <source>%1 holds no readable point.</source>
        <translation>%1 には読み取れる地点がありません。</translation>
    </message>
</context>
<context>
    <name>dialog_duration</name>
    <message>
        <source>Select date duration</source>
        <translation>期間の選択</translation>
    </message>
    <message>
        <source>Select the period for which you want to see the positioning logs.</source>
        <translation>表示する測位ログの期間を選択してください。</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>開始:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>終了:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>yyyy/M/d</source>
        <translation>yyyy/M/d</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>The end time must be later than start time,please reset the end time.</source>
        <translation>終了日は開始日より後にしてください。終了日を選び直してください。</translation>
    </message>
</context>
<context>
    <name>dialog_photo_show</name>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>1/24</source>
        <translation>1/24</translation>
    </message>
</context>
<context>
    <name>file_alert_dlg</name>
    <message>
        <source>Confirmation</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Over write</source>
        <translation>上書き</translation>
    </message>
    <message>
        <source>Over write all</source>
        <translation>すべて上書き</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>スキップ</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>すべてスキップ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>gps_marker_browser</name>
    <message>
        <source>Positioning details</source>
        <translation>測位の詳細</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>時刻:</translation>
    </message>
    <message>
        <source>Position type</source>
        <translation>測位の種類:</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>ファイル名:</translation>
    </message>
    <message>
        <source>File size:</source>
        <translation>ファイルサイズ:</translation>
    </message>
    <message>
        <source>Storage area:</source>
        <translation>保存場所:</translation>
    </message>
    <message>
        <source>Device name:</source>
        <translation>デバイス名:</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Copy to PC</source>
        <translation>PCへコピー</translation>
    </message>
    <message>
        <source>Move to PC</source>
        <translation>PCへ移動</translation>
    </message>
    <message>
        <source>Format convertion</source>
        <translation>形式の変換</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>CopCmd</source>
        <translation>コマンド連続測位</translation>
    </message>
    <message>
        <source>DurIdo</source>
        <translation>手動連続測位</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>スケジュール測位</translation>
    </message>
    <message>
        <source>SipCmd</source>
        <translation>コマンド単発測位</translation>
    </message>
    <message>
        <source>SipMan</source>
        <translation>手動単発測位</translation>
    </message>
    <message>
        <source>PC</source>
        <translation>PC</translation>
    </message>
    <message>
        <source>&gt;Photos</source>
        <translation>&gt;枚の写真</translation>
    </message>
</context>
<context>
    <name>viewer_copy_new_dlg</name>
    <message>
        <source>Copy or Move the files</source>
        <translation>ファイルのコピーまたは移動</translation>
    </message>
    <message>
        <source>Do you want to copy or move the data in device to PC?</source>
        <translation>端末のデータをPCにコピーまたは移動しますか?</translation>
    </message>
    <message>
        <source>Don&apos;t ask me again.</source>
        <translation>今後このメッセージを表示しない</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移動</translation>
    </message>
</context>
<context>
    <name>viewer_failure_list</name>
    <message>
        <source>the disk is full</source>
        <translation>ディスクがいっぱいです</translation>
    </message>
    <message>
        <source>the device was unplugged</source>
        <translation>端末が取り外されました</translation>
    </message>
    <message>
        <source>its name cannot be the name of a file on this PC</source>
        <translation>この名前はこのPCのファイル名にできません</translation>
    </message>
    <message>
        <source>it is not on the device</source>
        <translation>端末にありません</translation>
    </message>
    <message>
        <source>it could not be read from the device</source>
        <translation>端末から読み込めませんでした</translation>
    </message>
    <message>
        <source>it could not be written on this PC</source>
        <translation>このPCに書き込めませんでした</translation>
    </message>
    <message>
        <source>it was copied, but the device did not delete it</source>
        <translation>コピーしましたが、端末から削除されませんでした</translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>（名前なし）</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>ほか %n 件</numerusform>
        </translation>
    </message>
    <message>
        <source>it was copied, but stays on the device until the device&apos;s list of its logs is on this PC</source>
        <translation>コピーしましたが、端末のログ一覧がこのPCに保存されるまで端末に残します</translation>
    </message>
    <message>
        <source>the device did not delete it</source>
        <translation>端末が削除しませんでした</translation>
    </message>
    <message>
        <source>it could not be deleted from this PC</source>
        <translation>このPCから削除できませんでした</translation>
    </message>
    <message>
        <source>the device&apos;s list of its logs (%1)</source>
        <translation>端末のログ一覧 (%1)</translation>
    </message>
</context>
<context>
    <name>viewer_filter_model</name>
    <message>
        <source>%1 %2</source>
        <comment>a log&apos;s times, then its file&apos;s format (KML, GPX, CSV or NMEA)</comment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>viewer_log_browser</name>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Copy to PC</source>
        <translation>PCにコピー</translation>
    </message>
    <message>
        <source>move to PC</source>
        <translation>PCに移動</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Delete files</source>
        <translation>ファイルの削除</translation>
    </message>
    <message>
        <source>Copy or move the file</source>
        <translation>ファイルのコピーまたは移動</translation>
    </message>
    <message>
        <source>Delete confirmation</source>
        <translation>削除の確認</translation>
    </message>
    <message>
        <source>Do you want to delete the positioning log?</source>
        <translation>測位ログを削除しますか?</translation>
    </message>
    <message>
        <source>Deleting...</source>
        <translation>削除中...</translation>
    </message>
    <message>
        <source>Deleting,please wait.</source>
        <translation>削除しています。しばらくお待ちください。</translation>
    </message>
    <message>
        <source>Copying...</source>
        <translation>コピー中...</translation>
    </message>
    <message>
        <source>Copying,please wait.</source>
        <translation>コピーしています。しばらくお待ちください。</translation>
    </message>
    <message>
        <source>Moving...</source>
        <translation>移動中...</translation>
    </message>
    <message>
        <source>Moving,please wait.</source>
        <translation>移動しています。しばらくお待ちください。</translation>
    </message>
    <message>
        <source>The file </source>
        <translation>ファイル </translation>
    </message>
    <message>
        <source> is already existing, do you want to overwrite it?</source>
        <translation> は既に存在します。上書きしますか?</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Deleted successfully.</source>
        <translation>削除しました。</translation>
    </message>
    <message>
        <source>Deleting failed: %1 of %2 positioning logs were deleted.</source>
        <translation>削除に失敗しました: %2 件中 %1 件の測位ログを削除しました。</translation>
    </message>
    <message>
        <source>Copied successfully.</source>
        <translation>コピーしました。</translation>
    </message>
    <message>
        <source>Copying failed: %1 of %2 positioning logs were copied.</source>
        <translation>コピーに失敗しました: %2 件中 %1 件の測位ログをコピーしました。</translation>
    </message>
    <message>
        <source>Moved successfully.</source>
        <translation>移動しました。</translation>
    </message>
    <message>
        <source>Moving failed: %1 of %2 positioning logs were moved; the others stay where they were.</source>
        <translation>移動に失敗しました: %2 件中 %1 件の測位ログを移動しました。残りは元の場所にあります。</translation>
    </message>
    <message>
        <source>The positioning logs were copied, but the device&apos;s list of its logs could not be copied to the PC.</source>
        <translation>測位ログはコピーしましたが、デバイスのログ一覧をPCにコピーできませんでした。</translation>
    </message>
    <message>
        <source>The positioning logs were moved, but the device&apos;s list of its logs could not be copied to the PC.</source>
        <translation>測位ログは移動しましたが、デバイスのログ一覧をPCにコピーできませんでした。</translation>
    </message>
</context>
<context>
    <name>viewer_model</name>
    <message>
        <source>Device</source>
        <translation>端末</translation>
    </message>
    <message>
        <source>PC</source>
        <translation>PC</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>ファイル名</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>保存場所</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>%1～%2</source>
        <comment>the start and end time of a log</comment>
        <translation>%1～%2</translation>
    </message>
</context>
</TS>
