<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>class_advanced_device_setting_main</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Please set the advanced settings of the device</source>
        <translation>端末の詳細設定を行ってください</translation>
    </message>
    <message>
        <source> Folder settings</source>
        <translation> フォルダー設定</translation>
    </message>
    <message>
        <source> Folder to save image files</source>
        <translation> 画像ファイルの保存先フォルダー</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>参照</translation>
    </message>
    <message>
        <source> Account settings</source>
        <translation> アカウント設定</translation>
    </message>
    <message>
        <source>Set account and password of Facebook</source>
        <translation>Facebookのアカウントとパスワードを設定</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>ログイン</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Set account and password of Twitter</source>
        <translation>Twitterのアカウントとパスワードを設定</translation>
    </message>
    <message>
        <source> Auto delete positioning log(FIFO)</source>
        <translation> 測位ログの自動削除（FIFO）</translation>
    </message>
    <message>
        <source>When stroage if the device is full, delete positioning log automatically:</source>
        <translation>端末の保存領域がいっぱいになったとき、測位ログを自動的に削除する：</translation>
    </message>
    <message>
        <source>ON  </source>
        <translation>オン  </translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source> Skipping password entry</source>
        <translation> パスワード入力の省略</translation>
    </message>
    <message>
        <source>Skipping password entry when connecting to PC:                           </source>
        <translation>PCに接続するときパスワード入力を省略する：</translation>
    </message>
    <message>
        <source> Skipping check pop-up</source>
        <translation> 確認メッセージの省略</translation>
    </message>
    <message>
        <source>Skipping check pop-up for copy/move:                                     </source>
        <translation>コピー・移動の確認メッセージ：</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>非表示</translation>
    </message>
    <message>
        <source> Change password</source>
        <translation> パスワードの変更</translation>
    </message>
    <message>
        <source>Change password of the device</source>
        <translation>端末のパスワードを変更</translation>
    </message>
    <message>
        <source>Input new password</source>
        <translation>新しいパスワード</translation>
    </message>
    <message>
        <source>(6-10 alphabets or number)</source>
        <translation>（英数字6～10文字）</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>新しいパスワード（確認）</translation>
    </message>
    <message>
        <source>The password input don&apos;t match, please try again!</source>
        <translation>入力したパスワードが一致しません。もう一度入力してください。</translation>
    </message>
    <message>
        <source>Password for mail command</source>
        <translation>メールコマンドのパスワード</translation>
    </message>
    <message>
        <source>The current password for mail command is:</source>
        <translation>現在のメールコマンドのパスワード：</translation>
    </message>
    <message>
        <source>Input new password     </source>
        <translation>新しいパスワード</translation>
    </message>
    <message>
        <source>(4 alphabets or numbers)</source>
        <translation>（英数字4文字）</translation>
    </message>
    <message>
        <source> Version information of PC application</source>
        <translation> PCアプリケーションのバージョン情報</translation>
    </message>
    <message>
        <source>Current version:</source>
        <translation>現在のバージョン：</translation>
    </message>
    <message>
        <source> Software  update</source>
        <translation> ソフトウェアの更新</translation>
    </message>
    <message>
        <source>Last update result:</source>
        <translation>前回の更新結果：</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Softward Update</source>
        <translation>ソフトウェア更新</translation>
    </message>
    <message>
        <source>Set time to perform software update</source>
        <translation>ソフトウェアを更新する時刻を設定</translation>
    </message>
    <message>
        <source>HH</source>
        <translation>HH</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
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
        <source>check pop-up</source>
        <translation>確認メッセージ</translation>
    </message>
    <message>
        <source>image folder</source>
        <translation>画像フォルダー</translation>
    </message>
    <message>
        <source>password skipping</source>
        <translation>パスワード入力の省略</translation>
    </message>
    <message>
        <source>log deletion</source>
        <translation>測位ログの自動削除</translation>
    </message>
    <message>
        <source>device password</source>
        <translation>端末のパスワード</translation>
    </message>
    <message>
        <source>password for mail command</source>
        <translation>メールコマンドのパスワード</translation>
    </message>
    <message>
        <source>update time</source>
        <translation>更新時刻</translation>
    </message>
    <message>
        <source>Save successfully.</source>
        <translation>保存しました。</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>These settings could not be saved: %1.</source>
        <translation>次の設定を保存できませんでした：%1。</translation>
    </message>
    <message>
        <source>Account: </source>
        <translation>アカウント：</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Do you want to delete the account?</source>
        <translation>アカウントを削除しますか？</translation>
    </message>
    <message>
        <source>The new password must be 6 to 10 letters or digits.</source>
        <translation>新しいパスワードは英数字6～10文字で入力してください。</translation>
    </message>
    <message>
        <source>The new password for mail commands must be 4 letters or digits.</source>
        <translation>メールコマンドの新しいパスワードは英数字4文字で入力してください。</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Software update work in progress, please wait.</source>
        <translation>ソフトウェアを更新中です。しばらくお待ちください。</translation>
    </message>
    <message>
        <source>The device could not be asked for a new version, please try again.</source>
        <translation>端末に新しいバージョンを確認できませんでした。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Checking......</source>
        <translation>確認中......</translation>
    </message>
    <message>
        <source>Checking latest software version, please wait.</source>
        <translation>最新のソフトウェアのバージョンを確認しています。しばらくお待ちください。</translation>
    </message>
    <message>
        <source>The nework is not available, please check and try again.</source>
        <translation>ネットワークに接続できません。確認してもう一度お試しください。</translation>
    </message>
    <message>
        <source>The system needs to update, download ? Note that no function is available during the update.</source>
        <translation>システムの更新が必要です。ダウンロードしますか？更新中はすべての機能が使用できません。</translation>
    </message>
    <message>
        <source>Your software is already the latest version, no update is required.</source>
        <translation>ソフトウェアは最新のバージョンです。更新の必要はありません。</translation>
    </message>
    <message>
        <source>Software update failed.</source>
        <translation>ソフトウェアの更新に失敗しました。</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>ダウンロード中...</translation>
    </message>
    <message>
        <source>Your battery level is too low. Please retry after your device is charged enough.</source>
        <translation>電池残量が不足しています。端末を十分に充電してからもう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>facebook_sign_in_model</name>
    <message>
        <source>please wait.</source>
        <translation>お待ちください。</translation>
    </message>
    <message>
        <source>Authenticating......</source>
        <translation>認証中......</translation>
    </message>
    <message>
        <source>Signed in successfully</source>
        <translation>ログインしました</translation>
    </message>
    <message>
        <source>The network is not available,please check it and try again.</source>
        <translation>ネットワークに接続できません。確認してからもう一度お試しください。</translation>
    </message>
    <message>
        <source>Authentication failed,please try again.</source>
        <translation>認証できませんでした。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗しました</translation>
    </message>
</context>
<context>
    <name>twitter_sign_in_model</name>
    <message>
        <source>Authenticating......,please wait!</source>
        <translation>認証中......お待ちください!</translation>
    </message>
    <message>
        <source>The network is not available,please check it and try again.</source>
        <translation>ネットワークに接続できません。確認してからもう一度お試しください。</translation>
    </message>
    <message>
        <source>please wait.</source>
        <translation>お待ちください。</translation>
    </message>
    <message>
        <source>Authentication failed,please try again.</source>
        <translation>認証できませんでした。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Authenticating.....</source>
        <translation>認証中.....</translation>
    </message>
    <message>
        <source>Signed in successfully</source>
        <translation>ログインしました</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗しました</translation>
    </message>
</context>
</TS>
