<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>ChipLists</name>
    <message>
        <source>无外部存储器</source>
        <translation>No external memory</translation>
    </message>
    <message>
        <source>外部256K字节</source>
        <translation>External 256 KB</translation>
    </message>
    <message>
        <source>外部512K字节</source>
        <translation>External 512 KB</translation>
    </message>
    <message>
        <source>外部1M字节</source>
        <translation>External 1 MB</translation>
    </message>
    <message>
        <source>外部2M字节</source>
        <translation>External 2 MB</translation>
    </message>
    <message>
        <source>外部4M字节</source>
        <translation>External 4 MB</translation>
    </message>
    <message>
        <source>外部8M字节</source>
        <translation>External 8 MB</translation>
    </message>
    <message>
        <source>外部16M字节</source>
        <translation>External 16 MB</translation>
    </message>
    <message>
        <source>设置日期</source>
        <translation>Set date</translation>
    </message>
    <message>
        <source>设置时间</source>
        <translation>Set time</translation>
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
        <source>AD通道1</source>
        <translation>AD channel 1</translation>
    </message>
    <message>
        <source>AD通道2</source>
        <translation>AD channel 2</translation>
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
        <source>前景色</source>
        <translation>Fg</translation>
    </message>
    <message>
        <source>背景色</source>
        <translation>Bg</translation>
    </message>
    <message>
        <source>前景色加背景边</source>
        <translation>Fg + bg edge</translation>
    </message>
    <message>
        <source>背景色加前景边</source>
        <translation>Bg + fg edge</translation>
    </message>
    <message>
        <source>前景色加背景底</source>
        <translation>Fg on bg</translation>
    </message>
    <message>
        <source>背景色加前景底</source>
        <translation>Bg on fg</translation>
    </message>
    <message>
        <source>无前景色仅背景边</source>
        <translation>Bg edge only</translation>
    </message>
    <message>
        <source>无背景色仅前景边</source>
        <translation>Fg edge only</translation>
    </message>
    <message>
        <source>不放大</source>
        <translation>Normal size</translation>
    </message>
    <message>
        <source>两倍放大</source>
        <translation>Double size</translation>
    </message>
    <message>
        <source>三倍放大</source>
        <translation>Triple size</translation>
    </message>
    <message>
        <source>四倍放大</source>
        <translation>Quadruple size</translation>
    </message>
    <message>
        <source>16点阵字库</source>
        <translation>16-dot font</translation>
    </message>
    <message>
        <source>24点阵字库</source>
        <translation>24-dot font</translation>
    </message>
</context>
<context>
    <name>CommandMessages</name>
    <message>
        <source>%1成功：请查看通信数据记录以获得更多信息</source>
        <translation>%1 succeeded: see the communication record for details</translation>
    </message>
    <message>
        <source>%1失败：%2</source>
        <extracomment>An operation, e.g. &quot;参数设置命令&quot;, and why it failed.</extracomment>
        <translation>%1 failed: %2</translation>
    </message>
    <message>
        <source>发送命令失败</source>
        <translation>cannot send the command</translation>
    </message>
    <message>
        <source>接收响应失败</source>
        <translation>no valid reply from the chip</translation>
    </message>
    <message>
        <source>搜索成功：产品型号、串口号和通信速率已自动匹配</source>
        <translation>Search succeeded: memory, serial port and baud rate set to match the chip</translation>
    </message>
    <message>
        <source>搜索失败：请检查产品是否正确连接到计算机串口</source>
        <translation>Search failed: check that the chip is connected to a serial port of this computer</translation>
    </message>
    <message>
        <source>PAL缺省参数设置成功</source>
        <translation>PAL default parameters set</translation>
    </message>
    <message>
        <source>NTSC缺省参数设置成功</source>
        <translation>NTSC default parameters set</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <extracomment>The operation, then how it went.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>未知版本</source>
        <translation>Unknown version</translation>
    </message>
    <message>
        <source>读取成功</source>
        <translation>succeeded</translation>
    </message>
    <message>
        <source>正在进行字库下载... %1%</source>
        <translation>Downloading the font... %1%</translation>
    </message>
    <message>
        <source>字库下载已取消</source>
        <translation>Font download cancelled</translation>
    </message>
    <message>
        <source>下载已取消</source>
        <translation>Download cancelled</translation>
    </message>
    <message>
        <source>DMA访问命令成功</source>
        <translation>DMA access command succeeded</translation>
    </message>
