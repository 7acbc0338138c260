<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>QObject</name>
    <message>
        <source>No Delay</source>
        <translation>Keine Verzögerung</translation>
    </message>
    <message>
        <source>1 Second</source>
        <translation>1 Sekunde</translation>
    </message>
    <message>
        <source>%1 Seconds</source>
        <translation>%1 Sekunden</translation>
    </message>
</context>
<context>
    <name>kapto::TAboutBox</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Version 2.0</source>
        <translation>Version 2.0</translation>
    </message>
    <message>
        <source>Copyright © Varnel</source>
        <translation>Copyright © Varnel</translation>
    </message>
    <message>
        <source>Write to kapto@varnel.example
or visit varnel.example/kapto</source>
        <translation>Schreiben Sie an kapto@varnel.example
oder besuchen Sie varnel.example/kapto</translation>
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
        <translation>braucht eine X11- oder Wayland-Arbeitsumgebung und hat keine gefunden (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt)</translation>
    </message>
    <message>
        <source>Captures the screen or a window, to view, crop, copy, print or export as JPEG, BMP, GIF or PNG.

Without a capture option the window opens. With one, Kapto captures at once, without its window, and saves the picture as a new PNG file in your pictures folder (its path is printed), to --output or to the clipboard.

Exit status: 0 done; 1 the capture failed (no way to capture on this desktop, refused, no window in front, unknown screen); 2 a usage error (unknown option, a malformed or empty region); 3 cancelled by the user; 4 the file could not be written (an old file of that name is left as it was).</source>
        <translation>Nimmt den Bildschirm oder ein Fenster auf, zum Ansehen, Zuschneiden, Kopieren, Drucken oder Exportieren als JPEG, BMP, GIF oder PNG.

Ohne Aufnahme-Option öffnet sich das Fenster. Mit einer nimmt Kapto sofort auf, ohne sein Fenster, und speichert das Bild als neue PNG-Datei in Ihrem Bilderordner (der Pfad wird ausgegeben), nach --output oder in die Zwischenablage.

Rückgabewert: 0 erledigt; 1 die Aufnahme ist gescheitert (kein Weg zur Aufnahme auf dieser Arbeitsumgebung, abgelehnt, kein Fenster im Vordergrund, unbekannter Bildschirm); 2 ein Aufruffehler (unbekannte Option, ein fehlerhafter oder leerer Bereich); 3 vom Benutzer abgebrochen; 4 die Datei konnte nicht geschrieben werden (eine alte Datei dieses Namens bleibt, wie sie war).</translation>
    </message>
    <message>
        <source>Capture the primary screen.</source>
        <translation>Den Hauptbildschirm aufnehmen.</translation>
    </message>
    <message>
        <source>Capture the window in front, with its frame.</source>
        <translation>Das Fenster im Vordergrund mit seinem Rahmen aufnehmen.</translation>
    </message>
    <message>
        <source>Capture every screen as the desktop lays them out.</source>
        <translation>Alle Bildschirme so aufnehmen, wie die Arbeitsumgebung sie anordnet.</translation>
    </message>
    <message>
        <source>Capture the screen called NAME (see --list-screens).</source>
        <translation>Den Bildschirm namens NAME aufnehmen (siehe --list-screens).</translation>
    </message>
    <message>
        <source>Capture the rectangle of the desktop W by H device pixels from X,Y. Without a value: drag a region on a frozen picture of the screen (Return accepts, Escape cancels).</source>
        <translation>Das Rechteck der Arbeitsfläche von W mal H Gerätepixeln ab X,Y aufnehmen. Ohne Wert: einen Bereich auf einem eingefrorenen Bild des Bildschirms aufziehen (Eingabe übernimmt, Escape bricht ab).</translation>
    </message>
    <message>
        <source>Wait SECONDS (0 to 60) before capturing.</source>
        <translation>Vor der Aufnahme SECONDS Sekunden (0 bis 60) warten.</translation>
    </message>
    <message>
        <source>Show the mouse pointer in the picture, where the desktop offers it.</source>
        <translation>Den Mauszeiger im Bild zeigen, wo die Arbeitsumgebung ihn anbietet.</translation>
    </message>
    <message>
        <source>Write the picture to FILE: PNG, JPEG (.jpg, .jpeg), BMP or GIF by its extension; - writes PNG to standard output.</source>
        <translation>Das Bild nach FILE schreiben: PNG, JPEG (.jpg, .jpeg), BMP oder GIF nach der Endung; - schreibt PNG auf die Standardausgabe.</translation>
    </message>
    <message>
        <source>Put the picture on the clipboard.</source>
        <translation>Das Bild in die Zwischenablage legen.</translation>
    </message>
    <message>
        <source>List the screens: name, WxH+X+Y in device pixels, scale, primary.</source>
        <translation>Die Bildschirme auflisten: Name, WxH+X+Y in Gerätepixeln, Skalierung, Hauptbildschirm.</translation>
    </message>
    <message>
        <source>%1 (see kapto --help)</source>
        <translation>%1 (siehe kapto --help)</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>unerwartetes Argument „%1“</translation>
    </message>
    <message>
        <source>choose one of --desktop, --window, --all-screens, --screen, --region and --list-screens</source>
        <translation>wählen Sie eine der Optionen --desktop, --window, --all-screens, --screen, --region und --list-screens</translation>
    </message>
    <message>
        <source>say what to capture: --desktop, --window, --all-screens, --screen or --region</source>
        <translation>geben Sie an, was aufgenommen werden soll: --desktop, --window, --all-screens, --screen oder --region</translation>
    </message>
    <message>
        <source>--list-screens takes no other option</source>
        <translation>--list-screens nimmt keine weitere Option an</translation>
    </message>
    <message>
        <source>--screen needs a screen&apos;s name</source>
        <translation>--screen braucht den Namen eines Bildschirms</translation>
    </message>
    <message>
        <source>--region needs X,Y,WxH with a width and a height of at least 1, not &quot;%1&quot;</source>
        <translation>--region braucht X,Y,WxH mit einer Breite und Höhe von mindestens 1, nicht „%1“</translation>
    </message>
    <message>
        <source>--delay needs a whole number of seconds from 0 to 60, not &quot;%1&quot;</source>
        <translation>--delay braucht eine ganze Zahl von Sekunden von 0 bis 60, nicht „%1“</translation>
    </message>
    <message>
        <source>--output needs a file name, or - for standard output</source>
        <translation>--output braucht einen Dateinamen oder - für die Standardausgabe</translation>
    </message>
    <message>
        <source>--output&apos;s file must end in .png, .jpg, .jpeg, .bmp or .gif: &quot;%1&quot;</source>
        <translation>die Datei von --output muss auf .png, .jpg, .jpeg, .bmp oder .gif enden: „%1“</translation>
    </message>
