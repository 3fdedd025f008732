<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>BlockPage</name>
    <message>
        <source>信息区选择：</source>
        <translation>Block:</translation>
    </message>
    <message>
        <source>自动换行</source>
        <translation>Wrap lines</translation>
    </message>
    <message>
        <source>自动对齐</source>
        <translation>Align</translation>
    </message>
    <message>
        <source>使能信息区</source>
        <translation type="vanished">Block on</translation>
    </message>
    <message>
        <source>显示参数一</source>
        <translation type="vanished">Display 1</translation>
    </message>
    <message>
        <source>显示参数二</source>
        <translation type="vanished">Display 2</translation>
    </message>
    <message>
        <source>行间距：</source>
        <translation type="vanished">Row gap:</translation>
    </message>
    <message>
        <source>列间距：</source>
        <translation type="vanished">Column gap:</translation>
    </message>
    <message>
        <source>左上角X坐标：</source>
        <translation type="vanished">Left X:</translation>
    </message>
    <message>
        <source>左上角Y坐标：</source>
        <translation type="vanished">Top Y:</translation>
    </message>
    <message>
        <source>右下角X坐标：</source>
        <translation type="vanished">Right X:</translation>
    </message>
    <message>
        <source>右下角Y坐标：</source>
        <translation type="vanished">Bottom Y:</translation>
    </message>
    <message>
        <source>设置信息区</source>
        <translation type="vanished">Set block</translation>
    </message>
    <message>
        <source>设置日期</source>
        <translation type="vanished">Date</translation>
    </message>
    <message>
        <source>设置时间</source>
        <translation type="vanished">Time</translation>
    </message>
    <message>
        <source>信息区格式：</source>
        <translation type="vanished">Format:</translation>
    </message>
    <message>
        <source>输入1</source>
        <translation type="vanished">Input 1</translation>
    </message>
    <message>
        <source>输入2</source>
        <translation type="vanished">Input 2</translation>
    </message>
    <message>
        <source>输入3</source>
        <translation type="vanished">Input 3</translation>
    </message>
    <message>
        <source>输出1</source>
        <translation type="vanished">Output 1</translation>
    </message>
    <message>
        <source>输出2</source>
        <translation type="vanished">Output 2</translation>
    </message>
    <message>
        <source>初始化状态：</source>
        <translation type="vanished">Initial state:</translation>
    </message>
    <message>
        <source>低电平</source>
        <translation type="vanished">Low</translation>
    </message>
    <message>
        <source>高电平</source>
        <translation type="vanished">High</translation>
    </message>
    <message>
        <source>低电平显示文本：</source>
        <translation type="vanished">Text when low:</translation>
    </message>
    <message>
        <source>高电平显示文本：</source>
        <translation type="vanished">Text when high:</translation>
    </message>
    <message>
        <source>AD通道1</source>
        <translation type="vanished">AD channel 1</translation>
    </message>
    <message>
        <source>AD通道2</source>
        <translation type="vanished">AD channel 2</translation>
    </message>
    <message>
        <source>小数位数：</source>
        <translation type="vanished">Decimals:</translation>
    </message>
    <message>
        <source>位</source>
        <translation type="vanished"> digits</translation>
    </message>
    <message>
        <source>显示刷新：</source>
        <translation type="vanished">Refresh:</translation>
    </message>
    <message>
        <source>缺省2秒</source>
        <translation type="vanished">Default 2 s</translation>
    </message>
    <message>
        <source>秒</source>
        <translation type="vanished"> s</translation>
    </message>
    <message>
        <source>报警门限：</source>
        <translation type="vanished">Alarm level:</translation>
    </message>
    <message>
        <source>有效值0—4095</source>
        <translation type="vanished">Valid: 0–4095</translation>
    </message>
    <message>
        <source>有效值1—65535</source>
        <translation type="vanished">Valid: 1–65535</translation>
    </message>
    <message>
        <source>缩放比例：</source>
        <translation type="vanished">Scale:</translation>
    </message>
    <message>
        <source>数值基准：</source>
        <translation type="vanished">Offset:</translation>
    </message>
    <message>
        <source>有效值-32767—+32767</source>
        <translation type="vanished">Valid: -32767–+32767</translation>
    </message>
    <message>
        <source>连续12个*用于显示数值</source>
        <translation type="vanished">12 * in a row show the value</translation>
    </message>
    <message>
        <source>显示文本：</source>
        <translation type="vanished">Text:</translation>
    </message>
    <message>
        <source>文本区1</source>
        <translation type="vanished">Text block 1</translation>
    </message>
    <message>
        <source>文本区2</source>
        <translation type="vanished">Text block 2</translation>
    </message>
    <message>
        <source>存储器地址：</source>
        <translation type="vanished">Memory address:</translation>
    </message>
    <message>
        <source>重复显示次数：</source>
        <translation type="vanished">Repeats:</translation>
    </message>
    <message>
        <source>0表示不重复（只显示1遍），255表示始终重复</source>
        <translation type="vanished">0: no repeat (shown once), 255: repeat forever</translation>
    </message>
    <message>
        <source>自动换屏时间：</source>
        <translation type="vanished">Page time:</translation>
    </message>
    <message>
        <source>0表示触发换屏，1-255表示自动换屏（秒）</source>
        <translation type="vanished">0: next page on trigger, 1-255: next page after so many seconds</translation>
    </message>
    <message>
        <source>文本文件不能超过2K字节</source>
        <translation type="vanished">The text file may hold at most 2 KB</translation>
    </message>
    <message>
        <source>文本文件：</source>
        <translation type="vanished">Text file:</translation>
    </message>
    <message>
        <source>日期时间</source>
        <translation type="vanished">Date and time</translation>
    </message>
    <message>
        <source>开关信息</source>
        <translation type="vanished">Switches</translation>
    </message>
    <message>
        <source>数据信息</source>
        <translation type="vanished">Data</translation>
    </message>
    <message>
        <source>文本信息</source>
        <translation type="vanished">Text</translation>
    </message>