</context>
<context>
    <name>CommandNames</name>
    <message>
        <source>日期时间设置命令</source>
        <translation>Date/time setting command</translation>
    </message>
    <message>
        <source>系统控制命令</source>
        <translation>System control command</translation>
    </message>
    <message>
        <source>参数设置命令</source>
        <translation>Parameter setting command</translation>
    </message>
    <message>
        <source>读芯片版本号</source>
        <translation>Read chip version</translation>
    </message>
    <message>
        <source>文件下载</source>
        <translation>File download</translation>
    </message>
    <message>
        <source>字库下载</source>
        <translation>Font download</translation>
    </message>
    <message>
        <source>字库下载命令</source>
        <translation>Font download command</translation>
    </message>
    <message>
        <source>生成静态命令</source>
        <translation>Build power-up program</translation>
    </message>
    <message>
        <source>%1命令</source>
        <extracomment>An information area&apos;s name, e.g. &quot;设置日期&quot;, as the name of its command.</extracomment>
        <translation>%1 command</translation>
    </message>
    <message>
        <source>动画叠加命令</source>
        <translation>Animation overlay command</translation>
    </message>
    <message>
        <source>清除显示命令</source>
        <translation>Clear display command</translation>
    </message>
    <message>
        <source>直线绘制命令</source>
        <translation>Line drawing command</translation>
    </message>
    <message>
        <source>圆形叠加命令</source>
        <translation>Circle overlay command</translation>
    </message>
    <message>
        <source>广告条叠加命令</source>
        <translation>Banner overlay command</translation>
    </message>
    <message>
        <source>DMA访问命令</source>
        <translation>DMA access command</translation>
    </message>
    <message>
        <source>图象叠加命令</source>
        <translation>Picture overlay command</translation>
    </message>
    <message>
        <source>光标叠加命令</source>
        <translation>Cursor overlay command</translation>
    </message>
    <message>
        <source>字符叠加命令</source>
        <translation>String overlay command</translation>
    </message>
    <message>
        <source>图像演示</source>
        <translation>Picture demo</translation>
    </message>
    <message>
        <source>图形字体演示</source>
        <translation>Glyph demo</translation>
    </message>
    <message>
        <source>自定义命令</source>
        <translation>Custom command</translation>
    </message>
