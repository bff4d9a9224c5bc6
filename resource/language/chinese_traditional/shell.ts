<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
<context>
    <name>QAbstractSpinBox</name>
    <message>
        <source>&amp;Select All</source>
        <translation>全選(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Step up</source>
        <translation>增加(&amp;S)</translation>
    </message>
    <message>
        <source>Step &amp;down</source>
        <translation>減少(&amp;D)</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>復原(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>重做(&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>剪下(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>複製(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>貼上(&amp;P)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全選</translation>
    </message>
</context>
<context>
    <name>QUnicodeControlCharacterMenu</name>
    <message>
        <source>Insert Unicode control character</source>
        <translation>插入 Unicode 控制字元</translation>
    </message>
    <message>
        <source>LRM Left-to-right mark</source>
        <translation>LRM 由左至右標記</translation>
    </message>
    <message>
        <source>RLM Right-to-left mark</source>
        <translation>RLM 由右至左標記</translation>
    </message>
    <message>
        <source>ZWJ Zero width joiner</source>
        <translation>ZWJ 零寬連接字元</translation>
    </message>
    <message>
        <source>ZWNJ Zero width non-joiner</source>
        <translation>ZWNJ 零寬不連接字元</translation>
    </message>
    <message>
        <source>ZWSP Zero width space</source>
        <translation>ZWSP 零寬空格</translation>
    </message>
    <message>
        <source>LRE Start of left-to-right embedding</source>
        <translation>LRE 開始由左至右內嵌</translation>
    </message>
    <message>
        <source>RLE Start of right-to-left embedding</source>
        <translation>RLE 開始由右至左內嵌</translation>
    </message>
    <message>
        <source>LRO Start of left-to-right override</source>
        <translation>LRO 開始由左至右覆寫</translation>
    </message>
    <message>
        <source>RLO Start of right-to-left override</source>
        <translation>RLO 開始由右至左覆寫</translation>
    </message>
    <message>
        <source>PDF Pop directional formatting</source>
        <translation>PDF 結束方向格式</translation>
    </message>
    <message>
        <source>LRI Left-to-right isolate</source>
        <translation>LRI 由左至右隔離</translation>
    </message>
    <message>
        <source>RLI Right-to-left isolate</source>
        <translation>RLI 由右至左隔離</translation>
    </message>
    <message>
        <source>FSI First strong isolate</source>
        <translation>FSI 首個強字元隔離</translation>
    </message>
    <message>
        <source>PDI Pop directional isolate</source>
        <translation>PDI 結束方向隔離</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Undo</source>
        <translation>復原(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>重做(&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>剪下(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>複製(&amp;C)</translation>
    </message>
    <message>
        <source>Copy &amp;Link Location</source>
        <translation>複製連結位址(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>貼上(&amp;P)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全選</translation>
    </message>
</context>
<context>
    <name>class_settings_notice</name>
    <message>
        <source>Your settings file %1 could not be read. The program uses its shipped settings in its place and leaves the file as it is.</source>
        <translation>無法讀取設定檔 %1。程式將改用預設設定，並保留該檔案原樣。</translation>
    </message>
    <message>
        <source>The settings folder %1 cannot be written: settings you change will not be kept.</source>
        <translation>無法寫入設定資料夾 %1：您變更的設定將不會被儲存。</translation>
    </message>
    <message>
        <source>The data folder %1 cannot be written: positioning logs cannot be copied or moved to the PC.</source>
        <translation>無法寫入資料資料夾 %1：無法將定位日誌複製或移動到電腦。</translation>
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
        <translation>關於</translation>
    </message>
    <message>
        <source>Desktop software for the Roamlet position device.</source>
        <translation>Roamlet 定位裝置的桌面軟體。</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>class_widget_close_switch</name>
    <message>
        <source>Hint</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Please select you choice</source>
        <translation>請選擇</translation>
    </message>
    <message>
        <source>Minimize To Tray</source>
        <translation>最小化到系統匣</translation>
    </message>
    <message>
        <source>Quit Application</source>
        <translation>結束應用程式</translation>
    </message>
    <message>
        <source>Don&apos;t ask again</source>
        <translation>不再詢問</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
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
        <translation>還原</translation>
    </message>
    <message>
        <source>About</source>
        <translation>關於</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>結束</translation>
    </message>
</context>
<context>
    <name>class_widget_plugin</name>
    <message>
        <source>Simulate crash</source>
        <translation>模擬當機</translation>
    </message>
    <message>
        <source>The device is disconnected</source>
        <translation>裝置未連線</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>登入</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>檢視器</translation>
    </message>
    <message>
        <source>Scheduled &amp;&amp;
area positioning</source>
        <translation>定時與區域
定位</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>裝置設定</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>連線</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>應用程式設定</translation>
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
        <translation>語言</translation>
    </message>
    <message>
        <source>About</source>
        <translation>關於</translation>
    </message>
    <message>
        <source>Mobile number:</source>
        <translation>手機號碼：</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>登出</translation>
    </message>
    <message>
        <source>The device is connected</source>
        <translation>裝置已連線</translation>
    </message>
    <message>
        <source>No USIM card</source>
        <translation>無 USIM 卡</translation>
    </message>
    <message>
        <source>Invalid USIM card</source>
        <translation>USIM 卡無效</translation>
    </message>
    <message>
        <source>The device is connected but powered off</source>
        <translation>裝置已連線，但已關機</translation>
    </message>
    <message>
        <source>The device status is abnormal</source>
        <translation>裝置狀態異常</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Do you want to quit without saving?</source>
        <translation>是否不儲存就離開？</translation>
    </message>
</context>
</TS>