</context>
<context>
    <name>ControlPage</name>
    <message>
        <source>%1个像素</source>
        <translation>%1 px</translation>
    </message>
    <message>
        <source>直接覆盖</source>
        <translation>Overwrite</translation>
    </message>
    <message>
        <source>&quot;与&quot;运算</source>
        <translation>AND</translation>
    </message>
    <message>
        <source>&quot;异或&quot;运算</source>
        <translation>XOR</translation>
    </message>
    <message>
        <source>&quot;或&quot;运算</source>
        <translation>OR</translation>
    </message>
    <message>
        <source>区域控制</source>
        <translation type="vanished">Area</translation>
    </message>
    <message>
        <source>左上角X坐标：</source>
        <translation type="vanished">Left X:</translation>
    </message>
    <message>
        <source>左上角Y坐标：</source>
        <translation type="vanished">Top Y:</translation>
    </message>
    <message>
        <source>右下角X坐标：</source>
        <translation type="vanished">Right X:</translation>
    </message>
    <message>
        <source>右下角Y坐标：</source>
        <translation type="vanished">Bottom Y:</translation>
    </message>
    <message>
        <source>清除前景色</source>
        <translation type="vanished">Clear fg</translation>
    </message>
    <message>
        <source>清除背景色</source>
        <translation type="vanished">Clear bg</translation>
    </message>
    <message>
        <source>填充前景色</source>
        <translation type="vanished">Fill fg</translation>
    </message>
    <message>
        <source>填充背景色</source>
        <translation type="vanished">Fill bg</translation>
    </message>
    <message>
        <source>设置清除</source>
        <translation type="vanished">Clear</translation>
    </message>
    <message>
        <source>设置填充</source>
        <translation type="vanished">Fill</translation>
    </message>
    <message>
        <source>设置全屏</source>
        <translation type="vanished">Whole screen</translation>
    </message>
    <message>
        <source>直线</source>
        <translation type="vanished">Line</translation>
    </message>
    <message>
        <source>长度：</source>
        <translation type="vanished">Length:</translation>
    </message>
    <message>
        <source>线宽：</source>
        <translation type="vanished">Line width:</translation>
    </message>
    <message>
        <source>方向：</source>
        <translation type="vanished">Direction:</translation>
    </message>
    <message>
        <source>水平线条</source>
        <translation type="vanished">Horizontal</translation>
    </message>
    <message>
        <source>垂直线条</source>
        <translation type="vanished">Vertical</translation>
    </message>
    <message>
        <source>颜色：</source>
        <translation type="vanished">Colour:</translation>
    </message>
    <message>
        <source>直线绘制</source>
        <translation type="vanished">Draw line</translation>
    </message>
    <message>
        <source>DMA访问</source>
        <translation type="vanished">DMA</translation>
    </message>
    <message>
        <source>显存起始地址：</source>
        <translation type="vanished">Start address:</translation>
    </message>
    <message>
        <source>显示颜色：</source>
        <translation type="vanished">Colour:</translation>
    </message>
    <message>
        <source>16进制数值：</source>
        <translation type="vanished">Hex data:</translation>
    </message>
    <message>
        <source>显示模式：</source>
        <translation type="vanished">Mode:</translation>
    </message>
    <message>
        <source>连续写入字节：</source>
        <translation type="vanished">Bytes written:</translation>
    </message>
    <message>
        <source>间隔字节：</source>
        <translation type="vanished">Bytes skipped:</translation>
    </message>
</context>
<context>
    <name>GuardedApplication</name>
    <message>
        <source>未知错误</source>
        <translation>Unknown error</translation>
    </message>
</context>
<context>
    <name>ImagePage</name>
    <message>
        <source>图片01</source>
        <translation>Picture 01</translation>
    </message>
    <message>
        <source>图片02</source>
        <translation>Picture 02</translation>
    </message>
    <message>
        <source>图片03</source>
        <translation>Picture 03</translation>
    </message>
    <message>
        <source>图片04</source>
        <translation>Picture 04</translation>
    </message>
    <message>
        <source>图象和光标</source>
        <translation type="vanished">Picture and cursor</translation>
    </message>
    <message>
        <source>选择图象：</source>
        <translation type="vanished">Picture:</translation>
    </message>
    <message>
        <source>显示颜色：</source>
        <translation type="vanished">Colour:</translation>
    </message>
    <message>
        <source>左上角X坐标：</source>
        <translation type="vanished">Left X:</translation>
    </message>
    <message>
        <source>左上角Y坐标：</source>
        <translation type="vanished">Top Y:</translation>
    </message>
    <message>
        <source>图象宽：</source>
        <translation type="vanished">Width:</translation>
    </message>
    <message>
        <source>图象高：</source>
        <translation type="vanished">Height:</translation>
    </message>
    <message>
        <source>图像放大两倍</source>
        <translation type="vanished">Double size</translation>
    </message>
    <message>
        <source>使能光标信息区</source>
        <translation type="vanished">Cursor on</translation>
    </message>
    <message>
        <source>发送位图数据</source>
        <translation type="vanished">Send bitmap</translation>
    </message>
    <message>
        <source>图象叠加</source>
        <translation type="vanished">Overlay picture</translation>
    </message>
    <message>
        <source>光标叠加</source>
        <translation type="vanished">Overlay cursor</translation>
    </message>
    <message>
        <source>图片放大三倍显示</source>
        <translation type="vanished">Shown 3× enlarged</translation>
    </message>
    <message>
        <source>圆形</source>
        <translation type="vanished">Circle</translation>
    </message>
    <message>
        <source>圆心X坐标</source>
        <translation type="vanished">Centre X:</translation>
    </message>
    <message>
        <source>圆心Y坐标</source>
        <translation type="vanished">Centre Y:</translation>
    </message>
    <message>
        <source>半径：</source>
        <translation type="vanished">Radius:</translation>
    </message>
    <message>
        <source>操作：</source>
        <translation type="vanished">Action:</translation>
    </message>
    <message>
        <source>删除圆形</source>
        <translation type="vanished">Erase</translation>
    </message>
    <message>
        <source>清空圆内</source>
        <translation type="vanished">Clear in</translation>
    </message>
    <message>
        <source>绘制圆形</source>
        <translation type="vanished">Draw</translation>
    </message>
    <message>
        <source>填充圆内</source>
        <translation type="vanished">Fill in</translation>
    </message>
    <message>
        <source>线宽：</source>
        <translation type="vanished">Line width:</translation>
    </message>
    <message>
        <source>像素</source>
        <translation type="vanished"> px</translation>
    </message>
    <message>
        <source>颜色：</source>
        <translation type="vanished">Colour:</translation>
    </message>
    <message>
        <source>圆形叠加</source>
        <translation type="vanished">Draw circle</translation>
    </message>
    <message>
        <source>动画</source>
        <translation type="vanished">Animation</translation>
    </message>
    <message>
        <source>文件名</source>
        <translation type="vanished">File</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation type="vanished">Colour</translation>
    </message>
    <message>
        <source>帧颜色：</source>
        <translation type="vanished">Colour:</translation>
    </message>
    <message>
        <source>下载时宽和高以第一帧图象大小为依据</source>
        <translation type="vanished">The download takes width and height from the first frame</translation>
    </message>
    <message>
        <source>宽：</source>
        <translation type="vanished">Width:</translation>
    </message>
    <message>
        <source>高：</source>
        <translation type="vanished">Height:</translation>
    </message>
    <message>
        <source>播放速度：</source>
        <translation type="vanished">Speed:</translation>
    </message>
    <message>
        <source>帧数：</source>
        <translation type="vanished">Frames:</translation>
    </message>
    <message>
        <source>动画放大两倍</source>
        <translation type="vanished">Double size</translation>
    </message>
    <message>
        <source>使能动画显示</source>
        <translation type="vanished">Animation on</translation>
    </message>
    <message>
        <source>不下载图象帧</source>
        <translation type="vanished">Skip frame download</translation>
    </message>
    <message>
        <source>动画叠加</source>
        <translation type="vanished">Overlay animation</translation>
    </message>
