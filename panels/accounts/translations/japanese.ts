<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>class_init_device_name</name>
    <message>
        <source>Initialization Settings</source>
        <translation>初期設定</translation>
    </message>
    <message>
        <source>Please input the device name</source>
        <translation>端末名を入力してください</translation>
    </message>
    <message>
        <source>* The name can help you identify the device, please keep in 
mind.</source>
        <translation>※ 名前は端末を見分けるのに役立ちます。覚えておいて
ください。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>class_init_time</name>
    <message>
        <source>Initialization Settings</source>
        <translation>初期設定</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>スキップ</translation>
    </message>
    <message>
        <source>Please set the time</source>
        <translation>時刻を設定してください</translation>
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
        <translation>端末の時刻を設定できませんでした。</translation>
    </message>
</context>
<context>
    <name>class_license_agreement</name>
    <message>
        <source>License</source>
        <translation>使用許諾契約</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>同意する</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>同意しない</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;                                        ソフトウェア使用許諾契約書&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Roamlet 位置情報端末用デスクトップソフトウェア（以下「本ソフトウェア」）をご使用になる前に、このソフトウェア使用許諾契約書（以下「本契約」）をよくお読みください。「同意する」を押すと、本契約の条項に拘束されることに同意したものとみなされます。同意されない場合は「同意しない」を押してください。その場合、本ソフトウェアは端末の設定を行いません。&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;1. 使用許諾&#x3000;お客様には、ご自身が所有または管理するコンピューターに本ソフトウェアをインストールし、ご自身の Roamlet 端末を管理する目的に限り使用する、非独占的かつ譲渡不能な権利が許諾されます。&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;2. 制限事項&#x3000;本ソフトウェアを賃貸、リース、販売または再許諾することはできません。また、本ソフトウェアから権利表示を削除することはできません。バックアップ用の複製にも同じ表示を付してください。&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;3. 権利の帰属&#x3000;本ソフトウェアおよびその説明書の権利は、その著作者に帰属します。本契約は、本契約に定める以外のいかなる権利もお客様に許諾するものではありません。&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;4. 端末のデータ&#x3000;本ソフトウェアは、端末が保持するデータ（名前、パスワード、時計、メンバー、メッセージ、位置ログおよび設定）を読み書きします。このコンピューターにコピーした位置ログはプログラムフォルダーに保存されます。そこに保存するデータと、そのデータにアクセスできる人については、お客様の責任となります。&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;5. パスワード&#x3000;端末のパスワードは、他人による端末の使用を防ぎます。パスワードは他人に教えないでください。パスワード入力の省略を選択すると、このコンピューターを使用できる人は誰でもパスワードなしで端末にログインできます。&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;6. 位置情報&#x3000;端末が記録する位置は、屋内や高い建物の近くなどでは不正確になったり、記録されなかったりすることがあります。誤りによって人身事故、人命の損失または財産の損害が生じるおそれのある場面では、本ソフトウェアおよび端末に頼らないでください。&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;7. 第三者のサービス&#x3000;本ソフトウェアが利用できる地図、住所検索およびソーシャルネットワークは、第三者がそれぞれの規約に基づいて提供するものです。その利用可能性は保証されません。&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;8. アップデート&#x3000;本ソフトウェアまたは端末ファームウェアのアップデートにより、機能が変更または削除されることがあります。アップデートをインストールすることにより、それに付随する条項に同意したものとみなされます。&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;9. 無保証&#x3000;本ソフトウェアは「現状のまま」提供され、商品性、特定目的への適合性および権利非侵害の保証を含め、明示または黙示を問わず、いかなる保証もありません。&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;10. 責任の制限&#x3000;法律で認められる範囲において、著作者は、本ソフトウェアの使用または使用不能から生じるいかなる損害（データの消失およびサービスの中断を含みます）についても責任を負いません。&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;11. 輸出&#x3000;日本国またはお客様が本ソフトウェアを使用する国の輸出関連法規により禁止されている国または人に対して、本ソフトウェアを輸出することはできません。&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;12. 未成年者&#x3000;お客様が未成年の場合は、保護者が本契約を読み、お客様に代わって同意してください。&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;13. 契約の終了&#x3000;お客様が本契約のいずれかの条項に違反した場合、本契約は自動的に終了します。終了した場合は、本ソフトウェアの使用を中止し、そのすべての複製を削除してください。&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;14. 準拠法&#x3000;本契約は日本法に準拠します。本契約に起因する一切の紛争については、東京地方裁判所を専属的合意管轄裁判所とします。&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;15. 完全合意&#x3000;本契約は、本ソフトウェアに関するお客様と著作者との間の完全な合意です。本契約のいずれかの条項が無効とされた場合でも、残りの条項は引き続き有効とします。&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;「同意する」を押すことにより、お客様は本契約を読んで理解し、その条項に同意したことを確認したものとみなされます。&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;本契約に関するお問い合わせは、端末の取扱説明書に記載されたサポート窓口までお寄せください。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>class_login_entry</name>
    <message>
        <source>Password Entry</source>
        <translation>パスワード入力</translation>
    </message>
    <message>
        <source>Please input the password</source>
        <translation>パスワードを入力してください</translation>
    </message>
    <message>
        <source>Display the password</source>
        <translation>パスワードを表示する</translation>
    </message>
    <message>
        <source>Skipping password entry</source>
        <translation>パスワード入力を省略する</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;resend&quot;&gt;&lt;span style=&quot; font-weight:600; text-decoration: underline; color:#003fb3;&quot;&gt;I forgot the password, resend?&lt;/span&gt;&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;resend&quot;&gt;&lt;span style=&quot; font-weight:600; text-decoration: underline; color:#003fb3;&quot;&gt;パスワードを忘れた場合は再送信しますか？&lt;/span&gt;&lt;/a&gt;</translation>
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
        <source>Input password</source>
        <translation>パスワードを入力</translation>
    </message>
    <message>
        <source>The device did not answer, please try again.</source>
        <translation>端末から応答がありません。もう一度お試しください。</translation>
    </message>
    <message>
        <source>The password is wrong, please try again!</source>
        <translation>パスワードが違います。もう一度入力してください。</translation>
    </message>
    <message>
        <source>The device is connected but powered off, please power on before log in.</source>
        <translation>端末は接続されていますが電源が切れています。電源を入れてからログインしてください。</translation>
    </message>
    <message>
        <source>Login failed, please try later.</source>
        <translation>ログインに失敗しました。しばらくしてからお試しください。</translation>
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
        <translation>パスワードを再送信しますか？</translation>
    </message>
    <message>
        <source>The password has been sent.</source>
        <translation>パスワードを送信しました。</translation>
    </message>
    <message>
        <source>Both TEL and Mail address are not set at owner, please set firstly.</source>
        <translation>オーナーの電話番号とメールアドレスが設定されていません。先に設定してください。</translation>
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
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Do you want to log out?</source>
        <translation>ログアウトしますか？</translation>
    </message>
