<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>QObject</name>
    <message>
        <source>No Delay</source>
        <translation>Без задержки</translation>
    </message>
    <message>
        <source>1 Second</source>
        <translation>1 с</translation>
    </message>
    <message>
        <source>%1 Seconds</source>
        <translation>%1 с</translation>
    </message>
</context>
<context>
    <name>kapto::TAboutBox</name>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Version 2.0</source>
        <translation>Версия 2.0</translation>
    </message>
    <message>
        <source>Copyright © Varnel</source>
        <translation>Copyright © Varnel</translation>
    </message>
    <message>
        <source>Write to kapto@varnel.example
or visit varnel.example/kapto</source>
        <translation>Пишите на kapto@varnel.example
или посетите varnel.example/kapto</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>kapto::TCommandLine</name>
    <message>
        <source>needs an X11 or Wayland desktop and found none (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <translation>нужен рабочий стол X11 или Wayland, но ни один не найден (не задана ни DISPLAY, ни WAYLAND_DISPLAY)</translation>
    </message>
    <message>
        <source>Captures the screen or a window, to view, crop, copy, print or export as JPEG, BMP, GIF or PNG.

Without a capture option the window opens. With one, Kapto captures at once, without its window, and saves the picture as a new PNG file in your pictures folder (its path is printed), to --output or to the clipboard.

Exit status: 0 done; 1 the capture failed (no way to capture on this desktop, refused, no window in front, unknown screen); 2 a usage error (unknown option, a malformed or empty region); 3 cancelled by the user; 4 the file could not be written (an old file of that name is left as it was).</source>
        <translation>Делает снимок экрана или окна, чтобы просмотреть, обрезать, скопировать, напечатать его или экспортировать в JPEG, BMP, GIF или PNG.

Без параметра съёмки открывается окно. С ним Kapto снимает сразу, без своего окна, и сохраняет снимок в новый файл PNG в папке изображений (путь выводится), в --output или в буфер обмена.

Код возврата: 0 готово; 1 снимок не удался (на этом рабочем столе нет способа съёмки, отказ, нет окна на переднем плане, неизвестный экран); 2 ошибка вызова (неизвестный параметр, неверная или пустая область); 3 отменено пользователем; 4 не удалось записать файл (старый файл с этим именем остаётся как был).</translation>
    </message>
    <message>
        <source>Capture the primary screen.</source>
        <translation>Снять основной экран.</translation>
    </message>
    <message>
        <source>Capture the window in front, with its frame.</source>
        <translation>Снять окно на переднем плане вместе с рамкой.</translation>
    </message>
    <message>
        <source>Capture every screen as the desktop lays them out.</source>
        <translation>Снять все экраны так, как их располагает рабочий стол.</translation>
    </message>
    <message>
        <source>Capture the screen called NAME (see --list-screens).</source>
        <translation>Снять экран с именем NAME (см. --list-screens).</translation>
    </message>
    <message>
        <source>Capture the rectangle of the desktop W by H device pixels from X,Y. Without a value: drag a region on a frozen picture of the screen (Return accepts, Escape cancels).</source>
        <translation>Снять прямоугольник рабочего стола размером W на H пикселей устройства от X,Y. Без значения: выделить область на застывшем изображении экрана (Enter — принять, Escape — отменить).</translation>
    </message>
    <message>
        <source>Wait SECONDS (0 to 60) before capturing.</source>
        <translation>Подождать SECONDS секунд (от 0 до 60) перед съёмкой.</translation>
    </message>
    <message>
        <source>Show the mouse pointer in the picture, where the desktop offers it.</source>
        <translation>Показывать указатель мыши на снимке, если рабочий стол это позволяет.</translation>
    </message>
    <message>
        <source>Write the picture to FILE: PNG, JPEG (.jpg, .jpeg), BMP or GIF by its extension; - writes PNG to standard output.</source>
        <translation>Записать снимок в FILE: PNG, JPEG (.jpg, .jpeg), BMP или GIF по расширению; - выводит PNG в стандартный вывод.</translation>
    </message>
    <message>
        <source>Put the picture on the clipboard.</source>
        <translation>Поместить снимок в буфер обмена.</translation>
    </message>
    <message>
        <source>List the screens: name, WxH+X+Y in device pixels, scale, primary.</source>
        <translation>Перечислить экраны: имя, WxH+X+Y в пикселях устройства, масштаб, основной.</translation>
    </message>
    <message>
        <source>%1 (see kapto --help)</source>
        <translation>%1 (см. kapto --help)</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>неожиданный аргумент «%1»</translation>
    </message>
    <message>
        <source>choose one of --desktop, --window, --all-screens, --screen, --region and --list-screens</source>
        <translation>выберите один из параметров --desktop, --window, --all-screens, --screen, --region и --list-screens</translation>
    </message>
    <message>
        <source>say what to capture: --desktop, --window, --all-screens, --screen or --region</source>
        <translation>укажите, что снимать: --desktop, --window, --all-screens, --screen или --region</translation>
    </message>
    <message>
        <source>--list-screens takes no other option</source>
        <translation>--list-screens не принимает других параметров</translation>
    </message>
    <message>
        <source>--screen needs a screen&apos;s name</source>
        <translation>для --screen нужно имя экрана</translation>
    </message>
    <message>
        <source>--region needs X,Y,WxH with a width and a height of at least 1, not &quot;%1&quot;</source>
        <translation>для --region нужно X,Y,WxH с шириной и высотой не меньше 1, а не «%1»</translation>
    </message>
    <message>
        <source>--delay needs a whole number of seconds from 0 to 60, not &quot;%1&quot;</source>
        <translation>для --delay нужно целое число секунд от 0 до 60, а не «%1»</translation>
    </message>
    <message>
        <source>--output needs a file name, or - for standard output</source>
        <translation>для --output нужно имя файла или - для стандартного вывода</translation>
    </message>
    <message>
        <source>--output&apos;s file must end in .png, .jpg, .jpeg, .bmp or .gif: &quot;%1&quot;</source>
        <translation>файл для --output должен оканчиваться на .png, .jpg, .jpeg, .bmp или .gif: «%1»</translation>
    </message>
</context>
<context>
    <name>kapto::TDesktopHelp</name>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Cannot find the help book %1.</source>
        <translation>Не удаётся найти справочное руководство %1.</translation>
    </message>
    <message>
        <source>Cannot start a browser for the help book %1.</source>
        <translation>Не удаётся запустить браузер для справочного руководства %1.</translation>
    </message>
</context>
<context>
    <name>kapto::TMessages</name>
    <message>
        <source>Stream write error</source>
        <translation>Ошибка записи в поток</translation>
    </message>
    <message>
        <source>Stream read error</source>
        <translation>Ошибка чтения из потока</translation>
    </message>
    <message>
        <source>Stream seek error</source>
        <translation>Ошибка позиционирования в потоке</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Не удаётся создать файл %1</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Не удаётся открыть файл %1</translation>
    </message>
    <message>
        <source>Cannot assign a %1 to a %2</source>
        <translation>Нельзя присвоить %1 объекту %2</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Деление на ноль с плавающей точкой</translation>
    </message>
    <message>
        <source>Out of system resources</source>
        <translation>Недостаточно системных ресурсов</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Недостаточно памяти</translation>
    </message>
    <message>
        <source>Invalid pixel format</source>
        <translation>Недопустимый формат пикселей</translation>
    </message>
    <message>
        <source>Scan line index out of range</source>
        <translation>Индекс строки вне допустимого диапазона</translation>
    </message>
    <message>
        <source>Invalid palette</source>
        <translation>Недопустимая палитра</translation>
    </message>
    <message>
        <source>Invalid bitmap size</source>
        <translation>Недопустимый размер растра</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>Растровое изображение недопустимо</translation>
    </message>
    <message>
        <source>Unable To save jpg file</source>
        <translation>Не удаётся сохранить файл JPG</translation>
    </message>
    <message>
        <source>JPEG error #%1</source>
        <translation>Ошибка JPEG № %1</translation>
    </message>
    <message>
        <source>Reading JPEG images is not supported</source>
        <translation>Чтение изображений JPEG не поддерживается</translation>
    </message>
    <message>
        <source>Reading PNG images is not supported</source>
        <translation>Чтение изображений PNG не поддерживается</translation>
    </message>
    <message>
        <source>Gif File (*.GIF)</source>
        <translation>Файл GIF (*.GIF)</translation>
    </message>
    <message>
        <source>Bitmap File (*.BMP)</source>
        <translation>Файл BMP (*.BMP)</translation>
    </message>
    <message>
        <source>JPG File (*.JPG)</source>
        <translation>Файл JPG (*.JPG)</translation>
    </message>
    <message>
        <source>Png File (*.PNG)</source>
        <translation>Файл PNG (*.PNG)</translation>
    </message>
    <message>
        <source>Color table overflow</source>
        <translation>Переполнение таблицы цветов</translation>
    </message>
    <message>
        <source>Unsupported GIF version</source>
        <translation>Неподдерживаемая версия GIF</translation>
    </message>
    <message>
        <source>Color not in color table</source>
        <translation>Цвета нет в таблице цветов</translation>
    </message>
    <message>
        <source>Image width too small for contained frames</source>
        <translation>Ширина изображения мала для содержащихся кадров</translation>
    </message>
    <message>
        <source>Image height too small for contained frames</source>
        <translation>Высота изображения мала для содержащихся кадров</translation>
    </message>
    <message>
        <source>Image exceeds Logical Screen size</source>
        <translation>Изображение больше логического экрана</translation>
    </message>
    <message>
        <source>Object type not supported for operation</source>
        <translation>Тип объекта не поддерживается для этой операции</translation>
    </message>
    <message>
        <source>Unsupported PixelFormat</source>
        <translation>Неподдерживаемый формат пикселей</translation>
    </message>
    <message>
        <source>Invalid image dimensions</source>
        <translation>Недопустимые размеры изображения</translation>
    </message>
    <message>
        <source>Image has no DIB</source>
        <translation>У изображения нет DIB</translation>
    </message>
    <message>
        <source>Failed to allocate memory for GIF DIB</source>
        <translation>Не удалось выделить память для DIB GIF</translation>
    </message>
    <message>
        <source>Invalid stream operation</source>
        <translation>Недопустимая операция с потоком</translation>
    </message>
    <message>
        <source>Color reduction method not supported</source>
        <translation>Метод уменьшения цветов не поддерживается</translation>
    </message>
    <message>
        <source>Dither mode not supported</source>
        <translation>Режим дизеринга не поддерживается</translation>
    </message>
    <message>
        <source>Compression method not supported</source>
        <translation>Метод сжатия не поддерживается</translation>
    </message>
    <message>
        <source>Reading GIF files is not supported</source>
        <translation>Чтение файлов GIF не поддерживается</translation>
    </message>
    <message>
        <source>Cannot add the icon to the notification area</source>
        <translation>Не удаётся добавить значок в область уведомлений</translation>
    </message>
    <message>
        <source>Cannot capture the screen: there is no screen</source>
        <translation>Не удаётся сделать снимок экрана: экран отсутствует</translation>
    </message>
    <message>
        <source>Cannot open display %1</source>
        <translation>Не удаётся открыть дисплей %1</translation>
    </message>
    <message>
        <source>Cannot draw on the screen</source>
        <translation>Не удаётся рисовать на экране</translation>
    </message>
    <message>
        <source>Cannot capture the window: %1</source>
        <translation>Не удаётся сделать снимок окна: %1</translation>
    </message>
    <message>
        <source>Cannot read the screen: %1</source>
        <translation>Не удаётся прочитать экран: %1</translation>
    </message>
    <message>
        <source>Cannot capture the window: it is no longer there</source>
        <translation>Не удаётся сделать снимок окна: его больше нет</translation>
    </message>
    <message>
        <source>The screenshot was cancelled.</source>
        <translation>Снимок экрана отменён.</translation>
    </message>
    <message>
        <source>The desktop could not take the screenshot.</source>
        <translation>Рабочему столу не удалось сделать снимок экрана.</translation>
    </message>
    <message>
        <source>Cannot capture the screen: this desktop offers no capture path (no wlroots screencopy, no KWin screenshot service, no desktop portal Screenshot)</source>
        <translation>Не удаётся сделать снимок экрана: этот рабочий стол не предоставляет способа съёмки (нет screencopy wlroots, службы снимков KWin и портала Screenshot)</translation>
    </message>
    <message>
        <source>Cannot capture the window: no window is in front</source>
        <translation>Не удаётся сделать снимок окна: на переднем плане нет окна</translation>
    </message>
    <message>
        <source>The desktop portal left the session before it answered the screenshot request (it may have stopped or crashed).</source>
        <translation>Портал рабочего стола покинул сеанс, не ответив на запрос снимка экрана (возможно, он остановился или аварийно завершился).</translation>
    </message>
    <message>
        <source>Selections are made at natural size: click Reset Zoom, then drag.</source>
        <translation>Выделение делается в исходном масштабе: нажмите «Исходный масштаб», затем перетащите.</translation>
    </message>
    <message>
        <source>The desktop refused the screenshot. To allow Kapto to take screenshots on a desktop that keeps this permission (GNOME does), run once:</source>
        <translation>Рабочий стол отказал в снимке экрана. Чтобы разрешить Kapto делать снимки на рабочем столе, который запоминает это разрешение (как GNOME), выполните один раз:</translation>
    </message>
    <message>
        <source>Cannot capture the window: no window is in front.</source>
        <translation>Не удаётся сделать снимок окна: на переднем плане нет окна.</translation>
    </message>
    <message>
        <source>There is no screen called &quot;%1&quot; (the screens: %2).</source>
        <translation>Нет экрана с именем «%1» (экраны: %2).</translation>
    </message>
    <message>
        <source>The region selection was cancelled.</source>
        <translation>Выбор области отменён.</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>Не удаётся создать папку %1</translation>
    </message>
    <message>
        <source>A command cannot put the picture on this Wayland desktop&apos;s clipboard; --output - | wl-copy does.</source>
        <translation>Команда не может поместить изображение в буфер обмена этого рабочего стола Wayland; --output - | wl-copy может.</translation>
    </message>
    <message>
        <source>The clipboard did not take the picture.</source>
        <translation>Буфер обмена не принял изображение.</translation>
    </message>
    <message>
        <source>The pointer cannot be shown: %1.</source>
        <translation>Невозможно показать указатель: %1.</translation>
    </message>
    <message>
        <source>cannot show its window on this X screen, which is %1 bits deep: the window can be drawn only in true colour of 15, 16, 24 or 32 bits, and the screen offers none. Run the X server at a depth of 16 or 24 bits.</source>
        <translation>не может показать своё окно на этом X-экране глубиной %1 бит: окно можно нарисовать только в истинных цветах 15, 16, 24 или 32 бит, а экран их не предлагает. Запустите X-сервер с глубиной 16 или 24 бит.</translation>
    </message>
    <message>
        <source>Cannot connect to the Wayland display %1</source>
        <translation>Не удаётся подключиться к дисплею Wayland %1</translation>
    </message>
    <message>
        <source>The connection to the Wayland compositor was lost</source>
        <translation>Соединение с композитором Wayland потеряно</translation>
    </message>
    <message>
        <source>The Wayland compositor did not answer</source>
        <translation>Композитор Wayland не ответил</translation>
    </message>
    <message>
        <source>Cannot capture the screen: the Wayland compositor refused the copy</source>
        <translation>Не удаётся сделать снимок экрана: композитор Wayland отказал в копировании</translation>
    </message>
    <message>
        <source>Cannot capture the screen: the Wayland compositor has no output named %1</source>
        <translation>Не удаётся сделать снимок экрана: у композитора Wayland нет выхода с именем %1</translation>
    </message>
    <message>
        <source>Cannot capture the window: this desktop does not say which window has the focus</source>
        <translation>Не удаётся сделать снимок окна: этот рабочий стол не сообщает, какое окно в фокусе</translation>
    </message>
    <message>
        <source>Cannot ask sway for the focused window: %1</source>
        <translation>Не удаётся запросить у sway окно в фокусе: %1</translation>
    </message>
    <message>
        <source>an answer that is not sway&apos;s</source>
        <translation>ответ, пришедший не от sway</translation>
    </message>
    <message>
        <source>KWin does not let Kapto take screenshots. It allows a program whose installed desktop file names it in Exec= (here %1) and carries X-KDE-DBUS-Restricted-Interfaces=org.kde.KWin.ScreenShot2: install Kapto with its desktop file.</source>
        <translation>KWin не разрешает Kapto делать снимки экрана. Он разрешает это программе, установленный desktop-файл которой указывает её в Exec= (здесь %1) и содержит X-KDE-DBUS-Restricted-Interfaces=org.kde.KWin.ScreenShot2: установите Kapto вместе с его desktop-файлом.</translation>
    </message>
    <message>
        <source>KWin could not take the screenshot: %1</source>
        <translation>KWin не смог сделать снимок экрана: %1</translation>
    </message>
    <message>
        <source>KWin did not answer the screenshot request: %1</source>
        <translation>KWin не ответил на запрос снимка экрана: %1</translation>
    </message>
    <message>
        <source>Cannot take a screenshot: no desktop portal offers screenshots in this session (%1). Install xdg-desktop-portal and the portal backend of this desktop.</source>
        <translation>Не удаётся сделать снимок экрана: ни один портал рабочего стола не предоставляет снимки экрана в этом сеансе (%1). Установите xdg-desktop-portal и серверную часть портала для этого рабочего стола.</translation>
    </message>
    <message>
        <source>The desktop did not answer the screenshot request within %1 seconds.</source>
        <translation>Рабочий стол не ответил на запрос снимка экрана в течение %1 с.</translation>
    </message>
    <message>
        <source>The desktop did not answer the screenshot request within %1 ms.</source>
        <translation>Рабочий стол не ответил на запрос снимка экрана в течение %1 мс.</translation>
    </message>
    <message>
        <source>The desktop did not answer the screenshot request within %1 seconds. If it asks whether applications may take screenshots, allow it; to allow Kapto beforehand, run once:</source>
        <translation>Рабочий стол не ответил на запрос снимка экрана в течение %1 с. Если он спрашивает, можно ли приложениям делать снимки экрана, разрешите; чтобы разрешить Kapto заранее, выполните один раз:</translation>
    </message>
    <message>
        <source>The desktop did not answer the screenshot request within %1 ms. If it asks whether applications may take screenshots, allow it; to allow Kapto beforehand, run once:</source>
        <translation>Рабочий стол не ответил на запрос снимка экрана в течение %1 мс. Если он спрашивает, можно ли приложениям делать снимки экрана, разрешите; чтобы разрешить Kapto заранее, выполните один раз:</translation>
    </message>
    <message>
        <source>The desktop portal gave a screenshot that is not a local file: %1</source>
        <translation>Портал рабочего стола передал снимок экрана, который не является локальным файлом: %1</translation>
    </message>
    <message>
        <source>Cannot read the desktop&apos;s screenshot %1: %2</source>
        <translation>Не удаётся прочитать снимок экрана рабочего стола %1: %2</translation>
    </message>
    <message>
        <source>Not enough memory to read the screenshot</source>
        <translation>Недостаточно памяти, чтобы прочитать снимок экрана</translation>
    </message>
    <message>
        <source>Cannot capture the screens: their pixels differ in layout</source>
        <translation>Не удаётся сделать снимок экранов: их пиксели различаются по формату</translation>
    </message>
    <message>
        <source>There is no screen called &quot;%1&quot; now</source>
        <translation>Сейчас нет экрана с именем «%1»</translation>
    </message>
    <message>
        <source>KAPTO_CAPTURE must be x11, screencopy, kwin or portal, not &quot;%1&quot;</source>
        <translation>KAPTO_CAPTURE должна быть x11, screencopy, kwin или portal, а не «%1»</translation>
    </message>
    <message>
        <source>Printer selected is not valid</source>
        <translation>Выбранный принтер недействителен</translation>
    </message>
    <message>
        <source>Failed to write the settings to %1</source>
        <translation>Не удалось записать настройки в %1</translation>
    </message>
    <message>
        <source>this desktop does not offer it</source>
        <translation>этот рабочий стол этого не поддерживает</translation>
    </message>
    <message>
        <source>the desktop portal does not offer it</source>
        <translation>портал рабочего стола этого не поддерживает</translation>
    </message>
    <message>
        <source>cannot go to the background: %1</source>
        <translation>не удаётся перейти в фоновый режим: %1</translation>
    </message>
    <message>
        <source>PNG error: %1</source>
        <translation>Ошибка PNG: %1</translation>
    </message>
    <message>
        <source>Cannot capture the screens: there is none</source>
        <translation>Не удаётся сделать снимок экранов: их нет</translation>
    </message>
    <message>
        <source>Cannot capture an empty area</source>
        <translation>Не удаётся сделать снимок пустой области</translation>
    </message>
    <message>
        <source>Failed to get data for &apos;%1&apos;</source>
        <translation>Не удалось получить данные для «%1»</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Не удалось задать данные для «%1»</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Недопустимый тип данных для «%1»</translation>
    </message>
    <message>
        <source>Cannot read the pointer: %1</source>
        <translation>Не удаётся прочитать указатель: %1</translation>
    </message>
    <message>
        <source>Cannot ask for the input focus: %1</source>
        <translation>Не удаётся запросить фокус ввода: %1</translation>
    </message>
    <message>
        <source>Cannot ask for the pointer: %1</source>
        <translation>Не удаётся запросить указатель: %1</translation>
    </message>
    <message>
        <source>Cannot find the foreground window&apos;s frame: %1</source>
        <translation>Не удаётся найти рамку окна на переднем плане: %1</translation>
    </message>
    <message>
        <source>Cannot read the window&apos;s frame: %1</source>
        <translation>Не удаётся прочитать рамку окна: %1</translation>
    </message>
    <message>
        <source>Cannot ask for the notification area: %1</source>
        <translation>Не удаётся запросить область уведомлений: %1</translation>
    </message>
    <message>
        <source>Cannot read atoms: %1</source>
        <translation>Не удаётся прочитать атомы: %1</translation>
    </message>
    <message>
        <source>Cannot read the clipboard manager: %1</source>
        <translation>Не удаётся прочитать менеджер буфера обмена: %1</translation>
    </message>
    <message>
        <source>Cannot look up the atom %1: %2</source>
        <translation>Не удаётся найти атом %1: %2</translation>
    </message>
    <message>
        <source>Cannot name the monitors: %1</source>
        <translation>Не удаётся получить имена мониторов: %1</translation>
    </message>
    <message>
        <source>Cannot list the monitors: %1</source>
        <translation>Не удаётся получить список мониторов: %1</translation>
    </message>
    <message>
        <source>Cannot read the screen&apos;s colormap: %1</source>
        <translation>Не удаётся прочитать цветовую карту экрана: %1</translation>
    </message>
    <message>
        <source>Cannot freeze the screen: %1</source>
        <translation>Не удаётся заморозить экран: %1</translation>
    </message>
    <message>
        <source>The X server cannot share memory: %1</source>
        <translation>X-сервер не может предоставить общую память: %1</translation>
    </message>
    <message>
        <source>the connection to the X server was lost</source>
        <translation>соединение с X-сервером потеряно</translation>
    </message>
    <message>
        <source>the window no longer exists (BadWindow)</source>
        <translation>окна больше нет (BadWindow)</translation>
    </message>
    <message>
        <source>the window no longer exists (BadDrawable)</source>
        <translation>окна больше нет (BadDrawable)</translation>
    </message>
    <message>
        <source>the window cannot be read that way (BadMatch)</source>
        <translation>окно нельзя прочитать таким способом (BadMatch)</translation>
    </message>
    <message>
        <source>access denied (BadAccess)</source>
        <translation>доступ запрещён (BadAccess)</translation>
    </message>
    <message>
        <source>the X server is out of memory (BadAlloc)</source>
        <translation>X-серверу не хватает памяти (BadAlloc)</translation>
    </message>
    <message>
        <source>a value out of range (BadValue)</source>
        <translation>значение вне допустимого диапазона (BadValue)</translation>
    </message>
    <message>
        <source>X error %1</source>
        <translation>Ошибка X %1</translation>
    </message>
    <message>
        <source>The X server cannot dim a copy of this screen (no Render format)</source>
        <translation>X-сервер не может затемнить копию этого экрана (нет формата Render)</translation>
    </message>
    <message>
        <source>The X screen&apos;s root visual is not listed</source>
        <translation>Корневой визуал X-экрана не указан в списке</translation>
    </message>
    <message>
        <source>The X server lists no pixmap format for depth %1</source>
        <translation>X-сервер не указывает формат pixmap для глубины %1</translation>
    </message>
    <message>
        <source>Unsupported screen layout: depth %1 at %2 bits per pixel</source>
        <translation>Неподдерживаемый формат экрана: глубина %1 при %2 битах на пиксель</translation>
    </message>
    <message>
        <source>Cannot make a shared memory segment</source>
        <translation>Не удаётся создать сегмент общей памяти</translation>
    </message>
    <message>
        <source>Cannot attach a shared memory segment</source>
        <translation>Не удаётся подключить сегмент общей памяти</translation>
    </message>
    <message>
        <source>Cannot connect to the Wayland display</source>
        <translation>Не удаётся подключиться к дисплею Wayland</translation>
    </message>
    <message>
        <source>The Wayland compositor offered a picture of no size</source>
        <translation>Композитор Wayland предложил изображение без размера</translation>
    </message>
    <message>
        <source>Cannot capture the screen: the Wayland compositor offers pixel format %1</source>
        <translation>Не удаётся сделать снимок экрана: композитор Wayland предлагает формат пикселей %1</translation>
    </message>
    <message>
        <source>sway refused &quot;%1&quot;: %2</source>
        <translation>sway отклонил «%1»: %2</translation>
    </message>
    <message>
        <source>sway gave no answer to &quot;%1&quot;</source>
        <translation>sway не ответил на «%1»</translation>
    </message>
    <message>
        <source>sway sent a layout tree that cannot be read</source>
        <translation>sway прислал дерево окон, которое невозможно прочитать</translation>
    </message>
    <message>
        <source>KWin sent a screenshot in a pixel format Kapto cannot read (%1)</source>
        <translation>KWin прислал снимок экрана в формате пикселей, который Kapto не умеет читать (%1)</translation>
    </message>
    <message>
        <source>KWin sent an empty or malformed screenshot</source>
        <translation>KWin прислал пустой или повреждённый снимок экрана</translation>
    </message>
    <message>
        <source>Cannot take a screenshot: no pipe for KWin&apos;s picture</source>
        <translation>Не удаётся сделать снимок экрана: нет канала для изображения KWin</translation>
    </message>
    <message>
        <source>KWin&apos;s screenshot came incomplete (%1 of %2 bytes)</source>
        <translation>Снимок экрана от KWin пришёл не полностью (%1 из %2 байт)</translation>
    </message>
    <message>
        <source>no session bus</source>
        <translation>нет сеансовой шины</translation>
    </message>
    <message>
        <source>The desktop&apos;s screenshot (%1x%2) does not cover the screen (%3x%4 at %5,%6)</source>
        <translation>Снимок экрана рабочего стола (%1x%2) не покрывает экран (%3x%4 в %5,%6)</translation>
    </message>
    <message>
        <source>it is cut short</source>
        <translation>он обрезан</translation>
    </message>
    <message>
        <source>it does not start with a header chunk</source>
        <translation>он не начинается с блока заголовка</translation>
    </message>
    <message>
        <source>its header chunk has the wrong length</source>
        <translation>у его блока заголовка неверная длина</translation>
    </message>
    <message>
        <source>it has no pixels</source>
        <translation>в нём нет пикселей</translation>
    </message>
    <message>
        <source>its header is not valid</source>
        <translation>его заголовок недопустим</translation>
    </message>
    <message>
        <source>a chunk&apos;s checksum does not match</source>
        <translation>контрольная сумма блока не совпадает</translation>
    </message>
    <message>
        <source>a row has an unknown filter</source>
        <translation>у строки неизвестный фильтр</translation>
    </message>
    <message>
        <source>it is too large (%1x%2)</source>
        <translation>он слишком велик (%1x%2)</translation>
    </message>
    <message>
        <source>its image data is damaged or does not match its size</source>
        <translation>его данные изображения повреждены или не соответствуют его размеру</translation>
    </message>
    <message>
        <source>A capture is under way: wait until it has ended.</source>
        <translation>Снимок уже выполняется: дождитесь его завершения.</translation>
    </message>
</context>
<context>
    <name>kapto::TPictureWidget</name>
    <message>
        <source>No picture captured yet</source>
        <translation>Снимок ещё не сделан</translation>
    </message>
    <message>
        <source>%1 × %2 pixels, zoom %3%</source>
        <translation>%1 × %2 пикселей, масштаб %3 %</translation>
    </message>
</context>
<context>
    <name>kapto::TRegionOverlay</name>
    <message>
        <source>Drag a rectangle, or move with the arrow keys (Shift: ten pixels) and press Space at each corner.
Return or a double click takes it; Escape or a right click cancels.</source>
        <translation>Выделите прямоугольник мышью или перемещайтесь стрелками (Shift — на десять пикселей) и нажимайте Пробел в каждом углу.
Enter или двойной щелчок — принять; Escape или правый щелчок — отменить.</translation>
    </message>
    <message>
        <source>Region selection</source>
        <translation>Выбор области</translation>
    </message>
</context>
<context>
    <name>kapto::TSDIAppForm</name>
    <message>
        <source>Picture</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>File related commands</source>
        <translation>Команды для работы с файлом</translation>
    </message>
    <message>
        <source>Export Image</source>
        <translation>Экспорт изображения</translation>
    </message>
    <message>
        <source>to GIF</source>
        <translation>в GIF</translation>
    </message>
    <message>
        <source>to BMP</source>
        <translation>в BMP</translation>
    </message>
    <message>
        <source>to JPG</source>
        <translation>в JPG</translation>
    </message>
    <message>
        <source>to PNG</source>
        <translation>в PNG</translation>
    </message>
    <message>
        <source>Export To PNG|Saves Current Picture As PNG</source>
        <translation>Экспорт в PNG|Сохраняет текущее изображение в формате PNG</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation>Настройка печати</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>Exit|Exit application</source>
        <translation>Выход|Завершает работу программы</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>Edit commands</source>
        <translation>Команды правки</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>Copy|Copies the selection and puts it on the Clipboard</source>
        <translation>Копировать|Копирует выделение в буфер обмена</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Обрезать</translation>
    </message>
    <message>
        <source>&amp;Capture</source>
        <translation>&amp;Снимок</translation>
    </message>
    <message>
        <source>DeskTop</source>
        <translation>Рабочий стол</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Окно</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Спр&amp;авка</translation>
    </message>
    <message>
        <source>Help topics</source>
        <translation>Разделы справки</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>&amp;About Kapto</source>
        <translation>&amp;О программе Kapto</translation>
    </message>
    <message>
        <source>About|Displays program information, version number, and copyright</source>
        <translation>О программе|Показывает сведения о программе, номер версии и авторские права</translation>
    </message>
    <message>
        <source>Open|Open a New Picture</source>
        <translation>Открыть|Открывает новое изображение</translation>
    </message>
    <message>
        <source>Save|Save Current Picture</source>
        <translation>Сохранить|Сохраняет текущее изображение</translation>
    </message>
    <message>
        <source>Print|Print Current Picture</source>
        <translation>Печать|Печатает текущее изображение</translation>
    </message>
    <message>
        <source>Copy|Copies Picture To ClipBoard</source>
        <translation>Копировать|Копирует изображение в буфер обмена</translation>
    </message>
    <message>
        <source>Zoom In|Zoom In Picture</source>
        <translation>Увеличить|Увеличивает масштаб изображения</translation>
    </message>
    <message>
        <source>Zoom Out| Zoom Out of Picture</source>
        <translation>Уменьшить|Уменьшает масштаб изображения</translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation>Исходный масштаб</translation>
    </message>
    <message>
        <source>Capture Desktop|Captures the Desktop</source>
        <translation>Снимок рабочего стола|Делает снимок всего экрана</translation>
    </message>
    <message>
        <source>Capture Window|Captures Active Window</source>
        <translation>Снимок окна|Делает снимок активного окна</translation>
    </message>
    <message>
        <source>Export To GIF</source>
        <translation>Экспорт в GIF</translation>
    </message>
    <message>
        <source>Export To JPG</source>
        <translation>Экспорт в JPG</translation>
    </message>
    <message>
        <source>Export To BMP</source>
        <translation>Экспорт в BMP</translation>
    </message>
    <message>
        <source>Export To PNG</source>
        <translation>Экспорт в PNG</translation>
    </message>
    <message>
        <source>Get Window</source>
        <translation>Снимок окна</translation>
    </message>
    <message>
        <source>Get Desktop</source>
        <translation>Снимок рабочего стола</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Восстановить</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>More Tools</source>
        <translation>Другие инструменты</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Область</translation>
    </message>
    <message>
        <source>All Screens</source>
        <translation>Все экраны</translation>
    </message>
    <message>
        <source>Get Region</source>
        <translation>Снимок области</translation>
    </message>
    <message>
        <source>Get All Screens</source>
        <translation>Снимок всех экранов</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Экран</translation>
    </message>
    <message>
        <source>Get Screen</source>
        <translation>Снимок экрана</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Задержка</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Указатель</translation>
    </message>
    <message>
        <source>Shows the mouse pointer in the pictures</source>
        <translation>Показывает указатель мыши на снимках</translation>
    </message>
    <message>
        <source>Captures the screen %1 (%2x%3)</source>
        <translation>Делает снимок экрана %1 (%2×%3)</translation>
    </message>
    <message>
        <source>Capture in %1 s</source>
        <translation>Снимок через %1 с</translation>
    </message>
    <message>
        <source>The pointer cannot be shown: %1</source>
        <translation>Невозможно показать указатель: %1</translation>
    </message>
</context>
</TS>
