<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>class_geo_fencing_main</name>
    <message>
        <source>Please push  &quot;add&quot; button to Set a Geo fencing.</source>
        <translation>「追加」ボタンを押して、ジオフェンスを設定してください。</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>The device will start position when enter the specific area you set</source>
        <translation>設定したエリアに入ると、端末が測位を開始します。</translation>
    </message>
    <message>
        <source>Position area</source>
        <translation>測位エリア</translation>
    </message>
    <message>
        <source>Set the area to be positions (You can move circle by draging the center icon)</source>
        <translation>測位するエリアを設定してください（円の中心をドラッグすると移動できます）</translation>
    </message>
    <message>
        <source>Please input address</source>
        <translation>住所を入力してください</translation>
    </message>
    <message>
        <source>add one more</source>
        <translation>もう一つ追加</translation>
    </message>
    <message>
        <source>details</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>Specify the time and the day of week.</source>
        <translation>時間と曜日を指定してください。</translation>
    </message>
    <message>
        <source>Please input the positioning name</source>
        <translation>測位名を入力してください</translation>
    </message>
    <message>
        <source>up to 30 characters</source>
        <translation>30文字まで</translation>
    </message>
    <message>
        <source>Please select positioning date (optional)</source>
        <translation>測位する期間を選択してください（任意）</translation>
    </message>
    <message>
        <source>Set positioning date</source>
        <translation>期間を設定する</translation>
    </message>
    <message>
        <source>From</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>yyyy/MM/dd</source>
        <translation>yyyy/MM/dd</translation>
    </message>
    <message>
        <source>to</source>
        <translation>～</translation>
    </message>
    <message>
        <source>Please set time period of positioning</source>
        <translation>測位する時間帯を設定してください</translation>
    </message>
    <message>
        <source>From_t</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>HH</source>
        <translation>HH</translation>
    </message>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>to_t</source>
        <translation>～</translation>
    </message>
    <message>
        <source>Please set interval of positioning</source>
        <translation>測位間隔を設定してください</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>minute</source>
        <translation>分</translation>
    </message>
    <message>
        <source>Please select the days of week to positioning</source>
        <translation>測位する曜日を選択してください</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>日</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>月</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>火</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>水</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>木</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>金</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>土</translation>
    </message>
    <message>
        <source>Every Day</source>
        <translation>毎日</translation>
    </message>
    <message>
        <source>Notification timing</source>
        <translation>通知タイミング</translation>
    </message>
    <message>
        <source>detection of entering</source>
        <translation>入ったとき</translation>
    </message>
    <message>
        <source>Detection of leaving</source>
        <translation>出たとき</translation>
    </message>
    <message>
        <source>both</source>
        <translation>両方</translation>
    </message>
    <message>
        <source>Beeping sounds settings</source>
        <translation>アラーム音の設定</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>スイッチ</translation>
    </message>
    <message>
        <source>on</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Beeping sound</source>
        <translation>アラーム音</translation>
    </message>
    <message>
        <source>Pattern 1</source>
        <translation>パターン1</translation>
    </message>
    <message>
        <source>Pattern 2</source>
        <translation>パターン2</translation>
    </message>
    <message>
        <source>Pattern 3</source>
        <translation>パターン3</translation>
    </message>
    <message>
        <source>Pattern 4</source>
        <translation>パターン4</translation>
    </message>
    <message>
        <source>Pattern 5</source>
        <translation>パターン5</translation>
    </message>
    <message>
        <source>Pattern 6</source>
        <translation>パターン6</translation>
    </message>
    <message>
        <source>Perview</source>
        <translation>試聴</translation>
    </message>
    <message>
        <source>Beeping volume</source>
        <translation>アラーム音量</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>大</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>中</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>小</translation>
    </message>
    <message>
        <source>Time period of beeping</source>
        <translation>鳴動時間</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>No address search service is configured.</source>
        <translation>住所検索サービスが設定されていません。</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Failed to save the geo-fence.</source>
        <translation>ジオフェンスを保存できませんでした。</translation>
    </message>
    <message>
        <source>Failed to delete the geo-fence.</source>
        <translation>ジオフェンスを削除できませんでした。</translation>
    </message>
    <message>
        <source>Delete successfully.</source>
        <translation>削除しました。</translation>
    </message>
    <message>
        <source>Save successfully.</source>
        <translation>保存しました。</translation>
    </message>
    <message>
        <source>Do you want to quit without saving?</source>
        <translation>保存せずに終了しますか？</translation>
    </message>
    <message>
        <source>name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source> Do you want to delete?</source>
        <translation>を削除しますか？</translation>
    </message>
    <message>
        <source>The address search service cannot be reached.</source>
        <translation>住所検索サービスに接続できません。</translation>
    </message>
    <message>
        <source>The address search service&apos;s certificate was refused.</source>
        <translation>住所検索サービスの証明書が拒否されました。</translation>
    </message>
    <message>
        <source>The address search service refused the request (HTTP %1).</source>
        <translation>住所検索サービスが要求を拒否しました (HTTP %1)。</translation>
    </message>
    <message>
        <source>The address search service&apos;s answer cannot be read.</source>
        <translation>住所検索サービスの応答を読み取れません。</translation>
    </message>
    <message>
        <source>The address search service&apos;s answer was too large.</source>
        <translation>住所検索サービスの応答が大きすぎます。</translation>
    </message>
    <message>
        <source>The address search service did not answer in time.</source>
        <translation>住所検索サービスから時間内に応答がありません。</translation>
    </message>
</context>
</TS>
