<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Dialog_format_convert</name>
    <message>
        <source>Format conversion</source>
        <translation>格式转换</translation>
    </message>
    <message>
        <source>Select a format to convert:</source>
        <translation>选择要转换的格式：</translation>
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
        <source>Confirmation</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>The file </source>
        <translation>文件 </translation>
    </message>
    <message>
        <source> is already existing, do you want to overwrite it?</source>
        <translation> 已存在，是否覆盖？</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>覆盖</translation>
    </message>
    <message>
        <source>Converting ...</source>
        <translation>正在转换 ...</translation>
    </message>
    <message>
        <source>Converting</source>
        <translation>正在转换</translation>
    </message>
    <message>
        <source> ..., please wait.</source>
        <translation> ...，请稍候。</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>The log could not be converted.</source>
        <translation>无法转换日志。</translation>
    </message>
    <message>
        <source>It could not be read from the device.</source>
        <translation>无法从设备读取。</translation>
    </message>
    <message>
        <source>The log file could not be opened.</source>
        <translation>无法打开日志文件。</translation>
    </message>
    <message>
        <source>It holds no track points that can be read.</source>
        <translation>其中没有可读取的定位点。</translation>
    </message>
    <message>
        <source>The new file could not be written.</source>
        <translation>无法写入新文件。</translation>
    </message>
    <message>
        <source>The conversion failed.</source>
        <translation>转换失败。</translation>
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
        <translation>正在加载...</translation>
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
        <translation>设备</translation>
    </message>
    <message>
        <source>PC</source>
        <translation>电脑</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>Moving...</source>
        <translation>正在移动...</translation>
    </message>
    <message>
        <source>Copying...</source>
        <translation>正在复制...</translation>
    </message>
    <message>
        <source>Moving,please wait.</source>
        <translation>正在移动，请稍候。</translation>
    </message>
    <message>
        <source>Copying,please wait.</source>
        <translation>正在复制，请稍候。</translation>
    </message>
    <message>
        <source>The file </source>
        <translation>文件 </translation>
    </message>
    <message>
        <source> is already existing, do you want to overwrite it?</source>
        <translation> 已存在，是否覆盖？</translation>
    </message>
    <message>
        <source>Moving failed: %1 of %2 positioning logs were moved.</source>
        <translation>移动失败：%2 个定位日志中已移动 %1 个。</translation>
    </message>
    <message>
        <source>Copying failed: %1 of %2 positioning logs were copied.</source>
        <translation>复制失败：%2 个定位日志中已复制 %1 个。</translation>
    </message>
    <message numerus="yes">
        <source>%n positioning log(s) copied but not removed from the device.</source>
        <translation>
            <numerusform>%n 个定位日志已复制，但未能从设备中删除。</numerusform>
        </translation>
    </message>
    <message>
        <source>Moved successfully</source>
        <translation>移动成功</translation>
    </message>
    <message>
        <source>Copy successfully</source>
        <translation>复制成功</translation>
    </message>
    <message>
        <source>The positioning log was copied to the PC but could not be removed from the device.</source>
        <translation>定位日志已复制到电脑，但未能从设备中删除。</translation>
    </message>
    <message>
        <source>The positioning log could not be moved; it stays on the device.</source>
        <translation>无法移动定位日志，它仍保留在设备上。</translation>
    </message>
    <message>
        <source>The positioning log could not be copied.</source>
        <translation>无法复制定位日志。</translation>
    </message>
    <message>
        <source>Converted successfully</source>
        <translation>转换成功</translation>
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
        <translation>骑行</translation>
    </message>
    <message>
        <source>Not display</source>
        <translation>不显示</translation>
    </message>
    <message>
        <source>Distance:</source>
        <translation>距离：</translation>
    </message>
    <message>
        <source>km</source>
        <translation>km</translation>
    </message>
    <message>
        <source>Calories burned:</source>
        <translation>消耗热量：</translation>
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
        <translation>时间：</translation>
    </message>
    <message>
        <source>pet name:Roamlet</source>
        <translation>昵称：Roamlet</translation>
    </message>
    <message>
        <source>Loading ......</source>
        <translation>正在加载......</translation>
    </message>
    <message>
        <source>Loading ......, please wait.</source>
        <translation>正在加载......，请稍候。</translation>
    </message>
    <message>
        <source>This log holds no readable point.</source>
        <translation>此记录中没有可读取的位置点。</translation>
    </message>
    <message>
        <source>%1 is too long to show on the map.</source>
        <translation>%1 太长，无法在地图上显示。</translation>
    </message>
    <message>
        <source>The positioning logs were moved, but the device&apos;s list of its logs could not be copied to the PC.</source>
        <translation>定位日志已移动，但未能将设备的日志列表复制到电脑。</translation>
    </message>
    <message>
        <source>The positioning logs were copied, but the device&apos;s list of its logs could not be copied to the PC.</source>
        <translation>定位日志已复制，但未能将设备的日志列表复制到电脑。</translation>
    </message>
    <message>
        <source>The positioning log was moved, but the device&apos;s list of its logs could not be copied to the PC.</source>
        <translation>定位日志已移动，但未能将设备的日志列表复制到电脑。</translation>
    </message>
    <message>
        <source>The positioning log was copied, but the device&apos;s list of its logs could not be copied to the PC.</source>
        <translation>定位日志已复制，但未能将设备的日志列表复制到电脑。</translation>
    </message>
    <message>
        <source>Reading...</source>
        <translation>正在读取...</translation>
    </message>
    <message>
        <source>Reading from the device, please wait.</source>
        <translation>正在从设备读取，请稍候。</translation>
    </message>
    <message>
        <source>Log in to the device to copy or move its positioning logs.</source>
        <translation>请先登录设备，才能复制或移动其定位日志。</translation>
    </message>
    <message>
        <source>The device&apos;s positioning logs are not listed: they are shown from the PC only. To copy or move them, choose &quot;Device&quot; or &quot;PC and Device&quot; for displaying positioning logs in the device&apos;s General settings.</source>
        <translation>设备的定位日志未列出：目前只显示电脑上的定位日志。要复制或移动它们，请在设备的“常规”设置中将定位记录的显示位置设为“设备”或“电脑和设备”。</translation>
    </message>
    <message>
        <source>No positioning logs of the device are listed.</source>
        <translation>列表中没有设备的定位日志。</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>This log cannot be converted: its name cannot be the name of a file on this PC.</source>
        <translation>无法转换此日志：该名称不能作为此电脑上的文件名。</translation>
    </message>
    <message>
        <source>To post, first choose a walk or a run in the log list.</source>
        <translation>要发布，请先在日志列表中选择一条步行或跑步记录。</translation>
    </message>
    <message>
        <source>%1 could not be read.</source>
        <translation>无法读取 %1。</translation>
    </message>
    <message>
        <source>%1 holds no readable point.</source>
        <translation>%1 中没有可读取的位置点。</translation>
    </message>
