<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>class_geo_fencing_main</name>
    <message>
        <source>Please push  &quot;add&quot; button to Set a Geo fencing.</source>
        <translation>请按“添加”按钮设置地理围栏。</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>The device will start position when enter the specific area you set</source>
        <translation>进入您设置的区域时，设备开始定位。</translation>
    </message>
    <message>
        <source>Position area</source>
        <translation>定位区域</translation>
    </message>
    <message>
        <source>Set the area to be positions (You can move circle by draging the center icon)</source>
        <translation>设置定位区域（拖动圆心可移动圆）</translation>
    </message>
    <message>
        <source>Please input address</source>
        <translation>请输入地址</translation>
    </message>
    <message>
        <source>add one more</source>
        <translation>再添加一个</translation>
    </message>
    <message>
        <source>details</source>
        <translation>详细</translation>
    </message>
    <message>
        <source>Specify the time and the day of week.</source>
        <translation>请指定时间和星期。</translation>
    </message>
    <message>
        <source>Please input the positioning name</source>
        <translation>请输入定位名称</translation>
    </message>
    <message>
        <source>up to 30 characters</source>
        <translation>最多30个字符</translation>
    </message>
    <message>
        <source>Please select positioning date (optional)</source>
        <translation>请选择定位日期（可选）</translation>
    </message>
    <message>
        <source>Set positioning date</source>
        <translation>设置定位日期</translation>
    </message>
    <message>
        <source>From</source>
        <translation>从</translation>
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
        <translation>请设置定位时间段</translation>
    </message>
    <message>
        <source>From_t</source>
        <translation>从</translation>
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
        <translation>请设置定位间隔</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>小时</translation>
    </message>
    <message>
        <source>minute</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>Please select the days of week to positioning</source>
        <translation>请选择定位的星期</translation>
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
        <translation>通知时机</translation>
    </message>
    <message>
        <source>detection of entering</source>
        <translation>进入时</translation>
    </message>
    <message>
        <source>Detection of leaving</source>
        <translation>离开时</translation>
    </message>
    <message>
        <source>both</source>
        <translation>两者</translation>
    </message>
    <message>
        <source>Beeping sounds settings</source>
        <translation>提示音设置</translation>
    </message>
    <message>
        <source>Switch</source>
        <translation>开关</translation>
    </message>
    <message>
        <source>on</source>
        <translation>开</translation>
    </message>
    <message>
        <source>off</source>
        <translation>关</translation>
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
        <translation>试听</translation>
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
        <translation>提示音时长</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>秒</translation>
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
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>No address search service is configured.</source>
        <translation>未配置地址搜索服务。</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>Failed to save the geo-fence.</source>
        <translation>无法保存地理围栏。</translation>
    </message>
    <message>
        <source>Failed to delete the geo-fence.</source>
        <translation>无法删除地理围栏。</translation>
    </message>
    <message>
        <source>Delete successfully.</source>
        <translation>删除成功。</translation>
    </message>
    <message>
        <source>Save successfully.</source>
        <translation>保存成功。</translation>
    </message>
    <message>
        <source>Do you want to quit without saving?</source>
        <translation>是否不保存就退出？</translation>
    </message>
    <message>
        <source>name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source> Do you want to delete?</source>
        <translation> 是否删除？</translation>
    </message>
    <message>
        <source>The address search service cannot be reached.</source>
        <translation>无法连接地址搜索服务。</translation>
    </message>
    <message>
        <source>The address search service&apos;s certificate was refused.</source>
        <translation>地址搜索服务的证书被拒绝。</translation>
    </message>
    <message>
        <source>The address search service refused the request (HTTP %1).</source>
        <translation>地址搜索服务拒绝了请求 (HTTP %1)。</translation>
    </message>
    <message>
        <source>The address search service&apos;s answer cannot be read.</source>
        <translation>无法读取地址搜索服务的应答。</translation>
    </message>
    <message>
        <source>The address search service&apos;s answer was too large.</source>
        <translation>地址搜索服务的应答过大。</translation>
    </message>
    <message>
        <source>The address search service did not answer in time.</source>
        <translation>地址搜索服务未在规定时间内应答。</translation>
    </message>
</context>
</TS>