</context>
<context>
    <name>kapto::TDesktopHelp</name>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Cannot find the help book %1.</source>
        <translation>Das Hilfebuch %1 ist nicht zu finden.</translation>
    </message>
    <message>
        <source>Cannot start a browser for the help book %1.</source>
        <translation>Für das Hilfebuch %1 lässt sich kein Browser starten.</translation>
    </message>
</context>
<context>
    <name>kapto::TMessages</name>
    <message>
        <source>Stream write error</source>
        <translation>Fehler beim Schreiben des Datenstroms</translation>
    </message>
    <message>
        <source>Stream read error</source>
        <translation>Fehler beim Lesen des Datenstroms</translation>
    </message>
    <message>
        <source>Stream seek error</source>
        <translation>Fehler beim Positionieren im Datenstrom</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Die Datei %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Die Datei %1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Cannot assign a %1 to a %2</source>
        <translation>%1 kann nicht %2 zugewiesen werden</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Gleitkommadivision durch null</translation>
    </message>
    <message>
        <source>Out of system resources</source>
        <translation>Nicht genügend Systemressourcen</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Nicht genügend Arbeitsspeicher</translation>
    </message>
    <message>
        <source>Invalid pixel format</source>
        <translation>Ungültiges Pixelformat</translation>
    </message>
    <message>
        <source>Scan line index out of range</source>
        <translation>Zeilenindex außerhalb des gültigen Bereichs</translation>
    </message>
    <message>
        <source>Invalid palette</source>
        <translation>Ungültige Palette</translation>
    </message>
    <message>
        <source>Invalid bitmap size</source>
        <translation>Ungültige Bildgröße</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>Das Bitmap-Bild ist ungültig</translation>
    </message>
    <message>
        <source>Unable To save jpg file</source>
        <translation>Die JPG-Datei kann nicht gespeichert werden</translation>
    </message>
    <message>
        <source>JPEG error #%1</source>
        <translation>JPEG-Fehler Nr. %1</translation>
    </message>
    <message>
        <source>Reading JPEG images is not supported</source>
        <translation>JPEG-Bilder können nicht gelesen werden</translation>
    </message>
    <message>
        <source>Reading PNG images is not supported</source>
        <translation>PNG-Bilder können nicht gelesen werden</translation>
    </message>
    <message>
        <source>Gif File (*.GIF)</source>
        <translation>GIF-Datei (*.GIF)</translation>
    </message>
    <message>
        <source>Bitmap File (*.BMP)</source>
        <translation>Bitmap-Datei (*.BMP)</translation>
    </message>
    <message>
        <source>JPG File (*.JPG)</source>
        <translation>JPG-Datei (*.JPG)</translation>
    </message>
    <message>
        <source>Png File (*.PNG)</source>
        <translation>PNG-Datei (*.PNG)</translation>
    </message>
    <message>
        <source>Color table overflow</source>
        <translation>Farbtabelle übergelaufen</translation>
    </message>
    <message>
        <source>Unsupported GIF version</source>
        <translation>Nicht unterstützte GIF-Version</translation>
    </message>
    <message>
        <source>Color not in color table</source>
        <translation>Farbe nicht in der Farbtabelle</translation>
    </message>
    <message>
        <source>Image width too small for contained frames</source>
        <translation>Bildbreite zu klein für die enthaltenen Einzelbilder</translation>
    </message>
    <message>
        <source>Image height too small for contained frames</source>
        <translation>Bildhöhe zu klein für die enthaltenen Einzelbilder</translation>
    </message>
    <message>
        <source>Image exceeds Logical Screen size</source>
        <translation>Bild größer als der logische Bildschirm</translation>
    </message>
    <message>
        <source>Object type not supported for operation</source>
        <translation>Objekttyp für diesen Vorgang nicht unterstützt</translation>
    </message>
    <message>
        <source>Unsupported PixelFormat</source>
        <translation>Nicht unterstütztes Pixelformat</translation>
    </message>
    <message>
        <source>Invalid image dimensions</source>
        <translation>Ungültige Bildmaße</translation>
    </message>
    <message>
        <source>Image has no DIB</source>
        <translation>Das Bild hat keine DIB</translation>
    </message>
    <message>
        <source>Failed to allocate memory for GIF DIB</source>
        <translation>Speicher für die GIF-DIB konnte nicht belegt werden</translation>
    </message>
    <message>
        <source>Invalid stream operation</source>
        <translation>Ungültiger Vorgang auf dem Datenstrom</translation>
    </message>
    <message>
        <source>Color reduction method not supported</source>
        <translation>Verfahren zur Farbreduktion nicht unterstützt</translation>
    </message>
    <message>
        <source>Dither mode not supported</source>
        <translation>Rastermodus nicht unterstützt</translation>
    </message>
    <message>
        <source>Compression method not supported</source>
        <translation>Kompressionsverfahren nicht unterstützt</translation>
    </message>
    <message>
        <source>Reading GIF files is not supported</source>
        <translation>GIF-Dateien können nicht gelesen werden</translation>
    </message>
    <message>
        <source>Cannot add the icon to the notification area</source>
        <translation>Das Symbol kann nicht in den Benachrichtigungsbereich gelegt werden</translation>
    </message>
    <message>
        <source>Cannot capture the screen: there is no screen</source>
        <translation>Der Bildschirm kann nicht aufgenommen werden: Es gibt keinen Bildschirm</translation>
    </message>
    <message>
        <source>Cannot open display %1</source>
        <translation>Die Anzeige %1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Cannot draw on the screen</source>
        <translation>Auf dem Bildschirm kann nicht gezeichnet werden</translation>
    </message>
    <message>
        <source>Cannot capture the window: %1</source>
        <translation>Das Fenster kann nicht aufgenommen werden: %1</translation>
    </message>
    <message>
        <source>Cannot read the screen: %1</source>
        <translation>Der Bildschirm kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Cannot capture the window: it is no longer there</source>
        <translation>Das Fenster kann nicht aufgenommen werden: Es ist nicht mehr da</translation>
    </message>
    <message>
        <source>The screenshot was cancelled.</source>
        <translation>Die Aufnahme wurde abgebrochen.</translation>
    </message>
    <message>
        <source>The desktop could not take the screenshot.</source>
        <translation>Die Arbeitsumgebung konnte die Aufnahme nicht machen.</translation>
    </message>
    <message>
        <source>Cannot capture the screen: this desktop offers no capture path (no wlroots screencopy, no KWin screenshot service, no desktop portal Screenshot)</source>
        <translation>Der Bildschirm kann nicht aufgenommen werden: Diese Arbeitsumgebung bietet keinen Weg dazu (kein wlroots-Screencopy, kein Screenshot-Dienst von KWin, kein Screenshot-Portal)</translation>
    </message>
    <message>
        <source>Cannot capture the window: no window is in front</source>
        <translation>Das Fenster kann nicht aufgenommen werden: Kein Fenster ist im Vordergrund</translation>
    </message>
    <message>
        <source>The desktop portal left the session before it answered the screenshot request (it may have stopped or crashed).</source>
        <translation>Das Desktop-Portal hat die Sitzung verlassen, bevor es auf die Aufnahmeanfrage geantwortet hat (es wurde vielleicht beendet oder ist abgestürzt).</translation>
    </message>
    <message>
        <source>Selections are made at natural size: click Reset Zoom, then drag.</source>
        <translation>Auswahlen werden in Originalgröße getroffen: Klicken Sie auf „Originalgröße“ und ziehen Sie dann.</translation>
    </message>
    <message>
        <source>The desktop refused the screenshot. To allow Kapto to take screenshots on a desktop that keeps this permission (GNOME does), run once:</source>
        <translation>Die Arbeitsumgebung hat die Aufnahme verweigert. Damit Kapto auf einer Arbeitsumgebung, die diese Erlaubnis speichert (wie GNOME), Bildschirmfotos machen darf, führen Sie einmal aus:</translation>
    </message>
    <message>
        <source>Cannot capture the window: no window is in front.</source>
        <translation>Das Fenster kann nicht aufgenommen werden: Kein Fenster ist im Vordergrund.</translation>
    </message>
    <message>
        <source>There is no screen called &quot;%1&quot; (the screens: %2).</source>
        <translation>Es gibt keinen Bildschirm namens „%1“ (die Bildschirme: %2).</translation>
    </message>
    <message>
        <source>The region selection was cancelled.</source>
        <translation>Die Bereichsauswahl wurde abgebrochen.</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>Der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>A command cannot put the picture on this Wayland desktop&apos;s clipboard; --output - | wl-copy does.</source>
        <translation>Ein Befehl kann das Bild nicht in die Zwischenablage dieser Wayland-Arbeitsumgebung legen; --output - | wl-copy kann es.</translation>
    </message>
    <message>
        <source>The clipboard did not take the picture.</source>
        <translation>Die Zwischenablage hat das Bild nicht angenommen.</translation>
    </message>
    <message>
        <source>The pointer cannot be shown: %1.</source>
        <translation>Der Mauszeiger kann nicht gezeigt werden: %1.</translation>
    </message>
    <message>
        <source>cannot show its window on this X screen, which is %1 bits deep: the window can be drawn only in true colour of 15, 16, 24 or 32 bits, and the screen offers none. Run the X server at a depth of 16 or 24 bits.</source>
        <translation>kann sein Fenster auf diesem X-Bildschirm mit %1 Bit Farbtiefe nicht zeigen: Das Fenster lässt sich nur in Echtfarben mit 15, 16, 24 oder 32 Bit zeichnen, und der Bildschirm bietet keine. Starten Sie den X-Server mit einer Farbtiefe von 16 oder 24 Bit.</translation>
    </message>
    <message>
        <source>Cannot connect to the Wayland display %1</source>
        <translation>Keine Verbindung zur Wayland-Anzeige %1 möglich</translation>
    </message>
    <message>
        <source>The connection to the Wayland compositor was lost</source>
        <translation>Die Verbindung zum Wayland-Compositor ist abgebrochen</translation>
    </message>
    <message>
        <source>The Wayland compositor did not answer</source>
        <translation>Der Wayland-Compositor hat nicht geantwortet</translation>
    </message>
    <message>
        <source>Cannot capture the screen: the Wayland compositor refused the copy</source>
        <translation>Der Bildschirm kann nicht aufgenommen werden: Der Wayland-Compositor hat die Kopie verweigert</translation>
    </message>
    <message>
        <source>Cannot capture the screen: the Wayland compositor has no output named %1</source>
        <translation>Der Bildschirm kann nicht aufgenommen werden: Der Wayland-Compositor hat keine Ausgabe namens %1</translation>
    </message>
    <message>
        <source>Cannot capture the window: this desktop does not say which window has the focus</source>
        <translation>Das Fenster kann nicht aufgenommen werden: Diese Arbeitsumgebung teilt nicht mit, welches Fenster den Fokus hat</translation>
    </message>
    <message>
        <source>Cannot ask sway for the focused window: %1</source>
        <translation>sway kann nicht nach dem Fenster mit dem Fokus gefragt werden: %1</translation>
    </message>
    <message>
        <source>an answer that is not sway&apos;s</source>
        <translation>eine Antwort, die nicht von sway stammt</translation>
    </message>
    <message>
        <source>KWin does not let Kapto take screenshots. It allows a program whose installed desktop file names it in Exec= (here %1) and carries X-KDE-DBUS-Restricted-Interfaces=org.kde.KWin.ScreenShot2: install Kapto with its desktop file.</source>
        <translation>KWin erlaubt Kapto keine Bildschirmfotos. Es erlaubt sie einem Programm, dessen installierte Desktop-Datei es in Exec= nennt (hier %1) und X-KDE-DBUS-Restricted-Interfaces=org.kde.KWin.ScreenShot2 enthält: Installieren Sie Kapto mit seiner Desktop-Datei.</translation>
    </message>
    <message>
        <source>KWin could not take the screenshot: %1</source>
        <translation>KWin konnte die Aufnahme nicht machen: %1</translation>
    </message>
    <message>
        <source>KWin did not answer the screenshot request: %1</source>
        <translation>KWin hat auf die Aufnahmeanfrage nicht geantwortet: %1</translation>
    </message>
    <message>
        <source>Cannot take a screenshot: no desktop portal offers screenshots in this session (%1). Install xdg-desktop-portal and the portal backend of this desktop.</source>
        <translation>Es kann kein Bildschirmfoto gemacht werden: Kein Desktop-Portal bietet in dieser Sitzung Bildschirmfotos an (%1). Installieren Sie xdg-desktop-portal und das Portal-Backend dieser Arbeitsumgebung.</translation>
    </message>
    <message>
        <source>The desktop did not answer the screenshot request within %1 seconds.</source>
        <translation>Die Arbeitsumgebung hat auf die Aufnahmeanfrage nicht innerhalb von %1 Sekunden geantwortet.</translation>
    </message>
    <message>
        <source>The desktop did not answer the screenshot request within %1 ms.</source>
        <translation>Die Arbeitsumgebung hat auf die Aufnahmeanfrage nicht innerhalb von %1 ms geantwortet.</translation>
    </message>
    <message>
        <source>The desktop did not answer the screenshot request within %1 seconds. If it asks whether applications may take screenshots, allow it; to allow Kapto beforehand, run once:</source>
        <translation>Die Arbeitsumgebung hat auf die Aufnahmeanfrage nicht innerhalb von %1 Sekunden geantwortet. Wenn sie fragt, ob Anwendungen Bildschirmfotos machen dürfen, erlauben Sie es; um es Kapto vorab zu erlauben, führen Sie einmal aus:</translation>
    </message>
    <message>
        <source>The desktop did not answer the screenshot request within %1 ms. If it asks whether applications may take screenshots, allow it; to allow Kapto beforehand, run once:</source>
        <translation>Die Arbeitsumgebung hat auf die Aufnahmeanfrage nicht innerhalb von %1 ms geantwortet. Wenn sie fragt, ob Anwendungen Bildschirmfotos machen dürfen, erlauben Sie es; um es Kapto vorab zu erlauben, führen Sie einmal aus:</translation>
    </message>
    <message>
        <source>The desktop portal gave a screenshot that is not a local file: %1</source>
        <translation>Das Desktop-Portal hat ein Bildschirmfoto geliefert, das keine lokale Datei ist: %1</translation>
    </message>
    <message>
        <source>Cannot read the desktop&apos;s screenshot %1: %2</source>
        <translation>Das Bildschirmfoto der Arbeitsumgebung %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Not enough memory to read the screenshot</source>
        <translation>Nicht genügend Arbeitsspeicher, um das Bildschirmfoto zu lesen</translation>
    </message>
    <message>
        <source>Cannot capture the screens: their pixels differ in layout</source>
        <translation>Die Bildschirme können nicht aufgenommen werden: Ihre Pixel sind unterschiedlich aufgebaut</translation>
    </message>
    <message>
        <source>There is no screen called &quot;%1&quot; now</source>
        <translation>Es gibt jetzt keinen Bildschirm namens „%1“</translation>
    </message>
    <message>
        <source>KAPTO_CAPTURE must be x11, screencopy, kwin or portal, not &quot;%1&quot;</source>
        <translation>KAPTO_CAPTURE muss x11, screencopy, kwin oder portal sein, nicht „%1“</translation>
    </message>
    <message>
        <source>Printer selected is not valid</source>
        <translation>Der gewählte Drucker ist ungültig</translation>
    </message>
    <message>
        <source>Failed to write the settings to %1</source>
        <translation>Die Einstellungen konnten nicht in %1 geschrieben werden</translation>
    </message>
    <message>
        <source>this desktop does not offer it</source>
        <translation>diese Arbeitsumgebung bietet das nicht an</translation>
    </message>
    <message>
        <source>the desktop portal does not offer it</source>
        <translation>das Desktop-Portal bietet das nicht an</translation>
    </message>
    <message>
        <source>cannot go to the background: %1</source>
        <translation>kann nicht in den Hintergrund gehen: %1</translation>
    </message>
    <message>
        <source>PNG error: %1</source>
        <translation>PNG-Fehler: %1</translation>
    </message>
    <message>
        <source>Cannot capture the screens: there is none</source>
        <translation>Die Bildschirme können nicht aufgenommen werden: Es gibt keinen</translation>
    </message>
    <message>
        <source>Cannot capture an empty area</source>
        <translation>Ein leerer Bereich kann nicht aufgenommen werden</translation>
    </message>
    <message>
        <source>Failed to get data for &apos;%1&apos;</source>
        <translation>Die Daten für „%1“ konnten nicht gelesen werden</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Die Daten für „%1“ konnten nicht gesetzt werden</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Ungültiger Datentyp für „%1“</translation>
    </message>
    <message>
        <source>Cannot read the pointer: %1</source>
        <translation>Der Mauszeiger kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Cannot ask for the input focus: %1</source>
        <translation>Der Eingabefokus kann nicht abgefragt werden: %1</translation>
    </message>
    <message>
        <source>Cannot ask for the pointer: %1</source>
        <translation>Der Mauszeiger kann nicht abgefragt werden: %1</translation>
    </message>
    <message>
        <source>Cannot find the foreground window&apos;s frame: %1</source>
        <translation>Der Rahmen des Fensters im Vordergrund kann nicht gefunden werden: %1</translation>
    </message>
    <message>
        <source>Cannot read the window&apos;s frame: %1</source>
        <translation>Der Rahmen des Fensters kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Cannot ask for the notification area: %1</source>
        <translation>Der Benachrichtigungsbereich kann nicht abgefragt werden: %1</translation>
    </message>
    <message>
        <source>Cannot read atoms: %1</source>
        <translation>Die Atome können nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Cannot read the clipboard manager: %1</source>
        <translation>Die Zwischenablageverwaltung kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Cannot look up the atom %1: %2</source>
        <translation>Das Atom %1 kann nicht nachgeschlagen werden: %2</translation>
    </message>
    <message>
        <source>Cannot name the monitors: %1</source>
        <translation>Die Monitore können nicht benannt werden: %1</translation>
    </message>
    <message>
        <source>Cannot list the monitors: %1</source>
        <translation>Die Monitore können nicht aufgelistet werden: %1</translation>
    </message>
    <message>
        <source>Cannot read the screen&apos;s colormap: %1</source>
        <translation>Die Farbtabelle des Bildschirms kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Cannot freeze the screen: %1</source>
        <translation>Der Bildschirm kann nicht eingefroren werden: %1</translation>
    </message>
    <message>
        <source>The X server cannot share memory: %1</source>
        <translation>Der X-Server kann keinen Speicher teilen: %1</translation>
    </message>
    <message>
        <source>the connection to the X server was lost</source>
        <translation>die Verbindung zum X-Server ist abgebrochen</translation>
    </message>
    <message>
        <source>the window no longer exists (BadWindow)</source>
        <translation>das Fenster existiert nicht mehr (BadWindow)</translation>
    </message>
    <message>
        <source>the window no longer exists (BadDrawable)</source>
        <translation>das Fenster existiert nicht mehr (BadDrawable)</translation>
    </message>
    <message>
        <source>the window cannot be read that way (BadMatch)</source>
        <translation>das Fenster lässt sich so nicht lesen (BadMatch)</translation>
    </message>
    <message>
        <source>access denied (BadAccess)</source>
        <translation>Zugriff verweigert (BadAccess)</translation>
    </message>
    <message>
        <source>the X server is out of memory (BadAlloc)</source>
        <translation>der X-Server hat nicht genügend Speicher (BadAlloc)</translation>
    </message>
    <message>
        <source>a value out of range (BadValue)</source>
        <translation>ein Wert außerhalb des gültigen Bereichs (BadValue)</translation>
    </message>
    <message>
        <source>X error %1</source>
        <translation>X-Fehler %1</translation>
    </message>
    <message>
        <source>The X server cannot dim a copy of this screen (no Render format)</source>
        <translation>Der X-Server kann keine abgedunkelte Kopie dieses Bildschirms anlegen (kein Render-Format)</translation>
    </message>
    <message>
        <source>The X screen&apos;s root visual is not listed</source>
        <translation>Das Root-Visual des X-Bildschirms ist nicht aufgeführt</translation>
    </message>
    <message>
        <source>The X server lists no pixmap format for depth %1</source>
        <translation>Der X-Server nennt kein Pixmap-Format für die Farbtiefe %1</translation>
    </message>
    <message>
        <source>Unsupported screen layout: depth %1 at %2 bits per pixel</source>
        <translation>Nicht unterstützter Bildschirmaufbau: Farbtiefe %1 bei %2 Bit pro Pixel</translation>
    </message>
    <message>
        <source>Cannot make a shared memory segment</source>
        <translation>Es kann kein gemeinsamer Speicherbereich angelegt werden</translation>
    </message>
    <message>
        <source>Cannot attach a shared memory segment</source>
        <translation>Ein gemeinsamer Speicherbereich kann nicht eingebunden werden</translation>
    </message>
    <message>
        <source>Cannot connect to the Wayland display</source>
        <translation>Keine Verbindung zur Wayland-Anzeige möglich</translation>
    </message>
    <message>
        <source>The Wayland compositor offered a picture of no size</source>
        <translation>Der Wayland-Compositor hat ein Bild ohne Größe angeboten</translation>
    </message>
    <message>
        <source>Cannot capture the screen: the Wayland compositor offers pixel format %1</source>
        <translation>Der Bildschirm kann nicht aufgenommen werden: Der Wayland-Compositor bietet das Pixelformat %1 an</translation>
    </message>
    <message>
        <source>sway refused &quot;%1&quot;: %2</source>
        <translation>sway hat „%1“ abgelehnt: %2</translation>
    </message>
    <message>
        <source>sway gave no answer to &quot;%1&quot;</source>
        <translation>sway hat auf „%1“ nicht geantwortet</translation>
    </message>
    <message>
        <source>sway sent a layout tree that cannot be read</source>
        <translation>sway hat einen Fensterbaum gesendet, der sich nicht lesen lässt</translation>
    </message>
    <message>
        <source>KWin sent a screenshot in a pixel format Kapto cannot read (%1)</source>
        <translation>KWin hat ein Bildschirmfoto in einem Pixelformat gesendet, das Kapto nicht lesen kann (%1)</translation>
    </message>
    <message>
        <source>KWin sent an empty or malformed screenshot</source>
        <translation>KWin hat ein leeres oder fehlerhaftes Bildschirmfoto gesendet</translation>
    </message>
    <message>
        <source>Cannot take a screenshot: no pipe for KWin&apos;s picture</source>
        <translation>Es kann kein Bildschirmfoto gemacht werden: keine Pipe für das Bild von KWin</translation>
    </message>
    <message>
        <source>KWin&apos;s screenshot came incomplete (%1 of %2 bytes)</source>
        <translation>Das Bildschirmfoto von KWin kam unvollständig an (%1 von %2 Byte)</translation>
    </message>
    <message>
        <source>no session bus</source>
        <translation>kein Sitzungsbus</translation>
    </message>
    <message>
        <source>The desktop&apos;s screenshot (%1x%2) does not cover the screen (%3x%4 at %5,%6)</source>
        <translation>Das Bildschirmfoto der Arbeitsumgebung (%1x%2) bedeckt den Bildschirm nicht (%3x%4 bei %5,%6)</translation>
    </message>
    <message>
        <source>it is cut short</source>
        <translation>es ist abgeschnitten</translation>
    </message>
    <message>
        <source>it does not start with a header chunk</source>
        <translation>es beginnt nicht mit einem Kopfblock</translation>
    </message>
    <message>
        <source>its header chunk has the wrong length</source>
        <translation>sein Kopfblock hat die falsche Länge</translation>
    </message>
    <message>
        <source>it has no pixels</source>
        <translation>es hat keine Pixel</translation>
    </message>
    <message>
        <source>its header is not valid</source>
        <translation>sein Kopf ist ungültig</translation>
    </message>
    <message>
        <source>a chunk&apos;s checksum does not match</source>
        <translation>die Prüfsumme eines Blocks stimmt nicht</translation>
    </message>
    <message>
        <source>a row has an unknown filter</source>
        <translation>eine Zeile hat einen unbekannten Filter</translation>
    </message>
    <message>
        <source>it is too large (%1x%2)</source>
        <translation>es ist zu groß (%1x%2)</translation>
    </message>
    <message>
        <source>its image data is damaged or does not match its size</source>
        <translation>seine Bilddaten sind beschädigt oder passen nicht zu seiner Größe</translation>
    </message>
    <message>
        <source>A capture is under way: wait until it has ended.</source>
        <translation>Eine Aufnahme läuft bereits: Warten Sie, bis sie beendet ist.</translation>
    </message>
