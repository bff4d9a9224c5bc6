<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>class_advanced_device_setting_main</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Please set the advanced settings of the device</source>
        <translation>请设置设备的高级设置</translation>
    </message>
    <message>
        <source> Folder settings</source>
        <translation> 文件夹设置</translation>
    </message>
    <message>
        <source> Folder to save image files</source>
        <translation> 图片文件的保存文件夹</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source> Account settings</source>
        <translation> 账户设置</translation>
    </message>
    <message>
        <source>Set account and password of Facebook</source>
        <translation>设置Facebook的账户和密码</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Set account and password of Twitter</source>
        <translation>设置Twitter的账户和密码</translation>
    </message>
    <message>
        <source> Auto delete positioning log(FIFO)</source>
        <translation> 自动删除定位日志（FIFO）</translation>
    </message>
    <message>
        <source>When stroage if the device is full, delete positioning log automatically:</source>
        <translation>设备存储空间已满时，自动删除定位日志：</translation>
    </message>
    <message>
        <source>ON  </source>
        <translation>开  </translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>关</translation>
    </message>
    <message>
        <source> Skipping password entry</source>
        <translation> 跳过密码输入</translation>
    </message>
    <message>
        <source>Skipping password entry when connecting to PC:                           </source>
        <translation>连接电脑时跳过密码输入：</translation>
    </message>
    <message>
        <source> Skipping check pop-up</source>
        <translation> 跳过确认提示</translation>
    </message>
    <message>
        <source>Skipping check pop-up for copy/move:                                     </source>
        <translation>复制/移动时的确认提示：</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隐藏</translation>
    </message>
    <message>
        <source> Change password</source>
        <translation> 更改密码</translation>
    </message>
    <message>
        <source>Change password of the device</source>
        <translation>更改设备的密码</translation>
    </message>
    <message>
        <source>Input new password</source>
        <translation>输入新密码</translation>
    </message>
    <message>
        <source>(6-10 alphabets or number)</source>
        <translation>（6-10位字母或数字）</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>确认新密码</translation>
    </message>
    <message>
        <source>The password input don&apos;t match, please try again!</source>
        <translation>两次输入的密码不一致，请重新输入！</translation>
    </message>
    <message>
        <source>Password for mail command</source>
        <translation>邮件命令密码</translation>
    </message>
    <message>
        <source>The current password for mail command is:</source>
        <translation>当前的邮件命令密码：</translation>
    </message>
    <message>
        <source>Input new password     </source>
        <translation>输入新密码</translation>
    </message>
    <message>
        <source>(4 alphabets or numbers)</source>
        <translation>（4位字母或数字）</translation>
    </message>
    <message>
        <source> Version information of PC application</source>
        <translation> 电脑应用程序的版本信息</translation>
    </message>
    <message>
        <source>Current version:</source>
        <translation>当前版本：</translation>
    </message>
    <message>
        <source> Software  update</source>
        <translation> 软件更新</translation>
    </message>
    <message>
        <source>Last update result:</source>
        <translation>上次更新结果：</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Softward Update</source>
        <translation>软件更新</translation>
    </message>
    <message>
        <source>Set time to perform software update</source>
        <translation>设置执行软件更新的时间</translation>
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
        <translation>取消</translation>
    </message>
    <message>
        <source>check pop-up</source>
        <translation>确认提示</translation>
    </message>
    <message>
        <source>image folder</source>
        <translation>图片文件夹</translation>
    </message>
    <message>
        <source>password skipping</source>
        <translation>跳过密码输入</translation>
    </message>
    <message>
        <source>log deletion</source>
        <translation>自动删除定位日志</translation>
    </message>
    <message>
        <source>device password</source>
        <translation>设备密码</translation>
    </message>
    <message>
        <source>password for mail command</source>
        <translation>邮件命令密码</translation>
    </message>
    <message>
        <source>update time</source>
        <translation>更新时间</translation>
    </message>
    <message>
        <source>Save successfully.</source>
        <translation>保存成功。</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>These settings could not be saved: %1.</source>
        <translation>以下设置未能保存：%1。</translation>
    </message>
    <message>
        <source>Account: </source>
        <translation>账户：</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>Do you want to delete the account?</source>
        <translation>确定要删除该账户吗？</translation>
    </message>
    <message>
        <source>The new password must be 6 to 10 letters or digits.</source>
        <translation>新密码必须为6-10位字母或数字。</translation>
    </message>
    <message>
        <source>The new password for mail commands must be 4 letters or digits.</source>
        <translation>新的邮件命令密码必须为4位字母或数字。</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Software update work in progress, please wait.</source>
        <translation>软件正在更新，请稍候。</translation>
    </message>
    <message>
        <source>The device could not be asked for a new version, please try again.</source>
        <translation>无法向设备查询新版本，请重试。</translation>
    </message>
    <message>
        <source>Checking......</source>
        <translation>正在检查......</translation>
    </message>
    <message>
        <source>Checking latest software version, please wait.</source>
        <translation>正在检查最新的软件版本，请稍候。</translation>
    </message>
    <message>
        <source>The nework is not available, please check and try again.</source>
        <translation>网络不可用，请检查后重试。</translation>
    </message>
    <message>
        <source>The system needs to update, download ? Note that no function is available during the update.</source>
        <translation>系统需要更新，是否下载？更新期间所有功能均不可用。</translation>
    </message>
    <message>
        <source>Your software is already the latest version, no update is required.</source>
        <translation>您的软件已是最新版本，无需更新。</translation>
    </message>
    <message>
        <source>Software update failed.</source>
        <translation>软件更新失败。</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>正在下载...</translation>
    </message>
    <message>
        <source>Your battery level is too low. Please retry after your device is charged enough.</source>
        <translation>电池电量过低，请在设备充足电后重试。</translation>
    </message>
</context>
<context>
    <name>facebook_sign_in_model</name>
    <message>
        <source>please wait.</source>
        <translation>请稍候。</translation>
    </message>
    <message>
        <source>Authenticating......</source>
        <translation>正在验证......</translation>
    </message>
    <message>
        <source>Signed in successfully</source>
        <translation>登录成功</translation>
    </message>
    <message>
        <source>The network is not available,please check it and try again.</source>
        <translation>网络不可用，请检查后重试。</translation>
    </message>
    <message>
        <source>Authentication failed,please try again.</source>
        <translation>验证失败，请重试。</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
</context>
<context>
    <name>twitter_sign_in_model</name>
    <message>
        <source>Authenticating......,please wait!</source>
        <translation>正在验证......请稍候!</translation>
    </message>
    <message>
        <source>The network is not available,please check it and try again.</source>
        <translation>网络不可用，请检查后重试。</translation>
    </message>
    <message>
        <source>please wait.</source>
        <translation>请稍候。</translation>
    </message>
    <message>
        <source>Authentication failed,please try again.</source>
        <translation>验证失败，请重试。</translation>
    </message>
    <message>
        <source>Authenticating.....</source>
        <translation>正在验证.....</translation>
    </message>
    <message>
        <source>Signed in successfully</source>
        <translation>登录成功</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
</context>
</TS>
