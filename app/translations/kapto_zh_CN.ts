<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>QObject</name>
    <message>
        <source>No Delay</source>
        <translation>无延迟</translation>
    </message>
    <message>
        <source>1 Second</source>
        <translation>1 秒</translation>
    </message>
    <message>
        <source>%1 Seconds</source>
        <translation>%1 秒</translation>
    </message>
</context>
<context>
    <name>kapto::TAboutBox</name>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Version 2.0</source>
        <translation>版本 2.0</translation>
    </message>
    <message>
        <source>Copyright © Varnel</source>
        <translation>Copyright © Varnel</translation>
    </message>
    <message>
        <source>Write to kapto@varnel.example
or visit varnel.example/kapto</source>
        <translation>请写信至 kapto@varnel.example
或访问 varnel.example/kapto</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>kapto::TCommandLine</name>
    <message>
        <source>needs an X11 or Wayland desktop and found none (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <translation>需要 X11 或 Wayland 桌面，但未找到（DISPLAY 和 WAYLAND_DISPLAY 均未设置）</translation>
    </message>
    <message>
        <source>Captures the screen or a window, to view, crop, copy, print or export as JPEG, BMP, GIF or PNG.

Without a capture option the window opens. With one, Kapto captures at once, without its window, and saves the picture as a new PNG file in your pictures folder (its path is printed), to --output or to the clipboard.

Exit status: 0 done; 1 the capture failed (no way to capture on this desktop, refused, no window in front, unknown screen); 2 a usage error (unknown option, a malformed or empty region); 3 cancelled by the user; 4 the file could not be written (an old file of that name is left as it was).</source>
        <translation>截取屏幕或窗口，以便查看、裁剪、复制、打印或导出为 JPEG、BMP、GIF 或 PNG。

不带截图选项时打开窗口。带有截图选项时，Kapto 立即截图而不显示窗口，并将图片保存为图片文件夹中的新 PNG 文件（会输出其路径）、保存到 --output 指定的文件或放到剪贴板上。

退出状态：0 完成；1 截图失败（此桌面无法截图、被拒绝、前台没有窗口、未知屏幕）；2 用法错误（未知选项、区域格式错误或为空）；3 被用户取消；4 无法写入文件（同名的旧文件保持不变）。</translation>
    </message>
    <message>
        <source>Capture the primary screen.</source>
        <translation>截取主屏幕。</translation>
    </message>
    <message>
        <source>Capture the window in front, with its frame.</source>
        <translation>截取前台窗口（含边框）。</translation>
    </message>
    <message>
        <source>Capture every screen as the desktop lays them out.</source>
        <translation>按桌面布局截取所有屏幕。</translation>
    </message>
    <message>
        <source>Capture the screen called NAME (see --list-screens).</source>
        <translation>截取名为 NAME 的屏幕（参见 --list-screens）。</translation>
    </message>
    <message>
        <source>Capture the rectangle of the desktop W by H device pixels from X,Y. Without a value: drag a region on a frozen picture of the screen (Return accepts, Escape cancels).</source>
        <translation>截取桌面上从 X,Y 开始、W × H 设备像素的矩形。不带值时：在冻结的屏幕图像上拖出一个区域（回车确认，Esc 取消）。</translation>
    </message>
    <message>
        <source>Wait SECONDS (0 to 60) before capturing.</source>
        <translation>截取前等待 SECONDS 秒（0 到 60）。</translation>
    </message>
    <message>
        <source>Show the mouse pointer in the picture, where the desktop offers it.</source>
        <translation>在桌面支持时，在图片中显示鼠标指针。</translation>
    </message>
    <message>
        <source>Write the picture to FILE: PNG, JPEG (.jpg, .jpeg), BMP or GIF by its extension; - writes PNG to standard output.</source>
        <translation>将图片写入 FILE：按扩展名为 PNG、JPEG（.jpg、.jpeg）、BMP 或 GIF；- 表示以 PNG 写到标准输出。</translation>
    </message>
    <message>
        <source>Put the picture on the clipboard.</source>
        <translation>将图片放到剪贴板上。</translation>
    </message>
    <message>
        <source>List the screens: name, WxH+X+Y in device pixels, scale, primary.</source>
        <translation>列出屏幕：名称、以设备像素计的 WxH+X+Y、缩放比例、是否为主屏幕。</translation>
    </message>
    <message>
        <source>%1 (see kapto --help)</source>
        <translation>%1（参见 kapto --help）</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>意外的参数“%1”</translation>
    </message>
    <message>
        <source>choose one of --desktop, --window, --all-screens, --screen, --region and --list-screens</source>
        <translation>请在 --desktop、--window、--all-screens、--screen、--region 和 --list-screens 中选择一个</translation>
    </message>
    <message>
        <source>say what to capture: --desktop, --window, --all-screens, --screen or --region</source>
        <translation>请指定要截取的内容：--desktop、--window、--all-screens、--screen 或 --region</translation>
    </message>
    <message>
        <source>--list-screens takes no other option</source>
        <translation>--list-screens 不接受其他选项</translation>
    </message>
    <message>
        <source>--screen needs a screen&apos;s name</source>
        <translation>--screen 需要屏幕名称</translation>
    </message>
    <message>
        <source>--region needs X,Y,WxH with a width and a height of at least 1, not &quot;%1&quot;</source>
        <translation>--region 需要宽度和高度至少为 1 的 X,Y,WxH，而不是“%1”</translation>
    </message>
    <message>
        <source>--delay needs a whole number of seconds from 0 to 60, not &quot;%1&quot;</source>
        <translation>--delay 需要 0 到 60 之间的整数秒数，而不是“%1”</translation>
    </message>
    <message>
        <source>--output needs a file name, or - for standard output</source>
        <translation>--output 需要文件名，或用 - 表示标准输出</translation>
    </message>
    <message>
        <source>--output&apos;s file must end in .png, .jpg, .jpeg, .bmp or .gif: &quot;%1&quot;</source>
        <translation>--output 的文件名必须以 .png、.jpg、.jpeg、.bmp 或 .gif 结尾：“%1”</translation>
    </message>
</context>
<context>
    <name>kapto::TDesktopHelp</name>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Cannot find the help book %1.</source>
        <translation>找不到帮助手册 %1。</translation>
    </message>
    <message>
        <source>Cannot start a browser for the help book %1.</source>
        <translation>无法启动浏览器来打开帮助手册 %1。</translation>
    </message>
</context>
<context>
    <name>kapto::TMessages</name>
    <message>
        <source>Stream write error</source>
        <translation>流写入错误</translation>
    </message>
    <message>
        <source>Stream read error</source>
        <translation>流读取错误</translation>
    </message>
    <message>
        <source>Stream seek error</source>
        <translation>流定位错误</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>无法创建文件 %1</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>无法打开文件 %1</translation>
    </message>
    <message>
        <source>Cannot assign a %1 to a %2</source>
        <translation>无法将 %1 赋给 %2</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>浮点数除以零</translation>
    </message>
    <message>
        <source>Out of system resources</source>
        <translation>系统资源不足</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>内存不足</translation>
    </message>
    <message>
        <source>Invalid pixel format</source>
        <translation>无效的像素格式</translation>
    </message>
    <message>
        <source>Scan line index out of range</source>
        <translation>扫描行索引超出范围</translation>
    </message>
    <message>
        <source>Invalid palette</source>
        <translation>无效的调色板</translation>
    </message>
    <message>
        <source>Invalid bitmap size</source>
        <translation>无效的位图大小</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>位图图像无效</translation>
    </message>
    <message>
        <source>Unable To save jpg file</source>
        <translation>无法保存 JPG 文件</translation>
    </message>
    <message>
        <source>JPEG error #%1</source>
        <translation>JPEG 错误 #%1</translation>
    </message>
    <message>
        <source>Reading JPEG images is not supported</source>
        <translation>不支持读取 JPEG 图像</translation>
    </message>
    <message>
        <source>Reading PNG images is not supported</source>
        <translation>不支持读取 PNG 图像</translation>
    </message>
    <message>
        <source>Gif File (*.GIF)</source>
        <translation>GIF 文件 (*.GIF)</translation>
    </message>
    <message>
        <source>Bitmap File (*.BMP)</source>
        <translation>位图文件 (*.BMP)</translation>
    </message>
    <message>
        <source>JPG File (*.JPG)</source>
        <translation>JPG 文件 (*.JPG)</translation>
    </message>
    <message>
        <source>Png File (*.PNG)</source>
        <translation>PNG 文件 (*.PNG)</translation>
    </message>
    <message>
        <source>Color table overflow</source>
        <translation>颜色表溢出</translation>
    </message>
    <message>
        <source>Unsupported GIF version</source>
        <translation>不支持的 GIF 版本</translation>
    </message>
    <message>
        <source>Color not in color table</source>
        <translation>颜色不在颜色表中</translation>
    </message>
    <message>
        <source>Image width too small for contained frames</source>
        <translation>图像宽度不足以容纳其中的帧</translation>
    </message>
    <message>
        <source>Image height too small for contained frames</source>
        <translation>图像高度不足以容纳其中的帧</translation>
    </message>
    <message>
        <source>Image exceeds Logical Screen size</source>
        <translation>图像超出逻辑屏幕大小</translation>
    </message>
    <message>
        <source>Object type not supported for operation</source>
        <translation>此操作不支持该对象类型</translation>
    </message>
    <message>
        <source>Unsupported PixelFormat</source>
        <translation>不支持的像素格式</translation>
    </message>
    <message>
        <source>Invalid image dimensions</source>
        <translation>无效的图像尺寸</translation>
    </message>
    <message>
        <source>Image has no DIB</source>
        <translation>图像没有 DIB</translation>
    </message>
    <message>
        <source>Failed to allocate memory for GIF DIB</source>
        <translation>无法为 GIF DIB 分配内存</translation>
    </message>
    <message>
        <source>Invalid stream operation</source>
        <translation>无效的流操作</translation>
    </message>
    <message>
        <source>Color reduction method not supported</source>
        <translation>不支持该减色方法</translation>
    </message>
    <message>
        <source>Dither mode not supported</source>
        <translation>不支持该抖动模式</translation>
    </message>
    <message>
        <source>Compression method not supported</source>
        <translation>不支持该压缩方法</translation>
    </message>
    <message>
        <source>Reading GIF files is not supported</source>
        <translation>不支持读取 GIF 文件</translation>
    </message>
    <message>
        <source>Cannot add the icon to the notification area</source>
        <translation>无法将图标添加到通知区域</translation>
    </message>
    <message>
        <source>Cannot capture the screen: there is no screen</source>
        <translation>无法截取屏幕：没有屏幕</translation>
    </message>
    <message>
        <source>Cannot open display %1</source>
        <translation>无法打开显示 %1</translation>
    </message>
    <message>
        <source>Cannot draw on the screen</source>
        <translation>无法在屏幕上绘图</translation>
    </message>
    <message>
        <source>Cannot capture the window: %1</source>
        <translation>无法截取窗口：%1</translation>
    </message>
    <message>
        <source>Cannot read the screen: %1</source>
        <translation>无法读取屏幕：%1</translation>
    </message>
    <message>
        <source>Cannot capture the window: it is no longer there</source>
        <translation>无法截取窗口：窗口已不存在</translation>
    </message>
    <message>
        <source>The screenshot was cancelled.</source>
        <translation>截图已取消。</translation>
    </message>
    <message>
        <source>The desktop could not take the screenshot.</source>
        <translation>桌面无法截图。</translation>
    </message>
    <message>
        <source>Cannot capture the screen: this desktop offers no capture path (no wlroots screencopy, no KWin screenshot service, no desktop portal Screenshot)</source>
        <translation>无法截取屏幕：此桌面不提供截图途径（没有 wlroots screencopy、KWin 截图服务或桌面门户 Screenshot）</translation>
    </message>
    <message>
        <source>Cannot capture the window: no window is in front</source>
        <translation>无法截取窗口：前台没有窗口</translation>
    </message>
    <message>
        <source>The desktop portal left the session before it answered the screenshot request (it may have stopped or crashed).</source>
        <translation>桌面门户在响应截图请求之前离开了会话（它可能已停止或崩溃）。</translation>
    </message>
    <message>
        <source>Selections are made at natural size: click Reset Zoom, then drag.</source>
        <translation>只能在原始大小下选择：请点击“原始大小”，然后拖动。</translation>
    </message>
    <message>
        <source>The desktop refused the screenshot. To allow Kapto to take screenshots on a desktop that keeps this permission (GNOME does), run once:</source>
        <translation>桌面拒绝了截图。要允许 Kapto 在会保存此权限的桌面（如 GNOME）上截图，请运行一次：</translation>
    </message>
    <message>
        <source>Cannot capture the window: no window is in front.</source>
        <translation>无法截取窗口：前台没有窗口。</translation>
    </message>
    <message>
        <source>There is no screen called &quot;%1&quot; (the screens: %2).</source>
        <translation>没有名为“%1”的屏幕（屏幕：%2）。</translation>
    </message>
    <message>
        <source>The region selection was cancelled.</source>
        <translation>区域选择已取消。</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>无法创建文件夹 %1</translation>
    </message>
    <message>
        <source>A command cannot put the picture on this Wayland desktop&apos;s clipboard; --output - | wl-copy does.</source>
        <translation>命令无法将图片放到此 Wayland 桌面的剪贴板上；--output - | wl-copy 可以。</translation>
    </message>
    <message>
        <source>The clipboard did not take the picture.</source>
        <translation>剪贴板未接收图片。</translation>
    </message>
    <message>
        <source>The pointer cannot be shown: %1.</source>
        <translation>无法显示指针：%1。</translation>
    </message>
    <message>
        <source>cannot show its window on this X screen, which is %1 bits deep: the window can be drawn only in true colour of 15, 16, 24 or 32 bits, and the screen offers none. Run the X server at a depth of 16 or 24 bits.</source>
        <translation>无法在这个 %1 位色深的 X 屏幕上显示窗口：窗口只能以 15、16、24 或 32 位真彩色绘制，而此屏幕不提供。请以 16 或 24 位色深运行 X 服务器。</translation>
    </message>
    <message>
        <source>Cannot connect to the Wayland display %1</source>
        <translation>无法连接到 Wayland 显示 %1</translation>
    </message>
    <message>
        <source>The connection to the Wayland compositor was lost</source>
        <translation>与 Wayland 合成器的连接已断开</translation>
    </message>
    <message>
        <source>The Wayland compositor did not answer</source>
        <translation>Wayland 合成器没有响应</translation>
    </message>
    <message>
        <source>Cannot capture the screen: the Wayland compositor refused the copy</source>
        <translation>无法截取屏幕：Wayland 合成器拒绝了复制</translation>
    </message>
    <message>
        <source>Cannot capture the screen: the Wayland compositor has no output named %1</source>
        <translation>无法截取屏幕：Wayland 合成器没有名为 %1 的输出</translation>
    </message>
    <message>
        <source>Cannot capture the window: this desktop does not say which window has the focus</source>
        <translation>无法截取窗口：此桌面不告知哪个窗口拥有焦点</translation>
    </message>
    <message>
        <source>Cannot ask sway for the focused window: %1</source>
        <translation>无法向 sway 询问拥有焦点的窗口：%1</translation>
    </message>
    <message>
        <source>an answer that is not sway&apos;s</source>
        <translation>不是来自 sway 的回答</translation>
    </message>
    <message>
        <source>KWin does not let Kapto take screenshots. It allows a program whose installed desktop file names it in Exec= (here %1) and carries X-KDE-DBUS-Restricted-Interfaces=org.kde.KWin.ScreenShot2: install Kapto with its desktop file.</source>
        <translation>KWin 不允许 Kapto 截图。它只允许这样的程序：其已安装的 desktop 文件在 Exec= 中指明该程序（此处为 %1），并带有 X-KDE-DBUS-Restricted-Interfaces=org.kde.KWin.ScreenShot2：请连同其 desktop 文件一起安装 Kapto。</translation>
    </message>
    <message>
        <source>KWin could not take the screenshot: %1</source>
        <translation>KWin 无法截图：%1</translation>
    </message>
    <message>
        <source>KWin did not answer the screenshot request: %1</source>
        <translation>KWin 未响应截图请求：%1</translation>
    </message>
    <message>
        <source>Cannot take a screenshot: no desktop portal offers screenshots in this session (%1). Install xdg-desktop-portal and the portal backend of this desktop.</source>
        <translation>无法截图：此会话中没有提供截图的桌面门户（%1）。请安装 xdg-desktop-portal 以及此桌面的门户后端。</translation>
    </message>
    <message>
        <source>The desktop did not answer the screenshot request within %1 seconds.</source>
        <translation>桌面未在 %1 秒内响应截图请求。</translation>
    </message>
    <message>
        <source>The desktop did not answer the screenshot request within %1 ms.</source>
        <translation>桌面未在 %1 毫秒内响应截图请求。</translation>
    </message>
    <message>
        <source>The desktop did not answer the screenshot request within %1 seconds. If it asks whether applications may take screenshots, allow it; to allow Kapto beforehand, run once:</source>
        <translation>桌面未在 %1 秒内响应截图请求。如果它询问是否允许应用程序截图，请允许；要预先允许 Kapto，请运行一次：</translation>
    </message>
    <message>
        <source>The desktop did not answer the screenshot request within %1 ms. If it asks whether applications may take screenshots, allow it; to allow Kapto beforehand, run once:</source>
        <translation>桌面未在 %1 毫秒内响应截图请求。如果它询问是否允许应用程序截图，请允许；要预先允许 Kapto，请运行一次：</translation>
    </message>
    <message>
        <source>The desktop portal gave a screenshot that is not a local file: %1</source>
        <translation>桌面门户提供的截图不是本地文件：%1</translation>
    </message>
    <message>
        <source>Cannot read the desktop&apos;s screenshot %1: %2</source>
        <translation>无法读取桌面的截图 %1：%2</translation>
    </message>
    <message>
        <source>Not enough memory to read the screenshot</source>
        <translation>内存不足，无法读取截图</translation>
    </message>
    <message>
        <source>Cannot capture the screens: their pixels differ in layout</source>
        <translation>无法截取屏幕：它们的像素格式不同</translation>
    </message>
    <message>
        <source>There is no screen called &quot;%1&quot; now</source>
        <translation>现在没有名为“%1”的屏幕</translation>
    </message>
    <message>
        <source>KAPTO_CAPTURE must be x11, screencopy, kwin or portal, not &quot;%1&quot;</source>
        <translation>KAPTO_CAPTURE 必须是 x11、screencopy、kwin 或 portal，而不是“%1”</translation>
    </message>
    <message>
        <source>Printer selected is not valid</source>
        <translation>所选打印机无效</translation>
    </message>
    <message>
        <source>Failed to write the settings to %1</source>
        <translation>无法将设置写入 %1</translation>
    </message>
    <message>
        <source>this desktop does not offer it</source>
        <translation>此桌面不提供此功能</translation>
    </message>
    <message>
        <source>the desktop portal does not offer it</source>
        <translation>桌面门户不提供此功能</translation>
    </message>
    <message>
        <source>cannot go to the background: %1</source>
        <translation>无法转入后台：%1</translation>
    </message>
    <message>
        <source>PNG error: %1</source>
        <translation>PNG 错误：%1</translation>
    </message>
    <message>
        <source>Cannot capture the screens: there is none</source>
        <translation>无法截取屏幕：一个屏幕也没有</translation>
    </message>
    <message>
        <source>Cannot capture an empty area</source>
        <translation>无法截取空的区域</translation>
    </message>
    <message>
        <source>Failed to get data for &apos;%1&apos;</source>
        <translation>无法获取“%1”的数据</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>无法设置“%1”的数据</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>“%1”的数据类型无效</translation>
    </message>
    <message>
        <source>Cannot read the pointer: %1</source>
        <translation>无法读取指针：%1</translation>
    </message>
    <message>
        <source>Cannot ask for the input focus: %1</source>
        <translation>无法查询输入焦点：%1</translation>
    </message>
    <message>
        <source>Cannot ask for the pointer: %1</source>
        <translation>无法查询指针：%1</translation>
    </message>
    <message>
        <source>Cannot find the foreground window&apos;s frame: %1</source>
        <translation>找不到前台窗口的边框：%1</translation>
    </message>
    <message>
        <source>Cannot read the window&apos;s frame: %1</source>
        <translation>无法读取窗口的边框：%1</translation>
    </message>
    <message>
        <source>Cannot ask for the notification area: %1</source>
        <translation>无法查询通知区域：%1</translation>
    </message>
    <message>
        <source>Cannot read atoms: %1</source>
        <translation>无法读取原子：%1</translation>
    </message>
    <message>
        <source>Cannot read the clipboard manager: %1</source>
        <translation>无法读取剪贴板管理器：%1</translation>
    </message>
    <message>
        <source>Cannot look up the atom %1: %2</source>
        <translation>无法查找原子 %1：%2</translation>
    </message>
    <message>
        <source>Cannot name the monitors: %1</source>
        <translation>无法获取显示器的名称：%1</translation>
    </message>
    <message>
        <source>Cannot list the monitors: %1</source>
        <translation>无法列出显示器：%1</translation>
    </message>
    <message>
        <source>Cannot read the screen&apos;s colormap: %1</source>
        <translation>无法读取屏幕的颜色映射：%1</translation>
    </message>
    <message>
        <source>Cannot freeze the screen: %1</source>
        <translation>无法冻结屏幕：%1</translation>
    </message>
    <message>
        <source>The X server cannot share memory: %1</source>
        <translation>X 服务器无法共享内存：%1</translation>
    </message>
    <message>
        <source>the connection to the X server was lost</source>
        <translation>与 X 服务器的连接已断开</translation>
    </message>
    <message>
        <source>the window no longer exists (BadWindow)</source>
        <translation>窗口已不存在 (BadWindow)</translation>
    </message>
    <message>
        <source>the window no longer exists (BadDrawable)</source>
        <translation>窗口已不存在 (BadDrawable)</translation>
    </message>
    <message>
        <source>the window cannot be read that way (BadMatch)</source>
        <translation>无法以这种方式读取窗口 (BadMatch)</translation>
    </message>
    <message>
        <source>access denied (BadAccess)</source>
        <translation>访问被拒绝 (BadAccess)</translation>
    </message>
    <message>
        <source>the X server is out of memory (BadAlloc)</source>
        <translation>X 服务器内存不足 (BadAlloc)</translation>
    </message>
    <message>
        <source>a value out of range (BadValue)</source>
        <translation>值超出范围 (BadValue)</translation>
    </message>
    <message>
        <source>X error %1</source>
        <translation>X 错误 %1</translation>
    </message>
    <message>
        <source>The X server cannot dim a copy of this screen (no Render format)</source>
        <translation>X 服务器无法生成此屏幕的变暗副本（没有 Render 格式）</translation>
    </message>
    <message>
        <source>The X screen&apos;s root visual is not listed</source>
        <translation>X 屏幕的根视觉未在列表中</translation>
    </message>
    <message>
        <source>The X server lists no pixmap format for depth %1</source>
        <translation>X 服务器没有色深 %1 的像素图格式</translation>
    </message>
    <message>
        <source>Unsupported screen layout: depth %1 at %2 bits per pixel</source>
        <translation>不支持的屏幕布局：色深 %1，每像素 %2 位</translation>
    </message>
    <message>
        <source>Cannot make a shared memory segment</source>
        <translation>无法创建共享内存段</translation>
    </message>
    <message>
        <source>Cannot attach a shared memory segment</source>
        <translation>无法附加共享内存段</translation>
    </message>
    <message>
        <source>Cannot connect to the Wayland display</source>
        <translation>无法连接到 Wayland 显示</translation>
    </message>
    <message>
        <source>The Wayland compositor offered a picture of no size</source>
        <translation>Wayland 合成器提供了一幅没有尺寸的图片</translation>
    </message>
    <message>
        <source>Cannot capture the screen: the Wayland compositor offers pixel format %1</source>
        <translation>无法截取屏幕：Wayland 合成器提供的像素格式为 %1</translation>
    </message>
    <message>
        <source>sway refused &quot;%1&quot;: %2</source>
        <translation>sway 拒绝了“%1”：%2</translation>
    </message>
    <message>
        <source>sway gave no answer to &quot;%1&quot;</source>
        <translation>sway 没有回答“%1”</translation>
    </message>
    <message>
        <source>sway sent a layout tree that cannot be read</source>
        <translation>sway 发来的布局树无法读取</translation>
    </message>
    <message>
        <source>KWin sent a screenshot in a pixel format Kapto cannot read (%1)</source>
        <translation>KWin 发来的截图使用了 Kapto 无法读取的像素格式（%1）</translation>
    </message>
    <message>
        <source>KWin sent an empty or malformed screenshot</source>
        <translation>KWin 发来的截图为空或格式错误</translation>
    </message>
    <message>
        <source>Cannot take a screenshot: no pipe for KWin&apos;s picture</source>
        <translation>无法截图：没有用于 KWin 图片的管道</translation>
    </message>
    <message>
        <source>KWin&apos;s screenshot came incomplete (%1 of %2 bytes)</source>
        <translation>KWin 的截图不完整（%2 字节中只收到 %1 字节）</translation>
    </message>
    <message>
        <source>no session bus</source>
        <translation>没有会话总线</translation>
    </message>
    <message>
        <source>The desktop&apos;s screenshot (%1x%2) does not cover the screen (%3x%4 at %5,%6)</source>
        <translation>桌面的截图（%1x%2）没有覆盖屏幕（位于 %5,%6 的 %3x%4）</translation>
    </message>
    <message>
        <source>it is cut short</source>
        <translation>它被截断了</translation>
    </message>
    <message>
        <source>it does not start with a header chunk</source>
        <translation>它不是以头部块开始的</translation>
    </message>
    <message>
        <source>its header chunk has the wrong length</source>
        <translation>它的头部块长度错误</translation>
    </message>
    <message>
        <source>it has no pixels</source>
        <translation>它没有像素</translation>
    </message>
    <message>
        <source>its header is not valid</source>
        <translation>它的头部无效</translation>
    </message>
    <message>
        <source>a chunk&apos;s checksum does not match</source>
        <translation>某个块的校验和不匹配</translation>
    </message>
    <message>
        <source>a row has an unknown filter</source>
        <translation>某一行使用了未知的过滤器</translation>
    </message>
    <message>
        <source>it is too large (%1x%2)</source>
        <translation>它太大了（%1x%2）</translation>
    </message>
    <message>
        <source>its image data is damaged or does not match its size</source>
        <translation>它的图像数据已损坏或与其尺寸不符</translation>
    </message>
    <message>
        <source>A capture is under way: wait until it has ended.</source>
        <translation>正在截图：请等待截图结束。</translation>
    </message>
</context>
<context>
    <name>kapto::TPictureWidget</name>
    <message>
        <source>No picture captured yet</source>
        <translation>尚未截取图片</translation>
    </message>
    <message>
        <source>%1 × %2 pixels, zoom %3%</source>
        <translation>%1 × %2 像素，缩放 %3%</translation>
    </message>
</context>
<context>
    <name>kapto::TRegionOverlay</name>
    <message>
        <source>Drag a rectangle, or move with the arrow keys (Shift: ten pixels) and press Space at each corner.
Return or a double click takes it; Escape or a right click cancels.</source>
        <translation>拖出一个矩形，或用方向键移动（Shift：十像素）并在每个角按空格键。
回车或双击确认；Esc 或右击取消。</translation>
    </message>
    <message>
        <source>Region selection</source>
        <translation>区域选择</translation>
    </message>
</context>
<context>
    <name>kapto::TSDIAppForm</name>
    <message>
        <source>Picture</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>File related commands</source>
        <translation>文件相关命令</translation>
    </message>
    <message>
        <source>Export Image</source>
        <translation>导出图像</translation>
    </message>
    <message>
        <source>to GIF</source>
        <translation>GIF 格式</translation>
    </message>
    <message>
        <source>to BMP</source>
        <translation>BMP 格式</translation>
    </message>
    <message>
        <source>to JPG</source>
        <translation>JPG 格式</translation>
    </message>
    <message>
        <source>to PNG</source>
        <translation>PNG 格式</translation>
    </message>
    <message>
        <source>Export To PNG|Saves Current Picture As PNG</source>
        <translation>导出为 PNG|将当前图片保存为 PNG</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation>打印设置</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>Exit|Exit application</source>
        <translation>退出|退出应用程序</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>Edit commands</source>
        <translation>编辑命令</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>Copy|Copies the selection and puts it on the Clipboard</source>
        <translation>复制|复制所选内容并放到剪贴板上</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>裁剪</translation>
    </message>
    <message>
        <source>&amp;Capture</source>
        <translation>截图(&amp;C)</translation>
    </message>
    <message>
        <source>DeskTop</source>
        <translation>桌面</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>窗口</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>Help topics</source>
        <translation>帮助主题</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>&amp;About Kapto</source>
        <translation>关于 Kapto(&amp;A)</translation>
    </message>
    <message>
        <source>About|Displays program information, version number, and copyright</source>
        <translation>关于|显示程序信息、版本号和版权</translation>
    </message>
    <message>
        <source>Open|Open a New Picture</source>
        <translation>打开|打开新图片</translation>
    </message>
    <message>
        <source>Save|Save Current Picture</source>
        <translation>保存|保存当前图片</translation>
    </message>
    <message>
        <source>Print|Print Current Picture</source>
        <translation>打印|打印当前图片</translation>
    </message>
    <message>
        <source>Copy|Copies Picture To ClipBoard</source>
        <translation>复制|将图片复制到剪贴板</translation>
    </message>
    <message>
        <source>Zoom In|Zoom In Picture</source>
        <translation>放大|放大图片</translation>
    </message>
    <message>
        <source>Zoom Out| Zoom Out of Picture</source>
        <translation>缩小|缩小图片</translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation>原始大小</translation>
    </message>
    <message>
        <source>Capture Desktop|Captures the Desktop</source>
        <translation>截取桌面|截取整个屏幕</translation>
    </message>
    <message>
        <source>Capture Window|Captures Active Window</source>
        <translation>截取窗口|截取活动窗口</translation>
    </message>
    <message>
        <source>Export To GIF</source>
        <translation>导出为 GIF</translation>
    </message>
    <message>
        <source>Export To JPG</source>
        <translation>导出为 JPG</translation>
    </message>
    <message>
        <source>Export To BMP</source>
        <translation>导出为 BMP</translation>
    </message>
    <message>
        <source>Export To PNG</source>
        <translation>导出为 PNG</translation>
    </message>
    <message>
        <source>Get Window</source>
        <translation>截取窗口</translation>
    </message>
    <message>
        <source>Get Desktop</source>
        <translation>截取桌面</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>还原</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>More Tools</source>
        <translation>更多工具</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>区域</translation>
    </message>
    <message>
        <source>All Screens</source>
        <translation>所有屏幕</translation>
    </message>
    <message>
        <source>Get Region</source>
        <translation>截取区域</translation>
    </message>
    <message>
        <source>Get All Screens</source>
        <translation>截取所有屏幕</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>屏幕</translation>
    </message>
    <message>
        <source>Get Screen</source>
        <translation>截取屏幕</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>延迟</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>指针</translation>
    </message>
    <message>
        <source>Shows the mouse pointer in the pictures</source>
        <translation>在图片中显示鼠标指针</translation>
    </message>
    <message>
        <source>Captures the screen %1 (%2x%3)</source>
        <translation>截取屏幕 %1（%2×%3）</translation>
    </message>
    <message>
        <source>Capture in %1 s</source>
        <translation>%1 秒后截图</translation>
    </message>
    <message>
        <source>The pointer cannot be shown: %1</source>
        <translation>无法显示指针：%1</translation>
    </message>
</context>
</TS>
