<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>class_geo_fencing_main</name>
    <message>
        <source>Please push  &quot;add&quot; button to Set a Geo fencing.</source>
        <translation>請按「新增」按鈕設定地理圍欄。</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>The device will start position when enter the specific area you set</source>
        <translation>進入您設定的區域時，裝置開始定位。</translation>
    </message>
    <message>
        <source>Position area</source>
        <translation>定位區域</translation>
    </message>
    <message>
        <source>Set the area to be positions (You can move circle by draging the center icon)</source>
        <translation>設定定位區域（拖曳圓心可移動圓）</translation>
    </message>
    <message>
        <source>Please input address</source>
        <translation>請輸入地址</translation>
    </message>
    <message>
        <source>add one more</source>
        <translation>再新增一個</translation>
    </message>
    <message>
        <source>details</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>Specify the time and the day of week.</source>
        <translation>請指定時間和星期。</translation>
    </message>
    <message>
        <source>Please input the positioning name</source>
        <translation>請輸入定位名稱</translation>
    </message>
    <message>
        <source>up to 30 characters</source>
        <translation>最多30個字元</translation>
    </message>
    <message>
        <source>Please select positioning date (optional)</source>
        <translation>請選擇定位日期（選填）</translation>
    </message>
    <message>
        <source>Set positioning date</source>
        <translation>設定定位日期</translation>
    </message>
    <message>
        <source>From</source>
        <translation>從</translation>
    </message>
    <message>
        <source>yyyy/MM/dd</source>
        <translation>yyyy/MM/dd</translation>
    </message>
    <message>
        <source>to</source>
        <translation>到</translation>
    </message>
    <message>
        <source>Please set time period of positioning</source>
        <translation>請設定定位時段</translation>
    </message>
    <message>
        <source>From_t</source>
        <translation>從</translation>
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
        <translation>到</translation>
    </message>
    <message>
        <source>Please set interval of positioning</source>
        <translation>請設定定位間隔</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>小時</translation>
    </message>
    <message>
        <source>minute</source>
        <translation>分鐘</translation>
    </message>
    <message>
        <source>Please select the days of week to positioning</source>
        <translation>請選擇定位的星期</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>日</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>一</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>二</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>三</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>四</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>五</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>六</translation>
    </message>
    <message>
        <source>Every Day</source>
        <translation>每天</translation>
    </message>
    <message>
        <source>Notification timing</source>
        <translation>通知時機</translation>
    </message>
    <message>
        <source>detection of entering</source>
        <translation>進入時</translation>
    </message>
    <message>
        <source>Detection of leaving</source>
        <translation>離開時</translation>
    </message>
    <message>
        <source>both</source>
        <translation>兩者</translation>
    </message>
    <message>
        <source>Beeping sounds settings</source>
        <translation>提示音設定</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>開關</translation>
    </message>
    <message>
        <source>on</source>
        <translation>開</translation>
    </message>
    <message>
        <source>off</source>
        <translation>關</translation>
    </message>
    <message>
        <source>Beeping sound</source>
        <translation>提示音</translation>
    </message>
    <message>
        <source>Pattern 1</source>
        <translation>模式1</translation>
    </message>
    <message>
        <source>Pattern 2</source>
        <translation>模式2</translation>
    </message>
    <message>
        <source>Pattern 3</source>
        <translation>模式3</translation>
    </message>
    <message>
        <source>Pattern 4</source>
        <translation>模式4</translation>
    </message>
    <message>
        <source>Pattern 5</source>
        <translation>模式5</translation>
    </message>
    <message>
        <source>Pattern 6</source>
        <translation>模式6</translation>
    </message>
    <message>
        <source>Perview</source>
        <translation>試聽</translation>
    </message>
    <message>
        <source>Beeping volume</source>
        <translation>提示音音量</translation>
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
        <translation>提示音時長</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>秒</translation>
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
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>No address search service is configured.</source>
        <translation>未設定地址搜尋服務。</translation>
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
        <translation>無法儲存地理圍欄。</translation>
    </message>
    <message>
        <source>Failed to delete the geo-fence.</source>
        <translation>無法刪除地理圍欄。</translation>
    </message>
    <message>
        <source>Delete successfully.</source>
        <translation>刪除成功。</translation>
    </message>
    <message>
        <source>Save successfully.</source>
        <translation>儲存成功。</translation>
    </message>
    <message>
        <source>Do you want to quit without saving?</source>
        <translation>是否不儲存就離開？</translation>
    </message>
    <message>
        <source>name</source>
        <translation>名稱</translation>
    </message>
    <message>
        <source> Do you want to delete?</source>
        <translation> 是否刪除？</translation>
    </message>
    <message>
        <source>The address search service cannot be reached.</source>
        <translation>無法連接地址搜尋服務。</translation>
    </message>
    <message>
        <source>The address search service&apos;s certificate was refused.</source>
        <translation>地址搜尋服務的憑證被拒絕。</translation>
    </message>
    <message>
        <source>The address search service refused the request (HTTP %1).</source>
        <translation>地址搜尋服務拒絕了請求 (HTTP %1)。</translation>
    </message>
    <message>
        <source>The address search service&apos;s answer cannot be read.</source>
        <translation>無法讀取地址搜尋服務的回應。</translation>
    </message>
    <message>
        <source>The address search service&apos;s answer was too large.</source>
        <translation>地址搜尋服務的回應過大。</translation>
    </message>
    <message>
        <source>The address search service did not answer in time.</source>
        <translation>地址搜尋服務未在規定時間內回應。</translation>
    </message>
</context>
</TS>