</context>
<context>
    <name>class_user_login_main</name>
    <message>
        <source>Initialization Settings</source>
        <translation>初期設定</translation>
    </message>
    <message>
        <source>Please set the password</source>
        <translation>パスワードを設定してください</translation>
    </message>
    <message>
        <source>Input password</source>
        <translation>パスワードを入力</translation>
    </message>
    <message>
        <source>(6-10 alphabets or numbers.)</source>
        <translation>（英数字 6～10 文字）</translation>
    </message>
    <message>
        <source>Input password again</source>
        <translation>パスワードを再入力</translation>
    </message>
    <message>
        <source>* The password is needed when logging in, please keep
in mind.</source>
        <translation>※ パスワードはログインに必要です。忘れないように
してください。</translation>
    </message>
    <message>
        <source>Display the password</source>
        <translation>パスワードを表示する</translation>
    </message>
    <message>
        <source>Skipping password entry</source>
        <translation>パスワード入力を省略する</translation>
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
        <source>Attention</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>There is no member, you are required to register member in the member list.</source>
        <translation>メンバーがいません。メンバー一覧にメンバーを登録してください。</translation>
    </message>
    <message>
        <source>Logged in successfully.</source>
        <translation>ログインしました。</translation>
    </message>
    <message>
        <source>The password input don&apos;t match, please try again!</source>
        <translation>入力したパスワードが一致しません。もう一度入力してください。</translation>
    </message>
</context>
</TS>