</context>
<context>
    <name>ItemLists</name>
    <message>
        <source>最快</source>
        <translation>Fastest</translation>
    </message>
    <message>
        <source>快速</source>
        <translation>Fast</translation>
    </message>
    <message>
        <source>较快</source>
        <translation>Quick</translation>
    </message>
    <message>
        <source>中上</source>
        <translation>Medium+</translation>
    </message>
    <message>
        <source>中下</source>
        <translation>Medium-</translation>
    </message>
    <message>
        <source>较慢</source>
        <translation>Slowish</translation>
    </message>
    <message>
        <source>慢速</source>
        <translation>Slow</translation>
    </message>
    <message>
        <source>最慢</source>
        <translation>Slowest</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>取消</source>
        <translation type="vanished">Cancel</translation>
    </message>
    <message>
        <source>屏幕布局…</source>
        <translation type="vanished">Screen layout…</translation>
    </message>
    <message>
        <source>系统没有精确定时器，程序异常终止！</source>
        <translation type="vanished">The system has no precise timer; the program stops.</translation>
    </message>
    <message>
        <source>初始化演示图象失败！</source>
        <translation type="vanished">The preview picture could not be made.</translation>
    </message>
    <message>
        <source>日期&amp;&amp;时间叠加</source>
        <translation>Date &amp;&amp; time</translation>
    </message>
    <message>
        <source>字符串叠加</source>
        <translation>Strings</translation>
    </message>
    <message>
        <source>图象&amp;&amp;光标叠加</source>
        <translation>Pictures &amp;&amp; cursor</translation>
    </message>
    <message>
        <source>控制叠加</source>
        <translation>Drawing</translation>
    </message>
    <message>
        <source>其他应用&amp;&amp;演示</source>
        <translation>More &amp;&amp; demos</translation>
    </message>
    <message>
        <source>Lumetra(m)字符叠加芯片管理软件</source>
        <translation>Lumetra(m) OSD Chip Bench</translation>
    </message>
    <message>
        <source>Lumetra(m)字符叠加芯片管理软件 - 模拟器</source>
        <translation>Lumetra(m) OSD Chip Bench - Simulator</translation>
    </message>
    <message>
        <source>管理软件</source>
        <translation>OSD Bench</translation>
    </message>
    <message>
        <source>欢迎使用Lumetrax系列字符叠加芯片，请先执行“搜索”</source>
        <translation>Welcome to the Lumetrax OSD chips. Start with &quot;Search&quot;.</translation>
    </message>
    <message>
        <source>版本：V2.00</source>
        <translation>Ver. 2.00</translation>
    </message>
</context>
<context>
    <name>PageShapes</name>
    <message>
        <source>%1：%2</source>
        <translation type="vanished">%1: %2</translation>
    </message>
    <message>
        <source>图象</source>
        <translation type="vanished">Picture</translation>
    </message>
    <message>
        <source>光标</source>
        <translation type="vanished">Cursor</translation>
    </message>
    <message>
        <source>圆形</source>
        <translation type="vanished">Circle</translation>
    </message>
    <message>
        <source>动画</source>
        <translation type="vanished">Animation</translation>
    </message>
    <message>
        <source>区域</source>
        <translation type="vanished">Area</translation>
    </message>
    <message>
        <source>直线</source>
        <translation type="vanished">Line</translation>
    </message>
    <message>
        <source>广告条</source>
        <translation type="vanished">Banner</translation>
    </message>
</context>
<context>
    <name>ParameterGroup</name>
    <message>
        <source> 参数设置 </source>
        <translation type="vanished"> Parameters </translation>
    </message>
    <message>
        <source>内部行偏移：</source>
        <translation type="vanished">Int. row:</translation>
    </message>
    <message>
        <source>内部列偏移：</source>
        <translation type="vanished">Int. col:</translation>
    </message>
    <message>
        <source>外部行偏移：</source>
        <translation type="vanished">Ext. row:</translation>
    </message>
    <message>
        <source>外部列偏移：</source>
        <translation type="vanished">Ext. col:</translation>
    </message>
    <message>
        <source>使能叠加</source>
        <translation type="vanished">Overlay on</translation>
    </message>
    <message>
        <source>叠加优先</source>
        <translation type="vanished">Overlay first</translation>
    </message>
    <message>
        <source>PAL缺省</source>
        <translation type="vanished">PAL defaults</translation>
    </message>
    <message>
        <source>NTSC缺省</source>
        <translation type="vanished">NTSC defaults</translation>
    </message>
    <message>
        <source>参数设置</source>
        <translation type="vanished">Set</translation>
    </message>
    <message>
        <source>时间设置命令(取计算机当前时间)</source>
        <translation type="vanished">Set chip time from this computer</translation>
    </message>
</context>
<context>
    <name>ProtocolRecord</name>
    <message>
        <source>【通信数据记录】</source>
        <translation type="vanished">[Communication record]</translation>
    </message>
</context>
<context>
    <name>ScreenLayout</name>
    <message>
        <source>屏幕布局</source>
        <translation type="vanished">Screen layout</translation>
    </message>
    <message>
        <source>%1倍</source>
        <translation type="vanished">%1×</translation>
    </message>
    <message>
        <source>清除预览</source>
        <translation type="vanished">Clear preview</translation>
    </message>
    <message>
        <source>芯片画面是本次运行发送的命令在芯片上的效果；清除后从空白画面重新开始</source>
        <translation type="vanished">The chip screen shows what the commands sent in this run did on the chip; after clearing it starts from a blank screen</translation>
    </message>
    <message>
        <source>拖动区域可移动它，拖动边或角可改变大小；按住 Alt 拖动时不按8点对齐；方向键移动1点，Shift+方向键移动8点</source>
        <translation type="vanished">Drag an area to move it, drag an edge or corner to resize it; hold Alt to drag off the 8-dot grid; arrow keys move 1 dot, Shift+arrow keys 8 dots</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation type="vanished">%1: %2</translation>
    </message>
    <message>
        <source>数值无效，未显示：%1</source>
        <translation type="vanished">Not shown, invalid values: %1</translation>
    </message>
    <message>
        <source>、</source>
        <translation type="vanished">, </translation>
    </message>
    <message>
        <source>第一帧图象文件不可用，未显示：%1</source>
        <translation type="vanished">Not shown, first frame file unusable: %1</translation>
    </message>
