<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>Dialog_format_convert</name>
    <message>
        <source>Format conversion</source>
        <translation>格式轉換</translation>
    </message>
    <message>
        <source>Select a format to convert:</source>
        <translation>選擇要轉換的格式：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>The file </source>
        <translation>檔案 </translation>
    </message>
    <message>
        <source> is already existing, do you want to overwrite it?</source>
        <translation> 已存在，是否覆寫？</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>覆寫</translation>
    </message>
    <message>
        <source>Converting ...</source>
        <translation>正在轉換 ...</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>正在轉換</translation>
    </message>
    <message>
        <source> ..., please wait.</source>
        <translation> ...，請稍候。</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>The log could not be converted.</source>
        <translation>無法轉換日誌。</translation>
    </message>
    <message>
        <source>It could not be read from the device.</source>
        <translation>無法從裝置讀取。</translation>
    </message>
    <message>
        <source>The log file could not be opened.</source>
        <translation>無法開啟日誌檔案。</translation>
    </message>
    <message>
        <source>It holds no track points that can be read.</source>
        <translation>其中沒有可讀取的定位點。</translation>
    </message>
    <message>
        <source>The new file could not be written.</source>
        <translation>無法寫入新檔案。</translation>
    </message>
    <message>
        <source>The conversion failed.</source>
        <translation>轉換失敗。</translation>
    </message>
</context>
<context>
    <name>class_widget_viewer_main</name>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>正在載入...</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>照片</translation>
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
        <translation>裝置</translation>
    </message>
    <message>
        <source>PC</source>
        <translation>電腦</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Moving...</source>
        <translation>正在移動...</translation>
    </message>
    <message>
        <source>Copying...</source>
        <translation>正在複製...</translation>
    </message>
    <message>
        <source>Moving,please wait.</source>
        <translation>正在移動，請稍候。</translation>
    </message>
    <message>
        <source>Copying,please wait.</source>
        <translation>正在複製，請稍候。</translation>
    </message>
    <message>
        <source>The file </source>
        <translation>檔案 </translation>
    </message>
    <message>
        <source> is already existing, do you want to overwrite it?</source>
        <translation> 已存在，是否覆寫？</translation>
    </message>
    <message>
        <source>Moving failed: %1 of %2 positioning logs were moved.</source>
        <translation>移動失敗：%2 個定位日誌中已移動 %1 個。</translation>
    </message>
    <message>
        <source>Copying failed: %1 of %2 positioning logs were copied.</source>
        <translation>複製失敗：%2 個定位日誌中已複製 %1 個。</translation>
    </message>
    <message numerus="yes">
        <source>%n positioning log(s) copied but not removed from the device.</source>
        <translation>
            <numerusform>%n 個定位日誌已複製，但未能從裝置中刪除。</numerusform>
        </translation>
    </message>
    <message>
        <source>Moved successfully</source>
        <translation>移動成功</translation>
    </message>
    <message>
        <source>Copy successfully</source>
        <translation>複製成功</translation>
    </message>
    <message>
        <source>The positioning log was copied to the PC but could not be removed from the device.</source>
        <translation>定位日誌已複製到電腦，但未能從裝置中刪除。</translation>
    </message>
    <message>
        <source>The positioning log could not be moved; it stays on the device.</source>
        <translation>無法移動定位日誌，它仍保留在裝置上。</translation>
    </message>
    <message>
        <source>The positioning log could not be copied.</source>
        <translation>無法複製定位日誌。</translation>
    </message>
    <message>
        <source>Converted successfully</source>
        <translation>轉換成功</translation>
    </message>
    <message>
        <source>Walking</source>
        <translation>步行</translation>
    </message>
    <message>
        <source>Jogging</source>
        <translation>慢跑</translation>
    </message>
    <message>
        <source>Cycling</source>
        <translation>騎單車</translation>
    </message>
    <message>
        <source>Not display</source>
        <translation>不顯示</translation>
    </message>
    <message>
        <source>Distance:</source>
        <translation>距離：</translation>
    </message>
    <message>
        <source>km</source>
        <translation>km</translation>
    </message>
    <message>
        <source>Calories burned:</source>
        <translation>消耗熱量：</translation>
    </message>
    <message>
        <source>kcal</source>
        <translation>kcal</translation>
    </message>
    <message>
        <source>Average speed:</source>
        <translation>平均速度：</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>時間：</translation>
    </message>
    <message>
        <source>pet name:Roamlet</source>
        <translation>暱稱：Roamlet</translation>
    </message>
    <message>
        <source>Loading ......</source>
        <translation>正在載入......</translation>
    </message>
    <message>
        <source>Loading ......, please wait.</source>
        <translation>正在載入......，請稍候。</translation>
    </message>
    <message>
        <source>This log holds no readable point.</source>
        <translation>此記錄中沒有可讀取的位置點。</translation>
    </message>
    <message>
        <source>%1 is too long to show on the map.</source>
        <translation>%1 太長，無法在地圖上顯示。</translation>
    </message>
    <message>
        <source>The positioning logs were moved, but the device&apos;s list of its logs could not be copied to the PC.</source>
        <translation>定位日誌已移動，但未能將裝置的日誌清單複製到電腦。</translation>
    </message>
    <message>
        <source>The positioning logs were copied, but the device&apos;s list of its logs could not be copied to the PC.</source>
        <translation>定位日誌已複製，但未能將裝置的日誌清單複製到電腦。</translation>
    </message>
    <message>
        <source>The positioning log was moved, but the device&apos;s list of its logs could not be copied to the PC.</source>
        <translation>定位日誌已移動，但未能將裝置的日誌清單複製到電腦。</translation>
    </message>
    <message>
        <source>The positioning log was copied, but the device&apos;s list of its logs could not be copied to the PC.</source>
        <translation>定位日誌已複製，但未能將裝置的日誌清單複製到電腦。</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>正在讀取...</translation>
    </message>
    <message>
        <source>Reading from the device, please wait.</source>
        <translation>正在從裝置讀取，請稍候。</translation>
    </message>
    <message>
        <source>Log in to the device to copy or move its positioning logs.</source>
        <translation>請先登入裝置，才能複製或移動其定位日誌。</translation>
    </message>
    <message>
        <source>The device&apos;s positioning logs are not listed: they are shown from the PC only. To copy or move them, choose &quot;Device&quot; or &quot;PC and Device&quot; for displaying positioning logs in the device&apos;s General settings.</source>
        <translation>裝置的定位日誌未列出：目前只顯示電腦上的定位日誌。要複製或移動它們，請在裝置的「一般」設定中將定位記錄的顯示位置設為「裝置」或「電腦和裝置」。</translation>
    </message>
    <message>
        <source>No positioning logs of the device are listed.</source>
        <translation>列表中沒有裝置的定位日誌。</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>This log cannot be converted: its name cannot be the name of a file on this PC.</source>
        <translation>無法轉換此日誌：此名稱不能作為這台電腦上的檔案名稱。</translation>
    </message>
    <message>
        <source>To post, first choose a walk or a run in the log list.</source>
        <translation>要發布，請先在日誌列表中選擇一條步行或跑步記錄。</translation>
    </message>
    <message>
        <source>%1 could not be read.</source>
        <translation>無法讀取 %1。</translation>
    </message>
    <message>
        <source>%1 holds no readable point.</source>
        <translation>%1 中沒有可讀取的位置點。</translation>
    </message>
