<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>QObject</name>
    <message>
        <source>No Delay</source>
        <translation>Sans délai</translation>
    </message>
    <message>
        <source>1 Second</source>
        <translation>1 seconde</translation>
    </message>
    <message>
        <source>%1 Seconds</source>
        <translation>%1 secondes</translation>
    </message>
</context>
<context>
    <name>kapto::TAboutBox</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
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
        <translation>Écrivez à kapto@varnel.example
ou consultez varnel.example/kapto</translation>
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
        <translation>a besoin d’un bureau X11 ou Wayland et n’en a trouvé aucun (ni DISPLAY ni WAYLAND_DISPLAY n’est défini)</translation>
    </message>
    <message>
        <source>Captures the screen or a window, to view, crop, copy, print or export as JPEG, BMP, GIF or PNG.

Without a capture option the window opens. With one, Kapto captures at once, without its window, and saves the picture as a new PNG file in your pictures folder (its path is printed), to --output or to the clipboard.

Exit status: 0 done; 1 the capture failed (no way to capture on this desktop, refused, no window in front, unknown screen); 2 a usage error (unknown option, a malformed or empty region); 3 cancelled by the user; 4 the file could not be written (an old file of that name is left as it was).</source>
        <translation>Capture l’écran ou une fenêtre pour l’afficher, la rogner, la copier, l’imprimer ou l’exporter en JPEG, BMP, GIF ou PNG.

Sans option de capture, la fenêtre s’ouvre. Avec l’une d’elles, Kapto capture aussitôt, sans sa fenêtre, et enregistre l’image dans un nouveau fichier PNG de votre dossier d’images (son chemin est affiché), dans --output ou dans le presse-papiers.

Code de sortie : 0 terminé ; 1 la capture a échoué (aucun moyen de capturer sur ce bureau, refus, aucune fenêtre au premier plan, écran inconnu) ; 2 erreur d’utilisation (option inconnue, zone mal formée ou vide) ; 3 annulé par l’utilisateur ; 4 le fichier n’a pas pu être écrit (un ancien fichier de ce nom reste tel quel).</translation>
    </message>
    <message>
        <source>Capture the primary screen.</source>
        <translation>Capturer l’écran principal.</translation>
    </message>
    <message>
        <source>Capture the window in front, with its frame.</source>
        <translation>Capturer la fenêtre au premier plan, avec son cadre.</translation>
    </message>
    <message>
        <source>Capture every screen as the desktop lays them out.</source>
        <translation>Capturer tous les écrans tels que le bureau les dispose.</translation>
    </message>
    <message>
        <source>Capture the screen called NAME (see --list-screens).</source>
        <translation>Capturer l’écran nommé NAME (voir --list-screens).</translation>
    </message>
    <message>
        <source>Capture the rectangle of the desktop W by H device pixels from X,Y. Without a value: drag a region on a frozen picture of the screen (Return accepts, Escape cancels).</source>
        <translation>Capturer le rectangle du bureau de W sur H pixels physiques à partir de X,Y. Sans valeur : tracer une zone sur une image figée de l’écran (Entrée valide, Échap annule).</translation>
    </message>
    <message>
        <source>Wait SECONDS (0 to 60) before capturing.</source>
        <translation>Attendre SECONDS secondes (0 à 60) avant la capture.</translation>
    </message>
    <message>
        <source>Show the mouse pointer in the picture, where the desktop offers it.</source>
        <translation>Montrer le pointeur de la souris sur l’image, si le bureau le permet.</translation>
    </message>
    <message>
        <source>Write the picture to FILE: PNG, JPEG (.jpg, .jpeg), BMP or GIF by its extension; - writes PNG to standard output.</source>
        <translation>Écrire l’image dans FILE : PNG, JPEG (.jpg, .jpeg), BMP ou GIF selon l’extension ; - écrit du PNG sur la sortie standard.</translation>
    </message>
    <message>
        <source>Put the picture on the clipboard.</source>
        <translation>Placer l’image dans le presse-papiers.</translation>
    </message>
    <message>
        <source>List the screens: name, WxH+X+Y in device pixels, scale, primary.</source>
        <translation>Lister les écrans : nom, WxH+X+Y en pixels physiques, échelle, principal.</translation>
    </message>
    <message>
        <source>%1 (see kapto --help)</source>
        <translation>%1 (voir kapto --help)</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>argument inattendu « %1 »</translation>
    </message>
    <message>
        <source>choose one of --desktop, --window, --all-screens, --screen, --region and --list-screens</source>
        <translation>choisissez une seule option parmi --desktop, --window, --all-screens, --screen, --region et --list-screens</translation>
    </message>
    <message>
        <source>say what to capture: --desktop, --window, --all-screens, --screen or --region</source>
        <translation>indiquez quoi capturer : --desktop, --window, --all-screens, --screen ou --region</translation>
    </message>
    <message>
        <source>--list-screens takes no other option</source>
        <translation>--list-screens n’accepte aucune autre option</translation>
    </message>
    <message>
        <source>--screen needs a screen&apos;s name</source>
        <translation>--screen demande le nom d’un écran</translation>
    </message>
    <message>
        <source>--region needs X,Y,WxH with a width and a height of at least 1, not &quot;%1&quot;</source>
        <translation>--region demande X,Y,WxH avec une largeur et une hauteur d’au moins 1, et non « %1 »</translation>
    </message>
    <message>
        <source>--delay needs a whole number of seconds from 0 to 60, not &quot;%1&quot;</source>
        <translation>--delay demande un nombre entier de secondes de 0 à 60, et non « %1 »</translation>
    </message>
    <message>
        <source>--output needs a file name, or - for standard output</source>
        <translation>--output demande un nom de fichier, ou - pour la sortie standard</translation>
    </message>
    <message>
        <source>--output&apos;s file must end in .png, .jpg, .jpeg, .bmp or .gif: &quot;%1&quot;</source>
        <translation>le fichier de --output doit se terminer par .png, .jpg, .jpeg, .bmp ou .gif : « %1 »</translation>
    </message>