</context>
<context>
    <name>CommandReasons</name>
    <message>
        <source>请输入0-15合法的行/列偏移数值</source>
        <translation>enter row and column offsets from 0 to 15</translation>
    </message>
    <message>
        <source>没有外部存储器</source>
        <translation>there is no external memory</translation>
    </message>
    <message>
        <source>打开文件失败</source>
        <translation>cannot open the file</translation>
    </message>
    <message>
        <source>文件大小必须在1-4096字节之间</source>
        <translation>the file must be 1 to 4096 bytes long</translation>
    </message>
    <message>
        <source>存储器地址无效</source>
        <translation>invalid memory address</translation>
    </message>
    <message>
        <source>无效的字库文件</source>
        <translation>not a valid font file</translation>
    </message>
    <message>
        <source>擦除存储器失败</source>
        <translation>erasing the memory failed</translation>
    </message>
    <message>
        <source>写入存储器失败</source>
        <translation>writing the memory failed</translation>
    </message>
    <message>
        <source>字库文件在下载过程中变短或无法读取</source>
        <translation>the font file got shorter or could not be read during the download</translation>
    </message>
    <message>
        <source>打开字库文件失败</source>
        <translation>cannot open the font file</translation>
    </message>
    <message>
        <source>通信速率至少要设置为57600bps以减少下载时间</source>
        <translation>set the baud rate to at least 57600 bps to keep the download short</translation>
    </message>
    <message>
        <source>字库文件超过存储器容量</source>
        <translation>the font file is larger than the memory</translation>
    </message>
    <message>
        <source>打开命令文件失败</source>
        <translation>cannot open the command file</translation>
    </message>
    <message>
        <source>无效的命令文件</source>
        <translation>not a valid command file</translation>
    </message>
    <message>
        <source>命令文件太大</source>
        <translation>the command file is too large</translation>
    </message>
    <message>
        <source>生成静态命令文件失败</source>
        <translation>cannot write the power-up program file</translation>
    </message>
    <message>
        <source>文件下载失败</source>
        <translation>the file download failed</translation>
    </message>
    <message>
        <source>读取图象文件失败</source>
        <translation>cannot read the picture file</translation>
    </message>
    <message>
        <source>图象文件格式错误或非单色位图</source>
        <translation>the picture file is damaged or not a monochrome bitmap</translation>
    </message>
    <message>
        <source>图像文件 1.bmp 宽或高不合法</source>
        <translation>the width or height of picture file 1.bmp is invalid</translation>
    </message>
    <message>
        <source>请输入合法的坐标和长度数值</source>
        <translation>enter a valid position and length</translation>
    </message>
    <message>
        <source>请输入合法的坐标或半径</source>
        <translation>enter a valid position and radius</translation>
    </message>
    <message>
        <source>第%1个文本段含有GBK无法编码的字符</source>
        <translation>text segment %1 has characters that GBK cannot encode</translation>
    </message>
    <message>
        <source>第%1个文本段长度不能为0或超过最大252字节</source>
        <translation>text segment %1 must be 1 to 252 bytes long</translation>
    </message>
    <message>
        <source>请输入合法的地址和合适长度的数据</source>
        <translation>enter a valid address and data of a suitable length</translation>
    </message>
    <message>
        <source>请输入合法的地址和合适长度的数值</source>
        <translation>enter a valid address and values of a suitable length</translation>
    </message>
    <message>
        <source>请输入合法的坐标数值</source>
        <translation>enter valid coordinates</translation>
    </message>
    <message>
        <source>图像数据超过%1字节：每行字节数（宽除以8，向上取整）乘以高不能超过%1，例如%2×%3或40×48</source>
        <translation>the picture data exceeds %1 bytes: the bytes per row (width divided by 8, rounded up) times the height must not exceed %1, e.g. %2×%3 or 40×48</translation>
    </message>
    <message>
        <source>图像宽或高不合法</source>
        <translation>invalid picture width or height</translation>
    </message>
    <message>
        <source>待叠加字符串不能为空</source>
        <translation>the string to overlay must not be empty</translation>
    </message>
    <message>
        <source>待叠加字符串须是244字节以内的GBK文字</source>
        <translation>the string to overlay must be GBK text of at most 244 bytes</translation>
    </message>
    <message>
        <source>打开全屏图形文件失败</source>
        <translation>cannot open the full-screen picture file</translation>
    </message>
    <message>
        <source>全屏图形文件格式错误</source>
        <translation>the full-screen picture file has a wrong format</translation>
    </message>
    <message>
        <source>打开图像文件失败</source>
        <translation>cannot open the picture file</translation>
    </message>
    <message>
        <source>图像文件必须是宽和高均不大于48像素的单色位图</source>
        <translation>the picture file must be a monochrome bitmap of at most 48 x 48 pixels</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>打开广告文本文件</source>
        <translation>Open banner text file</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>帧图象文件异常：打开文件失败，请检查文件是否存在或被其他软件使用！</source>
        <translation>Frame picture file error: cannot open the file. Check that it exists and is not in use by another program.</translation>
    </message>
    <message>
        <source>帧图象文件异常：图像文件必须是宽和高均不大于48像素的单色位图！</source>
        <translation>Frame picture file error: the picture file must be a monochrome bitmap of at most 48 x 48 pixels.</translation>
    </message>