</context>
<context>
    <name>dialog_duration</name>
    <message>
        <source>Select date duration</source>
        <translation>選擇期間</translation>
    </message>
    <message>
        <source>Select the period for which you want to see the positioning logs.</source>
        <translation>請選擇要查看的定位記錄的期間。</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>從：</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>到：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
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
        <translation>結束日期必須晚於開始日期，請重新設定結束日期。</translation>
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
        <translation>覆蓋</translation>
    </message>
    <message>
        <source>Over write all</source>
        <translation>全部覆蓋</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>略過</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>全部略過</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>gps_marker_browser</name>
    <message>
        <source>Positioning details</source>
        <translation>定位詳情</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>時間：</translation>
    </message>
    <message>
        <source>Position type</source>
        <translation>定位類型：</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>檔案名稱：</translation>
    </message>
    <message>
        <source>File size:</source>
        <translation>檔案大小：</translation>
    </message>
    <message>
        <source>Storage area:</source>
        <translation>儲存位置：</translation>
    </message>
    <message>
        <source>Device name:</source>
        <translation>裝置名稱：</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Copy to PC</source>
        <translation>複製到電腦</translation>
    </message>
    <message>
        <source>Move to PC</source>
        <translation>移動到電腦</translation>
    </message>
    <message>
        <source>Format convertion</source>
        <translation>格式轉換</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>CopCmd</source>
        <translation>命令連續定位</translation>
    </message>
    <message>
        <source>DurIdo</source>
        <translation>手動連續定位</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>定時定位</translation>
    </message>
    <message>
        <source>SipCmd</source>
        <translation>命令單次定位</translation>
    </message>
    <message>
        <source>SipMan</source>
        <translation>手動單次定位</translation>
    </message>
    <message>
        <source>PC</source>
        <translation>電腦</translation>
    </message>
    <message>
        <source>&gt;Photos</source>
        <translation>&gt;張照片</translation>
    </message>
