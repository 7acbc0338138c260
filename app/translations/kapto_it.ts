<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>QObject</name>
    <message>
        <source>No Delay</source>
        <translation>Nessun ritardo</translation>
    </message>
    <message>
        <source>1 Second</source>
        <translation>1 secondo</translation>
    </message>
    <message>
        <source>%1 Seconds</source>
        <translation>%1 secondi</translation>
    </message>
</context>
<context>
    <name>kapto::TAboutBox</name>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Version 2.0</source>
        <translation>Versione 2.0</translation>
    </message>
    <message>
        <source>Copyright © Varnel</source>
        <translation>Copyright © Varnel</translation>
    </message>
    <message>
        <source>Write to kapto@varnel.example
or visit varnel.example/kapto</source>
        <translation>Scrivete a kapto@varnel.example
o visitate varnel.example/kapto</translation>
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
        <translation>richiede un desktop X11 o Wayland e non ne ha trovato nessuno (né DISPLAY né WAYLAND_DISPLAY sono impostate)</translation>
    </message>
    <message>
        <source>Captures the screen or a window, to view, crop, copy, print or export as JPEG, BMP, GIF or PNG.

Without a capture option the window opens. With one, Kapto captures at once, without its window, and saves the picture as a new PNG file in your pictures folder (its path is printed), to --output or to the clipboard.

Exit status: 0 done; 1 the capture failed (no way to capture on this desktop, refused, no window in front, unknown screen); 2 a usage error (unknown option, a malformed or empty region); 3 cancelled by the user; 4 the file could not be written (an old file of that name is left as it was).</source>
        <translation>Cattura lo schermo o una finestra per visualizzarla, ritagliarla, copiarla, stamparla o esportarla in JPEG, BMP, GIF o PNG.

Senza un’opzione di cattura si apre la finestra. Con una, Kapto cattura subito, senza la sua finestra, e salva l’immagine come nuovo file PNG nella cartella delle immagini (il percorso viene stampato), in --output o negli appunti.

Stato di uscita: 0 fatto; 1 la cattura non è riuscita (nessun modo di catturare su questo desktop, rifiutata, nessuna finestra in primo piano, schermo sconosciuto); 2 errore d’uso (opzione sconosciuta, regione malformata o vuota); 3 annullato dall’utente; 4 impossibile scrivere il file (un vecchio file con quel nome resta com’era).</translation>
    </message>
    <message>
        <source>Capture the primary screen.</source>
        <translation>Cattura lo schermo principale.</translation>
    </message>
    <message>
        <source>Capture the window in front, with its frame.</source>
        <translation>Cattura la finestra in primo piano, con la sua cornice.</translation>
    </message>
    <message>
        <source>Capture every screen as the desktop lays them out.</source>
        <translation>Cattura tutti gli schermi come li dispone il desktop.</translation>
    </message>
    <message>
        <source>Capture the screen called NAME (see --list-screens).</source>
        <translation>Cattura lo schermo chiamato NAME (vedi --list-screens).</translation>
    </message>
    <message>
        <source>Capture the rectangle of the desktop W by H device pixels from X,Y. Without a value: drag a region on a frozen picture of the screen (Return accepts, Escape cancels).</source>
        <translation>Cattura il rettangolo del desktop di W per H pixel del dispositivo a partire da X,Y. Senza valore: trascina una regione su un’immagine congelata dello schermo (Invio conferma, Esc annulla).</translation>
    </message>
    <message>
        <source>Wait SECONDS (0 to 60) before capturing.</source>
        <translation>Attendi SECONDS secondi (da 0 a 60) prima di catturare.</translation>
    </message>
    <message>
        <source>Show the mouse pointer in the picture, where the desktop offers it.</source>
        <translation>Mostra il puntatore del mouse nell’immagine, dove il desktop lo offre.</translation>
    </message>
    <message>
        <source>Write the picture to FILE: PNG, JPEG (.jpg, .jpeg), BMP or GIF by its extension; - writes PNG to standard output.</source>
        <translation>Scrivi l’immagine in FILE: PNG, JPEG (.jpg, .jpeg), BMP o GIF secondo l’estensione; - scrive PNG sullo standard output.</translation>
    </message>
    <message>
        <source>Put the picture on the clipboard.</source>
        <translation>Metti l’immagine negli appunti.</translation>
    </message>
    <message>
        <source>List the screens: name, WxH+X+Y in device pixels, scale, primary.</source>
        <translation>Elenca gli schermi: nome, WxH+X+Y in pixel del dispositivo, scala, principale.</translation>
    </message>
    <message>
        <source>%1 (see kapto --help)</source>
        <translation>%1 (vedere kapto --help)</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>argomento inatteso «%1»</translation>
    </message>
    <message>
        <source>choose one of --desktop, --window, --all-screens, --screen, --region and --list-screens</source>
        <translation>scegliere una sola opzione tra --desktop, --window, --all-screens, --screen, --region e --list-screens</translation>
    </message>
    <message>
        <source>say what to capture: --desktop, --window, --all-screens, --screen or --region</source>
        <translation>indicare cosa catturare: --desktop, --window, --all-screens, --screen o --region</translation>
    </message>
    <message>
        <source>--list-screens takes no other option</source>
        <translation>--list-screens non accetta altre opzioni</translation>
    </message>
    <message>
        <source>--screen needs a screen&apos;s name</source>
        <translation>--screen richiede il nome di uno schermo</translation>
    </message>
    <message>
        <source>--region needs X,Y,WxH with a width and a height of at least 1, not &quot;%1&quot;</source>
        <translation>--region richiede X,Y,WxH con larghezza e altezza di almeno 1, non «%1»</translation>
    </message>
    <message>
        <source>--delay needs a whole number of seconds from 0 to 60, not &quot;%1&quot;</source>
        <translation>--delay richiede un numero intero di secondi da 0 a 60, non «%1»</translation>
    </message>
    <message>
        <source>--output needs a file name, or - for standard output</source>
        <translation>--output richiede un nome di file, o - per lo standard output</translation>
    </message>
    <message>
        <source>--output&apos;s file must end in .png, .jpg, .jpeg, .bmp or .gif: &quot;%1&quot;</source>
        <translation>il file di --output deve terminare con .png, .jpg, .jpeg, .bmp o .gif: «%1»</translation>
    </message>
