<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en">
<context>
    <name>class_init_device_name</name>
    <message>
        <source>Initialization Settings</source>
        <translation>初始設定</translation>
    </message>
    <message>
        <source>Please input the device name</source>
        <translation>請輸入裝置名稱</translation>
    </message>
    <message>
        <source>* The name can help you identify the device, please keep in 
mind.</source>
        <translation>※ 名稱可以幫助您識別裝置，請牢記。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>class_init_time</name>
    <message>
        <source>Initialization Settings</source>
        <translation>初始設定</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>略過</translation>
    </message>
    <message>
        <source>Please set the time</source>
        <translation>請設定時間</translation>
    </message>
    <message>
        <source>yyyy/MM/dd</source>
        <translation>yyyy/MM/dd</translation>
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
        <source>The device time could not be set.</source>
        <translation>無法設定裝置時間。</translation>
    </message>
</context>
<context>
    <name>class_license_agreement</name>
    <message>
        <source>License</source>
        <translation>授權合約</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>接受</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>拒絕</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Arial&apos;; font-size:9pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;                                        SOFTWARE LICENSE AGREEMENT&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Please read this Software License Agreement (the &amp;quot;Agreement&amp;quot;) carefully before you use the desktop software of the Roamlet position device (the &amp;quot;Software&amp;quot;). By pressing &amp;quot;Accept&amp;quot; you agree to be bound by the terms of this Agreement. If you do not agree, press &amp;quot;Reject&amp;quot;; the Software will then not set up your device.&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;1. Licence. You are granted a non-exclusive, non-transferable licence to install and use the Software on computers that you own or control, for the sole purpose of managing your own Roamlet device.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;2. Restrictions. You may not rent, lease, sell or sublicense the Software, and you may not remove any notice of ownership from it. Copies that you make for backup must carry the same notices.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;3. Ownership. The Software and its documentation remain the property of their authors. This Agreement grants you no rights other than those stated in it.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;4. Device data. The Software reads and writes the data held by your device: its name, password, clock, members, messages, position logs and settings. Position logs that you copy to this computer are stored in the program folder. You are responsible for the data you keep there and for who can reach it.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;5. Password. The device password protects your device from use by others; keep it to yourself. If you choose to skip the password entry, anyone who can use this computer can log in to the device without it.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;6. Position information. The positions recorded by the device may be inaccurate or missing, for example indoors or near tall buildings. Do not rely on the Software or the device where an error could cause injury, loss of life or damage to property.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;7. Third-party services. Maps, address searches and social networks that the Software can use are provided by third parties under their own terms. Their availability is not guaranteed.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;8. Updates. Updates of the Software or of the device firmware may change or remove features. Installing an update means accepting the terms that come with it.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;9. No warranty. The Software is provided &amp;quot;as is&amp;quot;, without warranty of any kind, express or implied, including warranties of merchantability, fitness for a particular purpose and non-infringement.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;10. Limitation of liability. To the extent permitted by law, the authors are not liable for any damages arising from the use of, or the inability to use, the Software, including lost data and interrupted service.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;11. Export. You may not export the Software to any country or person where this is forbidden by the export laws of Japan or of the country in which you use it.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;12. Minors. If you are under the age of majority, a parent or guardian must read and accept this Agreement for you.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;13. Termination. This licence ends automatically if you break any of its terms. When it ends you must stop using the Software and delete all copies of it.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;14. Governing law. This Agreement is governed by the laws of Japan. The Tokyo District Court has exclusive jurisdiction over any dispute arising from it.&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;15. Entire agreement. This Agreement is the entire agreement between you and the authors about the Software. If a provision is found unenforceable, the remaining provisions stay in force.&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;By pressing &amp;quot;Accept&amp;quot; you confirm that you have read and understood this Agreement and that you agree to its terms.&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Questions about this Agreement may be sent to the support address printed in the manual of your device.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;style type=&quot;text/css&quot;&gt;