</context>
<context>
    <name>ScreenLayoutView</name>
    <message>
        <source>(%1, %2) – (%3, %4)  %5 × %6</source>
        <translation type="vanished">(%1, %2) – (%3, %4)  %5 × %6</translation>
    </message>
    <message>
        <source>%1 可见区域 %2 × %3</source>
        <translation type="vanished">%1 visible area %2 × %3</translation>
    </message>
</context>
<context>
    <name>StringPage</name>
    <message>
        <source>待叠加字符串：</source>
        <translation type="vanished">String:</translation>
    </message>
    <message>
        <source>叠加区域</source>
        <translation type="vanished">Area</translation>
    </message>
    <message>
        <source>左上角X坐标：</source>
        <translation type="vanished">Left X:</translation>
    </message>
    <message>
        <source>左上角Y坐标：</source>
        <translation type="vanished">Top Y:</translation>
    </message>
    <message>
        <source>右下角X坐标：</source>
        <translation type="vanished">Right X:</translation>
    </message>
    <message>
        <source>右下角Y坐标：</source>
        <translation type="vanished">Bottom Y:</translation>
    </message>
    <message>
        <source>显示属性</source>
        <translation type="vanished">Display</translation>
    </message>
    <message>
        <source>字体大小：</source>
        <translation type="vanished">Size:</translation>
    </message>
    <message>
        <source>字库选择：</source>
        <translation type="vanished">Font:</translation>
    </message>
    <message>
        <source>显示颜色：</source>
        <translation type="vanished">Colour:</translation>
    </message>
    <message>
        <source>自动换行</source>
        <translation type="vanished">Wrap lines</translation>
    </message>
    <message>
        <source>自动对齐</source>
        <translation type="vanished">Align</translation>
    </message>
    <message>
        <source>字符列间距：</source>
        <translation type="vanished">Column gap:</translation>
    </message>
    <message>
        <source>字符行间距：</source>
        <translation type="vanished">Row gap:</translation>
    </message>
    <message>
        <source>字符串叠加</source>
        <translation type="vanished">Overlay string</translation>
    </message>
</context>
<context>
    <name>SystemControlGroup</name>
    <message>
        <source> 系统控制 </source>
        <translation type="vanished"> System </translation>
    </message>
    <message>
        <source>串口：</source>
        <translation type="vanished">Port:</translation>
    </message>
    <message>
        <source>速率：</source>
        <translation type="vanished">Baud:</translation>
    </message>
    <message>
        <source>型号：</source>
        <translation type="vanished">Model:</translation>
    </message>
    <message>
        <source>版本：</source>
        <translation type="vanished">Version:</translation>
    </message>
    <message>
        <source>搜索设备…</source>
        <translation type="vanished">Search…</translation>
    </message>
    <message>
        <source>读芯片版本号</source>
        <translation type="vanished">Read version</translation>
    </message>
    <message>
        <source>外部字库下载</source>
        <translation type="vanished">External font</translation>
    </message>
    <message>
        <source>内部字库下载</source>
        <translation type="vanished">Internal font</translation>
    </message>
    <message>
        <source>控制：</source>
        <translation type="vanished">Control:</translation>
    </message>
    <message>
        <source>通信测试</source>
        <translation type="vanished">Link test</translation>
    </message>
    <message>
        <source>发送控制命令</source>
        <translation type="vanished">Send control</translation>
    </message>
    <message>
        <source>打开外部字库文件</source>
        <translation type="vanished">Open external font file</translation>
    </message>
    <message>
        <source>打开内部字库文件</source>
        <translation type="vanished">Open internal font file</translation>
    </message>
</context>
<context>
    <name>UserPage</name>
    <message>
        <source>生成和下载静态命令（保存在内部存储器中，上电后立即执行）</source>
        <translation type="vanished">Build and download the power-up program, kept in internal memory</translation>
    </message>
    <message>
        <source>16点阵</source>
        <translation type="vanished">16-dot</translation>
    </message>
    <message>
        <source>24点阵</source>
        <translation type="vanished">24-dot</translation>
    </message>
    <message>
        <source>字库测试</source>
        <translation type="vanished">Test font</translation>
    </message>
    <message>
        <source>颜色：</source>
        <translation type="vanished">Colour:</translation>
    </message>
    <message>
        <source>字库：</source>
        <translation type="vanished">Font:</translation>
    </message>
    <message>
        <source>区码：</source>
        <translation type="vanished">Zone:</translation>
    </message>
    <message>
        <source>广告条</source>
        <translation type="vanished">Banner</translation>
    </message>
    <message>
        <source>段落文本</source>
        <translation type="vanished">Paragraph</translation>
    </message>
    <message>
        <source>字体大小：</source>
        <translation type="vanished">Size:</translation>
    </message>
    <message>
        <source>字库选择：</source>
        <translation type="vanished">Font:</translation>
    </message>
    <message>
        <source>显示颜色：</source>
        <translation type="vanished">Colour:</translation>
    </message>
    <message>
        <source>字符间距：</source>
        <translation type="vanished">Spacing:</translation>
    </message>
    <message>
        <source>像素</source>
        <translation type="vanished"> px</translation>
    </message>
    <message>
        <source>左边界坐标：</source>
        <translation type="vanished">Left edge:</translation>
    </message>
    <message>
        <source>右边界坐标：</source>
        <translation type="vanished">Right edge:</translation>
    </message>
    <message>
        <source>与底部间隔：</source>
        <translation type="vanished">Bottom gap:</translation>
    </message>
    <message>
        <source>最大50像素</source>
        <translation type="vanished">At most 50 px</translation>
    </message>
    <message>
        <source>滚动频率：</source>
        <translation type="vanished">Scroll speed:</translation>
    </message>
    <message>
        <source>步进距离：</source>
        <translation type="vanished">Step:</translation>
    </message>
    <message>
        <source>段落数：</source>
        <translation type="vanished">Paragraphs:</translation>
    </message>
    <message>
        <source>文本自动对齐</source>
        <translation type="vanished">Align text</translation>
    </message>
    <message>
        <source>使能信息区</source>
        <translation type="vanished">Block on</translation>
    </message>
    <message>
        <source>不下载文本段</source>
        <translation type="vanished">Skip download</translation>
    </message>
    <message>
        <source>广告条叠加</source>
        <translation type="vanished">Overlay banner</translation>
    </message>
    <message>
        <source>演示</source>
        <translation type="vanished">Demos</translation>
    </message>
    <message>
        <source>19/22/24/28/32/36/40点阵汉字演示（以图形方式叠加）</source>
        <translation type="vanished">19/22/24/28/32/36/40-dot Chinese characters (drawn as graphics)</translation>
    </message>
    <message>
        <source>先清除屏幕</source>
        <translation type="vanished">Clear screen first</translation>
    </message>
    <message>
        <source>放大两倍</source>
        <translation type="vanished">Double size</translation>
    </message>
    <message>
        <source>图形叠加字符显示颜色：</source>
        <translation type="vanished">Character colour:</translation>
    </message>
    <message>
        <source>DMA画大图</source>
        <translation type="vanished">DMA picture</translation>
    </message>
    <message>
        <source>DMA全屏图形显示颜色：</source>
        <translation type="vanished">DMA picture colour:</translation>
    </message>
    <message>
        <source>注：大图形为宽高410*280分辨率的单色bmp位图</source>
        <translation type="vanished">Note: the picture is a 410×280 monochrome BMP</translation>
    </message>
    <message>
        <source>打开全屏位图文件</source>
        <translation type="vanished">Open full-screen bitmap</translation>
    </message>
    <message>
        <source>打开静态命令文件</source>
        <translation type="vanished">Open power-up program file</translation>
    </message>
    <message>
        <source>已生成静态命令文件，是否立即下载？</source>
        <translation type="vanished">The power-up program file is made. Download it now?</translation>
    </message>