</context>
<context>
    <name>kapto::TDesktopHelp</name>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Cannot find the help book %1.</source>
        <translation>Impossibile trovare il manuale %1.</translation>
    </message>
    <message>
        <source>Cannot start a browser for the help book %1.</source>
        <translation>Impossibile avviare un browser per il manuale %1.</translation>
    </message>
</context>
<context>
    <name>kapto::TMessages</name>
    <message>
        <source>Stream write error</source>
        <translation>Errore di scrittura del flusso</translation>
    </message>
    <message>
        <source>Stream read error</source>
        <translation>Errore di lettura del flusso</translation>
    </message>
    <message>
        <source>Stream seek error</source>
        <translation>Errore di posizionamento nel flusso</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Impossibile creare il file %1</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Impossibile aprire il file %1</translation>
    </message>
    <message>
        <source>Cannot assign a %1 to a %2</source>
        <translation>Impossibile assegnare un %1 a un %2</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Divisione in virgola mobile per zero</translation>
    </message>
    <message>
        <source>Out of system resources</source>
        <translation>Risorse di sistema insufficienti</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Memoria insufficiente</translation>
    </message>
    <message>
        <source>Invalid pixel format</source>
        <translation>Formato dei pixel non valido</translation>
    </message>
    <message>
        <source>Scan line index out of range</source>
        <translation>Indice di riga fuori intervallo</translation>
    </message>
    <message>
        <source>Invalid palette</source>
        <translation>Tavolozza non valida</translation>
    </message>
    <message>
        <source>Invalid bitmap size</source>
        <translation>Dimensione della bitmap non valida</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>L’immagine bitmap non è valida</translation>
    </message>
    <message>
        <source>Unable To save jpg file</source>
        <translation>Impossibile salvare il file JPG</translation>
    </message>
    <message>
        <source>JPEG error #%1</source>
        <translation>Errore JPEG n. %1</translation>
    </message>
    <message>
        <source>Reading JPEG images is not supported</source>
        <translation>La lettura delle immagini JPEG non è supportata</translation>
    </message>
    <message>
        <source>Reading PNG images is not supported</source>
        <translation>La lettura delle immagini PNG non è supportata</translation>
    </message>
    <message>
        <source>Gif File (*.GIF)</source>
        <translation>File GIF (*.GIF)</translation>
    </message>
    <message>
        <source>Bitmap File (*.BMP)</source>
        <translation>File bitmap (*.BMP)</translation>
    </message>
    <message>
        <source>JPG File (*.JPG)</source>
        <translation>File JPG (*.JPG)</translation>
    </message>
    <message>
        <source>Png File (*.PNG)</source>
        <translation>File PNG (*.PNG)</translation>
    </message>
    <message>
        <source>Color table overflow</source>
        <translation>Overflow della tabella dei colori</translation>
    </message>
    <message>
        <source>Unsupported GIF version</source>
        <translation>Versione GIF non supportata</translation>
    </message>
    <message>
        <source>Color not in color table</source>
        <translation>Colore non presente nella tabella dei colori</translation>
    </message>
    <message>
        <source>Image width too small for contained frames</source>
        <translation>Larghezza dell’immagine troppo piccola per i fotogrammi contenuti</translation>
    </message>
    <message>
        <source>Image height too small for contained frames</source>
        <translation>Altezza dell’immagine troppo piccola per i fotogrammi contenuti</translation>
    </message>
    <message>
        <source>Image exceeds Logical Screen size</source>
        <translation>L’immagine supera le dimensioni dello schermo logico</translation>
    </message>
    <message>
        <source>Object type not supported for operation</source>
        <translation>Tipo di oggetto non supportato per l’operazione</translation>
    </message>
    <message>
        <source>Unsupported PixelFormat</source>
        <translation>Formato dei pixel non supportato</translation>
    </message>
    <message>
        <source>Invalid image dimensions</source>
        <translation>Dimensioni dell’immagine non valide</translation>
    </message>
    <message>
        <source>Image has no DIB</source>
        <translation>L’immagine non ha un DIB</translation>
    </message>
    <message>
        <source>Failed to allocate memory for GIF DIB</source>
        <translation>Impossibile allocare memoria per il DIB GIF</translation>
    </message>
    <message>
        <source>Invalid stream operation</source>
        <translation>Operazione sul flusso non valida</translation>
    </message>
    <message>
        <source>Color reduction method not supported</source>
        <translation>Metodo di riduzione dei colori non supportato</translation>
    </message>
    <message>
        <source>Dither mode not supported</source>
        <translation>Modalità di retinatura non supportata</translation>
    </message>
    <message>
        <source>Compression method not supported</source>
        <translation>Metodo di compressione non supportato</translation>
    </message>
    <message>
        <source>Reading GIF files is not supported</source>
        <translation>La lettura dei file GIF non è supportata</translation>
    </message>
    <message>
        <source>Cannot add the icon to the notification area</source>
        <translation>Impossibile aggiungere l’icona all’area di notifica</translation>
    </message>
    <message>
        <source>Cannot capture the screen: there is no screen</source>
        <translation>Impossibile catturare lo schermo: non c’è alcuno schermo</translation>
    </message>
    <message>
        <source>Cannot open display %1</source>
        <translation>Impossibile aprire il display %1</translation>
    </message>
    <message>
        <source>Cannot draw on the screen</source>
        <translation>Impossibile disegnare sullo schermo</translation>
    </message>
    <message>
        <source>Cannot capture the window: %1</source>
        <translation>Impossibile catturare la finestra: %1</translation>
    </message>
    <message>
        <source>Cannot read the screen: %1</source>
        <translation>Impossibile leggere lo schermo: %1</translation>
    </message>
    <message>
        <source>Cannot capture the window: it is no longer there</source>
        <translation>Impossibile catturare la finestra: non esiste più</translation>
    </message>
    <message>
        <source>The screenshot was cancelled.</source>
        <translation>La cattura dello schermo è stata annullata.</translation>
    </message>
    <message>
        <source>The desktop could not take the screenshot.</source>
        <translation>Il desktop non è riuscito a catturare lo schermo.</translation>
    </message>
    <message>
        <source>Cannot capture the screen: this desktop offers no capture path (no wlroots screencopy, no KWin screenshot service, no desktop portal Screenshot)</source>
        <translation>Impossibile catturare lo schermo: questo desktop non offre alcun modo di cattura (né screencopy di wlroots, né servizio di cattura di KWin, né portale Screenshot)</translation>
    </message>
    <message>
        <source>Cannot capture the window: no window is in front</source>
        <translation>Impossibile catturare la finestra: nessuna finestra è in primo piano</translation>
    </message>
    <message>
        <source>The desktop portal left the session before it answered the screenshot request (it may have stopped or crashed).</source>
        <translation>Il portale del desktop ha lasciato la sessione prima di rispondere alla richiesta di cattura dello schermo (potrebbe essersi fermato o bloccato).</translation>
    </message>
    <message>
        <source>Selections are made at natural size: click Reset Zoom, then drag.</source>
        <translation>Le selezioni si fanno a dimensioni originali: fare clic su «Dimensioni originali», quindi trascinare.</translation>
    </message>
    <message>
        <source>The desktop refused the screenshot. To allow Kapto to take screenshots on a desktop that keeps this permission (GNOME does), run once:</source>
        <translation>Il desktop ha rifiutato la cattura dello schermo. Per consentire a Kapto di catturare lo schermo su un desktop che conserva questo permesso (come GNOME), eseguire una volta:</translation>
    </message>
    <message>
        <source>Cannot capture the window: no window is in front.</source>
        <translation>Impossibile catturare la finestra: nessuna finestra è in primo piano.</translation>
    </message>
    <message>
        <source>There is no screen called &quot;%1&quot; (the screens: %2).</source>
        <translation>Non esiste uno schermo chiamato «%1» (gli schermi: %2).</translation>
    </message>
    <message>
        <source>The region selection was cancelled.</source>
        <translation>La selezione dell’area è stata annullata.</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>Impossibile creare la cartella %1</translation>
    </message>
    <message>
        <source>A command cannot put the picture on this Wayland desktop&apos;s clipboard; --output - | wl-copy does.</source>
        <translation>Un comando non può mettere l’immagine negli appunti di questo desktop Wayland; --output - | wl-copy sì.</translation>
    </message>
    <message>
        <source>The clipboard did not take the picture.</source>
        <translation>Gli appunti non hanno accettato l’immagine.</translation>
    </message>
    <message>
        <source>The pointer cannot be shown: %1.</source>
        <translation>Impossibile mostrare il puntatore: %1.</translation>
    </message>
    <message>
        <source>cannot show its window on this X screen, which is %1 bits deep: the window can be drawn only in true colour of 15, 16, 24 or 32 bits, and the screen offers none. Run the X server at a depth of 16 or 24 bits.</source>
        <translation>non può mostrare la sua finestra su questo schermo X a %1 bit di profondità: la finestra può essere disegnata solo in true color a 15, 16, 24 o 32 bit, e lo schermo non ne offre nessuno. Avviare il server X con una profondità di 16 o 24 bit.</translation>
    </message>
    <message>
        <source>Cannot connect to the Wayland display %1</source>
        <translation>Impossibile connettersi al display Wayland %1</translation>
    </message>
    <message>
        <source>The connection to the Wayland compositor was lost</source>
        <translation>La connessione al compositor Wayland è stata persa</translation>
    </message>
    <message>
        <source>The Wayland compositor did not answer</source>
        <translation>Il compositor Wayland non ha risposto</translation>
    </message>
    <message>
        <source>Cannot capture the screen: the Wayland compositor refused the copy</source>
        <translation>Impossibile catturare lo schermo: il compositor Wayland ha rifiutato la copia</translation>
    </message>
    <message>
        <source>Cannot capture the screen: the Wayland compositor has no output named %1</source>
        <translation>Impossibile catturare lo schermo: il compositor Wayland non ha alcuna uscita chiamata %1</translation>
    </message>
    <message>
        <source>Cannot capture the window: this desktop does not say which window has the focus</source>
        <translation>Impossibile catturare la finestra: questo desktop non indica quale finestra ha il focus</translation>
    </message>
    <message>
        <source>Cannot ask sway for the focused window: %1</source>
        <translation>Impossibile chiedere a sway la finestra con il focus: %1</translation>
    </message>
    <message>
        <source>an answer that is not sway&apos;s</source>
        <translation>una risposta che non è di sway</translation>
    </message>
    <message>
        <source>KWin does not let Kapto take screenshots. It allows a program whose installed desktop file names it in Exec= (here %1) and carries X-KDE-DBUS-Restricted-Interfaces=org.kde.KWin.ScreenShot2: install Kapto with its desktop file.</source>
        <translation>KWin non permette a Kapto di catturare lo schermo. Lo permette a un programma il cui file desktop installato lo nomina in Exec= (qui %1) e contiene X-KDE-DBUS-Restricted-Interfaces=org.kde.KWin.ScreenShot2: installare Kapto con il suo file desktop.</translation>
    </message>
    <message>
        <source>KWin could not take the screenshot: %1</source>
        <translation>KWin non è riuscito a catturare lo schermo: %1</translation>
    </message>
    <message>
        <source>KWin did not answer the screenshot request: %1</source>
        <translation>KWin non ha risposto alla richiesta di cattura dello schermo: %1</translation>
    </message>
    <message>
        <source>Cannot take a screenshot: no desktop portal offers screenshots in this session (%1). Install xdg-desktop-portal and the portal backend of this desktop.</source>
        <translation>Impossibile catturare lo schermo: nessun portale del desktop offre catture dello schermo in questa sessione (%1). Installare xdg-desktop-portal e il backend del portale di questo desktop.</translation>
    </message>
    <message>
        <source>The desktop did not answer the screenshot request within %1 seconds.</source>
        <translation>Il desktop non ha risposto alla richiesta di cattura dello schermo entro %1 secondi.</translation>
    </message>
    <message>
        <source>The desktop did not answer the screenshot request within %1 ms.</source>
        <translation>Il desktop non ha risposto alla richiesta di cattura dello schermo entro %1 ms.</translation>
    </message>
    <message>
        <source>The desktop did not answer the screenshot request within %1 seconds. If it asks whether applications may take screenshots, allow it; to allow Kapto beforehand, run once:</source>
        <translation>Il desktop non ha risposto alla richiesta di cattura dello schermo entro %1 secondi. Se chiede se le applicazioni possono catturare lo schermo, consentirlo; per consentirlo a Kapto in anticipo, eseguire una volta:</translation>
    </message>
    <message>
        <source>The desktop did not answer the screenshot request within %1 ms. If it asks whether applications may take screenshots, allow it; to allow Kapto beforehand, run once:</source>
        <translation>Il desktop non ha risposto alla richiesta di cattura dello schermo entro %1 ms. Se chiede se le applicazioni possono catturare lo schermo, consentirlo; per consentirlo a Kapto in anticipo, eseguire una volta:</translation>
    </message>
    <message>
        <source>The desktop portal gave a screenshot that is not a local file: %1</source>
        <translation>Il portale del desktop ha fornito una cattura dello schermo che non è un file locale: %1</translation>
    </message>
    <message>
        <source>Cannot read the desktop&apos;s screenshot %1: %2</source>
        <translation>Impossibile leggere la cattura dello schermo del desktop %1: %2</translation>
    </message>
    <message>
        <source>Not enough memory to read the screenshot</source>
        <translation>Memoria insufficiente per leggere la cattura dello schermo</translation>
    </message>
    <message>
        <source>Cannot capture the screens: their pixels differ in layout</source>
        <translation>Impossibile catturare gli schermi: i loro pixel hanno formati diversi</translation>
    </message>
    <message>
        <source>There is no screen called &quot;%1&quot; now</source>
        <translation>Ora non esiste uno schermo chiamato «%1»</translation>
    </message>
    <message>
        <source>KAPTO_CAPTURE must be x11, screencopy, kwin or portal, not &quot;%1&quot;</source>
        <translation>KAPTO_CAPTURE deve essere x11, screencopy, kwin o portal, non «%1»</translation>
    </message>
    <message>
        <source>Printer selected is not valid</source>
        <translation>La stampante selezionata non è valida</translation>
    </message>
    <message>
        <source>Failed to write the settings to %1</source>
        <translation>Impossibile scrivere le impostazioni in %1</translation>
    </message>
    <message>
        <source>this desktop does not offer it</source>
        <translation>questo desktop non lo offre</translation>
    </message>
    <message>
        <source>the desktop portal does not offer it</source>
        <translation>il portale del desktop non lo offre</translation>
    </message>
    <message>
        <source>cannot go to the background: %1</source>
        <translation>impossibile passare in background: %1</translation>
    </message>
    <message>
        <source>PNG error: %1</source>
        <translation>Errore PNG: %1</translation>
    </message>
    <message>
        <source>Cannot capture the screens: there is none</source>
        <translation>Impossibile catturare gli schermi: non ce n’è nessuno</translation>
    </message>
    <message>
        <source>Cannot capture an empty area</source>
        <translation>Impossibile catturare un’area vuota</translation>
    </message>
    <message>
        <source>Failed to get data for &apos;%1&apos;</source>
        <translation>Impossibile leggere i dati di «%1»</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Impossibile impostare i dati di «%1»</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Tipo di dati non valido per «%1»</translation>
    </message>
    <message>
        <source>Cannot read the pointer: %1</source>
        <translation>Impossibile leggere il puntatore: %1</translation>
    </message>
    <message>
        <source>Cannot ask for the input focus: %1</source>
        <translation>Impossibile chiedere il focus di input: %1</translation>
    </message>
    <message>
        <source>Cannot ask for the pointer: %1</source>
        <translation>Impossibile chiedere il puntatore: %1</translation>
    </message>
    <message>
        <source>Cannot find the foreground window&apos;s frame: %1</source>
        <translation>Impossibile trovare la cornice della finestra in primo piano: %1</translation>
    </message>
    <message>
        <source>Cannot read the window&apos;s frame: %1</source>
        <translation>Impossibile leggere la cornice della finestra: %1</translation>
    </message>
    <message>
        <source>Cannot ask for the notification area: %1</source>
        <translation>Impossibile chiedere l’area di notifica: %1</translation>
    </message>
    <message>
        <source>Cannot read atoms: %1</source>
        <translation>Impossibile leggere gli atomi: %1</translation>
    </message>
    <message>
        <source>Cannot read the clipboard manager: %1</source>
        <translation>Impossibile leggere il gestore degli appunti: %1</translation>
    </message>
    <message>
        <source>Cannot look up the atom %1: %2</source>
        <translation>Impossibile cercare l’atomo %1: %2</translation>
    </message>
    <message>
        <source>Cannot name the monitors: %1</source>
        <translation>Impossibile dare un nome ai monitor: %1</translation>
    </message>
    <message>
        <source>Cannot list the monitors: %1</source>
        <translation>Impossibile elencare i monitor: %1</translation>
    </message>
    <message>
        <source>Cannot read the screen&apos;s colormap: %1</source>
        <translation>Impossibile leggere la mappa dei colori dello schermo: %1</translation>
    </message>
    <message>
        <source>Cannot freeze the screen: %1</source>
        <translation>Impossibile congelare lo schermo: %1</translation>
    </message>
    <message>
        <source>The X server cannot share memory: %1</source>
        <translation>Il server X non può condividere memoria: %1</translation>
    </message>
    <message>
        <source>the connection to the X server was lost</source>
        <translation>la connessione al server X è stata persa</translation>
    </message>
    <message>
        <source>the window no longer exists (BadWindow)</source>
        <translation>la finestra non esiste più (BadWindow)</translation>
    </message>
    <message>
        <source>the window no longer exists (BadDrawable)</source>
        <translation>la finestra non esiste più (BadDrawable)</translation>
    </message>
    <message>
        <source>the window cannot be read that way (BadMatch)</source>
        <translation>la finestra non può essere letta in quel modo (BadMatch)</translation>
    </message>
    <message>
        <source>access denied (BadAccess)</source>
        <translation>accesso negato (BadAccess)</translation>
    </message>
    <message>
        <source>the X server is out of memory (BadAlloc)</source>
        <translation>il server X ha esaurito la memoria (BadAlloc)</translation>
    </message>
    <message>
        <source>a value out of range (BadValue)</source>
        <translation>un valore fuori intervallo (BadValue)</translation>
    </message>
    <message>
        <source>X error %1</source>
        <translation>Errore X %1</translation>
    </message>
    <message>
        <source>The X server cannot dim a copy of this screen (no Render format)</source>
        <translation>Il server X non può scurire una copia di questo schermo (nessun formato Render)</translation>
    </message>
    <message>
        <source>The X screen&apos;s root visual is not listed</source>
        <translation>Il visual radice dello schermo X non è elencato</translation>
    </message>
    <message>
        <source>The X server lists no pixmap format for depth %1</source>
        <translation>Il server X non elenca alcun formato pixmap per la profondità %1</translation>
    </message>
    <message>
        <source>Unsupported screen layout: depth %1 at %2 bits per pixel</source>
        <translation>Disposizione dello schermo non supportata: profondità %1 a %2 bit per pixel</translation>
    </message>
    <message>
        <source>Cannot make a shared memory segment</source>
        <translation>Impossibile creare un segmento di memoria condivisa</translation>
    </message>
    <message>
        <source>Cannot attach a shared memory segment</source>
        <translation>Impossibile collegare un segmento di memoria condivisa</translation>
    </message>
    <message>
        <source>Cannot connect to the Wayland display</source>
        <translation>Impossibile connettersi al display Wayland</translation>
    </message>
    <message>
        <source>The Wayland compositor offered a picture of no size</source>
        <translation>Il compositor Wayland ha offerto un’immagine senza dimensioni</translation>
    </message>
    <message>
        <source>Cannot capture the screen: the Wayland compositor offers pixel format %1</source>
        <translation>Impossibile catturare lo schermo: il compositor Wayland offre il formato dei pixel %1</translation>
    </message>
    <message>
        <source>sway refused &quot;%1&quot;: %2</source>
        <translation>sway ha rifiutato «%1»: %2</translation>
    </message>
    <message>
        <source>sway gave no answer to &quot;%1&quot;</source>
        <translation>sway non ha risposto a «%1»</translation>
    </message>
    <message>
        <source>sway sent a layout tree that cannot be read</source>
        <translation>sway ha inviato un albero delle finestre illeggibile</translation>
    </message>
    <message>
        <source>KWin sent a screenshot in a pixel format Kapto cannot read (%1)</source>
        <translation>KWin ha inviato una cattura dello schermo in un formato dei pixel che Kapto non sa leggere (%1)</translation>
    </message>
    <message>
        <source>KWin sent an empty or malformed screenshot</source>
        <translation>KWin ha inviato una cattura dello schermo vuota o malformata</translation>
    </message>
    <message>
        <source>Cannot take a screenshot: no pipe for KWin&apos;s picture</source>
        <translation>Impossibile catturare lo schermo: nessuna pipe per l’immagine di KWin</translation>
    </message>
    <message>
        <source>KWin&apos;s screenshot came incomplete (%1 of %2 bytes)</source>
        <translation>La cattura dello schermo di KWin è arrivata incompleta (%1 di %2 byte)</translation>
    </message>
    <message>
        <source>no session bus</source>
        <translation>nessun bus di sessione</translation>
    </message>
    <message>
        <source>The desktop&apos;s screenshot (%1x%2) does not cover the screen (%3x%4 at %5,%6)</source>
        <translation>La cattura dello schermo del desktop (%1x%2) non copre lo schermo (%3x%4 in %5,%6)</translation>
    </message>
    <message>
        <source>it is cut short</source>
        <translation>è troncata</translation>
    </message>
    <message>
        <source>it does not start with a header chunk</source>
        <translation>non inizia con un blocco di intestazione</translation>
    </message>
    <message>
        <source>its header chunk has the wrong length</source>
        <translation>il suo blocco di intestazione ha la lunghezza sbagliata</translation>
    </message>
    <message>
        <source>it has no pixels</source>
        <translation>non ha pixel</translation>
    </message>
    <message>
        <source>its header is not valid</source>
        <translation>la sua intestazione non è valida</translation>
    </message>
    <message>
        <source>a chunk&apos;s checksum does not match</source>
        <translation>il checksum di un blocco non corrisponde</translation>
    </message>
    <message>
        <source>a row has an unknown filter</source>
        <translation>una riga ha un filtro sconosciuto</translation>
    </message>
    <message>
        <source>it is too large (%1x%2)</source>
        <translation>è troppo grande (%1x%2)</translation>
    </message>
    <message>
        <source>its image data is damaged or does not match its size</source>
        <translation>i suoi dati di immagine sono danneggiati o non corrispondono alle sue dimensioni</translation>
    </message>
    <message>
        <source>A capture is under way: wait until it has ended.</source>
        <translation>È in corso una cattura: attendere che sia terminata.</translation>
    </message>