p, li { white-space: pre-wrap; }
&lt;/style&gt;&lt;/head&gt;&lt;body style=&quot; font-family:&apos;Arial&apos;; font-size:9pt; font-weight:400; font-style:normal;&quot;&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;                                        軟體授權合約&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;在使用 Roamlet 定位裝置的桌面軟體（以下簡稱「本軟體」）之前，請仔細閱讀本軟體授權合約（以下簡稱「本合約」）。按下「接受」即表示您同意受本合約條款的約束。如果您不同意，請按「拒絕」；本軟體將不會設定您的裝置。&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;1. 授權&#x3000;您獲得一項非專屬、不可轉讓的授權，可在您擁有或控制的電腦上安裝和使用本軟體，但僅限於管理您自己的 Roamlet 裝置。&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;2. 限制&#x3000;您不得出租、租賃、出售或再授權本軟體，也不得移除其中的任何所有權聲明。您為備份而製作的副本必須帶有相同的聲明。&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;3. 所有權&#x3000;本軟體及其文件仍歸其作者所有。除本合約明確規定的權利外，本合約不授予您任何其他權利。&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;4. 裝置資料&#x3000;本軟體讀取和寫入您裝置中儲存的資料：名稱、密碼、時鐘、成員、訊息、位置記錄和設定。您複製到這台電腦上的位置記錄儲存在程式資料夾中。您應對儲存在其中的資料以及可以存取這些資料的人員負責。&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;5. 密碼&#x3000;裝置密碼可防止他人使用您的裝置，請勿告訴他人。如果您選擇略過密碼輸入，任何可以使用這台電腦的人都無需密碼即可登入裝置。&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;6. 位置資訊&#x3000;裝置記錄的位置可能不準確或缺失，例如在室內或高樓附近。在錯誤可能導致人身傷害、生命損失或財產損失的場合，請勿依賴本軟體或裝置。&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;7. 第三方服務&#x3000;本軟體可使用的地圖、地址搜尋和社群網路由第三方依其自身條款提供，不保證其可用性。&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;8. 更新&#x3000;本軟體或裝置韌體的更新可能會變更或移除某些功能。安裝更新即表示您接受隨附的條款。&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;9. 不提供擔保&#x3000;本軟體按「現狀」提供，不提供任何明示或暗示的擔保，包括適售性、特定用途適用性和不侵權的擔保。&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;10. 責任限制&#x3000;在法律允許的範圍內，作者對因使用或無法使用本軟體而產生的任何損害（包括資料遺失和服務中斷）不承擔責任。&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;11. 出口&#x3000;如果日本或您使用本軟體所在國家的出口法律禁止，您不得將本軟體出口到任何國家或提供給任何人。&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;12. 未成年人&#x3000;如果您未達法定成年年齡，須由您的父母或監護人代您閱讀並接受本合約。&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;13. 終止&#x3000;如果您違反本合約的任何條款，本授權將自動終止。授權終止後，您必須停止使用本軟體並刪除其所有副本。&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;14. 準據法&#x3000;本合約受日本法律管轄。因本合約引起的任何爭議，由東京地方法院專屬管轄。&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;15. 完整合約&#x3000;本合約是您與作者之間關於本軟體的完整合約。如果某項條款被認定為無法執行，其餘條款仍然有效。&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;按下「接受」即表示您確認已閱讀並理解本合約，並同意其條款。&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;有關本合約的問題，請寄至您的裝置使用說明書中所列的支援地址。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>class_login_entry</name>
    <message>
        <source>Password Entry</source>
        <translation>輸入密碼</translation>
    </message>
    <message>
        <source>Please input the password</source>
        <translation>請輸入密碼</translation>
    </message>
    <message>
        <source>Display the password</source>
        <translation>顯示密碼</translation>
    </message>
    <message>
        <source>Skipping password entry</source>
        <translation>略過密碼輸入</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;resend&quot;&gt;&lt;span style=&quot; font-weight:600; text-decoration: underline; color:#003fb3;&quot;&gt;I forgot the password, resend?&lt;/span&gt;&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;resend&quot;&gt;&lt;span style=&quot; font-weight:600; text-decoration: underline; color:#003fb3;&quot;&gt;忘記密碼？重新傳送&lt;/span&gt;&lt;/a&gt;</translation>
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
        <source>Input password</source>
        <translation>輸入密碼</translation>
    </message>
    <message>
        <source>The device did not answer, please try again.</source>
        <translation>裝置沒有回應，請重試。</translation>
    </message>
    <message>
        <source>The password is wrong, please try again!</source>
        <translation>密碼錯誤，請重試！</translation>
    </message>
    <message>
        <source>The device is connected but powered off, please power on before log in.</source>
        <translation>裝置已連線但已關機，請開機後再登入。</translation>
    </message>
    <message>
        <source>Login failed, please try later.</source>
        <translation>登入失敗，請稍後再試。</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Do you want to resend your password?</source>
        <translation>要重新傳送密碼嗎？</translation>
    </message>
    <message>
        <source>The password has been sent.</source>
        <translation>密碼已傳送。</translation>
    </message>
    <message>
        <source>Both TEL and Mail address are not set at owner, please set firstly.</source>
        <translation>機主的電話號碼和郵件地址均未設定，請先設定。</translation>
    </message>
</context>
<context>
    <name>class_logout</name>
    <message>
        <source>Attention</source>
        <translation>注意</translation>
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
        <source>Do you want to log out?</source>
        <translation>要登出嗎？</translation>
    </message>
</context>
<context>
    <name>class_user_login_main</name>
    <message>
        <source>Initialization Settings</source>
        <translation>初始設定</translation>
    </message>
    <message>
        <source>Please set the password</source>
        <translation>請設定密碼</translation>
    </message>
    <message>
        <source>Input password</source>
        <translation>輸入密碼</translation>
    </message>
    <message>
        <source>(6-10 alphabets or numbers.)</source>
        <translation>（6～10 位字母或數字）</translation>
    </message>
    <message>
        <source>Input password again</source>
        <translation>再次輸入密碼</translation>
    </message>
    <message>
        <source>* The password is needed when logging in, please keep
in mind.</source>
        <translation>※ 登入時需要密碼，請牢記。</translation>
    </message>
    <message>
        <source>Display the password</source>
        <translation>顯示密碼</translation>
    </message>
    <message>
        <source>Skipping password entry</source>
        <translation>略過密碼輸入</translation>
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
        <source>Attention</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>There is no member, you are required to register member in the member list.</source>
        <translation>沒有成員，請在成員清單中登記成員。</translation>
    </message>
    <message>
        <source>Logged in successfully.</source>
        <translation>登入成功。</translation>
    </message>
    <message>
        <source>The password input don&apos;t match, please try again!</source>
        <translation>兩次輸入的密碼不一致，請重試！</translation>
    </message>
</context>
</TS>