</context>
<context>
    <name>WindowDesktop</name>
    <message>
        <source>打开字库索引汉字表</source>
        <translation>Open font index table</translation>
    </message>
</context>
<context>
    <name>osd::app::BlockPage</name>
    <message>
        <source>使能信息区</source>
        <translation type="unfinished">Block on</translation>
    </message>
    <message>
        <source>显示参数一</source>
        <translation type="unfinished">Display 1</translation>
    </message>
    <message>
        <source>显示参数二</source>
        <translation type="unfinished">Display 2</translation>
    </message>
    <message>
        <source>行间距：</source>
        <translation type="unfinished">Row gap:</translation>
    </message>
    <message>
        <source>列间距：</source>
        <translation type="unfinished">Column gap:</translation>
    </message>
    <message>
        <source>左上角X坐标：</source>
        <translation type="unfinished">Left X:</translation>
    </message>
    <message>
        <source>左上角Y坐标：</source>
        <translation type="unfinished">Top Y:</translation>
    </message>
    <message>
        <source>右下角X坐标：</source>
        <translation type="unfinished">Right X:</translation>
    </message>
    <message>
        <source>右下角Y坐标：</source>
        <translation type="unfinished">Bottom Y:</translation>
    </message>
    <message>
        <source>设置信息区</source>
        <translation type="unfinished">Set block</translation>
    </message>
    <message>
        <source>设置日期</source>
        <translation type="unfinished">Date</translation>
    </message>
    <message>
        <source>设置时间</source>
        <translation type="unfinished">Time</translation>
    </message>
    <message>
        <source>信息区格式：</source>
        <translation type="unfinished">Format:</translation>
    </message>
    <message>
        <source>输入1</source>
        <translation type="unfinished">Input 1</translation>
    </message>
    <message>
        <source>输入2</source>
        <translation type="unfinished">Input 2</translation>
    </message>
    <message>
        <source>输入3</source>
        <translation type="unfinished">Input 3</translation>
    </message>
    <message>
        <source>输出1</source>
        <translation type="unfinished">Output 1</translation>
    </message>
    <message>
        <source>输出2</source>
        <translation type="unfinished">Output 2</translation>
    </message>
    <message>
        <source>初始化状态：</source>
        <translation type="unfinished">Initial state:</translation>
    </message>
    <message>
        <source>低电平</source>
        <translation type="unfinished">Low</translation>
    </message>
    <message>
        <source>高电平</source>
        <translation type="unfinished">High</translation>
    </message>
    <message>
        <source>低电平显示文本：</source>
        <translation type="unfinished">Text when low:</translation>
    </message>
    <message>
        <source>高电平显示文本：</source>
        <translation type="unfinished">Text when high:</translation>
    </message>
    <message>
        <source>AD通道1</source>
        <translation type="unfinished">AD channel 1</translation>
    </message>
    <message>
        <source>AD通道2</source>
        <translation type="unfinished">AD channel 2</translation>
    </message>
    <message>
        <source>小数位数：</source>
        <translation type="unfinished">Decimals:</translation>
    </message>
    <message>
        <source>位</source>
        <translation type="unfinished"> digits</translation>
    </message>
    <message>
        <source>显示刷新：</source>
        <translation type="unfinished">Refresh:</translation>
    </message>
    <message>
        <source>缺省2秒</source>
        <translation type="unfinished">Default 2 s</translation>
    </message>
    <message>
        <source>秒</source>
        <translation type="unfinished"> s</translation>
    </message>
    <message>
        <source>报警门限：</source>
        <translation type="unfinished">Alarm level:</translation>
    </message>
    <message>
        <source>有效值0—4095</source>
        <translation type="unfinished">Valid: 0–4095</translation>
    </message>
    <message>
        <source>有效值1—65535</source>
        <translation type="unfinished">Valid: 1–65535</translation>
    </message>
    <message>
        <source>缩放比例：</source>
        <translation type="unfinished">Scale:</translation>
    </message>
    <message>
        <source>数值基准：</source>
        <translation type="unfinished">Offset:</translation>
    </message>
    <message>
        <source>有效值-32767—+32767</source>
        <translation type="unfinished">Valid: -32767–+32767</translation>
    </message>
    <message>
        <source>连续12个*用于显示数值</source>
        <translation type="unfinished">12 * in a row show the value</translation>
    </message>
    <message>
        <source>显示文本：</source>
        <translation type="unfinished">Text:</translation>
    </message>
    <message>
        <source>文本区1</source>
        <translation type="unfinished">Text block 1</translation>
    </message>
    <message>
        <source>文本区2</source>
        <translation type="unfinished">Text block 2</translation>
    </message>
    <message>
        <source>存储器地址：</source>
        <translation type="unfinished">Memory address:</translation>
    </message>
    <message>
        <source>重复显示次数：</source>
        <translation type="unfinished">Repeats:</translation>
    </message>
    <message>
        <source>0表示不重复（只显示1遍），255表示始终重复</source>
        <translation type="unfinished">0: no repeat (shown once), 255: repeat forever</translation>
    </message>
    <message>
        <source>自动换屏时间：</source>
        <translation type="unfinished">Page time:</translation>
    </message>
    <message>
        <source>0表示触发换屏，1-255表示自动换屏（秒）</source>
        <translation type="unfinished">0: next page on trigger, 1-255: next page after so many seconds</translation>
    </message>
    <message>
        <source>文本文件不能超过2K字节</source>
        <translation type="unfinished">The text file may hold at most 2 KB</translation>
    </message>
    <message>
        <source>文本文件：</source>
        <translation type="unfinished">Text file:</translation>
    </message>
    <message>
        <source>日期时间</source>
        <translation type="unfinished">Date and time</translation>
    </message>
    <message>
        <source>开关信息</source>
        <translation type="unfinished">Switches</translation>
    </message>
    <message>
        <source>数据信息</source>
        <translation type="unfinished">Data</translation>
    </message>
    <message>
        <source>文本信息</source>
        <translation type="unfinished">Text</translation>
    </message>