</context>
<context>
    <name>kapto::TDesktopHelp</name>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Cannot find the help book %1.</source>
        <translation>Le manuel d’aide %1 est introuvable.</translation>
    </message>
    <message>
        <source>Cannot start a browser for the help book %1.</source>
        <translation>Impossible de lancer un navigateur pour le manuel d’aide %1.</translation>
    </message>
</context>
<context>
    <name>kapto::TMessages</name>
    <message>
        <source>Stream write error</source>
        <translation>Erreur d’écriture du flux</translation>
    </message>
    <message>
        <source>Stream read error</source>
        <translation>Erreur de lecture du flux</translation>
    </message>
    <message>
        <source>Stream seek error</source>
        <translation>Erreur de positionnement dans le flux</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Impossible de créer le fichier %1</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Impossible d’ouvrir le fichier %1</translation>
    </message>
    <message>
        <source>Cannot assign a %1 to a %2</source>
        <translation>Impossible d’affecter un %1 à un %2</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Division par zéro en virgule flottante</translation>
    </message>
    <message>
        <source>Out of system resources</source>
        <translation>Ressources système insuffisantes</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Mémoire insuffisante</translation>
    </message>
    <message>
        <source>Invalid pixel format</source>
        <translation>Format de pixel non valide</translation>
    </message>
    <message>
        <source>Scan line index out of range</source>
        <translation>Indice de ligne hors limites</translation>
    </message>
    <message>
        <source>Invalid palette</source>
        <translation>Palette non valide</translation>
    </message>
    <message>
        <source>Invalid bitmap size</source>
        <translation>Taille de bitmap non valide</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>L’image bitmap n’est pas valide</translation>
    </message>
    <message>
        <source>Unable To save jpg file</source>
        <translation>Impossible d’enregistrer le fichier JPG</translation>
    </message>
    <message>
        <source>JPEG error #%1</source>
        <translation>Erreur JPEG n° %1</translation>
    </message>
    <message>
        <source>Reading JPEG images is not supported</source>
        <translation>La lecture des images JPEG n’est pas prise en charge</translation>
    </message>
    <message>
        <source>Reading PNG images is not supported</source>
        <translation>La lecture des images PNG n’est pas prise en charge</translation>
    </message>
    <message>
        <source>Gif File (*.GIF)</source>
        <translation>Fichier GIF (*.GIF)</translation>
    </message>
    <message>
        <source>Bitmap File (*.BMP)</source>
        <translation>Fichier bitmap (*.BMP)</translation>
    </message>
    <message>
        <source>JPG File (*.JPG)</source>
        <translation>Fichier JPG (*.JPG)</translation>
    </message>
    <message>
        <source>Png File (*.PNG)</source>
        <translation>Fichier PNG (*.PNG)</translation>
    </message>
    <message>
        <source>Color table overflow</source>
        <translation>Dépassement de la table des couleurs</translation>
    </message>
    <message>
        <source>Unsupported GIF version</source>
        <translation>Version GIF non prise en charge</translation>
    </message>
    <message>
        <source>Color not in color table</source>
        <translation>Couleur absente de la table des couleurs</translation>
    </message>
    <message>
        <source>Image width too small for contained frames</source>
        <translation>Largeur d’image trop petite pour les cadres contenus</translation>
    </message>
    <message>
        <source>Image height too small for contained frames</source>
        <translation>Hauteur d’image trop petite pour les cadres contenus</translation>
    </message>
    <message>
        <source>Image exceeds Logical Screen size</source>
        <translation>L’image dépasse la taille de l’écran logique</translation>
    </message>
    <message>
        <source>Object type not supported for operation</source>
        <translation>Type d’objet non pris en charge pour cette opération</translation>
    </message>
    <message>
        <source>Unsupported PixelFormat</source>
        <translation>Format de pixel non pris en charge</translation>
    </message>
    <message>
        <source>Invalid image dimensions</source>
        <translation>Dimensions d’image non valides</translation>
    </message>
    <message>
        <source>Image has no DIB</source>
        <translation>L’image n’a pas de DIB</translation>
    </message>
    <message>
        <source>Failed to allocate memory for GIF DIB</source>
        <translation>Impossible d’allouer la mémoire du DIB GIF</translation>
    </message>
    <message>
        <source>Invalid stream operation</source>
        <translation>Opération de flux non valide</translation>
    </message>
    <message>
        <source>Color reduction method not supported</source>
        <translation>Méthode de réduction des couleurs non prise en charge</translation>
    </message>
    <message>
        <source>Dither mode not supported</source>
        <translation>Mode de tramage non pris en charge</translation>
    </message>
    <message>
        <source>Compression method not supported</source>
        <translation>Méthode de compression non prise en charge</translation>
    </message>
    <message>
        <source>Reading GIF files is not supported</source>
        <translation>La lecture des fichiers GIF n’est pas prise en charge</translation>
    </message>
    <message>
        <source>Cannot add the icon to the notification area</source>
        <translation>Impossible d’ajouter l’icône à la zone de notification</translation>
    </message>
    <message>
        <source>Cannot capture the screen: there is no screen</source>
        <translation>Impossible de capturer l’écran : il n’y a aucun écran</translation>
    </message>
    <message>
        <source>Cannot open display %1</source>
        <translation>Impossible d’ouvrir l’affichage %1</translation>
    </message>
    <message>
        <source>Cannot draw on the screen</source>
        <translation>Impossible de dessiner à l’écran</translation>
    </message>
    <message>
        <source>Cannot capture the window: %1</source>
        <translation>Impossible de capturer la fenêtre : %1</translation>
    </message>
    <message>
        <source>Cannot read the screen: %1</source>
        <translation>Impossible de lire l’écran : %1</translation>
    </message>
    <message>
        <source>Cannot capture the window: it is no longer there</source>
        <translation>Impossible de capturer la fenêtre : elle n’existe plus</translation>
    </message>
    <message>
        <source>The screenshot was cancelled.</source>
        <translation>La capture d’écran a été annulée.</translation>
    </message>
    <message>
        <source>The desktop could not take the screenshot.</source>
        <translation>Le bureau n’a pas pu faire la capture d’écran.</translation>
    </message>
    <message>
        <source>Cannot capture the screen: this desktop offers no capture path (no wlroots screencopy, no KWin screenshot service, no desktop portal Screenshot)</source>
        <translation>Impossible de capturer l’écran : ce bureau n’offre aucun moyen de capture (ni screencopy wlroots, ni service de capture de KWin, ni portail Screenshot)</translation>
    </message>
    <message>
        <source>Cannot capture the window: no window is in front</source>
        <translation>Impossible de capturer la fenêtre : aucune fenêtre n’est au premier plan</translation>
    </message>
    <message>
        <source>The desktop portal left the session before it answered the screenshot request (it may have stopped or crashed).</source>
        <translation>Le portail du bureau a quitté la session avant de répondre à la demande de capture d’écran (il s’est peut-être arrêté ou a planté).</translation>
    </message>
    <message>
        <source>Selections are made at natural size: click Reset Zoom, then drag.</source>
        <translation>Les sélections se font en taille réelle : cliquez sur « Taille réelle », puis faites glisser.</translation>
    </message>
    <message>
        <source>The desktop refused the screenshot. To allow Kapto to take screenshots on a desktop that keeps this permission (GNOME does), run once:</source>
        <translation>Le bureau a refusé la capture d’écran. Pour autoriser Kapto à faire des captures sur un bureau qui conserve cette autorisation (comme GNOME), exécutez une fois :</translation>
    </message>
    <message>
        <source>Cannot capture the window: no window is in front.</source>
        <translation>Impossible de capturer la fenêtre : aucune fenêtre n’est au premier plan.</translation>
    </message>
    <message>
        <source>There is no screen called &quot;%1&quot; (the screens: %2).</source>
        <translation>Il n’y a pas d’écran nommé « %1 » (les écrans : %2).</translation>
    </message>
    <message>
        <source>The region selection was cancelled.</source>
        <translation>La sélection de la zone a été annulée.</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>Impossible de créer le dossier %1</translation>
    </message>
    <message>
        <source>A command cannot put the picture on this Wayland desktop&apos;s clipboard; --output - | wl-copy does.</source>
        <translation>Une commande ne peut pas mettre l’image dans le presse-papiers de ce bureau Wayland ; --output - | wl-copy le peut.</translation>
    </message>
    <message>
        <source>The clipboard did not take the picture.</source>
        <translation>Le presse-papiers n’a pas accepté l’image.</translation>
    </message>
    <message>
        <source>The pointer cannot be shown: %1.</source>
        <translation>Le pointeur ne peut pas être affiché : %1.</translation>
    </message>
    <message>
        <source>cannot show its window on this X screen, which is %1 bits deep: the window can be drawn only in true colour of 15, 16, 24 or 32 bits, and the screen offers none. Run the X server at a depth of 16 or 24 bits.</source>
        <translation>ne peut pas afficher sa fenêtre sur cet écran X de %1 bits de profondeur : la fenêtre ne peut être dessinée qu’en couleurs vraies de 15, 16, 24 ou 32 bits, et l’écran n’en propose aucune. Lancez le serveur X avec une profondeur de 16 ou 24 bits.</translation>
    </message>
    <message>
        <source>Cannot connect to the Wayland display %1</source>
        <translation>Impossible de se connecter à l’affichage Wayland %1</translation>
    </message>
    <message>
        <source>The connection to the Wayland compositor was lost</source>
        <translation>La connexion au compositeur Wayland a été perdue</translation>
    </message>
    <message>
        <source>The Wayland compositor did not answer</source>
        <translation>Le compositeur Wayland n’a pas répondu</translation>
    </message>
    <message>
        <source>Cannot capture the screen: the Wayland compositor refused the copy</source>
        <translation>Impossible de capturer l’écran : le compositeur Wayland a refusé la copie</translation>
    </message>
    <message>
        <source>Cannot capture the screen: the Wayland compositor has no output named %1</source>
        <translation>Impossible de capturer l’écran : le compositeur Wayland n’a aucune sortie nommée %1</translation>
    </message>
    <message>
        <source>Cannot capture the window: this desktop does not say which window has the focus</source>
        <translation>Impossible de capturer la fenêtre : ce bureau n’indique pas quelle fenêtre a le focus</translation>
    </message>
    <message>
        <source>Cannot ask sway for the focused window: %1</source>
        <translation>Impossible de demander à sway la fenêtre qui a le focus : %1</translation>
    </message>
    <message>
        <source>an answer that is not sway&apos;s</source>
        <translation>une réponse qui ne vient pas de sway</translation>
    </message>
    <message>
        <source>KWin does not let Kapto take screenshots. It allows a program whose installed desktop file names it in Exec= (here %1) and carries X-KDE-DBUS-Restricted-Interfaces=org.kde.KWin.ScreenShot2: install Kapto with its desktop file.</source>
        <translation>KWin ne permet pas à Kapto de faire des captures d’écran. Il les permet à un programme dont le fichier desktop installé le nomme dans Exec= (ici %1) et porte X-KDE-DBUS-Restricted-Interfaces=org.kde.KWin.ScreenShot2 : installez Kapto avec son fichier desktop.</translation>
    </message>
    <message>
        <source>KWin could not take the screenshot: %1</source>
        <translation>KWin n’a pas pu faire la capture d’écran : %1</translation>
    </message>
    <message>
        <source>KWin did not answer the screenshot request: %1</source>
        <translation>KWin n’a pas répondu à la demande de capture d’écran : %1</translation>
    </message>
    <message>
        <source>Cannot take a screenshot: no desktop portal offers screenshots in this session (%1). Install xdg-desktop-portal and the portal backend of this desktop.</source>
        <translation>Impossible de faire une capture d’écran : aucun portail du bureau n’offre de captures dans cette session (%1). Installez xdg-desktop-portal et le backend de portail de ce bureau.</translation>
    </message>
    <message>
        <source>The desktop did not answer the screenshot request within %1 seconds.</source>
        <translation>Le bureau n’a pas répondu à la demande de capture d’écran dans les %1 secondes.</translation>
    </message>
    <message>
        <source>The desktop did not answer the screenshot request within %1 ms.</source>
        <translation>Le bureau n’a pas répondu à la demande de capture d’écran dans les %1 ms.</translation>
    </message>
    <message>
        <source>The desktop did not answer the screenshot request within %1 seconds. If it asks whether applications may take screenshots, allow it; to allow Kapto beforehand, run once:</source>
        <translation>Le bureau n’a pas répondu à la demande de capture d’écran dans les %1 secondes. S’il demande si les applications peuvent faire des captures d’écran, autorisez-le ; pour autoriser Kapto à l’avance, exécutez une fois :</translation>
    </message>
    <message>
        <source>The desktop did not answer the screenshot request within %1 ms. If it asks whether applications may take screenshots, allow it; to allow Kapto beforehand, run once:</source>
        <translation>Le bureau n’a pas répondu à la demande de capture d’écran dans les %1 ms. S’il demande si les applications peuvent faire des captures d’écran, autorisez-le ; pour autoriser Kapto à l’avance, exécutez une fois :</translation>
    </message>
    <message>
        <source>The desktop portal gave a screenshot that is not a local file: %1</source>
        <translation>Le portail du bureau a fourni une capture d’écran qui n’est pas un fichier local : %1</translation>
    </message>
    <message>
        <source>Cannot read the desktop&apos;s screenshot %1: %2</source>
        <translation>Impossible de lire la capture d’écran du bureau %1 : %2</translation>
    </message>
    <message>
        <source>Not enough memory to read the screenshot</source>
        <translation>Mémoire insuffisante pour lire la capture d’écran</translation>
    </message>
    <message>
        <source>Cannot capture the screens: their pixels differ in layout</source>
        <translation>Impossible de capturer les écrans : leurs pixels n’ont pas le même format</translation>
    </message>
    <message>
        <source>There is no screen called &quot;%1&quot; now</source>
        <translation>Il n’y a plus d’écran nommé « %1 »</translation>
    </message>
    <message>
        <source>KAPTO_CAPTURE must be x11, screencopy, kwin or portal, not &quot;%1&quot;</source>
        <translation>KAPTO_CAPTURE doit valoir x11, screencopy, kwin ou portal, et non « %1 »</translation>
    </message>
    <message>
        <source>Printer selected is not valid</source>
        <translation>L’imprimante sélectionnée n’est pas valide</translation>
    </message>
    <message>
        <source>Failed to write the settings to %1</source>
        <translation>Impossible d’écrire les réglages dans %1</translation>
    </message>
    <message>
        <source>this desktop does not offer it</source>
        <translation>ce bureau ne le propose pas</translation>
    </message>
    <message>
        <source>the desktop portal does not offer it</source>
        <translation>le portail du bureau ne le propose pas</translation>
    </message>
    <message>
        <source>cannot go to the background: %1</source>
        <translation>impossible de passer en arrière-plan : %1</translation>
    </message>
    <message>
        <source>PNG error: %1</source>
        <translation>Erreur PNG : %1</translation>
    </message>
    <message>
        <source>Cannot capture the screens: there is none</source>
        <translation>Impossible de capturer les écrans : il n’y en a aucun</translation>
    </message>
    <message>
        <source>Cannot capture an empty area</source>
        <translation>Impossible de capturer une zone vide</translation>
    </message>
    <message>
        <source>Failed to get data for &apos;%1&apos;</source>
        <translation>Impossible de lire les données de « %1 »</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Impossible d’écrire les données de « %1 »</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Type de données non valide pour « %1 »</translation>
    </message>
    <message>
        <source>Cannot read the pointer: %1</source>
        <translation>Impossible de lire le pointeur : %1</translation>
    </message>
    <message>
        <source>Cannot ask for the input focus: %1</source>
        <translation>Impossible de demander le focus de saisie : %1</translation>
    </message>
    <message>
        <source>Cannot ask for the pointer: %1</source>
        <translation>Impossible de demander le pointeur : %1</translation>
    </message>
    <message>
        <source>Cannot find the foreground window&apos;s frame: %1</source>
        <translation>Impossible de trouver le cadre de la fenêtre au premier plan : %1</translation>
    </message>
    <message>
        <source>Cannot read the window&apos;s frame: %1</source>
        <translation>Impossible de lire le cadre de la fenêtre : %1</translation>
    </message>
    <message>
        <source>Cannot ask for the notification area: %1</source>
        <translation>Impossible de demander la zone de notification : %1</translation>
    </message>
    <message>
        <source>Cannot read atoms: %1</source>
        <translation>Impossible de lire les atomes : %1</translation>
    </message>
    <message>
        <source>Cannot read the clipboard manager: %1</source>
        <translation>Impossible de lire le gestionnaire de presse-papiers : %1</translation>
    </message>
    <message>
        <source>Cannot look up the atom %1: %2</source>
        <translation>Impossible de rechercher l’atome %1 : %2</translation>
    </message>
    <message>
        <source>Cannot name the monitors: %1</source>
        <translation>Impossible de nommer les moniteurs : %1</translation>
    </message>
    <message>
        <source>Cannot list the monitors: %1</source>
        <translation>Impossible d’énumérer les moniteurs : %1</translation>
    </message>
    <message>
        <source>Cannot read the screen&apos;s colormap: %1</source>
        <translation>Impossible de lire la table des couleurs de l’écran : %1</translation>
    </message>
    <message>
        <source>Cannot freeze the screen: %1</source>
        <translation>Impossible de figer l’écran : %1</translation>
    </message>
    <message>
        <source>The X server cannot share memory: %1</source>
        <translation>Le serveur X ne peut pas partager de mémoire : %1</translation>
    </message>
    <message>
        <source>the connection to the X server was lost</source>
        <translation>la connexion au serveur X a été perdue</translation>
    </message>
    <message>
        <source>the window no longer exists (BadWindow)</source>
        <translation>la fenêtre n’existe plus (BadWindow)</translation>
    </message>
    <message>
        <source>the window no longer exists (BadDrawable)</source>
        <translation>la fenêtre n’existe plus (BadDrawable)</translation>
    </message>
    <message>
        <source>the window cannot be read that way (BadMatch)</source>
        <translation>la fenêtre ne peut pas être lue ainsi (BadMatch)</translation>
    </message>
    <message>
        <source>access denied (BadAccess)</source>
        <translation>accès refusé (BadAccess)</translation>
    </message>
    <message>
        <source>the X server is out of memory (BadAlloc)</source>
        <translation>le serveur X manque de mémoire (BadAlloc)</translation>
    </message>
    <message>
        <source>a value out of range (BadValue)</source>
        <translation>une valeur hors limites (BadValue)</translation>
    </message>
    <message>
        <source>X error %1</source>
        <translation>Erreur X %1</translation>
    </message>
    <message>
        <source>The X server cannot dim a copy of this screen (no Render format)</source>
        <translation>Le serveur X ne peut pas assombrir une copie de cet écran (aucun format Render)</translation>
    </message>
    <message>
        <source>The X screen&apos;s root visual is not listed</source>
        <translation>Le visuel racine de l’écran X n’est pas répertorié</translation>
    </message>
    <message>
        <source>The X server lists no pixmap format for depth %1</source>
        <translation>Le serveur X ne propose aucun format de pixmap pour la profondeur %1</translation>
    </message>
    <message>
        <source>Unsupported screen layout: depth %1 at %2 bits per pixel</source>
        <translation>Disposition d’écran non prise en charge : profondeur %1 à %2 bits par pixel</translation>
    </message>
    <message>
        <source>Cannot make a shared memory segment</source>
        <translation>Impossible de créer un segment de mémoire partagée</translation>
    </message>
    <message>
        <source>Cannot attach a shared memory segment</source>
        <translation>Impossible d’attacher un segment de mémoire partagée</translation>
    </message>
    <message>
        <source>Cannot connect to the Wayland display</source>
        <translation>Impossible de se connecter à l’affichage Wayland</translation>
    </message>
    <message>
        <source>The Wayland compositor offered a picture of no size</source>
        <translation>Le compositeur Wayland a proposé une image sans taille</translation>
    </message>
    <message>
        <source>Cannot capture the screen: the Wayland compositor offers pixel format %1</source>
        <translation>Impossible de capturer l’écran : le compositeur Wayland propose le format de pixel %1</translation>
    </message>
    <message>
        <source>sway refused &quot;%1&quot;: %2</source>
        <translation>sway a refusé « %1 » : %2</translation>
    </message>
    <message>
        <source>sway gave no answer to &quot;%1&quot;</source>
        <translation>sway n’a pas répondu à « %1 »</translation>
    </message>
    <message>
        <source>sway sent a layout tree that cannot be read</source>
        <translation>sway a envoyé un arbre des fenêtres illisible</translation>
    </message>
    <message>
        <source>KWin sent a screenshot in a pixel format Kapto cannot read (%1)</source>
        <translation>KWin a envoyé une capture d’écran dans un format de pixel que Kapto ne sait pas lire (%1)</translation>
    </message>
    <message>
        <source>KWin sent an empty or malformed screenshot</source>
        <translation>KWin a envoyé une capture d’écran vide ou mal formée</translation>
    </message>
    <message>
        <source>Cannot take a screenshot: no pipe for KWin&apos;s picture</source>
        <translation>Impossible de faire une capture d’écran : aucun tube pour l’image de KWin</translation>
    </message>
    <message>
        <source>KWin&apos;s screenshot came incomplete (%1 of %2 bytes)</source>
        <translation>La capture d’écran de KWin est arrivée incomplète (%1 octets sur %2)</translation>
    </message>
    <message>
        <source>no session bus</source>
        <translation>aucun bus de session</translation>
    </message>
    <message>
        <source>The desktop&apos;s screenshot (%1x%2) does not cover the screen (%3x%4 at %5,%6)</source>
        <translation>La capture d’écran du bureau (%1x%2) ne couvre pas l’écran (%3x%4 en %5,%6)</translation>
    </message>
    <message>
        <source>it is cut short</source>
        <translation>elle est tronquée</translation>
    </message>
    <message>
        <source>it does not start with a header chunk</source>
        <translation>elle ne commence pas par un bloc d’en-tête</translation>
    </message>
    <message>
        <source>its header chunk has the wrong length</source>
        <translation>son bloc d’en-tête n’a pas la bonne longueur</translation>
    </message>
    <message>
        <source>it has no pixels</source>
        <translation>elle n’a aucun pixel</translation>
    </message>
    <message>
        <source>its header is not valid</source>
        <translation>son en-tête n’est pas valide</translation>
    </message>
    <message>
        <source>a chunk&apos;s checksum does not match</source>
        <translation>la somme de contrôle d’un bloc ne correspond pas</translation>
    </message>
    <message>
        <source>a row has an unknown filter</source>
        <translation>une ligne a un filtre inconnu</translation>
    </message>
    <message>
        <source>it is too large (%1x%2)</source>
        <translation>elle est trop grande (%1x%2)</translation>
    </message>
    <message>
        <source>its image data is damaged or does not match its size</source>
        <translation>ses données d’image sont endommagées ou ne correspondent pas à sa taille</translation>
    </message>
    <message>
        <source>A capture is under way: wait until it has ended.</source>
        <translation>Une capture est en cours : attendez qu’elle soit terminée.</translation>
    </message>
