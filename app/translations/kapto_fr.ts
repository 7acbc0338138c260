<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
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
        <source>Captures the screen or a window, to view, crop, copy, print or export as JPEG, BMP, GIF or PNG.</source>
        <translation>Capture l’écran ou une fenêtre pour l’afficher, la rogner, la copier, l’imprimer ou l’exporter en JPEG, BMP, GIF ou PNG.</translation>
    </message>
    <message>
        <source>needs an X11 or Wayland desktop and found none (neither DISPLAY nor WAYLAND_DISPLAY is set)</source>
        <translation>a besoin d’un bureau X11 ou Wayland et n’en a trouvé aucun (ni DISPLAY ni WAYLAND_DISPLAY n’est défini)</translation>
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
</context>
</TS>
