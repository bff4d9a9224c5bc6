<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>class_advanced_device_setting_main</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Please set the advanced settings of the device</source>
        <translation>請設定裝置的進階設定</translation>
    </message>
    <message>
        <source> Folder settings</source>
        <translation> 資料夾設定</translation>
    </message>
    <message>
        <source> Folder to save image files</source>
        <translation> 圖片檔案的儲存資料夾</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>瀏覽</translation>
    </message>
    <message>
        <source> Account settings</source>
        <translation> 帳戶設定</translation>
    </message>
    <message>
        <source>Set account and password of Facebook</source>
        <translation>設定Facebook的帳戶和密碼</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登入</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Set account and password of Twitter</source>
        <translation>設定Twitter的帳戶和密碼</translation>
    </message>
    <message>
        <source> Auto delete positioning log(FIFO)</source>
        <translation> 自動刪除定位記錄（FIFO）</translation>
    </message>
    <message>
        <source>When stroage if the device is full, delete positioning log automatically:</source>
        <translation>裝置儲存空間已滿時，自動刪除定位記錄：</translation>
    </message>
    <message>
        <source>ON  </source>
        <translation>開  </translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>關</translation>
    </message>
    <message>
        <source> Skipping password entry</source>
        <translation> 略過密碼輸入</translation>
    </message>
    <message>
        <source>Skipping password entry when connecting to PC:                           </source>
        <translation>連接電腦時略過密碼輸入：</translation>
    </message>
    <message>
        <source> Skipping check pop-up</source>
        <translation> 略過確認提示</translation>
    </message>
    <message>
        <source>Skipping check pop-up for copy/move:                                     </source>
        <translation>複製/移動時的確認提示：</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>顯示</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隱藏</translation>
    </message>
    <message>
        <source> Change password</source>
        <translation> 變更密碼</translation>
    </message>
    <message>
        <source>Change password of the device</source>
        <translation>變更裝置的密碼</translation>
    </message>
    <message>
        <source>Input new password</source>
        <translation>輸入新密碼</translation>
    </message>
    <message>
        <source>(6-10 alphabets or number)</source>
        <translation>（6-10位字母或數字）</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>確認新密碼</translation>
    </message>
    <message>
        <source>The password input don&apos;t match, please try again!</source>
        <translation>兩次輸入的密碼不一致，請重新輸入！</translation>
    </message>
    <message>
        <source>Password for mail command</source>
        <translation>郵件指令密碼</translation>
    </message>
    <message>
        <source>The current password for mail command is:</source>
        <translation>目前的郵件指令密碼：</translation>
    </message>
    <message>
        <source>Input new password     </source>
        <translation>輸入新密碼</translation>
    </message>
    <message>
        <source>(4 alphabets or numbers)</source>
        <translation>（4位字母或數字）</translation>
    </message>
    <message>
        <source> Version information of PC application</source>
        <translation> 電腦應用程式的版本資訊</translation>
    </message>
    <message>
        <source>Current version:</source>
        <translation>目前版本：</translation>
    </message>
    <message>
        <source> Software  update</source>
        <translation> 軟體更新</translation>
    </message>
    <message>
        <source>Last update result:</source>
        <translation>上次更新結果：</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Softward Update</source>
        <translation>軟體更新</translation>
    </message>
    <message>
        <source>Set time to perform software update</source>
        <translation>設定執行軟體更新的時間</translation>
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
        <translation>儲存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>check pop-up</source>
        <translation>確認提示</translation>
    </message>
    <message>
        <source>image folder</source>
        <translation>圖片資料夾</translation>
    </message>
    <message>
        <source>password skipping</source>
        <translation>略過密碼輸入</translation>
    </message>
    <message>
        <source>log deletion</source>
        <translation>自動刪除定位記錄</translation>
    </message>
    <message>
        <source>device password</source>
        <translation>裝置密碼</translation>
    </message>
    <message>
        <source>password for mail command</source>
        <translation>郵件指令密碼</translation>
    </message>
    <message>
        <source>update time</source>
        <translation>更新時間</translation>
    </message>
    <message>
        <source>Save successfully.</source>
        <translation>儲存成功。</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>These settings could not be saved: %1.</source>
        <translation>以下設定未能儲存：%1。</translation>
    </message>
    <message>
        <source>Account: </source>
        <translation>帳戶：</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Do you want to delete the account?</source>
        <translation>確定要刪除該帳戶嗎？</translation>
    </message>
    <message>
        <source>The new password must be 6 to 10 letters or digits.</source>
        <translation>新密碼必須為6-10位字母或數字。</translation>
    </message>
    <message>
        <source>The new password for mail commands must be 4 letters or digits.</source>
        <translation>新的郵件指令密碼必須為4位字母或數字。</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Software update work in progress, please wait.</source>
        <translation>軟體正在更新，請稍候。</translation>
    </message>
    <message>
        <source>The device could not be asked for a new version, please try again.</source>
        <translation>無法向裝置查詢新版本，請重試。</translation>
    </message>
    <message>
        <source>Checking......</source>
        <translation>正在檢查......</translation>
    </message>
    <message>
        <source>Checking latest software version, please wait.</source>
        <translation>正在檢查最新的軟體版本，請稍候。</translation>
    </message>
    <message>
        <source>The nework is not available, please check and try again.</source>
        <translation>網路無法使用，請檢查後重試。</translation>
    </message>
    <message>
        <source>The system needs to update, download ? Note that no function is available during the update.</source>
        <translation>系統需要更新，是否下載？更新期間所有功能均無法使用。</translation>
    </message>
    <message>
        <source>Your software is already the latest version, no update is required.</source>
        <translation>您的軟體已是最新版本，無需更新。</translation>
    </message>
    <message>
        <source>Software update failed.</source>
        <translation>軟體更新失敗。</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>正在下載...</translation>
    </message>
    <message>
        <source>Your battery level is too low. Please retry after your device is charged enough.</source>
        <translation>電池電量過低，請在裝置充足電後重試。</translation>
    </message>
</context>
<context>
    <name>facebook_sign_in_model</name>
    <message>
        <source>please wait.</source>
        <translation>請稍候。</translation>
    </message>
    <message>
        <source>Authenticating......</source>
        <translation>正在驗證......</translation>
    </message>
    <message>
        <source>Signed in successfully</source>
        <translation>登入成功</translation>
    </message>
    <message>
        <source>The network is not available,please check it and try again.</source>
        <translation>網路無法使用，請檢查後再試一次。</translation>
    </message>
    <message>
        <source>Authentication failed,please try again.</source>
        <translation>驗證失敗，請再試一次。</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
</context>
<context>
    <name>twitter_sign_in_model</name>
    <message>
        <source>Authenticating......,please wait!</source>
        <translation>正在驗證......請稍候!</translation>
    </message>
    <message>
        <source>The network is not available,please check it and try again.</source>
        <translation>網路無法使用，請檢查後再試一次。</translation>
    </message>
    <message>
        <source>please wait.</source>
        <translation>請稍候。</translation>
    </message>
    <message>
        <source>Authentication failed,please try again.</source>
        <translation>驗證失敗，請再試一次。</translation>
    </message>
    <message>
        <source>Authenticating.....</source>
        <translation>正在驗證.....</translation>
    </message>
    <message>
        <source>Signed in successfully</source>
        <translation>登入成功</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
</context>
</TS>