</context>
<context>
    <name>osd::app::ControlPage</name>
    <message>
        <source>区域控制</source>
        <translation type="unfinished">Area</translation>
    </message>
    <message>
        <source>左上角X坐标：</source>
        <translation type="unfinished">Left X:</translation>
    </message>
    <message>
        <source>左上角Y坐标：</source>
        <translation type="unfinished">Top Y:</translation>
    </message>
    <message>
        <source>右下角X坐标：</source>
        <translation type="unfinished">Right X:</translation>
    </message>
    <message>
        <source>右下角Y坐标：</source>
        <translation type="unfinished">Bottom Y:</translation>
    </message>
    <message>
        <source>清除前景色</source>
        <translation type="unfinished">Clear fg</translation>
    </message>
    <message>
        <source>清除背景色</source>
        <translation type="unfinished">Clear bg</translation>
    </message>
    <message>
        <source>填充前景色</source>
        <translation type="unfinished">Fill fg</translation>
    </message>
    <message>
        <source>填充背景色</source>
        <translation type="unfinished">Fill bg</translation>
    </message>
    <message>
        <source>设置清除</source>
        <translation type="unfinished">Clear</translation>
    </message>
    <message>
        <source>设置填充</source>
        <translation type="unfinished">Fill</translation>
    </message>
    <message>
        <source>设置全屏</source>
        <translation type="unfinished">Whole screen</translation>
    </message>
    <message>
        <source>直线</source>
        <translation type="unfinished">Line</translation>
    </message>
    <message>
        <source>长度：</source>
        <translation type="unfinished">Length:</translation>
    </message>
    <message>
        <source>线宽：</source>
        <translation type="unfinished">Line width:</translation>
    </message>
    <message>
        <source>方向：</source>
        <translation type="unfinished">Direction:</translation>
    </message>
    <message>
        <source>水平线条</source>
        <translation type="unfinished">Horizontal</translation>
    </message>
    <message>
        <source>垂直线条</source>
        <translation type="unfinished">Vertical</translation>
    </message>
    <message>
        <source>颜色：</source>
        <translation type="unfinished">Colour:</translation>
    </message>
    <message>
        <source>直线绘制</source>
        <translation type="unfinished">Draw line</translation>
    </message>
    <message>
        <source>DMA访问</source>
        <translation type="unfinished">DMA</translation>
    </message>
    <message>
        <source>显存起始地址：</source>
        <translation type="unfinished">Start address:</translation>
    </message>
    <message>
        <source>显示颜色：</source>
        <translation type="unfinished">Colour:</translation>
    </message>
    <message>
        <source>16进制数值：</source>
        <translation type="unfinished">Hex data:</translation>
    </message>
    <message>
        <source>显示模式：</source>
        <translation type="unfinished">Mode:</translation>
    </message>
    <message>
        <source>连续写入字节：</source>
        <translation type="unfinished">Bytes written:</translation>
    </message>
    <message>
        <source>间隔字节：</source>
        <translation type="unfinished">Bytes skipped:</translation>
    </message>
</context>
<context>
    <name>osd::app::ImagePage</name>
    <message>
        <source>图象和光标</source>
        <translation type="unfinished">Picture and cursor</translation>
    </message>
    <message>
        <source>选择图象：</source>
        <translation type="unfinished">Picture:</translation>
    </message>
    <message>
        <source>显示颜色：</source>
        <translation type="unfinished">Colour:</translation>
    </message>
    <message>
        <source>左上角X坐标：</source>
        <translation type="unfinished">Left X:</translation>
    </message>
    <message>
        <source>左上角Y坐标：</source>
        <translation type="unfinished">Top Y:</translation>
    </message>
    <message>
        <source>图象宽：</source>
        <translation type="unfinished">Width:</translation>
    </message>
    <message>
        <source>图象高：</source>
        <translation type="unfinished">Height:</translation>
    </message>
    <message>
        <source>图像放大两倍</source>
        <translation type="unfinished">Double size</translation>
    </message>
    <message>
        <source>使能光标信息区</source>
        <translation type="unfinished">Cursor on</translation>
    </message>
    <message>
        <source>发送位图数据</source>
        <translation type="unfinished">Send bitmap</translation>
    </message>
    <message>
        <source>图象叠加</source>
        <translation type="unfinished">Overlay picture</translation>
    </message>
    <message>
        <source>光标叠加</source>
        <translation type="unfinished">Overlay cursor</translation>
    </message>
    <message>
        <source>图片放大三倍显示</source>
        <translation type="unfinished">Shown 3× enlarged</translation>
    </message>
    <message>
        <source>圆形</source>
        <translation type="unfinished">Circle</translation>
    </message>
    <message>
        <source>圆心X坐标</source>
        <translation type="unfinished">Centre X:</translation>
    </message>
    <message>
        <source>圆心Y坐标</source>
        <translation type="unfinished">Centre Y:</translation>
    </message>
    <message>
        <source>半径：</source>
        <translation type="unfinished">Radius:</translation>
    </message>
    <message>
        <source>操作：</source>
        <translation type="unfinished">Action:</translation>
    </message>
    <message>
        <source>删除圆形</source>
        <translation type="unfinished">Erase</translation>
    </message>
    <message>
        <source>清空圆内</source>
        <translation type="unfinished">Clear in</translation>
    </message>
    <message>
        <source>绘制圆形</source>
        <translation type="unfinished">Draw</translation>
    </message>
    <message>
        <source>填充圆内</source>
        <translation type="unfinished">Fill in</translation>
    </message>
    <message>
        <source>线宽：</source>
        <translation type="unfinished">Line width:</translation>
    </message>
    <message>
        <source>像素</source>
        <translation type="unfinished"> px</translation>
    </message>
    <message>
        <source>颜色：</source>
        <translation type="unfinished">Colour:</translation>
    </message>
    <message>
        <source>圆形叠加</source>
        <translation type="unfinished">Draw circle</translation>
    </message>
    <message>
        <source>动画</source>
        <translation type="unfinished">Animation</translation>
    </message>
    <message>
        <source>文件名</source>
        <translation type="unfinished">File</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation type="unfinished">Colour</translation>
    </message>
    <message>
        <source>帧颜色：</source>
        <translation type="unfinished">Colour:</translation>
    </message>
    <message>
        <source>下载时宽和高以第一帧图象大小为依据</source>
        <translation type="unfinished">The download takes width and height from the first frame</translation>
    </message>
    <message>
        <source>宽：</source>
        <translation type="unfinished">Width:</translation>
    </message>
    <message>
        <source>高：</source>
        <translation type="unfinished">Height:</translation>
    </message>
    <message>
        <source>播放速度：</source>
        <translation type="unfinished">Speed:</translation>
    </message>
    <message>
        <source>帧数：</source>
        <translation type="unfinished">Frames:</translation>
    </message>
    <message>
        <source>动画放大两倍</source>
        <translation type="unfinished">Double size</translation>
    </message>
    <message>
        <source>使能动画显示</source>
        <translation type="unfinished">Animation on</translation>
    </message>
    <message>
        <source>不下载图象帧</source>
        <translation type="unfinished">Skip frame download</translation>
    </message>
    <message>
        <source>动画叠加</source>
        <translation type="unfinished">Overlay animation</translation>
    </message>
