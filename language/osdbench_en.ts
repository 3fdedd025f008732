<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="en_US">
<context>
    <name>osd::app::BlockPage</name>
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
        <translation>Block on</translation>
    </message>
    <message>
        <source>显示参数一</source>
        <translation>Display 1</translation>
    </message>
    <message>
        <source>显示参数二</source>
        <translation>Display 2</translation>
    </message>
    <message>
        <source>行间距：</source>
        <translation>Row gap:</translation>
    </message>
    <message>
        <source>列间距：</source>
        <translation>Column gap:</translation>
    </message>
    <message>
        <source>左上角X坐标：</source>
        <translation>Left X:</translation>
    </message>
    <message>
        <source>左上角Y坐标：</source>
        <translation>Top Y:</translation>
    </message>
    <message>
        <source>右下角X坐标：</source>
        <translation>Right X:</translation>
    </message>
    <message>
        <source>右下角Y坐标：</source>
        <translation>Bottom Y:</translation>
    </message>
    <message>
        <source>设置信息区</source>
        <translation>Set block</translation>
    </message>
    <message>
        <source>设置日期</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>设置时间</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>信息区格式：</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>输入1</source>
        <translation>Input 1</translation>
    </message>
    <message>
        <source>输入2</source>
        <translation>Input 2</translation>
    </message>
    <message>
        <source>输入3</source>
        <translation>Input 3</translation>
    </message>
    <message>
        <source>输出1</source>
        <translation>Output 1</translation>
    </message>
    <message>
        <source>输出2</source>
        <translation>Output 2</translation>
    </message>
    <message>
        <source>初始化状态：</source>
        <translation>Initial state:</translation>
    </message>
    <message>
        <source>低电平</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>高电平</source>
        <translation>High</translation>
    </message>
    <message>
        <source>低电平显示文本：</source>
        <translation>Text when low:</translation>
    </message>
    <message>
        <source>高电平显示文本：</source>
        <translation>Text when high:</translation>
    </message>
    <message>
        <source>AD通道1</source>
        <translation>AD channel 1</translation>
    </message>
    <message>
        <source>AD通道2</source>
        <translation>AD channel 2</translation>
    </message>
    <message>
        <source>小数位数：</source>
        <translation>Decimals:</translation>
    </message>
    <message>
        <source>位</source>
        <translation> digits</translation>
    </message>
    <message>
        <source>显示刷新：</source>
        <translation>Refresh:</translation>
    </message>
    <message>
        <source>缺省2秒</source>
        <translation>Default 2 s</translation>
    </message>
    <message>
        <source>秒</source>
        <translation> s</translation>
    </message>
    <message>
        <source>报警门限：</source>
        <translation>Alarm level:</translation>
    </message>
    <message>
        <source>有效值0—4095</source>
        <translation>Valid: 0–4095</translation>
    </message>
    <message>
        <source>有效值1—65535</source>
        <translation>Valid: 1–65535</translation>
    </message>
    <message>
        <source>缩放比例：</source>
        <translation>Scale:</translation>
    </message>
    <message>
        <source>数值基准：</source>
        <translation>Offset:</translation>
    </message>
    <message>
        <source>有效值-32767—+32767</source>
        <translation>Valid: -32767–+32767</translation>
    </message>
    <message>
        <source>连续12个*用于显示数值</source>
        <translation>12 * in a row show the value</translation>
    </message>
    <message>
        <source>显示文本：</source>
        <translation>Text:</translation>
    </message>
    <message>
        <source>文本区1</source>
        <translation>Text block 1</translation>
    </message>
    <message>
        <source>文本区2</source>
        <translation>Text block 2</translation>
    </message>
    <message>
        <source>存储器地址：</source>
        <translation>Memory address:</translation>
    </message>
    <message>
        <source>重复显示次数：</source>
        <translation>Repeats:</translation>
    </message>
    <message>
        <source>0表示不重复（只显示1遍），255表示始终重复</source>
        <translation>0: no repeat (shown once), 255: repeat forever</translation>
    </message>
    <message>
        <source>自动换屏时间：</source>
        <translation>Page time:</translation>
    </message>
    <message>
        <source>0表示触发换屏，1-255表示自动换屏（秒）</source>
        <translation>0: next page on trigger, 1-255: next page after so many seconds</translation>
    </message>
    <message>
        <source>文本文件不能超过2K字节</source>
        <translation>The text file may hold at most 2 KB</translation>
    </message>
    <message>
        <source>文本文件：</source>
        <translation>Text file:</translation>
    </message>
    <message>
        <source>日期时间</source>
        <translation>Date and time</translation>
    </message>
    <message>
        <source>开关信息</source>
        <translation>Switches</translation>
    </message>
    <message>
        <source>数据信息</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>文本信息</source>
        <translation>Text</translation>
    </message>