</context>
<context>
    <name>PortMessages</name>
    <message>
        <source>本软件包的 udev 规则（%1）让登录到本机桌面的用户无需加入任何组即可使用常见的USB转串口适配器（装好规则后重新插入适配器）</source>
        <translation>this package&apos;s udev rule (%1) lets the user logged in at this desktop use common USB serial adapters without joining any group (replug the adapter once the rule is installed)</translation>
    </message>
    <message>
        <source>进程 %1</source>
        <translation>process %1</translation>
    </message>
    <message>
        <source>%1（进程 %2）</source>
        <translation>%1 (process %2)</translation>
    </message>
    <message>
        <source>%1（%2）</source>
        <extracomment>A port&apos;s name and its device, e.g. &quot;COM3（/dev/ttyUSB0）&quot;.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>找不到串口%1</source>
        <translation>Serial port %1 not found</translation>
    </message>
    <message>
        <source>串口%1正被其他程序占用</source>
        <translation>Serial port %1 is in use by another program</translation>
    </message>
    <message>
        <source>串口%1正被其他程序占用，可能是 %2</source>
        <translation>Serial port %1 is in use by another program, probably %2</translation>
    </message>
    <message>
        <source>串口%1被进程 %2 占用</source>
        <translation>Serial port %1 is in use by process %2</translation>
    </message>
    <message>
        <source>串口%1被 %2占用</source>
        <translation>Serial port %1 is in use by %2</translation>
    </message>
    <message>
        <source>没有权限打开串口%1</source>
        <translation>No permission to open serial port %1</translation>
    </message>
    <message>
        <source>没有权限打开串口%1，设备属于 %2 组</source>
        <translation>No permission to open serial port %1; the device belongs to group %2</translation>
    </message>
    <message>
        <source>串口%1带有一个已结束的程序留下的独占标记</source>
        <translation>Serial port %1 carries an exclusive-use mark left by a program that has ended</translation>
    </message>
    <message>
        <source>无法打开串口%1</source>
        <translation>Cannot open serial port %1</translation>
    </message>
    <message>
        <source>无法打开串口%1：%2</source>
        <translation>Cannot open serial port %1: %2</translation>
    </message>
    <message>
        <source>设备不存在或未连接，请检查串口线或USB转串口适配器</source>
        <translation>The device is missing or not connected; check the serial cable or the USB serial adapter</translation>
    </message>
    <message>
        <source>ModemManager 会探测新插入的串口设备，通常几十秒后放开；本软件包的 udev 规则（%1）让它不再碰常见的USB转串口适配器（装好规则后重新插入适配器），也可以停止该服务（sudo systemctl stop ModemManager）</source>
        <translation>ModemManager probes newly plugged serial devices and usually lets go after some tens of seconds; this package&apos;s udev rule (%1) keeps it away from common USB serial adapters (replug the adapter once the rule is installed), or stop the service (sudo systemctl stop ModemManager)</translation>
    </message>
    <message>
        <source>请关闭使用它的程序后再试</source>
        <translation>Close the program that uses it and try again</translation>
    </message>
    <message>
        <source>请让管理员为当前用户开放该设备的读写权限；%1</source>
        <translation>Ask an administrator to give the current user read and write access to the device; %1</translation>
    </message>
    <message>
        <source>请把当前用户加入该组（sudo usermod -aG %1 $USER），注销并重新登录后生效；%2</source>
        <translation>Add the current user to that group (sudo usermod -aG %1 $USER), then log out and in again; %2</translation>
    </message>
    <message>
        <source>虚拟串口的另一端仍打开着，标记不会自行消失；请重启另一端的程序（如模拟器），或以 root 身份打开一次该串口以清除标记</source>
        <translation>The other end of the pseudo-terminal is still open and the mark will not go away by itself; restart the program at the other end (such as the simulator), or open the port once as root to clear the mark</translation>
    </message>
    <message>
        <source>通信失败：请检查串口是否存在或被其他程序占用</source>
        <translation>Communication failed: check that the serial port exists and is not in use by another program</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <extracomment>The problem, then what the user can do about it.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>以下串口无法打开：</source>
        <translation>These serial ports cannot be opened:</translation>
    </message>
    <message>
        <source>没有对应的串口设备</source>
        <translation>No serial device for this port</translation>
    </message>
    <message>
        <source>%1（设备不存在）</source>
        <translation>%1 (device missing)</translation>
    </message>