</context>
<context>
    <name>osd::app::MainWindow</name>
    <message>
        <source>取消</source>
        <translation type="unfinished">Cancel</translation>
    </message>
    <message>
        <source>屏幕布局…</source>
        <translation type="unfinished">Screen layout…</translation>
    </message>
    <message>
        <source>系统没有精确定时器，程序异常终止！</source>
        <translation type="unfinished">The system has no precise timer; the program stops.</translation>
    </message>
    <message>
        <source>初始化演示图象失败！</source>
        <translation type="unfinished">The preview picture could not be made.</translation>
    </message>
</context>
<context>
    <name>osd::app::PageShapes</name>
    <message>
        <source>%1：%2</source>
        <translation type="unfinished">%1: %2</translation>
    </message>
    <message>
        <source>图象</source>
        <translation type="unfinished">Picture</translation>
    </message>
    <message>
        <source>光标</source>
        <translation type="unfinished">Cursor</translation>
    </message>
    <message>
        <source>圆形</source>
        <translation type="unfinished">Circle</translation>
    </message>
    <message>
        <source>动画</source>
        <translation type="unfinished">Animation</translation>
    </message>
    <message>
        <source>区域</source>
        <translation type="unfinished">Area</translation>
    </message>
    <message>
        <source>直线</source>
        <translation type="unfinished">Line</translation>
    </message>
    <message>
        <source>广告条</source>
        <translation type="unfinished">Banner</translation>
    </message>
</context>
<context>
    <name>osd::app::ParameterGroup</name>
    <message>
        <source> 参数设置 </source>
        <translation type="unfinished"> Parameters </translation>
    </message>
    <message>
        <source>内部行偏移：</source>
        <translation type="unfinished">Int. row:</translation>
    </message>
    <message>
        <source>内部列偏移：</source>
        <translation type="unfinished">Int. col:</translation>
    </message>
    <message>
        <source>外部行偏移：</source>
        <translation type="unfinished">Ext. row:</translation>
    </message>
    <message>
        <source>外部列偏移：</source>
        <translation type="unfinished">Ext. col:</translation>
    </message>
    <message>
        <source>使能叠加</source>
        <translation type="unfinished">Overlay on</translation>
    </message>
    <message>
        <source>叠加优先</source>
        <translation type="unfinished">Overlay first</translation>
    </message>
    <message>
        <source>PAL缺省</source>
        <translation type="unfinished">PAL defaults</translation>
    </message>
    <message>
        <source>NTSC缺省</source>
        <translation type="unfinished">NTSC defaults</translation>
    </message>
    <message>
        <source>参数设置</source>
        <translation type="unfinished">Set</translation>
    </message>
    <message>
        <source>时间设置命令(取计算机当前时间)</source>
        <translation type="unfinished">Set chip time from this computer</translation>
    </message>
</context>
<context>
    <name>osd::app::ProtocolRecord</name>
    <message>
        <source>【通信数据记录】</source>
        <translation type="unfinished">[Communication record]</translation>
    </message>
</context>
<context>
    <name>osd::app::ScreenLayout</name>
    <message>
        <source>清除预览</source>
        <translation type="unfinished">Clear preview</translation>
    </message>
    <message>
        <source>芯片画面是本次运行发送的命令在芯片上的效果；清除后从空白画面重新开始</source>
        <translation type="unfinished">The chip screen shows what the commands sent in this run did on the chip; after clearing it starts from a blank screen</translation>
    </message>
    <message>
        <source>拖动区域可移动它，拖动边或角可改变大小；按住 Alt 拖动时不按8点对齐；方向键移动1点，Shift+方向键移动8点</source>
        <translation type="unfinished">Drag an area to move it, drag an edge or corner to resize it; hold Alt to drag off the 8-dot grid; arrow keys move 1 dot, Shift+arrow keys 8 dots</translation>
    </message>
    <message>
        <source>屏幕布局</source>
        <translation type="unfinished">Screen layout</translation>
    </message>
    <message>
        <source>%1倍</source>
        <translation type="unfinished">%1×</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation type="unfinished">%1: %2</translation>
    </message>
    <message>
        <source>数值无效，未显示：%1</source>
        <translation type="unfinished">Not shown, invalid values: %1</translation>
    </message>
    <message>
        <source>、</source>
        <translation type="unfinished">, </translation>
    </message>
    <message>
        <source>第一帧图象文件不可用，未显示：%1</source>
        <translation type="unfinished">Not shown, first frame file unusable: %1</translation>
    </message>
</context>
<context>
    <name>osd::app::ScreenLayoutView</name>
    <message>
        <source>(%1, %2) – (%3, %4)  %5 × %6</source>
        <translation type="unfinished">(%1, %2) – (%3, %4)  %5 × %6</translation>
    </message>
    <message>
        <source>%1 可见区域 %2 × %3</source>
        <translation type="unfinished">%1 visible area %2 × %3</translation>
    </message>