</context>
<context>
    <name>osd::app::ControlPage</name>
    <message>
        <source>%1个像素</source>
        <translation>%1 px</translation>
    </message>
    <message>
        <source>直接覆盖</source>
        <translation>Overwrite</translation>
    </message>
    <message>
        <source>"与"运算</source>
        <translation>AND</translation>
    </message>
    <message>
        <source>"异或"运算</source>
        <translation>XOR</translation>
    </message>
    <message>
        <source>"或"运算</source>
        <translation>OR</translation>
    </message>
    <message>
        <source>区域控制</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>左上角X坐标：</source>
        <translation>Left X:</translation>
    </message>
    <message>
        <source>左上角Y坐标：</source>
        <translation>Top Y:</translation>
    </message>
    <message>
        <source>右下角X坐标：</source>
        <translation>Right X:</translation>
    </message>
    <message>
        <source>右下角Y坐标：</source>
        <translation>Bottom Y:</translation>
    </message>
    <message>
        <source>清除前景色</source>
        <translation>Clear fg</translation>
    </message>
    <message>
        <source>清除背景色</source>
        <translation>Clear bg</translation>
    </message>
    <message>
        <source>填充前景色</source>
        <translation>Fill fg</translation>
    </message>
    <message>
        <source>填充背景色</source>
        <translation>Fill bg</translation>
    </message>
    <message>
        <source>设置清除</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>设置填充</source>
        <translation>Fill</translation>
    </message>
    <message>
        <source>设置全屏</source>
        <translation>Whole screen</translation>
    </message>
    <message>
        <source>直线</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>长度：</source>
        <translation>Length:</translation>
    </message>
    <message>
        <source>线宽：</source>
        <translation>Line width:</translation>
    </message>
    <message>
        <source>方向：</source>
        <translation>Direction:</translation>
    </message>
    <message>
        <source>水平线条</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>垂直线条</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>颜色：</source>
        <translation>Colour:</translation>
    </message>
    <message>
        <source>直线绘制</source>
        <translation>Draw line</translation>
    </message>
    <message>
        <source>DMA访问</source>
        <translation>DMA</translation>
    </message>
    <message>
        <source>显存起始地址：</source>
        <translation>Start address:</translation>
    </message>
    <message>
        <source>显示颜色：</source>
        <translation>Colour:</translation>
    </message>
    <message>
        <source>16进制数值：</source>
        <translation>Hex data:</translation>
    </message>
    <message>
        <source>显示模式：</source>
        <translation>Mode:</translation>
    </message>
    <message>
        <source>连续写入字节：</source>
        <translation>Bytes written:</translation>
    </message>
    <message>
        <source>间隔字节：</source>
        <translation>Bytes skipped:</translation>
    </message>
</context>
<context>
    <name>osd::app::GuardedApplication</name>
    <message>
        <source>未知错误</source>
        <translation>Unknown error</translation>
    </message>