</context>
<context>
    <name>RecordHeadings</name>
    <message>
        <source>【%1】</source>
        <extracomment>The record&apos;s heading of a command&apos;s lines, e.g. &quot;【参数设置命令】&quot;.</extracomment>
        <translation>[%1]</translation>
    </message>
    <message>
        <source>【外部字库下载命令】</source>
        <translation>[External font download command]</translation>
    </message>
    <message>
        <source>【内部字库下载命令】</source>
        <translation>[Internal font download command]</translation>
    </message>
    <message>
        <source>【文件下载命令】</source>
        <translation>[File download command]</translation>
    </message>
    <message>
        <source>【下载静态命令】</source>
        <translation>[Power-up program download]</translation>
    </message>
    <message>
        <source>【DMA访问命令开始】</source>
        <translation>[DMA access command start]</translation>
    </message>
    <message>
        <source>【图像演示开始】</source>
        <translation>[Picture demo start]</translation>
    </message>
</context>
<context>
    <name>RecordLines</name>
    <message>
        <source>文件下载成功</source>
        <translation>File download succeeded</translation>
    </message>
    <message>
        <source>写入存储器成功</source>
        <translation>Memory write succeeded</translation>
    </message>
    <message>
        <source>擦除存储器失败</source>
        <translation>Memory erase failed</translation>
    </message>
    <message>
        <source>写入存储器失败</source>
        <translation>Memory write failed</translation>
    </message>
    <message>
        <source>读取文件失败：文件在下载过程中变短或无法读取</source>
        <translation>Reading the file failed: the file got shorter or could not be read during the download</translation>
    </message>
    <message>
        <source>正在擦除存储器...</source>
        <translation>Erasing the memory...</translation>
    </message>
    <message>
        <source>擦除存储器已取消</source>
        <translation>Memory erase cancelled</translation>
    </message>
    <message>
        <source>擦除存储器成功</source>
        <translation>Memory erase succeeded</translation>
    </message>
    <message>
        <source>正在写入存储器...</source>
        <translation>Writing the memory...</translation>
    </message>
    <message>
        <source>写入存储器已取消</source>
        <translation>Memory write cancelled</translation>
    </message>
    <message>
        <source>生成静态命令成功</source>
        <translation>Power-up program built</translation>
    </message>
    <message>
        <source>下载静态命令成功</source>
        <translation>Power-up program download succeeded</translation>
    </message>