</context>
<context>
    <name>dialog_duration</name>
    <message>
        <source>Select date duration</source>
        <translation>选择期间</translation>
    </message>
    <message>
        <source>Select the period for which you want to see the positioning logs.</source>
        <translation>请选择要查看的定位日志的期间。</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>从：</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>到：</translation>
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
        <source>yyyy/M/d</source>
        <translation>yyyy/M/d</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>注意</translation>
    </message>
    <message>
        <source>The end time must be later than start time,please reset the end time.</source>
        <translation>结束日期必须晚于开始日期，请重新设置结束日期。</translation>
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
        <translation>确认</translation>
    </message>
    <message>
        <source>Over write</source>
        <translation>覆盖</translation>
    </message>
    <message>
        <source>Over write all</source>
        <translation>全部覆盖</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>跳过</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>全部跳过</translation>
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
        <translation>定位详情</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>时间：</translation>
    </message>
    <message>
        <source>Position type</source>
        <translation>定位类型：</translation>
    </message>
    <message>
        <source>File name:</source>
        <translation>文件名：</translation>
    </message>
    <message>
        <source>File size:</source>
        <translation>文件大小：</translation>
    </message>
    <message>
        <source>Storage area:</source>
        <translation>存储位置：</translation>
    </message>
    <message>
        <source>Device name:</source>
        <translation>设备名称：</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Copy to PC</source>
        <translation>复制到电脑</translation>
    </message>
    <message>
        <source>Move to PC</source>
        <translation>移动到电脑</translation>
    </message>
    <message>
        <source>Format convertion</source>
        <translation>格式转换</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>CopCmd</source>
        <translation>命令连续定位</translation>
    </message>
    <message>
        <source>DurIdo</source>
        <translation>手动连续定位</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>定时定位</translation>
    </message>
    <message>
        <source>SipCmd</source>
        <translation>命令单次定位</translation>
    </message>
    <message>
        <source>SipMan</source>
        <translation>手动单次定位</translation>
    </message>
    <message>
        <source>PC</source>
        <translation>电脑</translation>
    </message>
    <message>
        <source>&gt;Photos</source>
        <translation>&gt;张照片</translation>
    </message>