</context>
<context>
    <name>viewer_copy_new_dlg</name>
    <message>
        <source>Copy or Move the files</source>
        <translation>複製或移動檔案</translation>
    </message>
    <message>
        <source>Do you want to copy or move the data in device to PC?</source>
        <translation>要將裝置中的資料複製或移動到電腦嗎？</translation>
    </message>
    <message>
        <source>Don&apos;t ask me again.</source>
        <translation>不再詢問</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>複製</translation>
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
        <translation>磁碟已滿</translation>
    </message>
    <message>
        <source>the device was unplugged</source>
        <translation>裝置已被拔除</translation>
    </message>
    <message>
        <source>its name cannot be the name of a file on this PC</source>
        <translation>此名稱不能作為這台電腦上的檔案名稱</translation>
    </message>
    <message>
        <source>it is not on the device</source>
        <translation>裝置上沒有此檔案</translation>
    </message>
    <message>
        <source>it could not be read from the device</source>
        <translation>無法從裝置讀取</translation>
    </message>
    <message>
        <source>it could not be written on this PC</source>
        <translation>無法寫入這台電腦</translation>
    </message>
    <message>
        <source>it was copied, but the device did not delete it</source>
        <translation>已複製，但裝置未將其刪除</translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>（無名稱）</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>另有 %n 個</numerusform>
        </translation>
    </message>
    <message>
        <source>it was copied, but stays on the device until the device&apos;s list of its logs is on this PC</source>
        <translation>已複製，但在裝置的日誌清單儲存到這台電腦之前仍保留在裝置上</translation>
    </message>
    <message>
        <source>the device did not delete it</source>
        <translation>裝置未將其刪除</translation>
    </message>
    <message>
        <source>it could not be deleted from this PC</source>
        <translation>無法從這台電腦刪除</translation>
    </message>
    <message>
        <source>the device&apos;s list of its logs (%1)</source>
        <translation>裝置的日誌清單（%1）</translation>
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
        <translation>刪除</translation>
    </message>
    <message>
        <source>Copy to PC</source>
        <translation>複製到電腦</translation>
    </message>
    <message>
        <source>move to PC</source>
        <translation>移動到電腦</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Delete files</source>
        <translation>刪除檔案</translation>
    </message>
    <message>
        <source>Copy or move the file</source>
        <translation>複製或移動檔案</translation>
    </message>
    <message>
        <source>Delete confirmation</source>
        <translation>刪除確認</translation>
    </message>
    <message>
        <source>Do you want to delete the positioning log?</source>
        <translation>要刪除定位記錄嗎？</translation>
    </message>
    <message>
        <source>Deleting...</source>
        <translation>正在刪除...</translation>
    </message>
    <message>
        <source>Deleting,please wait.</source>
        <translation>正在刪除，請稍候。</translation>
    </message>
    <message>
        <source>Copying...</source>
        <translation>正在複製...</translation>
    </message>
    <message>
        <source>Copying,please wait.</source>
        <translation>正在複製，請稍候。</translation>
    </message>
    <message>
        <source>Moving...</source>
        <translation>正在移動...</translation>
    </message>
    <message>
        <source>Moving,please wait.</source>
        <translation>正在移動，請稍候。</translation>
    </message>
    <message>
        <source>The file </source>
        <translation>檔案 </translation>
    </message>
    <message>
        <source> is already existing, do you want to overwrite it?</source>
        <translation> 已存在，要覆蓋嗎？</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Deleted successfully.</source>
        <translation>刪除成功。</translation>
    </message>
    <message>
        <source>Deleting failed: %1 of %2 positioning logs were deleted.</source>
        <translation>刪除失敗：%2 個定位記錄中已刪除 %1 個。</translation>
    </message>
    <message>
        <source>Copied successfully.</source>
        <translation>複製成功。</translation>
    </message>
    <message>
        <source>Copying failed: %1 of %2 positioning logs were copied.</source>
        <translation>複製失敗：%2 個定位記錄中已複製 %1 個。</translation>
    </message>
    <message>
        <source>Moved successfully.</source>
        <translation>移動成功。</translation>
    </message>
    <message>
        <source>Moving failed: %1 of %2 positioning logs were moved; the others stay where they were.</source>
        <translation>移動失敗：%2 個定位記錄中已移動 %1 個，其餘仍在原處。</translation>
    </message>
    <message>
        <source>The positioning logs were copied, but the device&apos;s list of its logs could not be copied to the PC.</source>
        <translation>定位日誌已複製，但未能將裝置的日誌清單複製到電腦。</translation>
    </message>
    <message>
        <source>The positioning logs were moved, but the device&apos;s list of its logs could not be copied to the PC.</source>
        <translation>定位日誌已移動，但未能將裝置的日誌清單複製到電腦。</translation>
    </message>
</context>
<context>
    <name>viewer_model</name>
    <message>
        <source>Device</source>
        <translation>裝置</translation>
    </message>
    <message>
        <source>PC</source>
        <translation>電腦</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>檔案名稱</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>儲存位置</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>%1～%2</source>
        <comment>the start and end time of a log</comment>
        <translation>%1～%2</translation>
    </message>
</context>
</TS>