</context>
<context>
    <name>osd::app::ImagePage</name>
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
        <translation>Picture and cursor</translation>
    </message>
    <message>
        <source>选择图象：</source>
        <translation>Picture:</translation>
    </message>
    <message>
        <source>显示颜色：</source>
        <translation>Colour:</translation>
    </message>
    <message>
        <source>左上角X坐标：</source>
        <translation>Left X:</translation>
    </message>
    <message>
        <source>左上角Y坐标：</source>
        <translation>Top Y:</translation>
    </message>
    <message>
        <source>图象宽：</source>
        <translation>Width:</translation>
    </message>
    <message>
        <source>图象高：</source>
        <translation>Height:</translation>
    </message>
    <message>
        <source>图像放大两倍</source>
        <translation>Double size</translation>
    </message>
    <message>
        <source>使能光标信息区</source>
        <translation>Cursor on</translation>
    </message>
    <message>
        <source>发送位图数据</source>
        <translation>Send bitmap</translation>
    </message>
    <message>
        <source>图象叠加</source>
        <translation>Overlay picture</translation>
    </message>
    <message>
        <source>光标叠加</source>
        <translation>Overlay cursor</translation>
    </message>
    <message>
        <source>图片放大三倍显示</source>
        <translation>Shown 3× enlarged</translation>
    </message>
    <message>
        <source>圆形</source>
        <translation>Circle</translation>
    </message>
    <message>
        <source>圆心X坐标</source>
        <translation>Centre X:</translation>
    </message>
    <message>
        <source>圆心Y坐标</source>
        <translation>Centre Y:</translation>
    </message>
    <message>
        <source>半径：</source>
        <translation>Radius:</translation>
    </message>
    <message>
        <source>操作：</source>
        <translation>Action:</translation>
    </message>
    <message>
        <source>删除圆形</source>
        <translation>Erase</translation>
    </message>
    <message>
        <source>清空圆内</source>
        <translation>Clear in</translation>
    </message>
    <message>
        <source>绘制圆形</source>
        <translation>Draw</translation>
    </message>
    <message>
        <source>填充圆内</source>
        <translation>Fill in</translation>
    </message>
    <message>
        <source>线宽：</source>
        <translation>Line width:</translation>
    </message>
    <message>
        <source>像素</source>
        <translation> px</translation>
    </message>
    <message>
        <source>颜色：</source>
        <translation>Colour:</translation>
    </message>
    <message>
        <source>圆形叠加</source>
        <translation>Draw circle</translation>
    </message>
    <message>
        <source>动画</source>
        <translation>Animation</translation>
    </message>
    <message>
        <source>文件名</source>
        <translation>File</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>帧颜色：</source>
        <translation>Colour:</translation>
    </message>
    <message>
        <source>下载时宽和高以第一帧图象大小为依据</source>
        <translation>The download takes width and height from the first frame</translation>
    </message>
    <message>
        <source>宽：</source>
        <translation>Width:</translation>
    </message>
    <message>
        <source>高：</source>
        <translation>Height:</translation>
    </message>
    <message>
        <source>播放速度：</source>
        <translation>Speed:</translation>
    </message>
    <message>
        <source>帧数：</source>
        <translation>Frames:</translation>
    </message>
    <message>
        <source>动画放大两倍</source>
        <translation>Double size</translation>
    </message>
    <message>
        <source>使能动画显示</source>
        <translation>Animation on</translation>
    </message>
    <message>
        <source>不下载图象帧</source>
        <translation>Skip frame download</translation>
    </message>
    <message>
        <source>动画叠加</source>
        <translation>Overlay animation</translation>
    </message>
</context>
<context>
    <name>osd::app::ItemLists</name>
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
    <name>osd::app::MainWindow</name>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>屏幕布局…</source>
        <translation>Screen layout…</translation>
    </message>
    <message>
        <source>系统没有精确定时器，程序异常终止！</source>
        <translation>The system has no precise timer; the program stops.</translation>
    </message>
    <message>
        <source>初始化演示图象失败！</source>
        <translation>The preview picture could not be made.</translation>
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
        <translation>Welcome to the Lumetrax OSD chips. Start with "Search".</translation>
    </message>
    <message>
        <source>版本：V2.00</source>
        <translation>Ver. 2.00</translation>
    </message>
</context>
<context>
    <name>osd::app::PageShapes</name>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>图象</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>光标</source>
        <translation>Cursor</translation>
    </message>
    <message>
        <source>圆形</source>
        <translation>Circle</translation>
    </message>
    <message>
        <source>动画</source>
        <translation>Animation</translation>
    </message>
    <message>
        <source>区域</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>直线</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>广告条</source>
        <translation>Banner</translation>
    </message>
</context>
<context>
    <name>osd::app::ParameterGroup</name>
    <message>
        <source> 参数设置 </source>
        <translation> Parameters </translation>
    </message>
    <message>
        <source>内部行偏移：</source>
        <translation>Int. row:</translation>
    </message>
    <message>
        <source>内部列偏移：</source>
        <translation>Int. col:</translation>
    </message>
    <message>
        <source>外部行偏移：</source>
        <translation>Ext. row:</translation>
    </message>
    <message>
        <source>外部列偏移：</source>
        <translation>Ext. col:</translation>
    </message>
    <message>
        <source>使能叠加</source>
        <translation>Overlay on</translation>
    </message>
    <message>
        <source>叠加优先</source>
        <translation>Overlay first</translation>
    </message>
    <message>
        <source>PAL缺省</source>
        <translation>PAL defaults</translation>
    </message>
    <message>
        <source>NTSC缺省</source>
        <translation>NTSC defaults</translation>
    </message>
    <message>
        <source>参数设置</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>时间设置命令(取计算机当前时间)</source>
        <translation>Set chip time from this computer</translation>
    </message>