</context>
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
        <translation>Welcome to the Lumetrax OSD chips. Start with &quot;Search&quot;.</translation>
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
<context>
    <name>osdctl</name>
    <message>
        <source>第 %1 行 %2</source>
        <translation>line %1 %2</translation>
    </message>
    <message>
        <source>作业指纹：%1</source>
        <translation>Job fingerprint: %1</translation>
    </message>
    <message>
        <source>端口：%1（%2）</source>
        <translation>Port: %1 (%2)</translation>
    </message>
    <message>
        <source>%1：%2 %3</source>
        <translation>%1: %2 %3</translation>
    </message>
    <message>
        <source>结果：%1，%2 秒</source>
        <translation>Result: %1, %2 s</translation>
    </message>
    <message>
        <source>记录文件 %1 写入失败</source>
        <translation>Writing the record file %1 failed</translation>
    </message>
    <message>
        <source>无法建立记录文件 %1：%2</source>
        <translation>Cannot create the record file %1: %2</translation>
    </message>
    <message>
        <source>无法写入记录文件 %1</source>
        <translation>Cannot write the record file %1</translation>
    </message>
    <message>
        <source>%1 中本端口这一秒开始的记录文件已有 %2 个</source>
        <translation>%1 already holds %2 record files of this port begun in this second</translation>
    </message>
    <message>
        <source>第 %1 行：%2</source>
        <translation>line %1: %2</translation>
    </message>
    <message>
        <source>成功</source>
        <translation>succeeded</translation>
    </message>
    <message>
        <source>失败</source>
        <translation>failed</translation>
    </message>
    <message>
        <source>已停止</source>
        <translation>stopped</translation>
    </message>
    <message>
        <source>未运行</source>
        <translation>not run</translation>
    </message>
    <message>
        <source>%1 块板：%2 成功，%3 失败</source>
        <translation>%1 boards: %2 succeeded, %3 failed</translation>
    </message>
    <message>
        <source>%1 块板：%2 成功，%3 失败，%4 已停止</source>
        <translation>%1 boards: %2 succeeded, %3 failed, %4 stopped</translation>
    </message>
    <message>
        <source>无法读取作业文件 %1（不存在、不是文件或无权读取）</source>
        <translation>Cannot read the job file %1 (missing, not a file, or no permission to read it)</translation>
    </message>
    <message>
        <source>作业文件 %1 超过 1M 字节，不是作业</source>
        <translation>The job file %1 is larger than 1 MB: not a job</translation>
    </message>
    <message>
        <source>作业 %1 不能运行：%2</source>
        <translation>The job %1 cannot run: %2</translation>
    </message>
    <message>
        <source>作业指纹不符：批准的是 %1，此作业是 %2</source>
        <translation>Job fingerprint mismatch: %1 is approved, this job is %2</translation>
    </message>
    <message>
        <source>%1  %2  %3 字节/秒</source>
        <translation>%1  %2  %3 bytes/s</translation>
    </message>
    <message>
        <source>%1 和 %2 是同一个端口</source>
        <translation>%1 and %2 are the same port</translation>
    </message>
    <message>
        <source>无法建立记录文件夹 %1</source>
        <translation>Cannot create the record folder %1</translation>
    </message>
    <message>
        <source>COM1 到 COM16 上都没有找到芯片</source>
        <translation>No chip found on COM1 to COM16</translation>
    </message>
    <message>
        <source>作业不是 UTF-8 文本</source>
        <translation>the job is not UTF-8 text</translation>
    </message>
    <message>
        <source>引号没有闭合</source>
        <translation>a quote is not closed</translation>
    </message>
    <message>
        <source>作业中没有命令</source>
        <translation>the job holds no command</translation>
    </message>
    <message>
        <source>无法读取 %1（不存在、不是文件或无权读取）</source>
        <translation>cannot read %1 (missing, not a file, or no permission to read it)</translation>
    </message>
    <message>
        <source>%1 超过 16M 字节，大于任何命令发送的文件</source>
        <translation>%1 is larger than 16 MB, more than any command sends</translation>
    </message>
    <message>
        <source>无法保存 %1 的副本：%2</source>
        <translation>cannot keep a copy of %1: %2</translation>
    </message>
    <message>
        <source>%1 在读取时被修改</source>
        <translation>%1 changed while it was read</translation>
    </message>
    <message>
        <source>无法建立存放作业文件的文件夹：%1</source>
        <translation>cannot create the folder for the job's files: %1</translation>
    </message>
</context>
</TS>
