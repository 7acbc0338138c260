<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>QObject</name>
    <message>
        <source>No Delay</source>
        <translation>Sin retardo</translation>
    </message>
    <message>
        <source>1 Second</source>
        <translation>1 segundo</translation>
    </message>
    <message>
        <source>%1 Seconds</source>
        <translation>%1 segundos</translation>
    </message>
</context>
<context>
    <name>kapto::TAboutBox</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Version 2.0</source>
        <translation>Versión 2.0</translation>
    </message>
    <message>
        <source>Copyright © Varnel</source>
        <translation>Copyright © Varnel</translation>
    </message>
    <message>
        <source>Write to kapto@varnel.example
or visit varnel.example/kapto</source>
        <translation>Escriba a kapto@varnel.example
o visite varnel.example/kapto</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>kapto::TCommandLine</name>
    <message>
        <source>needs an X11 or Wayland desktop and found none (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <translation>necesita un escritorio X11 o Wayland y no ha encontrado ninguno (no está definida ni DISPLAY ni WAYLAND_DISPLAY)</translation>
    </message>
    <message>
        <source>Captures the screen or a window, to view, crop, copy, print or export as JPEG, BMP, GIF or PNG.

Without a capture option the window opens. With one, Kapto captures at once, without its window, and saves the picture as a new PNG file in your pictures folder (its path is printed), to --output or to the clipboard.

Exit status: 0 done; 1 the capture failed (no way to capture on this desktop, refused, no window in front, unknown screen); 2 a usage error (unknown option, a malformed or empty region); 3 cancelled by the user; 4 the file could not be written (an old file of that name is left as it was).</source>
        <translation>Captura la pantalla o una ventana para verla, recortarla, copiarla, imprimirla o exportarla como JPEG, BMP, GIF o PNG.

Sin una opción de captura se abre la ventana. Con una, Kapto captura enseguida, sin su ventana, y guarda la imagen como un archivo PNG nuevo en su carpeta de imágenes (se muestra su ruta), en --output o en el portapapeles.

Estado de salida: 0 hecho; 1 la captura falló (no hay forma de capturar en este escritorio, rechazada, ninguna ventana en primer plano, pantalla desconocida); 2 un error de uso (opción desconocida, región mal formada o vacía); 3 cancelado por el usuario; 4 no se pudo escribir el archivo (un archivo anterior con ese nombre queda como estaba).</translation>
    </message>
    <message>
        <source>Capture the primary screen.</source>
        <translation>Capturar la pantalla principal.</translation>
    </message>
    <message>
        <source>Capture the window in front, with its frame.</source>
        <translation>Capturar la ventana en primer plano, con su marco.</translation>
    </message>
    <message>
        <source>Capture every screen as the desktop lays them out.</source>
        <translation>Capturar todas las pantallas tal como las dispone el escritorio.</translation>
    </message>
    <message>
        <source>Capture the screen called NAME (see --list-screens).</source>
        <translation>Capturar la pantalla llamada NAME (véase --list-screens).</translation>
    </message>
    <message>
        <source>Capture the rectangle of the desktop W by H device pixels from X,Y. Without a value: drag a region on a frozen picture of the screen (Return accepts, Escape cancels).</source>
        <translation>Capturar el rectángulo del escritorio de W por H píxeles del dispositivo desde X,Y. Sin valor: arrastrar una región sobre una imagen congelada de la pantalla (Intro acepta, Escape cancela).</translation>
    </message>
    <message>
        <source>Wait SECONDS (0 to 60) before capturing.</source>
        <translation>Esperar SECONDS segundos (0 a 60) antes de capturar.</translation>
    </message>
    <message>
        <source>Show the mouse pointer in the picture, where the desktop offers it.</source>
        <translation>Mostrar el puntero del ratón en la imagen, donde el escritorio lo ofrezca.</translation>
    </message>
    <message>
        <source>Write the picture to FILE: PNG, JPEG (.jpg, .jpeg), BMP or GIF by its extension; - writes PNG to standard output.</source>
        <translation>Escribir la imagen en FILE: PNG, JPEG (.jpg, .jpeg), BMP o GIF según su extensión; - escribe PNG en la salida estándar.</translation>
    </message>
    <message>
        <source>Put the picture on the clipboard.</source>
        <translation>Poner la imagen en el portapapeles.</translation>
    </message>
    <message>
        <source>List the screens: name, WxH+X+Y in device pixels, scale, primary.</source>
        <translation>Enumerar las pantallas: nombre, WxH+X+Y en píxeles del dispositivo, escala, principal.</translation>
    </message>
    <message>
        <source>%1 (see kapto --help)</source>
        <translation>%1 (véase kapto --help)</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>argumento inesperado «%1»</translation>
    </message>
    <message>
        <source>choose one of --desktop, --window, --all-screens, --screen, --region and --list-screens</source>
        <translation>elija solo una de --desktop, --window, --all-screens, --screen, --region y --list-screens</translation>
    </message>
    <message>
        <source>say what to capture: --desktop, --window, --all-screens, --screen or --region</source>
        <translation>indique qué capturar: --desktop, --window, --all-screens, --screen o --region</translation>
    </message>
    <message>
        <source>--list-screens takes no other option</source>
        <translation>--list-screens no admite ninguna otra opción</translation>
    </message>
    <message>
        <source>--screen needs a screen&apos;s name</source>
        <translation>--screen necesita el nombre de una pantalla</translation>
    </message>
    <message>
        <source>--region needs X,Y,WxH with a width and a height of at least 1, not &quot;%1&quot;</source>
        <translation>--region necesita X,Y,WxH con un ancho y un alto de al menos 1, no «%1»</translation>
    </message>
    <message>
        <source>--delay needs a whole number of seconds from 0 to 60, not &quot;%1&quot;</source>
        <translation>--delay necesita un número entero de segundos de 0 a 60, no «%1»</translation>
    </message>
    <message>
        <source>--output needs a file name, or - for standard output</source>
        <translation>--output necesita un nombre de archivo, o - para la salida estándar</translation>
    </message>
    <message>
        <source>--output&apos;s file must end in .png, .jpg, .jpeg, .bmp or .gif: &quot;%1&quot;</source>
        <translation>el archivo de --output debe terminar en .png, .jpg, .jpeg, .bmp o .gif: «%1»</translation>
    </message>
</context>
<context>
    <name>kapto::TDesktopHelp</name>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Cannot find the help book %1.</source>
        <translation>No se encuentra el libro de ayuda %1.</translation>
    </message>
    <message>
        <source>Cannot start a browser for the help book %1.</source>
        <translation>No se puede abrir un navegador para el libro de ayuda %1.</translation>
    </message>
</context>
<context>
    <name>kapto::TMessages</name>
    <message>
        <source>Stream write error</source>
        <translation>Error de escritura en el flujo</translation>
    </message>
    <message>
        <source>Stream read error</source>
        <translation>Error de lectura del flujo</translation>
    </message>
    <message>
        <source>Stream seek error</source>
        <translation>Error de posicionamiento en el flujo</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>No se puede crear el archivo %1</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>No se puede abrir el archivo %1</translation>
    </message>
    <message>
        <source>Cannot assign a %1 to a %2</source>
        <translation>No se puede asignar un %1 a un %2</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>División de coma flotante por cero</translation>
    </message>
    <message>
        <source>Out of system resources</source>
        <translation>No hay suficientes recursos del sistema</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Memoria insuficiente</translation>
    </message>
    <message>
        <source>Invalid pixel format</source>
        <translation>Formato de píxel no válido</translation>
    </message>
    <message>
        <source>Scan line index out of range</source>
        <translation>Índice de línea fuera de rango</translation>
    </message>
    <message>
        <source>Invalid palette</source>
        <translation>Paleta no válida</translation>
    </message>
    <message>
        <source>Invalid bitmap size</source>
        <translation>Tamaño de mapa de bits no válido</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>La imagen de mapa de bits no es válida</translation>
    </message>
    <message>
        <source>Unable To save jpg file</source>
        <translation>No se puede guardar el archivo JPG</translation>
    </message>
    <message>
        <source>JPEG error #%1</source>
        <translation>Error de JPEG n.º %1</translation>
    </message>
    <message>
        <source>Reading JPEG images is not supported</source>
        <translation>No se admite la lectura de imágenes JPEG</translation>
    </message>
    <message>
        <source>Reading PNG images is not supported</source>
        <translation>No se admite la lectura de imágenes PNG</translation>
    </message>
    <message>
        <source>Gif File (*.GIF)</source>
        <translation>Archivo GIF (*.GIF)</translation>
    </message>
    <message>
        <source>Bitmap File (*.BMP)</source>
        <translation>Archivo de mapa de bits (*.BMP)</translation>
    </message>
    <message>
        <source>JPG File (*.JPG)</source>
        <translation>Archivo JPG (*.JPG)</translation>
    </message>
    <message>
        <source>Png File (*.PNG)</source>
        <translation>Archivo PNG (*.PNG)</translation>
    </message>
    <message>
        <source>Color table overflow</source>
        <translation>Desbordamiento de la tabla de colores</translation>
    </message>
    <message>
        <source>Unsupported GIF version</source>
        <translation>Versión de GIF no admitida</translation>
    </message>
    <message>
        <source>Color not in color table</source>
        <translation>El color no está en la tabla de colores</translation>
    </message>
    <message>
        <source>Image width too small for contained frames</source>
        <translation>Ancho de imagen demasiado pequeño para los fotogramas que contiene</translation>
    </message>
    <message>
        <source>Image height too small for contained frames</source>
        <translation>Alto de imagen demasiado pequeño para los fotogramas que contiene</translation>
    </message>
    <message>
        <source>Image exceeds Logical Screen size</source>
        <translation>La imagen supera el tamaño de la pantalla lógica</translation>
    </message>
    <message>
        <source>Object type not supported for operation</source>
        <translation>Tipo de objeto no admitido para la operación</translation>
    </message>
    <message>
        <source>Unsupported PixelFormat</source>
        <translation>Formato de píxel no admitido</translation>
    </message>
    <message>
        <source>Invalid image dimensions</source>
        <translation>Dimensiones de imagen no válidas</translation>
    </message>
    <message>
        <source>Image has no DIB</source>
        <translation>La imagen no tiene DIB</translation>
    </message>
    <message>
        <source>Failed to allocate memory for GIF DIB</source>
        <translation>No se pudo reservar memoria para el DIB del GIF</translation>
    </message>
    <message>
        <source>Invalid stream operation</source>
        <translation>Operación de flujo no válida</translation>
    </message>
    <message>
        <source>Color reduction method not supported</source>
        <translation>Método de reducción de colores no admitido</translation>
    </message>
    <message>
        <source>Dither mode not supported</source>
        <translation>Modo de tramado no admitido</translation>
    </message>
    <message>
        <source>Compression method not supported</source>
        <translation>Método de compresión no admitido</translation>
    </message>
    <message>
        <source>Reading GIF files is not supported</source>
        <translation>No se admite la lectura de archivos GIF</translation>
    </message>
    <message>
        <source>Cannot add the icon to the notification area</source>
        <translation>No se puede añadir el icono al área de notificación</translation>
    </message>
    <message>
        <source>Cannot capture the screen: there is no screen</source>
        <translation>No se puede capturar la pantalla: no hay ninguna pantalla</translation>
    </message>
    <message>
        <source>Cannot open display %1</source>
        <translation>No se puede abrir la pantalla %1</translation>
    </message>
    <message>
        <source>Cannot draw on the screen</source>
        <translation>No se puede dibujar en la pantalla</translation>
    </message>
    <message>
        <source>Cannot capture the window: %1</source>
        <translation>No se puede capturar la ventana: %1</translation>
    </message>
    <message>
        <source>Cannot read the screen: %1</source>
        <translation>No se puede leer la pantalla: %1</translation>
    </message>
    <message>
        <source>Cannot capture the window: it is no longer there</source>
        <translation>No se puede capturar la ventana: ya no existe</translation>
    </message>
    <message>
        <source>The screenshot was cancelled.</source>
        <translation>Se canceló la captura de pantalla.</translation>
    </message>
    <message>
        <source>The desktop could not take the screenshot.</source>
        <translation>El escritorio no pudo hacer la captura de pantalla.</translation>
    </message>
    <message>
        <source>Cannot capture the screen: this desktop offers no capture path (no wlroots screencopy, no KWin screenshot service, no desktop portal Screenshot)</source>
        <translation>No se puede capturar la pantalla: este escritorio no ofrece ninguna vía de captura (ni screencopy de wlroots, ni servicio de capturas de KWin, ni portal Screenshot)</translation>
    </message>
    <message>
        <source>Cannot capture the window: no window is in front</source>
        <translation>No se puede capturar la ventana: no hay ninguna ventana en primer plano</translation>
    </message>
    <message>
        <source>The desktop portal left the session before it answered the screenshot request (it may have stopped or crashed).</source>
        <translation>El portal del escritorio abandonó la sesión antes de responder a la solicitud de captura de pantalla (puede que se haya detenido o bloqueado).</translation>
    </message>
    <message>
        <source>Selections are made at natural size: click Reset Zoom, then drag.</source>
        <translation>Las selecciones se hacen a tamaño original: haga clic en «Tamaño original» y luego arrastre.</translation>
    </message>
    <message>
        <source>The desktop refused the screenshot. To allow Kapto to take screenshots on a desktop that keeps this permission (GNOME does), run once:</source>
        <translation>El escritorio rechazó la captura de pantalla. Para permitir que Kapto haga capturas en un escritorio que guarda este permiso (como GNOME), ejecute una vez:</translation>
    </message>
    <message>
        <source>Cannot capture the window: no window is in front.</source>
        <translation>No se puede capturar la ventana: no hay ninguna ventana en primer plano.</translation>
    </message>
    <message>
        <source>There is no screen called &quot;%1&quot; (the screens: %2).</source>
        <translation>No hay ninguna pantalla llamada «%1» (las pantallas: %2).</translation>
    </message>
    <message>
        <source>The region selection was cancelled.</source>
        <translation>Se canceló la selección de la zona.</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>No se puede crear la carpeta %1</translation>
    </message>
    <message>
        <source>A command cannot put the picture on this Wayland desktop&apos;s clipboard; --output - | wl-copy does.</source>
        <translation>Un comando no puede poner la imagen en el portapapeles de este escritorio Wayland; --output - | wl-copy sí puede.</translation>
    </message>
    <message>
        <source>The clipboard did not take the picture.</source>
        <translation>El portapapeles no aceptó la imagen.</translation>
    </message>
    <message>
        <source>The pointer cannot be shown: %1.</source>
        <translation>No se puede mostrar el puntero: %1.</translation>
    </message>
    <message>
        <source>cannot show its window on this X screen, which is %1 bits deep: the window can be drawn only in true colour of 15, 16, 24 or 32 bits, and the screen offers none. Run the X server at a depth of 16 or 24 bits.</source>
        <translation>no puede mostrar su ventana en esta pantalla X de %1 bits de profundidad: la ventana solo se puede dibujar en color verdadero de 15, 16, 24 o 32 bits, y la pantalla no ofrece ninguno. Ejecute el servidor X con una profundidad de 16 o 24 bits.</translation>
    </message>
    <message>
        <source>Cannot connect to the Wayland display %1</source>
        <translation>No se puede conectar a la pantalla Wayland %1</translation>
    </message>
    <message>
        <source>The connection to the Wayland compositor was lost</source>
        <translation>Se perdió la conexión con el compositor de Wayland</translation>
    </message>
    <message>
        <source>The Wayland compositor did not answer</source>
        <translation>El compositor de Wayland no respondió</translation>
    </message>
    <message>
        <source>Cannot capture the screen: the Wayland compositor refused the copy</source>
        <translation>No se puede capturar la pantalla: el compositor de Wayland rechazó la copia</translation>
    </message>
    <message>
        <source>Cannot capture the screen: the Wayland compositor has no output named %1</source>
        <translation>No se puede capturar la pantalla: el compositor de Wayland no tiene ninguna salida llamada %1</translation>
    </message>
    <message>
        <source>Cannot capture the window: this desktop does not say which window has the focus</source>
        <translation>No se puede capturar la ventana: este escritorio no indica qué ventana tiene el foco</translation>
    </message>
    <message>
        <source>Cannot ask sway for the focused window: %1</source>
        <translation>No se puede preguntar a sway por la ventana con el foco: %1</translation>
    </message>
    <message>
        <source>an answer that is not sway&apos;s</source>
        <translation>una respuesta que no es de sway</translation>
    </message>
    <message>
        <source>KWin does not let Kapto take screenshots. It allows a program whose installed desktop file names it in Exec= (here %1) and carries X-KDE-DBUS-Restricted-Interfaces=org.kde.KWin.ScreenShot2: install Kapto with its desktop file.</source>
        <translation>KWin no permite que Kapto haga capturas de pantalla. Las permite a un programa cuyo archivo desktop instalado lo nombra en Exec= (aquí %1) y lleva X-KDE-DBUS-Restricted-Interfaces=org.kde.KWin.ScreenShot2: instale Kapto con su archivo desktop.</translation>
    </message>
    <message>
        <source>KWin could not take the screenshot: %1</source>
        <translation>KWin no pudo hacer la captura de pantalla: %1</translation>
    </message>
    <message>
        <source>KWin did not answer the screenshot request: %1</source>
        <translation>KWin no respondió a la solicitud de captura de pantalla: %1</translation>
    </message>
    <message>
        <source>Cannot take a screenshot: no desktop portal offers screenshots in this session (%1). Install xdg-desktop-portal and the portal backend of this desktop.</source>
        <translation>No se puede hacer una captura de pantalla: ningún portal del escritorio ofrece capturas en esta sesión (%1). Instale xdg-desktop-portal y el backend de portal de este escritorio.</translation>
    </message>
    <message>
        <source>The desktop did not answer the screenshot request within %1 seconds.</source>
        <translation>El escritorio no respondió a la solicitud de captura de pantalla en %1 segundos.</translation>
    </message>
    <message>
        <source>The desktop did not answer the screenshot request within %1 ms.</source>
        <translation>El escritorio no respondió a la solicitud de captura de pantalla en %1 ms.</translation>
    </message>
    <message>
        <source>The desktop did not answer the screenshot request within %1 seconds. If it asks whether applications may take screenshots, allow it; to allow Kapto beforehand, run once:</source>
        <translation>El escritorio no respondió a la solicitud de captura de pantalla en %1 segundos. Si pregunta si las aplicaciones pueden hacer capturas de pantalla, permítalo; para permitírselo a Kapto de antemano, ejecute una vez:</translation>
    </message>
    <message>
        <source>The desktop did not answer the screenshot request within %1 ms. If it asks whether applications may take screenshots, allow it; to allow Kapto beforehand, run once:</source>
        <translation>El escritorio no respondió a la solicitud de captura de pantalla en %1 ms. Si pregunta si las aplicaciones pueden hacer capturas de pantalla, permítalo; para permitírselo a Kapto de antemano, ejecute una vez:</translation>
    </message>
    <message>
        <source>The desktop portal gave a screenshot that is not a local file: %1</source>
        <translation>El portal del escritorio entregó una captura de pantalla que no es un archivo local: %1</translation>
    </message>
    <message>
        <source>Cannot read the desktop&apos;s screenshot %1: %2</source>
        <translation>No se puede leer la captura de pantalla del escritorio %1: %2</translation>
    </message>
    <message>
        <source>Not enough memory to read the screenshot</source>
        <translation>No hay memoria suficiente para leer la captura de pantalla</translation>
    </message>
    <message>
        <source>Cannot capture the screens: their pixels differ in layout</source>
        <translation>No se pueden capturar las pantallas: sus píxeles tienen formatos distintos</translation>
    </message>
    <message>
        <source>There is no screen called &quot;%1&quot; now</source>
        <translation>Ahora no hay ninguna pantalla llamada «%1»</translation>
    </message>
    <message>
        <source>KAPTO_CAPTURE must be x11, screencopy, kwin or portal, not &quot;%1&quot;</source>
        <translation>KAPTO_CAPTURE debe ser x11, screencopy, kwin o portal, no «%1»</translation>
    </message>
    <message>
        <source>Printer selected is not valid</source>
        <translation>La impresora seleccionada no es válida</translation>
    </message>
    <message>
        <source>Failed to write the settings to %1</source>
        <translation>No se pudo escribir la configuración en %1</translation>
    </message>
    <message>
        <source>this desktop does not offer it</source>
        <translation>este escritorio no lo ofrece</translation>
    </message>
    <message>
        <source>the desktop portal does not offer it</source>
        <translation>el portal del escritorio no lo ofrece</translation>
    </message>
    <message>
        <source>cannot go to the background: %1</source>
        <translation>no puede pasar a segundo plano: %1</translation>
    </message>
    <message>
        <source>PNG error: %1</source>
        <translation>Error de PNG: %1</translation>
    </message>
    <message>
        <source>Cannot capture the screens: there is none</source>
        <translation>No se pueden capturar las pantallas: no hay ninguna</translation>
    </message>
    <message>
        <source>Cannot capture an empty area</source>
        <translation>No se puede capturar un área vacía</translation>
    </message>
    <message>
        <source>Failed to get data for &apos;%1&apos;</source>
        <translation>No se pudieron obtener los datos de «%1»</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>No se pudieron establecer los datos de «%1»</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Tipo de datos no válido para «%1»</translation>
    </message>
    <message>
        <source>Cannot read the pointer: %1</source>
        <translation>No se puede leer el puntero: %1</translation>
    </message>
    <message>
        <source>Cannot ask for the input focus: %1</source>
        <translation>No se puede consultar el foco de entrada: %1</translation>
    </message>
    <message>
        <source>Cannot ask for the pointer: %1</source>
        <translation>No se puede consultar el puntero: %1</translation>
    </message>
    <message>
        <source>Cannot find the foreground window&apos;s frame: %1</source>
        <translation>No se encuentra el marco de la ventana en primer plano: %1</translation>
    </message>
    <message>
        <source>Cannot read the window&apos;s frame: %1</source>
        <translation>No se puede leer el marco de la ventana: %1</translation>
    </message>
    <message>
        <source>Cannot ask for the notification area: %1</source>
        <translation>No se puede consultar el área de notificación: %1</translation>
    </message>
    <message>
        <source>Cannot read atoms: %1</source>
        <translation>No se pueden leer los átomos: %1</translation>
    </message>
    <message>
        <source>Cannot read the clipboard manager: %1</source>
        <translation>No se puede leer el gestor del portapapeles: %1</translation>
    </message>
    <message>
        <source>Cannot look up the atom %1: %2</source>
        <translation>No se puede buscar el átomo %1: %2</translation>
    </message>
    <message>
        <source>Cannot name the monitors: %1</source>
        <translation>No se pueden nombrar los monitores: %1</translation>
    </message>
    <message>
        <source>Cannot list the monitors: %1</source>
        <translation>No se pueden enumerar los monitores: %1</translation>
    </message>
    <message>
        <source>Cannot read the screen&apos;s colormap: %1</source>
        <translation>No se puede leer el mapa de colores de la pantalla: %1</translation>
    </message>
    <message>
        <source>Cannot freeze the screen: %1</source>
        <translation>No se puede congelar la pantalla: %1</translation>
    </message>
    <message>
        <source>The X server cannot share memory: %1</source>
        <translation>El servidor X no puede compartir memoria: %1</translation>
    </message>
    <message>
        <source>the connection to the X server was lost</source>
        <translation>se perdió la conexión con el servidor X</translation>
    </message>
    <message>
        <source>the window no longer exists (BadWindow)</source>
        <translation>la ventana ya no existe (BadWindow)</translation>
    </message>
    <message>
        <source>the window no longer exists (BadDrawable)</source>
        <translation>la ventana ya no existe (BadDrawable)</translation>
    </message>
    <message>
        <source>the window cannot be read that way (BadMatch)</source>
        <translation>la ventana no se puede leer de esa forma (BadMatch)</translation>
    </message>
    <message>
        <source>access denied (BadAccess)</source>
        <translation>acceso denegado (BadAccess)</translation>
    </message>
    <message>
        <source>the X server is out of memory (BadAlloc)</source>
        <translation>el servidor X no tiene memoria suficiente (BadAlloc)</translation>
    </message>
    <message>
        <source>a value out of range (BadValue)</source>
        <translation>un valor fuera de rango (BadValue)</translation>
    </message>
    <message>
        <source>X error %1</source>
        <translation>Error de X %1</translation>
    </message>
    <message>
        <source>The X server cannot dim a copy of this screen (no Render format)</source>
        <translation>El servidor X no puede oscurecer una copia de esta pantalla (no hay formato Render)</translation>
    </message>
    <message>
        <source>The X screen&apos;s root visual is not listed</source>
        <translation>El visual raíz de la pantalla X no figura en la lista</translation>
    </message>
    <message>
        <source>The X server lists no pixmap format for depth %1</source>
        <translation>El servidor X no ofrece ningún formato de pixmap para la profundidad %1</translation>
    </message>
    <message>
        <source>Unsupported screen layout: depth %1 at %2 bits per pixel</source>
        <translation>Disposición de pantalla no admitida: profundidad %1 con %2 bits por píxel</translation>
    </message>
    <message>
        <source>Cannot make a shared memory segment</source>
        <translation>No se puede crear un segmento de memoria compartida</translation>
    </message>
    <message>
        <source>Cannot attach a shared memory segment</source>
        <translation>No se puede adjuntar un segmento de memoria compartida</translation>
    </message>
    <message>
        <source>Cannot connect to the Wayland display</source>
        <translation>No se puede conectar a la pantalla Wayland</translation>
    </message>
    <message>
        <source>The Wayland compositor offered a picture of no size</source>
        <translation>El compositor de Wayland ofreció una imagen sin tamaño</translation>
    </message>
    <message>
        <source>Cannot capture the screen: the Wayland compositor offers pixel format %1</source>
        <translation>No se puede capturar la pantalla: el compositor de Wayland ofrece el formato de píxel %1</translation>
    </message>
    <message>
        <source>sway refused &quot;%1&quot;: %2</source>
        <translation>sway rechazó «%1»: %2</translation>
    </message>
    <message>
        <source>sway gave no answer to &quot;%1&quot;</source>
        <translation>sway no respondió a «%1»</translation>
    </message>
    <message>
        <source>sway sent a layout tree that cannot be read</source>
        <translation>sway envió un árbol de ventanas que no se puede leer</translation>
    </message>
    <message>
        <source>KWin sent a screenshot in a pixel format Kapto cannot read (%1)</source>
        <translation>KWin envió una captura de pantalla en un formato de píxel que Kapto no puede leer (%1)</translation>
    </message>
    <message>
        <source>KWin sent an empty or malformed screenshot</source>
        <translation>KWin envió una captura de pantalla vacía o mal formada</translation>
    </message>
    <message>
        <source>Cannot take a screenshot: no pipe for KWin&apos;s picture</source>
        <translation>No se puede hacer una captura de pantalla: no hay tubería para la imagen de KWin</translation>
    </message>
    <message>
        <source>KWin&apos;s screenshot came incomplete (%1 of %2 bytes)</source>
        <translation>La captura de pantalla de KWin llegó incompleta (%1 de %2 bytes)</translation>
    </message>
    <message>
        <source>no session bus</source>
        <translation>no hay bus de sesión</translation>
    </message>
    <message>
        <source>The desktop&apos;s screenshot (%1x%2) does not cover the screen (%3x%4 at %5,%6)</source>
        <translation>La captura de pantalla del escritorio (%1x%2) no cubre la pantalla (%3x%4 en %5,%6)</translation>
    </message>
    <message>
        <source>it is cut short</source>
        <translation>está cortada</translation>
    </message>
    <message>
        <source>it does not start with a header chunk</source>
        <translation>no empieza con un fragmento de cabecera</translation>
    </message>
    <message>
        <source>its header chunk has the wrong length</source>
        <translation>su fragmento de cabecera tiene una longitud incorrecta</translation>
    </message>
    <message>
        <source>it has no pixels</source>
        <translation>no tiene píxeles</translation>
    </message>
    <message>
        <source>its header is not valid</source>
        <translation>su cabecera no es válida</translation>
    </message>
    <message>
        <source>a chunk&apos;s checksum does not match</source>
        <translation>la suma de comprobación de un fragmento no coincide</translation>
    </message>
    <message>
        <source>a row has an unknown filter</source>
        <translation>una fila tiene un filtro desconocido</translation>
    </message>
    <message>
        <source>it is too large (%1x%2)</source>
        <translation>es demasiado grande (%1x%2)</translation>
    </message>
    <message>
        <source>its image data is damaged or does not match its size</source>
        <translation>sus datos de imagen están dañados o no corresponden a su tamaño</translation>
    </message>
    <message>
        <source>A capture is under way: wait until it has ended.</source>
        <translation>Hay una captura en curso: espere a que termine.</translation>
    </message>
</context>
<context>
    <name>kapto::TPictureWidget</name>
    <message>
        <source>No picture captured yet</source>
        <translation>Todavía no se ha capturado ninguna imagen</translation>
    </message>
    <message>
        <source>%1 × %2 pixels, zoom %3%</source>
        <translation>%1 × %2 píxeles, zoom %3 %</translation>
    </message>
</context>
<context>
    <name>kapto::TRegionOverlay</name>
    <message>
        <source>Drag a rectangle, or move with the arrow keys (Shift: ten pixels) and press Space at each corner.
Return or a double click takes it; Escape or a right click cancels.</source>
        <translation>Arrastre un rectángulo, o muévase con las flechas (Mayús: diez píxeles) y pulse Espacio en cada esquina.
Intro o un doble clic lo acepta; Escape o un clic derecho cancela.</translation>
    </message>
    <message>
        <source>Region selection</source>
        <translation>Selección de región</translation>
    </message>
</context>
<context>
    <name>kapto::TSDIAppForm</name>
    <message>
        <source>Picture</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>File related commands</source>
        <translation>Órdenes de archivo</translation>
    </message>
    <message>
        <source>Export Image</source>
        <translation>Exportar imagen</translation>
    </message>
    <message>
        <source>to GIF</source>
        <translation>a GIF</translation>
    </message>
    <message>
        <source>to BMP</source>
        <translation>a BMP</translation>
    </message>
    <message>
        <source>to JPG</source>
        <translation>a JPG</translation>
    </message>
    <message>
        <source>to PNG</source>
        <translation>a PNG</translation>
    </message>
    <message>
        <source>Export To PNG|Saves Current Picture As PNG</source>
        <translation>Exportar a PNG|Guarda la imagen actual como PNG</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation>Configurar impresión</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Exit|Exit application</source>
        <translation>Salir|Cierra la aplicación</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>Edit commands</source>
        <translation>Órdenes de edición</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Copy|Copies the selection and puts it on the Clipboard</source>
        <translation>Copiar|Copia la selección al portapapeles</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>&amp;Capture</source>
        <translation>&amp;Capturar</translation>
    </message>
    <message>
        <source>DeskTop</source>
        <translation>Escritorio</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Ventana</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Help topics</source>
        <translation>Temas de ayuda</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>&amp;About Kapto</source>
        <translation>&amp;Acerca de Kapto</translation>
    </message>
    <message>
        <source>About|Displays program information, version number, and copyright</source>
        <translation>Acerca de|Muestra información del programa, el número de versión y el copyright</translation>
    </message>
    <message>
        <source>Open|Open a New Picture</source>
        <translation>Abrir|Abre una imagen nueva</translation>
    </message>
    <message>
        <source>Save|Save Current Picture</source>
        <translation>Guardar|Guarda la imagen actual</translation>
    </message>
    <message>
        <source>Print|Print Current Picture</source>
        <translation>Imprimir|Imprime la imagen actual</translation>
    </message>
    <message>
        <source>Copy|Copies Picture To ClipBoard</source>
        <translation>Copiar|Copia la imagen al portapapeles</translation>
    </message>
    <message>
        <source>Zoom In|Zoom In Picture</source>
        <translation>Acercar|Amplía la vista de la imagen</translation>
    </message>
    <message>
        <source>Zoom Out| Zoom Out of Picture</source>
        <translation>Alejar|Reduce la vista de la imagen</translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation>Tamaño original</translation>
    </message>
    <message>
        <source>Capture Desktop|Captures the Desktop</source>
        <translation>Capturar escritorio|Captura toda la pantalla</translation>
    </message>
    <message>
        <source>Capture Window|Captures Active Window</source>
        <translation>Capturar ventana|Captura la ventana activa</translation>
    </message>
    <message>
        <source>Export To GIF</source>
        <translation>Exportar a GIF</translation>
    </message>
    <message>
        <source>Export To JPG</source>
        <translation>Exportar a JPG</translation>
    </message>
    <message>
        <source>Export To BMP</source>
        <translation>Exportar a BMP</translation>
    </message>
    <message>
        <source>Export To PNG</source>
        <translation>Exportar a PNG</translation>
    </message>
    <message>
        <source>Get Window</source>
        <translation>Capturar ventana</translation>
    </message>
    <message>
        <source>Get Desktop</source>
        <translation>Capturar escritorio</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>More Tools</source>
        <translation>Más herramientas</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Región</translation>
    </message>
    <message>
        <source>All Screens</source>
        <translation>Todas las pantallas</translation>
    </message>
    <message>
        <source>Get Region</source>
        <translation>Capturar región</translation>
    </message>
    <message>
        <source>Get All Screens</source>
        <translation>Capturar todas las pantallas</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Pantalla</translation>
    </message>
    <message>
        <source>Get Screen</source>
        <translation>Capturar pantalla</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Retardo</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Puntero</translation>
    </message>
    <message>
        <source>Shows the mouse pointer in the pictures</source>
        <translation>Muestra el puntero del ratón en las imágenes</translation>
    </message>
    <message>
        <source>Captures the screen %1 (%2x%3)</source>
        <translation>Captura la pantalla %1 (%2×%3)</translation>
    </message>
    <message>
        <source>Capture in %1 s</source>
        <translation>Captura en %1 s</translation>
    </message>
    <message>
        <source>The pointer cannot be shown: %1</source>
        <translation>No se puede mostrar el puntero: %1</translation>
    </message>
</context>
</TS>
