<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>class_init_device_name</name>
    <message>
        <source>Initialization Settings</source>
        <translation>Initialization Settings</translation>
    </message>
    <message>
        <source>Please input the device name</source>
        <translation>Please enter the device name</translation>
    </message>
    <message>
        <source>* The name can help you identify the device, please keep in 
mind.</source>
        <translation>* The name helps you identify the device. Please keep it
in mind.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>class_init_time</name>
    <message>
        <source>Initialization Settings</source>
        <translation>Initialization Settings</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Skip</translation>
    </message>
    <message>
        <source>Please set the time</source>
        <translation>Please set the time</translation>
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
        <translation>The device time could not be set.</translation>
    </message>
</context>
<context>
    <name>class_license_agreement</name>
    <message>
        <source>License</source>
        <translation>License</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accept</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Reject</translation>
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
&lt;p style=&quot; margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;&quot;&gt;Questions about this Agreement may be sent to the support address printed in the manual of your device.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
</context>
<context>
    <name>class_login_entry</name>
    <message>
        <source>Password Entry</source>
        <translation>Password Entry</translation>
    </message>
    <message>
        <source>Please input the password</source>
        <translation>Please enter the password</translation>
    </message>
    <message>
        <source>Display the password</source>
        <translation>Show the password</translation>
    </message>
    <message>
        <source>Skipping password entry</source>
        <translation>Skip password entry</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;resend&quot;&gt;&lt;span style=&quot; font-weight:600; text-decoration: underline; color:#003fb3;&quot;&gt;I forgot the password, resend?&lt;/span&gt;&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;resend&quot;&gt;&lt;span style=&quot; font-weight:600; text-decoration: underline; color:#003fb3;&quot;&gt;Forgot the password? Resend it&lt;/span&gt;&lt;/a&gt;</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Input password</source>
        <translation>Enter the password</translation>
    </message>
    <message>
        <source>The device did not answer, please try again.</source>
        <translation>The device did not answer, please try again.</translation>
    </message>
    <message>
        <source>The password is wrong, please try again!</source>
        <translation>The password is wrong. Please try again.</translation>
    </message>
    <message>
        <source>The device is connected but powered off, please power on before log in.</source>
        <translation>The device is connected but switched off. Please switch it on before logging in.</translation>
    </message>
    <message>
        <source>Login failed, please try later.</source>
        <translation>Login failed. Please try again later.</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Failed</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Do you want to resend your password?</source>
        <translation>Do you want to resend your password?</translation>
    </message>
    <message>
        <source>The password has been sent.</source>
        <translation>The password has been sent.</translation>
    </message>
    <message>
        <source>Both TEL and Mail address are not set at owner, please set firstly.</source>
        <translation>The owner has neither a phone number nor an e-mail address. Please set one first.</translation>
    </message>
</context>
<context>
    <name>class_logout</name>
    <message>
        <source>Attention</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Do you want to log out?</source>
        <translation>Do you want to log out?</translation>
    </message>
</context>
<context>
    <name>class_user_login_main</name>
    <message>
        <source>Initialization Settings</source>
        <translation>Initialization Settings</translation>
    </message>
    <message>
        <source>Please set the password</source>
        <translation>Please set the password</translation>
    </message>
    <message>
        <source>Input password</source>
        <translation>Enter the password</translation>
    </message>
    <message>
        <source>(6-10 alphabets or numbers.)</source>
        <translation>(6 to 10 letters or digits)</translation>
    </message>
    <message>
        <source>Input password again</source>
        <translation>Enter the password again</translation>
    </message>
    <message>
        <source>* The password is needed when logging in, please keep
in mind.</source>
        <translation>* You need the password to log in. Please keep it
in mind.</translation>
    </message>
    <message>
        <source>Display the password</source>
        <translation>Show the password</translation>
    </message>
    <message>
        <source>Skipping password entry</source>
        <translation>Skip password entry</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>There is no member, you are required to register member in the member list.</source>
        <translation>There are no members yet. Please register a member in the member list.</translation>
    </message>
    <message>
        <source>Logged in successfully.</source>
        <translation>Logged in successfully.</translation>
    </message>
    <message>
        <source>The password input don&apos;t match, please try again!</source>
        <translation>The passwords don&apos;t match. Please try again.</translation>
    </message>
</context>
</TS>