</context>
<context>
    <name>osd::app::StringPage</name>
    <message>
        <source>待叠加字符串：</source>
        <translation type="unfinished">String:</translation>
    </message>
    <message>
        <source>叠加区域</source>
        <translation type="unfinished">Area</translation>
    </message>
    <message>
        <source>左上角X坐标：</source>
        <translation type="unfinished">Left X:</translation>
    </message>
    <message>
        <source>左上角Y坐标：</source>
        <translation type="unfinished">Top Y:</translation>
    </message>
    <message>
        <source>右下角X坐标：</source>
        <translation type="unfinished">Right X:</translation>
    </message>
    <message>
        <source>右下角Y坐标：</source>
        <translation type="unfinished">Bottom Y:</translation>
    </message>
    <message>
        <source>显示属性</source>
        <translation type="unfinished">Display</translation>
    </message>
    <message>
        <source>字体大小：</source>
        <translation type="unfinished">Size:</translation>
    </message>
    <message>
        <source>字库选择：</source>
        <translation type="unfinished">Font:</translation>
    </message>
    <message>
        <source>显示颜色：</source>
        <translation type="unfinished">Colour:</translation>
    </message>
    <message>
        <source>自动换行</source>
        <translation type="unfinished">Wrap lines</translation>
    </message>
    <message>
        <source>自动对齐</source>
        <translation type="unfinished">Align</translation>
    </message>
    <message>
        <source>字符列间距：</source>
        <translation type="unfinished">Column gap:</translation>
    </message>
    <message>
        <source>字符行间距：</source>
        <translation type="unfinished">Row gap:</translation>
    </message>
    <message>
        <source>字符串叠加</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>osd::app::SystemControlGroup</name>
    <message>
        <source> 系统控制 </source>
        <translation type="unfinished"> System </translation>
    </message>
    <message>
        <source>串口：</source>
        <translation type="unfinished">Port:</translation>
    </message>
    <message>
        <source>速率：</source>
        <translation type="unfinished">Baud:</translation>
    </message>
    <message>
        <source>型号：</source>
        <translation type="unfinished">Model:</translation>
    </message>
    <message>
        <source>版本：</source>
        <translation type="unfinished">Version:</translation>
    </message>
    <message>
        <source>搜索设备…</source>
        <translation type="unfinished">Search…</translation>
    </message>
    <message>
        <source>读芯片版本号</source>
        <translation type="unfinished">Read version</translation>
    </message>
    <message>
        <source>外部字库下载</source>
        <translation type="unfinished">External font</translation>
    </message>
    <message>
        <source>内部字库下载</source>
        <translation type="unfinished">Internal font</translation>
    </message>
    <message>
        <source>控制：</source>
        <translation type="unfinished">Control:</translation>
    </message>
    <message>
        <source>通信测试</source>
        <translation type="unfinished">Link test</translation>
    </message>
    <message>
        <source>发送控制命令</source>
        <translation type="unfinished">Send control</translation>
    </message>
    <message>
        <source>打开外部字库文件</source>
        <translation type="unfinished">Open external font file</translation>
    </message>
    <message>
        <source>打开内部字库文件</source>
        <translation type="unfinished">Open internal font file</translation>
    </message>
</context>
<context>
    <name>osd::app::UserPage</name>
    <message>
        <source>生成和下载静态命令（保存在内部存储器中，上电后立即执行）</source>
        <translation type="unfinished">Build and download the power-up program, kept in internal memory</translation>
    </message>
    <message>
        <source>16点阵</source>
        <translation type="unfinished">16-dot</translation>
    </message>
    <message>
        <source>24点阵</source>
        <translation type="unfinished">24-dot</translation>
    </message>
    <message>
        <source>字库测试</source>
        <translation type="unfinished">Test font</translation>
    </message>
    <message>
        <source>颜色：</source>
        <translation type="unfinished">Colour:</translation>
    </message>
    <message>
        <source>字库：</source>
        <translation type="unfinished">Font:</translation>
    </message>
    <message>
        <source>区码：</source>
        <translation type="unfinished">Zone:</translation>
    </message>
    <message>
        <source>广告条</source>
        <translation type="unfinished">Banner</translation>
    </message>
    <message>
        <source>段落文本</source>
        <translation type="unfinished">Paragraph</translation>
    </message>
    <message>
        <source>字体大小：</source>
        <translation type="unfinished">Size:</translation>
    </message>
    <message>
        <source>字库选择：</source>
        <translation type="unfinished">Font:</translation>
    </message>
    <message>
        <source>显示颜色：</source>
        <translation type="unfinished">Colour:</translation>
    </message>
    <message>
        <source>字符间距：</source>
        <translation type="unfinished">Spacing:</translation>
    </message>
    <message>
        <source>像素</source>
        <translation type="unfinished"> px</translation>
    </message>
    <message>
        <source>左边界坐标：</source>
        <translation type="unfinished">Left edge:</translation>
    </message>
    <message>
        <source>右边界坐标：</source>
        <translation type="unfinished">Right edge:</translation>
    </message>
    <message>
        <source>与底部间隔：</source>
        <translation type="unfinished">Bottom gap:</translation>
    </message>
    <message>
        <source>最大50像素</source>
        <translation type="unfinished">At most 50 px</translation>
    </message>
    <message>
        <source>滚动频率：</source>
        <translation type="unfinished">Scroll speed:</translation>
    </message>
    <message>
        <source>步进距离：</source>
        <translation type="unfinished">Step:</translation>
    </message>
    <message>
        <source>段落数：</source>
        <translation type="unfinished">Paragraphs:</translation>
    </message>
    <message>
        <source>文本自动对齐</source>
        <translation type="unfinished">Align text</translation>
    </message>
    <message>
        <source>使能信息区</source>
        <translation type="unfinished">Block on</translation>
    </message>
    <message>
        <source>不下载文本段</source>
        <translation type="unfinished">Skip download</translation>
    </message>
    <message>
        <source>广告条叠加</source>
        <translation type="unfinished">Overlay banner</translation>
    </message>
    <message>
        <source>演示</source>
        <translation type="unfinished">Demos</translation>
    </message>
    <message>
        <source>19/22/24/28/32/36/40点阵汉字演示（以图形方式叠加）</source>
        <translation type="unfinished">19/22/24/28/32/36/40-dot Chinese characters (drawn as graphics)</translation>
    </message>
    <message>
        <source>先清除屏幕</source>
        <translation type="unfinished">Clear screen first</translation>
    </message>
    <message>
        <source>放大两倍</source>
        <translation type="unfinished">Double size</translation>
    </message>
    <message>
        <source>图形叠加字符显示颜色：</source>
        <translation type="unfinished">Character colour:</translation>
    </message>
    <message>
        <source>DMA画大图</source>
        <translation type="unfinished">DMA picture</translation>
    </message>
    <message>
        <source>DMA全屏图形显示颜色：</source>
        <translation type="unfinished">DMA picture colour:</translation>
    </message>
    <message>
        <source>注：大图形为宽高410*280分辨率的单色bmp位图</source>
        <translation type="unfinished">Note: the picture is a 410×280 monochrome BMP</translation>
    </message>
    <message>
        <source>打开全屏位图文件</source>
        <translation type="unfinished">Open full-screen bitmap</translation>
    </message>
    <message>
        <source>打开静态命令文件</source>
        <translation type="unfinished">Open power-up program file</translation>
    </message>
    <message>
        <source>已生成静态命令文件，是否立即下载？</source>
        <translation type="unfinished">The power-up program file is made. Download it now?</translation>
    </message>
</context>
</TS>