</context>
<context>
    <name>osd::app::ProtocolRecord</name>
    <message>
        <source>【通信数据记录】</source>
        <translation>[Communication record]</translation>
    </message>
</context>
<context>
    <name>osd::app::ScreenLayout</name>
    <message>
        <source>清除预览</source>
        <translation>Clear preview</translation>
    </message>
    <message>
        <source>芯片画面是本次运行发送的命令在芯片上的效果；清除后从空白画面重新开始</source>
        <translation>The chip screen shows what the commands sent in this run did on the chip; after clearing it starts from a blank screen</translation>
    </message>
    <message>
        <source>拖动区域可移动它，拖动边或角可改变大小；按住 Alt 拖动时不按8点对齐；方向键移动1点，Shift+方向键移动8点</source>
        <translation>Drag an area to move it, drag an edge or corner to resize it; hold Alt to drag off the 8-dot grid; arrow keys move 1 dot, Shift+arrow keys 8 dots</translation>
    </message>
    <message>
        <source>屏幕布局</source>
        <translation>Screen layout</translation>
    </message>
    <message>
        <source>%1倍</source>
        <translation>%1×</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>数值无效，未显示：%1</source>
        <translation>Not shown, invalid values: %1</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>第一帧图象文件不可用，未显示：%1</source>
        <translation>Not shown, first frame file unusable: %1</translation>
    </message>
</context>
<context>
    <name>osd::app::ScreenLayoutView</name>
    <message>
        <source>(%1, %2) – (%3, %4)  %5 × %6</source>
        <translation>(%1, %2) – (%3, %4)  %5 × %6</translation>
    </message>
    <message>
        <source>%1 可见区域 %2 × %3</source>
        <translation>%1 visible area %2 × %3</translation>
    </message>
</context>
<context>
    <name>osd::app::StringPage</name>
    <message>
        <source>待叠加字符串：</source>
        <translation>String:</translation>
    </message>
    <message>
        <source>叠加区域</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>左上角X坐标：</source>
        <translation>Left X:</translation>
    </message>
    <message>
        <source>左上角Y坐标：</source>
        <translation>Top Y:</translation>
    </message>
    <message>
        <source>右下角X坐标：</source>
        <translation>Right X:</translation>
    </message>
    <message>
        <source>右下角Y坐标：</source>
        <translation>Bottom Y:</translation>
    </message>
    <message>
        <source>显示属性</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>字体大小：</source>
        <translation>Size:</translation>
    </message>
    <message>
        <source>字库选择：</source>
        <translation>Font:</translation>
    </message>
    <message>
        <source>显示颜色：</source>
        <translation>Colour:</translation>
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
        <source>字符列间距：</source>
        <translation>Column gap:</translation>
    </message>
    <message>
        <source>字符行间距：</source>
        <translation>Row gap:</translation>
    </message>
    <message>
        <source>字符串叠加</source>
        <translation>Overlay string</translation>
    </message>
</context>
<context>
    <name>osd::app::SystemControlGroup</name>
    <message>
        <source> 系统控制 </source>
        <translation> System </translation>
    </message>
    <message>
        <source>串口：</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>速率：</source>
        <translation>Baud:</translation>
    </message>
    <message>
        <source>型号：</source>
        <translation>Model:</translation>
    </message>
    <message>
        <source>版本：</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>搜索设备…</source>
        <translation>Search…</translation>
    </message>
    <message>
        <source>读芯片版本号</source>
        <translation>Read version</translation>
    </message>
    <message>
        <source>外部字库下载</source>
        <translation>External font</translation>
    </message>
    <message>
        <source>内部字库下载</source>
        <translation>Internal font</translation>
    </message>
    <message>
        <source>控制：</source>
        <translation>Control:</translation>
    </message>
    <message>
        <source>通信测试</source>
        <translation>Link test</translation>
    </message>
    <message>
        <source>发送控制命令</source>
        <translation>Send control</translation>
    </message>
    <message>
        <source>打开外部字库文件</source>
        <translation>Open external font file</translation>
    </message>
    <message>
        <source>打开内部字库文件</source>
        <translation>Open internal font file</translation>
    </message>