</context>
<context>
    <name>kapto::TPictureWidget</name>
    <message>
        <source>No picture captured yet</source>
        <translation>Nessuna immagine ancora catturata</translation>
    </message>
    <message>
        <source>%1 × %2 pixels, zoom %3%</source>
        <translation>%1 × %2 pixel, zoom %3%</translation>
    </message>
</context>
<context>
    <name>kapto::TRegionOverlay</name>
    <message>
        <source>Drag a rectangle, or move with the arrow keys (Shift: ten pixels) and press Space at each corner.
Return or a double click takes it; Escape or a right click cancels.</source>
        <translation>Trascina un rettangolo, oppure spostati con le frecce (Maiusc: dieci pixel) e premi Spazio a ogni angolo.
Invio o un doppio clic conferma; Esc o un clic destro annulla.</translation>
    </message>
    <message>
        <source>Region selection</source>
        <translation>Selezione della regione</translation>
    </message>
</context>
<context>
    <name>kapto::TSDIAppForm</name>
    <message>
        <source>Picture</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>File related commands</source>
        <translation>Comandi per i file</translation>
    </message>
    <message>
        <source>Export Image</source>
        <translation>Esporta immagine</translation>
    </message>
    <message>
        <source>to GIF</source>
        <translation>in GIF</translation>
    </message>
    <message>
        <source>to BMP</source>
        <translation>in BMP</translation>
    </message>
    <message>
        <source>to JPG</source>
        <translation>in JPG</translation>
    </message>
    <message>
        <source>to PNG</source>
        <translation>in PNG</translation>
    </message>
    <message>
        <source>Export To PNG|Saves Current Picture As PNG</source>
        <translation>Esporta in PNG|Salva l’immagine corrente in formato PNG</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation>Imposta stampa</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Exit|Exit application</source>
        <translation>Esci|Chiude l’applicazione</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>Edit commands</source>
        <translation>Comandi di modifica</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>Copy|Copies the selection and puts it on the Clipboard</source>
        <translation>Copia|Copia la selezione negli appunti</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Ritaglia</translation>
    </message>
    <message>
        <source>&amp;Capture</source>
        <translation>&amp;Cattura</translation>
    </message>
    <message>
        <source>DeskTop</source>
        <translation>Desktop</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Finestra</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>Help topics</source>
        <translation>Argomenti della guida</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>&amp;About Kapto</source>
        <translation>&amp;Informazioni su Kapto</translation>
    </message>
    <message>
        <source>About|Displays program information, version number, and copyright</source>
        <translation>Informazioni|Mostra informazioni sul programma, numero di versione e copyright</translation>
    </message>
    <message>
        <source>Open|Open a New Picture</source>
        <translation>Apri|Apre una nuova immagine</translation>
    </message>
    <message>
        <source>Save|Save Current Picture</source>
        <translation>Salva|Salva l’immagine corrente</translation>
    </message>
    <message>
        <source>Print|Print Current Picture</source>
        <translation>Stampa|Stampa l’immagine corrente</translation>
    </message>
    <message>
        <source>Copy|Copies Picture To ClipBoard</source>
        <translation>Copia|Copia l’immagine negli appunti</translation>
    </message>
    <message>
        <source>Zoom In|Zoom In Picture</source>
        <translation>Ingrandisci|Ingrandisce la vista dell’immagine</translation>
    </message>
    <message>
        <source>Zoom Out| Zoom Out of Picture</source>
        <translation>Riduci|Riduce la vista dell’immagine</translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation>Dimensioni originali</translation>
    </message>
    <message>
        <source>Capture Desktop|Captures the Desktop</source>
        <translation>Cattura desktop|Cattura l’intero schermo</translation>
    </message>
    <message>
        <source>Capture Window|Captures Active Window</source>
        <translation>Cattura finestra|Cattura la finestra attiva</translation>
    </message>
    <message>
        <source>Export To GIF</source>
        <translation>Esporta in GIF</translation>
    </message>
    <message>
        <source>Export To JPG</source>
        <translation>Esporta in JPG</translation>
    </message>
    <message>
        <source>Export To BMP</source>
        <translation>Esporta in BMP</translation>
    </message>
    <message>
        <source>Export To PNG</source>
        <translation>Esporta in PNG</translation>
    </message>
    <message>
        <source>Get Window</source>
        <translation>Cattura finestra</translation>
    </message>
    <message>
        <source>Get Desktop</source>
        <translation>Cattura desktop</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>More Tools</source>
        <translation>Altri strumenti</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Regione</translation>
    </message>
    <message>
        <source>All Screens</source>
        <translation>Tutti gli schermi</translation>
    </message>
    <message>
        <source>Get Region</source>
        <translation>Cattura regione</translation>
    </message>
    <message>
        <source>Get All Screens</source>
        <translation>Cattura tutti gli schermi</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Schermo</translation>
    </message>
    <message>
        <source>Get Screen</source>
        <translation>Cattura schermo</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Ritardo</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Puntatore</translation>
    </message>
    <message>
        <source>Shows the mouse pointer in the pictures</source>
        <translation>Mostra il puntatore del mouse nelle immagini</translation>
    </message>
    <message>
        <source>Captures the screen %1 (%2x%3)</source>
        <translation>Cattura lo schermo %1 (%2×%3)</translation>
    </message>
    <message>
        <source>Capture in %1 s</source>
        <translation>Cattura tra %1 s</translation>
    </message>
    <message>
        <source>The pointer cannot be shown: %1</source>
        <translation>Impossibile mostrare il puntatore: %1</translation>
    </message>
</context>
</TS>