</context>
<context>
    <name>kapto::TPictureWidget</name>
    <message>
        <source>No picture captured yet</source>
        <translation>Aucune image capturée pour l’instant</translation>
    </message>
    <message>
        <source>%1 × %2 pixels, zoom %3%</source>
        <translation>%1 × %2 pixels, zoom %3 %</translation>
    </message>
</context>
<context>
    <name>kapto::TRegionOverlay</name>
    <message>
        <source>Drag a rectangle, or move with the arrow keys (Shift: ten pixels) and press Space at each corner.
Return or a double click takes it; Escape or a right click cancels.</source>
        <translation>Tracez un rectangle, ou déplacez-vous avec les flèches (Maj : dix pixels) et appuyez sur Espace à chaque coin.
Entrée ou un double-clic valide ; Échap ou un clic droit annule.</translation>
    </message>
    <message>
        <source>Region selection</source>
        <translation>Sélection de zone</translation>
    </message>
</context>
<context>
    <name>kapto::TSDIAppForm</name>
    <message>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>File related commands</source>
        <translation>Commandes de fichier</translation>
    </message>
    <message>
        <source>Export Image</source>
        <translation>Exporter l’image</translation>
    </message>
    <message>
        <source>to GIF</source>
        <translation>en GIF</translation>
    </message>
    <message>
        <source>to BMP</source>
        <translation>en BMP</translation>
    </message>
    <message>
        <source>to JPG</source>
        <translation>en JPG</translation>
    </message>
    <message>
        <source>to PNG</source>
        <translation>en PNG</translation>
    </message>
    <message>
        <source>Export To PNG|Saves Current Picture As PNG</source>
        <translation>Exporter en PNG|Enregistre l’image actuelle au format PNG</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation>Configuration de l’impression</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Exit|Exit application</source>
        <translation>Quitter|Quitte l’application</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>Edit commands</source>
        <translation>Commandes d’édition</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Copy|Copies the selection and puts it on the Clipboard</source>
        <translation>Copier|Copie la sélection dans le presse-papiers</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Rogner</translation>
    </message>
    <message>
        <source>&amp;Capture</source>
        <translation>&amp;Capture</translation>
    </message>
    <message>
        <source>DeskTop</source>
        <translation>Bureau</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenêtre</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Help topics</source>
        <translation>Rubriques d’aide</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>&amp;About Kapto</source>
        <translation>À &amp;propos de Kapto</translation>
    </message>
    <message>
        <source>About|Displays program information, version number, and copyright</source>
        <translation>À propos|Affiche les informations sur le programme, son numéro de version et son copyright</translation>
    </message>
    <message>
        <source>Open|Open a New Picture</source>
        <translation>Ouvrir|Ouvre une nouvelle image</translation>
    </message>
    <message>
        <source>Save|Save Current Picture</source>
        <translation>Enregistrer|Enregistre l’image actuelle</translation>
    </message>
    <message>
        <source>Print|Print Current Picture</source>
        <translation>Imprimer|Imprime l’image actuelle</translation>
    </message>
    <message>
        <source>Copy|Copies Picture To ClipBoard</source>
        <translation>Copier|Copie l’image dans le presse-papiers</translation>
    </message>
    <message>
        <source>Zoom In|Zoom In Picture</source>
        <translation>Zoom avant|Agrandit l’affichage de l’image</translation>
    </message>
    <message>
        <source>Zoom Out| Zoom Out of Picture</source>
        <translation>Zoom arrière|Réduit l’affichage de l’image</translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation>Taille réelle</translation>
    </message>
    <message>
        <source>Capture Desktop|Captures the Desktop</source>
        <translation>Capturer le bureau|Capture tout l’écran</translation>
    </message>
    <message>
        <source>Capture Window|Captures Active Window</source>
        <translation>Capturer la fenêtre|Capture la fenêtre active</translation>
    </message>
    <message>
        <source>Export To GIF</source>
        <translation>Exporter en GIF</translation>
    </message>
    <message>
        <source>Export To JPG</source>
        <translation>Exporter en JPG</translation>
    </message>
    <message>
        <source>Export To BMP</source>
        <translation>Exporter en BMP</translation>
    </message>
    <message>
        <source>Export To PNG</source>
        <translation>Exporter en PNG</translation>
    </message>
    <message>
        <source>Get Window</source>
        <translation>Capturer la fenêtre</translation>
    </message>
    <message>
        <source>Get Desktop</source>
        <translation>Capturer le bureau</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>More Tools</source>
        <translation>Autres outils</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Zone</translation>
    </message>
    <message>
        <source>All Screens</source>
        <translation>Tous les écrans</translation>
    </message>
    <message>
        <source>Get Region</source>
        <translation>Capturer une zone</translation>
    </message>
    <message>
        <source>Get All Screens</source>
        <translation>Capturer tous les écrans</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Écran</translation>
    </message>
    <message>
        <source>Get Screen</source>
        <translation>Capturer un écran</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Délai</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Pointeur</translation>
    </message>
    <message>
        <source>Shows the mouse pointer in the pictures</source>
        <translation>Montre le pointeur de la souris sur les images</translation>
    </message>
    <message>
        <source>Captures the screen %1 (%2x%3)</source>
        <translation>Capture l’écran %1 (%2×%3)</translation>
    </message>
    <message>
        <source>Capture in %1 s</source>
        <translation>Capture dans %1 s</translation>
    </message>
    <message>
        <source>The pointer cannot be shown: %1</source>
        <translation>Le pointeur ne peut pas être affiché : %1</translation>
    </message>
</context>
</TS>