</context>
<context>
    <name>osd::app::UserPage</name>
    <message>
        <source>生成和下载静态命令（保存在内部存储器中，上电后立即执行）</source>
        <translation>Build and download the power-up program, kept in internal memory</translation>
    </message>
    <message>
        <source>16点阵</source>
        <translation>16-dot</translation>
    </message>
    <message>
        <source>24点阵</source>
        <translation>24-dot</translation>
    </message>
    <message>
        <source>字库测试</source>
        <translation>Test font</translation>
    </message>
    <message>
        <source>颜色：</source>
        <translation>Colour:</translation>
    </message>
    <message>
        <source>字库：</source>
        <translation>Font:</translation>
    </message>
    <message>
        <source>区码：</source>
        <translation>Zone:</translation>
    </message>
    <message>
        <source>广告条</source>
        <translation>Banner</translation>
    </message>
    <message>
        <source>段落文本</source>
        <translation>Paragraph</translation>
    </message>
    <message>
        <source>字体大小：</source>
        <translation>Size:</translation>
    </message>
    <message>
        <source>字库选择：</source>
        <translation>Font:</translation>
    </message>
    <message>
        <source>显示颜色：</source>
        <translation>Colour:</translation>
    </message>
    <message>
        <source>字符间距：</source>
        <translation>Spacing:</translation>
    </message>
    <message>
        <source>像素</source>
        <translation> px</translation>
    </message>
    <message>
        <source>左边界坐标：</source>
        <translation>Left edge:</translation>
    </message>
    <message>
        <source>右边界坐标：</source>
        <translation>Right edge:</translation>
    </message>
    <message>
        <source>与底部间隔：</source>
        <translation>Bottom gap:</translation>
    </message>
    <message>
        <source>最大50像素</source>
        <translation>At most 50 px</translation>
    </message>
    <message>
        <source>滚动频率：</source>
        <translation>Scroll speed:</translation>
    </message>
    <message>
        <source>步进距离：</source>
        <translation>Step:</translation>
    </message>
    <message>
        <source>段落数：</source>
        <translation>Paragraphs:</translation>
    </message>
    <message>
        <source>文本自动对齐</source>
        <translation>Align text</translation>
    </message>
    <message>
        <source>使能信息区</source>
        <translation>Block on</translation>
    </message>
    <message>
        <source>不下载文本段</source>
        <translation>Skip download</translation>
    </message>
    <message>
        <source>广告条叠加</source>
        <translation>Overlay banner</translation>
    </message>
    <message>
        <source>演示</source>
        <translation>Demos</translation>
    </message>
    <message>
        <source>19/22/24/28/32/36/40点阵汉字演示（以图形方式叠加）</source>
        <translation>19/22/24/28/32/36/40-dot Chinese characters (drawn as graphics)</translation>
    </message>
    <message>
        <source>先清除屏幕</source>
        <translation>Clear screen first</translation>
    </message>
    <message>
        <source>放大两倍</source>
        <translation>Double size</translation>
    </message>
    <message>
        <source>图形叠加字符显示颜色：</source>
        <translation>Character colour:</translation>
    </message>
    <message>
        <source>DMA画大图</source>
        <translation>DMA picture</translation>
    </message>
    <message>
        <source>DMA全屏图形显示颜色：</source>
        <translation>DMA picture colour:</translation>
    </message>
    <message>
        <source>注：大图形为宽高410*280分辨率的单色bmp位图</source>
        <translation>Note: the picture is a 410×280 monochrome BMP</translation>
    </message>
    <message>
        <source>打开全屏位图文件</source>
        <translation>Open full-screen bitmap</translation>
    </message>
    <message>
        <source>打开静态命令文件</source>
        <translation>Open power-up program file</translation>
    </message>
    <message>
        <source>已生成静态命令文件，是否立即下载？</source>
        <translation>The power-up program file is made. Download it now?</translation>
    </message>
</context>
<context>
    <name>osd::app::WindowDesktop</name>
    <message>
        <source>打开字库索引汉字表</source>
        <translation>Open font index table</translation>
    </message>
</context>
</TS>