</context>
<context>
    <name>viewer_copy_new_dlg</name>
    <message>
        <source>Copy or Move the files</source>
        <translation>复制或移动文件</translation>
    </message>
    <message>
        <source>Do you want to copy or move the data in device to PC?</source>
        <translation>要将设备中的数据复制或移动到电脑吗？</translation>
    </message>
    <message>
        <source>Don&apos;t ask me again.</source>
        <translation>不再询问</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移动</translation>
    </message>
</context>
<context>
    <name>viewer_failure_list</name>
    <message>
        <source>the disk is full</source>
        <translation>磁盘已满</translation>
    </message>
    <message>
        <source>the device was unplugged</source>
        <translation>设备已被拔出</translation>
    </message>
    <message>
        <source>its name cannot be the name of a file on this PC</source>
        <translation>该名称不能作为此电脑上的文件名</translation>
    </message>
    <message>
        <source>it is not on the device</source>
        <translation>设备上没有该文件</translation>
    </message>
    <message>
        <source>it could not be read from the device</source>
        <translation>无法从设备读取</translation>
    </message>
    <message>
        <source>it could not be written on this PC</source>
        <translation>无法写入此电脑</translation>
    </message>
    <message>
        <source>it was copied, but the device did not delete it</source>
        <translation>已复制，但设备未将其删除</translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>（无名称）</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>另有 %n 个</numerusform>
        </translation>
    </message>
    <message>
        <source>it was copied, but stays on the device until the device&apos;s list of its logs is on this PC</source>
        <translation>已复制，但在设备的日志列表保存到此电脑之前仍保留在设备上</translation>
    </message>
    <message>
        <source>the device did not delete it</source>
        <translation>设备未将其删除</translation>
    </message>
    <message>
        <source>it could not be deleted from this PC</source>
        <translation>无法从此电脑删除</translation>
    </message>
    <message>
        <source>the device&apos;s list of its logs (%1)</source>
        <translation>设备的日志列表（%1）</translation>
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
        <translation>删除</translation>
    </message>
    <message>
        <source>Copy to PC</source>
        <translation>复制到电脑</translation>
    </message>
    <message>
        <source>move to PC</source>
        <translation>移动到电脑</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Delete files</source>
        <translation>删除文件</translation>
    </message>
    <message>
        <source>Copy or move the file</source>
        <translation>复制或移动文件</translation>
    </message>
    <message>
        <source>Delete confirmation</source>
        <translation>删除确认</translation>
    </message>
    <message>
        <source>Do you want to delete the positioning log?</source>
        <translation>要删除定位日志吗？</translation>
    </message>
    <message>
        <source>Deleting...</source>
        <translation>正在删除...</translation>
    </message>
    <message>
        <source>Deleting,please wait.</source>
        <translation>正在删除，请稍候。</translation>
    </message>
    <message>
        <source>Copying...</source>
        <translation>正在复制...</translation>
    </message>
    <message>
        <source>Copying,please wait.</source>
        <translation>正在复制，请稍候。</translation>
    </message>
    <message>
        <source>Moving...</source>
        <translation>正在移动...</translation>
    </message>
    <message>
        <source>Moving,please wait.</source>
        <translation>正在移动，请稍候。</translation>
    </message>
    <message>
        <source>The file </source>
        <translation>文件 </translation>
    </message>
    <message>
        <source> is already existing, do you want to overwrite it?</source>
        <translation> 已存在，要覆盖吗？</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>Deleted successfully.</source>
        <translation>删除成功。</translation>
    </message>
    <message>
        <source>Deleting failed: %1 of %2 positioning logs were deleted.</source>
        <translation>删除失败：%2 个定位日志中已删除 %1 个。</translation>
    </message>
    <message>
        <source>Copied successfully.</source>
        <translation>复制成功。</translation>
    </message>
    <message>
        <source>Copying failed: %1 of %2 positioning logs were copied.</source>
        <translation>复制失败：%2 个定位日志中已复制 %1 个。</translation>
    </message>
    <message>
        <source>Moved successfully.</source>
        <translation>移动成功。</translation>
    </message>
    <message>
        <source>Moving failed: %1 of %2 positioning logs were moved; the others stay where they were.</source>
        <translation>移动失败：%2 个定位日志中已移动 %1 个，其余仍在原处。</translation>
    </message>
    <message>
        <source>The positioning logs were copied, but the device&apos;s list of its logs could not be copied to the PC.</source>
        <translation>定位日志已复制，但未能将设备的日志列表复制到电脑。</translation>
    </message>
    <message>
        <source>The positioning logs were moved, but the device&apos;s list of its logs could not be copied to the PC.</source>
        <translation>定位日志已移动，但未能将设备的日志列表复制到电脑。</translation>
    </message>
</context>
<context>
    <name>viewer_model</name>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>PC</source>
        <translation>电脑</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>存储位置</translation>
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