</context>
<context>
    <name>kapto::TPictureWidget</name>
    <message>
        <source>No picture captured yet</source>
        <translation>Noch kein Bild aufgenommen</translation>
    </message>
    <message>
        <source>%1 × %2 pixels, zoom %3%</source>
        <translation>%1 × %2 Pixel, Zoom %3 %</translation>
    </message>
</context>
<context>
    <name>kapto::TRegionOverlay</name>
    <message>
        <source>Drag a rectangle, or move with the arrow keys (Shift: ten pixels) and press Space at each corner.
Return or a double click takes it; Escape or a right click cancels.</source>
        <translation>Ziehen Sie ein Rechteck auf, oder bewegen Sie sich mit den Pfeiltasten (Umschalt: zehn Pixel) und drücken Sie an jeder Ecke die Leertaste.
Eingabe oder ein Doppelklick übernimmt; Escape oder ein Rechtsklick bricht ab.</translation>
    </message>
    <message>
        <source>Region selection</source>
        <translation>Bereichsauswahl</translation>
    </message>
</context>
<context>
    <name>kapto::TSDIAppForm</name>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>File related commands</source>
        <translation>Dateibefehle</translation>
    </message>
    <message>
        <source>Export Image</source>
        <translation>Bild exportieren</translation>
    </message>
    <message>
        <source>to GIF</source>
        <translation>als GIF</translation>
    </message>
    <message>
        <source>to BMP</source>
        <translation>als BMP</translation>
    </message>
    <message>
        <source>to JPG</source>
        <translation>als JPG</translation>
    </message>
    <message>
        <source>to PNG</source>
        <translation>als PNG</translation>
    </message>
    <message>
        <source>Export To PNG|Saves Current Picture As PNG</source>
        <translation>Als PNG exportieren|Speichert das aktuelle Bild als PNG</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation>Druckereinrichtung</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Exit|Exit application</source>
        <translation>Beenden|Beendet das Programm</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Edit commands</source>
        <translation>Befehle zum Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Copy|Copies the selection and puts it on the Clipboard</source>
        <translation>Kopieren|Kopiert die Auswahl in die Zwischenablage</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Zuschneiden</translation>
    </message>
    <message>
        <source>&amp;Capture</source>
        <translation>&amp;Aufnahme</translation>
    </message>
    <message>
        <source>DeskTop</source>
        <translation>Bildschirm</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Help topics</source>
        <translation>Hilfethemen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>&amp;About Kapto</source>
        <translation>Ü&amp;ber Kapto</translation>
    </message>
    <message>
        <source>About|Displays program information, version number, and copyright</source>
        <translation>Über|Zeigt Angaben zum Programm, die Versionsnummer und das Copyright</translation>
    </message>
    <message>
        <source>Open|Open a New Picture</source>
        <translation>Öffnen|Öffnet ein neues Bild</translation>
    </message>
    <message>
        <source>Save|Save Current Picture</source>
        <translation>Speichern|Speichert das aktuelle Bild</translation>
    </message>
    <message>
        <source>Print|Print Current Picture</source>
        <translation>Drucken|Druckt das aktuelle Bild</translation>
    </message>
    <message>
        <source>Copy|Copies Picture To ClipBoard</source>
        <translation>Kopieren|Kopiert das Bild in die Zwischenablage</translation>
    </message>
    <message>
        <source>Zoom In|Zoom In Picture</source>
        <translation>Vergrößern|Vergrößert die Ansicht des Bildes</translation>
    </message>
    <message>
        <source>Zoom Out| Zoom Out of Picture</source>
        <translation>Verkleinern|Verkleinert die Ansicht des Bildes</translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>Capture Desktop|Captures the Desktop</source>
        <translation>Bildschirm aufnehmen|Nimmt den ganzen Bildschirm auf</translation>
    </message>
    <message>
        <source>Capture Window|Captures Active Window</source>
        <translation>Fenster aufnehmen|Nimmt das aktive Fenster auf</translation>
    </message>
    <message>
        <source>Export To GIF</source>
        <translation>Als GIF exportieren</translation>
    </message>
    <message>
        <source>Export To JPG</source>
        <translation>Als JPG exportieren</translation>
    </message>
    <message>
        <source>Export To BMP</source>
        <translation>Als BMP exportieren</translation>
    </message>
    <message>
        <source>Export To PNG</source>
        <translation>Als PNG exportieren</translation>
    </message>
    <message>
        <source>Get Window</source>
        <translation>Fenster aufnehmen</translation>
    </message>
    <message>
        <source>Get Desktop</source>
        <translation>Bildschirm aufnehmen</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>More Tools</source>
        <translation>Weitere Werkzeuge</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Bereich</translation>
    </message>
    <message>
        <source>All Screens</source>
        <translation>Alle Bildschirme</translation>
    </message>
    <message>
        <source>Get Region</source>
        <translation>Bereich aufnehmen</translation>
    </message>
    <message>
        <source>Get All Screens</source>
        <translation>Alle Bildschirme aufnehmen</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Bildschirm</translation>
    </message>
    <message>
        <source>Get Screen</source>
        <translation>Bildschirm wählen und aufnehmen</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Verzögerung</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Mauszeiger</translation>
    </message>
    <message>
        <source>Shows the mouse pointer in the pictures</source>
        <translation>Zeigt den Mauszeiger in den Bildern</translation>
    </message>
    <message>
        <source>Captures the screen %1 (%2x%3)</source>
        <translation>Nimmt den Bildschirm %1 auf (%2×%3)</translation>
    </message>
    <message>
        <source>Capture in %1 s</source>
        <translation>Aufnahme in %1 s</translation>
    </message>
    <message>
        <source>The pointer cannot be shown: %1</source>
        <translation>Der Mauszeiger kann nicht gezeigt werden: %1</translation>
    </message>
</context>
</TS>
