<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>class_init_device_name</name>
    <message>
        <source>Initialization Settings</source>
        <translation>初始设置</translation>
    </message>
    <message>
        <source>Please input the device name</source>
        <translation>请输入设备名称</translation>
    </message>
    <message>
        <source>* The name can help you identify the device, please keep in 
mind.</source>
        <translation>※ 名称可以帮助您识别设备，请牢记。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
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
        <translation>初始设置</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>跳过</translation>
    </message>
    <message>
        <source>Please set the time</source>
        <translation>请设置时间</translation>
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
        <translation>无法设置设备时间。</translation>
    </message>
</context>
<context>
    <name>class_license_agreement</name>
    <message>
        <source>License</source>
        <translation>许可协议</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>接受</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>拒绝</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;                                        软件许可协议&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;在使用 Roamlet 定位设备的桌面软件（以下简称“本软件”）之前，请仔细阅读本软件许可协议（以下简称“本协议”）。按下“接受”即表示您同意受本协议条款的约束。如果您不同意，请按“拒绝”；本软件将不会设置您的设备。&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;1. 许可&#x3000;您被授予一项非独占、不可转让的许可，可在您拥有或控制的计算机上安装和使用本软件，但仅限于管理您自己的 Roamlet 设备。&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;2. 限制&#x3000;您不得出租、租赁、出售或再许可本软件，也不得删除其中的任何所有权声明。您为备份而制作的副本必须带有相同的声明。&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;3. 所有权&#x3000;本软件及其文档仍归其作者所有。除本协议明确规定的权利外，本协议不授予您任何其他权利。&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;4. 设备数据&#x3000;本软件读取和写入您设备中保存的数据：名称、密码、时钟、成员、消息、位置日志和设置。您复制到这台计算机上的位置日志保存在程序文件夹中。您应对保存在其中的数据以及可以访问这些数据的人员负责。&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;5. 密码&#x3000;设备密码可防止他人使用您的设备，请勿告诉他人。如果您选择跳过密码输入，任何可以使用这台计算机的人都无需密码即可登录设备。&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;6. 位置信息&#x3000;设备记录的位置可能不准确或缺失，例如在室内或高楼附近。在错误可能导致人身伤害、生命损失或财产损失的场合，请勿依赖本软件或设备。&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;7. 第三方服务&#x3000;本软件可使用的地图、地址搜索和社交网络由第三方根据其自身条款提供，不保证其可用性。&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;8. 更新&#x3000;本软件或设备固件的更新可能会更改或删除某些功能。安装更新即表示您接受随附的条款。&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;9. 不提供担保&#x3000;本软件按“原样”提供，不提供任何明示或暗示的担保，包括适销性、特定用途适用性和不侵权的担保。&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;10. 责任限制&#x3000;在法律允许的范围内，作者对因使用或无法使用本软件而产生的任何损害（包括数据丢失和服务中断）不承担责任。&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;11. 出口&#x3000;如果日本或您使用本软件所在国家的出口法律禁止，您不得将本软件出口到任何国家或提供给任何人。&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;12. 未成年人&#x3000;如果您未达到法定成年年龄，须由您的父母或监护人代您阅读并接受本协议。&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;13. 终止&#x3000;如果您违反本协议的任何条款，本许可将自动终止。许可终止后，您必须停止使用本软件并删除其所有副本。&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;14. 适用法律&#x3000;本协议受日本法律管辖。因本协议引起的任何争议，由东京地方法院专属管辖。&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;15. 完整协议&#x3000;本协议是您与作者之间关于本软件的完整协议。如果某项条款被认定为无法执行，其余条款仍然有效。&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;按下“接受”即表示您确认已阅读并理解本协议，并同意其条款。&lt;/p&gt;
&lt;p style=&quot;-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;&lt;br /&gt;&lt;/p&gt;
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;有关本协议的问题，请发送至您的设备使用说明书中所列的支持地址。&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>class_login_entry</name>
    <message>
        <source>Password Entry</source>
        <translation>输入密码</translation>
    </message>
    <message>
        <source>Please input the password</source>
        <translation>请输入密码</translation>
    </message>
    <message>
        <source>Display the password</source>
        <translation>显示密码</translation>
    </message>
    <message>
        <source>Skipping password entry</source>
        <translation>跳过密码输入</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;resend&quot;&gt;&lt;span style=&quot; font-weight:600; text-decoration: underline; color:#003fb3;&quot;&gt;I forgot the password, resend?&lt;/span&gt;&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;resend&quot;&gt;&lt;span style=&quot; font-weight:600; text-decoration: underline; color:#003fb3;&quot;&gt;忘记密码？重新发送&lt;/span&gt;&lt;/a&gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Input password</source>
        <translation>输入密码</translation>
    </message>
    <message>
        <source>The device did not answer, please try again.</source>
        <translation>设备没有响应，请重试。</translation>
    </message>
    <message>
        <source>The password is wrong, please try again!</source>
        <translation>密码错误，请重试！</translation>
    </message>
    <message>
        <source>The device is connected but powered off, please power on before log in.</source>
        <translation>设备已连接但已关机，请开机后再登录。</translation>
    </message>
    <message>
        <source>Login failed, please try later.</source>
        <translation>登录失败，请稍后再试。</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Do you want to resend your password?</source>
        <translation>要重新发送密码吗？</translation>
    </message>
    <message>
        <source>The password has been sent.</source>
        <translation>密码已发送。</translation>
    </message>
    <message>
        <source>Both TEL and Mail address are not set at owner, please set firstly.</source>
        <translation>机主的电话号码和邮件地址均未设置，请先设置。</translation>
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
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Do you want to log out?</source>
        <translation>要退出登录吗？</translation>
    </message>
</context>
<context>
    <name>class_user_login_main</name>
    <message>
        <source>Initialization Settings</source>
        <translation>初始设置</translation>
    </message>
    <message>
        <source>Please set the password</source>
        <translation>请设置密码</translation>
    </message>
    <message>
        <source>Input password</source>
        <translation>输入密码</translation>
    </message>
    <message>
        <source>(6-10 alphabets or numbers.)</source>
        <translation>（6～10 位字母或数字）</translation>
    </message>
    <message>
        <source>Input password again</source>
        <translation>再次输入密码</translation>
    </message>
    <message>
        <source>* The password is needed when logging in, please keep
in mind.</source>
        <translation>※ 登录时需要密码，请牢记。</translation>
    </message>
    <message>
        <source>Display the password</source>
        <translation>显示密码</translation>
    </message>
    <message>
        <source>Skipping password entry</source>
        <translation>跳过密码输入</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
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
        <translation>没有成员，请在成员列表中登记成员。</translation>
    </message>
    <message>
        <source>Logged in successfully.</source>
        <translation>登录成功。</translation>
    </message>
    <message>
        <source>The password input don&apos;t match, please try again!</source>
        <translation>两次输入的密码不一致，请重试！</translation>
    </message>
</context>
</TS>
