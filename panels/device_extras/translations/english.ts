<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>class_advanced_device_setting_main</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Please set the advanced settings of the device</source>
        <translation>Please set the advanced settings of the device</translation>
    </message>
    <message>
        <source> Folder settings</source>
        <translation> Folder settings</translation>
    </message>
    <message>
        <source> Folder to save image files</source>
        <translation> Folder to save image files</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source> Account settings</source>
        <translation> Account settings</translation>
    </message>
    <message>
        <source>Set account and password of Facebook</source>
        <translation>Set your Facebook account and password</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Set account and password of Twitter</source>
        <translation>Set your Twitter account and password</translation>
    </message>
    <message>
        <source> Auto delete positioning log(FIFO)</source>
        <translation> Delete positioning logs automatically (FIFO)</translation>
    </message>
    <message>
        <source>When stroage if the device is full, delete positioning log automatically:</source>
        <translation>When the device&apos;s storage is full, delete positioning logs automatically:</translation>
    </message>
    <message>
        <source>ON  </source>
        <translation>ON  </translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source> Skipping password entry</source>
        <translation> Skip password entry</translation>
    </message>
    <message>
        <source>Skipping password entry when connecting to PC:                           </source>
        <translation>Skip password entry when connected to the PC:                           </translation>
    </message>
    <message>
        <source> Skipping check pop-up</source>
        <translation> Copy or move question</translation>
    </message>
    <message>
        <source>Skipping check pop-up for copy/move:                                     </source>
        <translation>The copy or move question after logging in:                          </translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Hide</translation>
    </message>
    <message>
        <source> Change password</source>
        <translation> Change password</translation>
    </message>
    <message>
        <source>Change password of the device</source>
        <translation>Change the device&apos;s password</translation>
    </message>
    <message>
        <source>Input new password</source>
        <translation>Enter a new password</translation>
    </message>
    <message>
        <source>(6-10 alphabets or number)</source>
        <translation>(6 to 10 letters or digits)</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>Confirm the new password</translation>
    </message>
    <message>
        <source>The password input don&apos;t match, please try again!</source>
        <translation>The passwords don&apos;t match. Please try again.</translation>
    </message>
    <message>
        <source>Password for mail command</source>
        <translation>Password for mail commands</translation>
    </message>
    <message>
        <source>The current password for mail command is:</source>
        <translation>The current password for mail commands is:</translation>
    </message>
    <message>
        <source>Input new password     </source>
        <translation>Enter a new password     </translation>
    </message>
    <message>
        <source>(4 alphabets or numbers)</source>
        <translation>(4 letters or digits)</translation>
    </message>
    <message>
        <source> Version information of PC application</source>
        <translation> Version of the PC application</translation>
    </message>
    <message>
        <source>Current version:</source>
        <translation>Current version:</translation>
    </message>
    <message>
        <source> Software  update</source>
        <translation> Software update</translation>
    </message>
    <message>
        <source>Last update result:</source>
        <translation>Last update result:</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Softward Update</source>
        <translation>Software Update</translation>
    </message>
    <message>
        <source>Set time to perform software update</source>
        <translation>Set the time of the software update</translation>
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
        <translation>Save</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>check pop-up</source>
        <translation>check pop-up</translation>
    </message>
    <message>
        <source>image folder</source>
        <translation>image folder</translation>
    </message>
    <message>
        <source>password skipping</source>
        <translation>password skipping</translation>
    </message>
    <message>
        <source>log deletion</source>
        <translation>log deletion</translation>
    </message>
    <message>
        <source>device password</source>
        <translation>device password</translation>
    </message>
    <message>
        <source>password for mail command</source>
        <translation>password for mail command</translation>
    </message>
    <message>
        <source>update time</source>
        <translation>update time</translation>
    </message>
    <message>
        <source>Save successfully.</source>
        <translation>Saved successfully.</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Failed</translation>
    </message>
    <message>
        <source>These settings could not be saved: %1.</source>
        <translation>These settings could not be saved: %1.</translation>
    </message>
    <message>
        <source>Account: </source>
        <translation>Account: </translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Do you want to delete the account?</source>
        <translation>Do you want to delete the account?</translation>
    </message>
    <message>
        <source>The new password must be 6 to 10 letters or digits.</source>
        <translation>The new password must be 6 to 10 letters or digits.</translation>
    </message>
    <message>
        <source>The new password for mail commands must be 4 letters or digits.</source>
        <translation>The new password for mail commands must be 4 letters or digits.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Success</translation>
    </message>
    <message>
        <source>Software update work in progress, please wait.</source>
        <translation>The software update is in progress. Please wait.</translation>
    </message>
    <message>
        <source>The device could not be asked for a new version, please try again.</source>
        <translation>The device could not be asked for a new version, please try again.</translation>
    </message>
    <message>
        <source>Checking......</source>
        <translation>Checking...</translation>
    </message>
    <message>
        <source>Checking latest software version, please wait.</source>
        <translation>Checking for the latest software version. Please wait.</translation>
    </message>
    <message>
        <source>The nework is not available, please check and try again.</source>
        <translation>The network is not available, please check and try again.</translation>
    </message>
    <message>
        <source>The system needs to update, download ? Note that no function is available during the update.</source>
        <translation>A software update is available. Download it? Nothing else can be used during the update.</translation>
    </message>
    <message>
        <source>Your software is already the latest version, no update is required.</source>
        <translation>Your software is up to date; no update is needed.</translation>
    </message>
    <message>
        <source>Software update failed.</source>
        <translation>Software update failed.</translation>
    </message>
    <message>
        <source>Downloading...</source>
        <translation>Downloading...</translation>
    </message>
    <message>
        <source>Your battery level is too low. Please retry after your device is charged enough.</source>
        <translation>The battery is too low. Please try again once the device is charged.</translation>
    </message>
</context>
<context>
    <name>facebook_sign_in_model</name>
    <message>
        <source>please wait.</source>
        <translation>Please wait.</translation>
    </message>
    <message>
        <source>Authenticating......</source>
        <translation>Authenticating...</translation>
    </message>
    <message>
        <source>Signed in successfully</source>
        <translation>Signed in successfully</translation>
    </message>
    <message>
        <source>The network is not available,please check it and try again.</source>
        <translation>The network is not available. Please check it and try again.</translation>
    </message>
    <message>
        <source>Authentication failed,please try again.</source>
        <translation>Authentication failed. Please try again.</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Failed</translation>
    </message>
</context>
<context>
    <name>twitter_sign_in_model</name>
    <message>
        <source>Authenticating......,please wait!</source>
        <translation>Authenticating, please wait...</translation>
    </message>
    <message>
        <source>The network is not available,please check it and try again.</source>
        <translation>The network is not available. Please check it and try again.</translation>
    </message>
    <message>
        <source>please wait.</source>
        <translation>Please wait.</translation>
    </message>
    <message>
        <source>Authentication failed,please try again.</source>
        <translation>Authentication failed. Please try again.</translation>
    </message>
    <message>
        <source>Authenticating.....</source>
        <translation>Authenticating...</translation>
    </message>
    <message>
        <source>Signed in successfully</source>
        <translation>Signed in successfully</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Failed</translation>
    </message>
</context>
</TS>
