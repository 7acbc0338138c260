<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>QObject</name>
    <message>
        <source>No Delay</source>
        <translation>Bez opóźnienia</translation>
    </message>
    <message>
        <source>1 Second</source>
        <translation>1 s</translation>
    </message>
    <message>
        <source>%1 Seconds</source>
        <translation>%1 s</translation>
    </message>
</context>
<context>
    <name>kapto::TAboutBox</name>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Version 2.0</source>
        <translation>Wersja 2.0</translation>
    </message>
    <message>
        <source>Copyright © Varnel</source>
        <translation>Copyright © Varnel</translation>
    </message>
    <message>
        <source>Write to kapto@varnel.example
or visit varnel.example/kapto</source>
        <translation>Napisz na kapto@varnel.example
lub odwiedź varnel.example/kapto</translation>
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
        <translation>wymaga pulpitu X11 lub Wayland, a nie znalazł żadnego (nie ustawiono ani DISPLAY, ani WAYLAND_DISPLAY)</translation>
    </message>
    <message>
        <source>Captures the screen or a window, to view, crop, copy, print or export as JPEG, BMP, GIF or PNG.

Without a capture option the window opens. With one, Kapto captures at once, without its window, and saves the picture as a new PNG file in your pictures folder (its path is printed), to --output or to the clipboard.

Exit status: 0 done; 1 the capture failed (no way to capture on this desktop, refused, no window in front, unknown screen); 2 a usage error (unknown option, a malformed or empty region); 3 cancelled by the user; 4 the file could not be written (an old file of that name is left as it was).</source>
        <translation>Przechwytuje ekran lub okno, aby je obejrzeć, przyciąć, skopiować, wydrukować lub wyeksportować jako JPEG, BMP, GIF lub PNG.

Bez opcji przechwytywania otwiera się okno. Z nią Kapto przechwytuje od razu, bez swojego okna, i zapisuje obraz jako nowy plik PNG w folderze obrazów (wypisuje jego ścieżkę), do --output lub do schowka.

Kod wyjścia: 0 gotowe; 1 przechwycenie nie powiodło się (brak sposobu przechwytywania w tym środowisku, odmowa, brak okna na pierwszym planie, nieznany ekran); 2 błąd użycia (nieznana opcja, błędny lub pusty obszar); 3 anulowane przez użytkownika; 4 nie można zapisać pliku (stary plik o tej nazwie pozostaje bez zmian).</translation>
    </message>
    <message>
        <source>Capture the primary screen.</source>
        <translation>Przechwyć ekran główny.</translation>
    </message>
    <message>
        <source>Capture the window in front, with its frame.</source>
        <translation>Przechwyć okno na pierwszym planie wraz z ramką.</translation>
    </message>
    <message>
        <source>Capture every screen as the desktop lays them out.</source>
        <translation>Przechwyć wszystkie ekrany w układzie pulpitu.</translation>
    </message>
    <message>
        <source>Capture the screen called NAME (see --list-screens).</source>
        <translation>Przechwyć ekran o nazwie NAME (zob. --list-screens).</translation>
    </message>
    <message>
        <source>Capture the rectangle of the desktop W by H device pixels from X,Y. Without a value: drag a region on a frozen picture of the screen (Return accepts, Escape cancels).</source>
        <translation>Przechwyć prostokąt pulpitu o wymiarach W na H pikseli urządzenia od X,Y. Bez wartości: zaznacz obszar na zamrożonym obrazie ekranu (Enter zatwierdza, Escape anuluje).</translation>
    </message>
    <message>
        <source>Wait SECONDS (0 to 60) before capturing.</source>
        <translation>Odczekaj SECONDS sekund (od 0 do 60) przed przechwyceniem.</translation>
    </message>
    <message>
        <source>Show the mouse pointer in the picture, where the desktop offers it.</source>
        <translation>Pokaż wskaźnik myszy na obrazie, jeśli pulpit to umożliwia.</translation>
    </message>
    <message>
        <source>Write the picture to FILE: PNG, JPEG (.jpg, .jpeg), BMP or GIF by its extension; - writes PNG to standard output.</source>
        <translation>Zapisz obraz do FILE: PNG, JPEG (.jpg, .jpeg), BMP lub GIF według rozszerzenia; - zapisuje PNG na standardowe wyjście.</translation>
    </message>
    <message>
        <source>Put the picture on the clipboard.</source>
        <translation>Umieść obraz w schowku.</translation>
    </message>
    <message>
        <source>List the screens: name, WxH+X+Y in device pixels, scale, primary.</source>
        <translation>Wypisz ekrany: nazwa, WxH+X+Y w pikselach urządzenia, skala, główny.</translation>
    </message>
    <message>
        <source>%1 (see kapto --help)</source>
        <translation>%1 (zobacz kapto --help)</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>nieoczekiwany argument „%1”</translation>
    </message>
    <message>
        <source>choose one of --desktop, --window, --all-screens, --screen, --region and --list-screens</source>
        <translation>wybierz jedną z opcji --desktop, --window, --all-screens, --screen, --region i --list-screens</translation>
    </message>
    <message>
        <source>say what to capture: --desktop, --window, --all-screens, --screen or --region</source>
        <translation>określ, co przechwycić: --desktop, --window, --all-screens, --screen lub --region</translation>
    </message>
    <message>
        <source>--list-screens takes no other option</source>
        <translation>--list-screens nie przyjmuje innych opcji</translation>
    </message>
    <message>
        <source>--screen needs a screen&apos;s name</source>
        <translation>--screen wymaga nazwy ekranu</translation>
    </message>
    <message>
        <source>--region needs X,Y,WxH with a width and a height of at least 1, not &quot;%1&quot;</source>
        <translation>--region wymaga X,Y,WxH o szerokości i wysokości co najmniej 1, a nie „%1”</translation>
    </message>
    <message>
        <source>--delay needs a whole number of seconds from 0 to 60, not &quot;%1&quot;</source>
        <translation>--delay wymaga całkowitej liczby sekund od 0 do 60, a nie „%1”</translation>
    </message>
    <message>
        <source>--output needs a file name, or - for standard output</source>
        <translation>--output wymaga nazwy pliku lub - dla standardowego wyjścia</translation>
    </message>
    <message>
        <source>--output&apos;s file must end in .png, .jpg, .jpeg, .bmp or .gif: &quot;%1&quot;</source>
        <translation>plik dla --output musi kończyć się na .png, .jpg, .jpeg, .bmp lub .gif: „%1”</translation>
    </message>
</context>
<context>
    <name>kapto::TDesktopHelp</name>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Cannot find the help book %1.</source>
        <translation>Nie można znaleźć podręcznika pomocy %1.</translation>
    </message>
    <message>
        <source>Cannot start a browser for the help book %1.</source>
        <translation>Nie można uruchomić przeglądarki dla podręcznika pomocy %1.</translation>
    </message>
</context>
<context>
    <name>kapto::TMessages</name>
    <message>
        <source>Stream write error</source>
        <translation>Błąd zapisu strumienia</translation>
    </message>
    <message>
        <source>Stream read error</source>
        <translation>Błąd odczytu strumienia</translation>
    </message>
    <message>
        <source>Stream seek error</source>
        <translation>Błąd pozycjonowania w strumieniu</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Nie można utworzyć pliku %1</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Nie można otworzyć pliku %1</translation>
    </message>
    <message>
        <source>Cannot assign a %1 to a %2</source>
        <translation>Nie można przypisać %1 do %2</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Zmiennoprzecinkowe dzielenie przez zero</translation>
    </message>
    <message>
        <source>Out of system resources</source>
        <translation>Brak zasobów systemowych</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Brak pamięci</translation>
    </message>
    <message>
        <source>Invalid pixel format</source>
        <translation>Nieprawidłowy format pikseli</translation>
    </message>
    <message>
        <source>Scan line index out of range</source>
        <translation>Indeks wiersza poza zakresem</translation>
    </message>
    <message>
        <source>Invalid palette</source>
        <translation>Nieprawidłowa paleta</translation>
    </message>
    <message>
        <source>Invalid bitmap size</source>
        <translation>Nieprawidłowy rozmiar mapy bitowej</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>Obraz mapy bitowej jest nieprawidłowy</translation>
    </message>
    <message>
        <source>Unable To save jpg file</source>
        <translation>Nie można zapisać pliku JPG</translation>
    </message>
    <message>
        <source>JPEG error #%1</source>
        <translation>Błąd JPEG nr %1</translation>
    </message>
    <message>
        <source>Reading JPEG images is not supported</source>
        <translation>Odczyt obrazów JPEG nie jest obsługiwany</translation>
    </message>
    <message>
        <source>Reading PNG images is not supported</source>
        <translation>Odczyt obrazów PNG nie jest obsługiwany</translation>
    </message>
    <message>
        <source>Gif File (*.GIF)</source>
        <translation>Plik GIF (*.GIF)</translation>
    </message>
    <message>
        <source>Bitmap File (*.BMP)</source>
        <translation>Plik mapy bitowej (*.BMP)</translation>
    </message>
    <message>
        <source>JPG File (*.JPG)</source>
        <translation>Plik JPG (*.JPG)</translation>
    </message>
    <message>
        <source>Png File (*.PNG)</source>
        <translation>Plik PNG (*.PNG)</translation>
    </message>
    <message>
        <source>Color table overflow</source>
        <translation>Przepełnienie tablicy kolorów</translation>
    </message>
    <message>
        <source>Unsupported GIF version</source>
        <translation>Nieobsługiwana wersja GIF</translation>
    </message>
    <message>
        <source>Color not in color table</source>
        <translation>Koloru nie ma w tablicy kolorów</translation>
    </message>
    <message>
        <source>Image width too small for contained frames</source>
        <translation>Szerokość obrazu za mała dla zawartych klatek</translation>
    </message>
    <message>
        <source>Image height too small for contained frames</source>
        <translation>Wysokość obrazu za mała dla zawartych klatek</translation>
    </message>
    <message>
        <source>Image exceeds Logical Screen size</source>
        <translation>Obraz przekracza rozmiar ekranu logicznego</translation>
    </message>
    <message>
        <source>Object type not supported for operation</source>
        <translation>Typ obiektu nieobsługiwany w tej operacji</translation>
    </message>
    <message>
        <source>Unsupported PixelFormat</source>
        <translation>Nieobsługiwany format pikseli</translation>
    </message>
    <message>
        <source>Invalid image dimensions</source>
        <translation>Nieprawidłowe wymiary obrazu</translation>
    </message>
    <message>
        <source>Image has no DIB</source>
        <translation>Obraz nie ma DIB</translation>
    </message>
    <message>
        <source>Failed to allocate memory for GIF DIB</source>
        <translation>Nie udało się przydzielić pamięci dla DIB GIF</translation>
    </message>
    <message>
        <source>Invalid stream operation</source>
        <translation>Nieprawidłowa operacja na strumieniu</translation>
    </message>
    <message>
        <source>Color reduction method not supported</source>
        <translation>Nieobsługiwana metoda redukcji kolorów</translation>
    </message>
    <message>
        <source>Dither mode not supported</source>
        <translation>Nieobsługiwany tryb ditheringu</translation>
    </message>
    <message>
        <source>Compression method not supported</source>
        <translation>Nieobsługiwana metoda kompresji</translation>
    </message>
    <message>
        <source>Reading GIF files is not supported</source>
        <translation>Odczyt plików GIF nie jest obsługiwany</translation>
    </message>
    <message>
        <source>Cannot add the icon to the notification area</source>
        <translation>Nie można dodać ikony do obszaru powiadomień</translation>
    </message>
    <message>
        <source>Cannot capture the screen: there is no screen</source>
        <translation>Nie można przechwycić ekranu: brak ekranu</translation>
    </message>
    <message>
        <source>Cannot open display %1</source>
        <translation>Nie można otworzyć ekranu %1</translation>
    </message>
    <message>
        <source>Cannot draw on the screen</source>
        <translation>Nie można rysować na ekranie</translation>
    </message>
    <message>
        <source>Cannot capture the window: %1</source>
        <translation>Nie można przechwycić okna: %1</translation>
    </message>
    <message>
        <source>Cannot read the screen: %1</source>
        <translation>Nie można odczytać ekranu: %1</translation>
    </message>
    <message>
        <source>Cannot capture the window: it is no longer there</source>
        <translation>Nie można przechwycić okna: już nie istnieje</translation>
    </message>
    <message>
        <source>The screenshot was cancelled.</source>
        <translation>Zrzut ekranu został anulowany.</translation>
    </message>
    <message>
        <source>The desktop could not take the screenshot.</source>
        <translation>Środowisko pulpitu nie mogło wykonać zrzutu ekranu.</translation>
    </message>
    <message>
        <source>Cannot capture the screen: this desktop offers no capture path (no wlroots screencopy, no KWin screenshot service, no desktop portal Screenshot)</source>
        <translation>Nie można przechwycić ekranu: to środowisko nie oferuje żadnej metody przechwytywania (brak screencopy wlroots, usługi zrzutów KWin i portalu Screenshot)</translation>
    </message>
    <message>
        <source>Cannot capture the window: no window is in front</source>
        <translation>Nie można przechwycić okna: żadne okno nie jest na pierwszym planie</translation>
    </message>
    <message>
        <source>The desktop portal left the session before it answered the screenshot request (it may have stopped or crashed).</source>
        <translation>Portal pulpitu opuścił sesję, zanim odpowiedział na żądanie zrzutu ekranu (mógł zostać zatrzymany lub ulec awarii).</translation>
    </message>
    <message>
        <source>Selections are made at natural size: click Reset Zoom, then drag.</source>
        <translation>Zaznaczenia wykonuje się w rzeczywistym rozmiarze: kliknij „Rzeczywisty rozmiar”, a potem przeciągnij.</translation>
    </message>
    <message>
        <source>The desktop refused the screenshot. To allow Kapto to take screenshots on a desktop that keeps this permission (GNOME does), run once:</source>
        <translation>Środowisko pulpitu odmówiło zrzutu ekranu. Aby zezwolić programowi Kapto na zrzuty ekranu w środowisku, które zapamiętuje to uprawnienie (jak GNOME), uruchom jednorazowo:</translation>
    </message>
    <message>
        <source>Cannot capture the window: no window is in front.</source>
        <translation>Nie można przechwycić okna: żadne okno nie jest na pierwszym planie.</translation>
    </message>
    <message>
        <source>There is no screen called &quot;%1&quot; (the screens: %2).</source>
        <translation>Nie ma ekranu o nazwie „%1” (ekrany: %2).</translation>
    </message>
    <message>
        <source>The region selection was cancelled.</source>
        <translation>Zaznaczanie obszaru zostało anulowane.</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>Nie można utworzyć folderu %1</translation>
    </message>
    <message>
        <source>A command cannot put the picture on this Wayland desktop&apos;s clipboard; --output - | wl-copy does.</source>
        <translation>Polecenie nie może umieścić obrazu w schowku tego pulpitu Wayland; --output - | wl-copy to potrafi.</translation>
    </message>
    <message>
        <source>The clipboard did not take the picture.</source>
        <translation>Schowek nie przyjął obrazu.</translation>
    </message>
    <message>
        <source>The pointer cannot be shown: %1.</source>
        <translation>Nie można pokazać wskaźnika: %1.</translation>
    </message>
    <message>
        <source>cannot show its window on this X screen, which is %1 bits deep: the window can be drawn only in true colour of 15, 16, 24 or 32 bits, and the screen offers none. Run the X server at a depth of 16 or 24 bits.</source>
        <translation>nie może pokazać swojego okna na tym ekranie X o głębi %1 bitów: okno można narysować tylko w kolorze rzeczywistym 15, 16, 24 lub 32 bitów, a ekran nie oferuje żadnego z nich. Uruchom serwer X z głębią 16 lub 24 bitów.</translation>
    </message>
    <message>
        <source>Cannot connect to the Wayland display %1</source>
        <translation>Nie można połączyć się z ekranem Wayland %1</translation>
    </message>
    <message>
        <source>The connection to the Wayland compositor was lost</source>
        <translation>Utracono połączenie z kompozytorem Wayland</translation>
    </message>
    <message>
        <source>The Wayland compositor did not answer</source>
        <translation>Kompozytor Wayland nie odpowiedział</translation>
    </message>
    <message>
        <source>Cannot capture the screen: the Wayland compositor refused the copy</source>
        <translation>Nie można przechwycić ekranu: kompozytor Wayland odmówił kopii</translation>
    </message>
    <message>
        <source>Cannot capture the screen: the Wayland compositor has no output named %1</source>
        <translation>Nie można przechwycić ekranu: kompozytor Wayland nie ma wyjścia o nazwie %1</translation>
    </message>
    <message>
        <source>Cannot capture the window: this desktop does not say which window has the focus</source>
        <translation>Nie można przechwycić okna: to środowisko nie podaje, które okno ma fokus</translation>
    </message>
    <message>
        <source>Cannot ask sway for the focused window: %1</source>
        <translation>Nie można zapytać sway o okno z fokusem: %1</translation>
    </message>
    <message>
        <source>an answer that is not sway&apos;s</source>
        <translation>odpowiedź, która nie pochodzi od sway</translation>
    </message>
    <message>
        <source>KWin does not let Kapto take screenshots. It allows a program whose installed desktop file names it in Exec= (here %1) and carries X-KDE-DBUS-Restricted-Interfaces=org.kde.KWin.ScreenShot2: install Kapto with its desktop file.</source>
        <translation>KWin nie pozwala programowi Kapto wykonywać zrzutów ekranu. Pozwala na to programowi, którego zainstalowany plik desktop wskazuje go w Exec= (tutaj %1) i zawiera X-KDE-DBUS-Restricted-Interfaces=org.kde.KWin.ScreenShot2: zainstaluj Kapto z jego plikiem desktop.</translation>
    </message>
    <message>
        <source>KWin could not take the screenshot: %1</source>
        <translation>KWin nie mógł wykonać zrzutu ekranu: %1</translation>
    </message>
    <message>
        <source>KWin did not answer the screenshot request: %1</source>
        <translation>KWin nie odpowiedział na żądanie zrzutu ekranu: %1</translation>
    </message>
    <message>
        <source>Cannot take a screenshot: no desktop portal offers screenshots in this session (%1). Install xdg-desktop-portal and the portal backend of this desktop.</source>
        <translation>Nie można wykonać zrzutu ekranu: żaden portal pulpitu nie oferuje zrzutów ekranu w tej sesji (%1). Zainstaluj xdg-desktop-portal i backend portalu dla tego środowiska.</translation>
    </message>
    <message>
        <source>The desktop did not answer the screenshot request within %1 seconds.</source>
        <translation>Środowisko pulpitu nie odpowiedziało na żądanie zrzutu ekranu w ciągu %1 s.</translation>
    </message>
    <message>
        <source>The desktop did not answer the screenshot request within %1 ms.</source>
        <translation>Środowisko pulpitu nie odpowiedziało na żądanie zrzutu ekranu w ciągu %1 ms.</translation>
    </message>
    <message>
        <source>The desktop did not answer the screenshot request within %1 seconds. If it asks whether applications may take screenshots, allow it; to allow Kapto beforehand, run once:</source>
        <translation>Środowisko pulpitu nie odpowiedziało na żądanie zrzutu ekranu w ciągu %1 s. Jeśli pyta, czy aplikacje mogą wykonywać zrzuty ekranu, zezwól na to; aby zezwolić programowi Kapto z góry, uruchom jednorazowo:</translation>
    </message>
    <message>
        <source>The desktop did not answer the screenshot request within %1 ms. If it asks whether applications may take screenshots, allow it; to allow Kapto beforehand, run once:</source>
        <translation>Środowisko pulpitu nie odpowiedziało na żądanie zrzutu ekranu w ciągu %1 ms. Jeśli pyta, czy aplikacje mogą wykonywać zrzuty ekranu, zezwól na to; aby zezwolić programowi Kapto z góry, uruchom jednorazowo:</translation>
    </message>
    <message>
        <source>The desktop portal gave a screenshot that is not a local file: %1</source>
        <translation>Portal pulpitu przekazał zrzut ekranu, który nie jest plikiem lokalnym: %1</translation>
    </message>
    <message>
        <source>Cannot read the desktop&apos;s screenshot %1: %2</source>
        <translation>Nie można odczytać zrzutu ekranu pulpitu %1: %2</translation>
    </message>
    <message>
        <source>Not enough memory to read the screenshot</source>
        <translation>Za mało pamięci, aby odczytać zrzut ekranu</translation>
    </message>
    <message>
        <source>Cannot capture the screens: their pixels differ in layout</source>
        <translation>Nie można przechwycić ekranów: ich piksele mają różne formaty</translation>
    </message>
    <message>
        <source>There is no screen called &quot;%1&quot; now</source>
        <translation>Nie ma teraz ekranu o nazwie „%1”</translation>
    </message>
    <message>
        <source>KAPTO_CAPTURE must be x11, screencopy, kwin or portal, not &quot;%1&quot;</source>
        <translation>KAPTO_CAPTURE musi mieć wartość x11, screencopy, kwin lub portal, a nie „%1”</translation>
    </message>
    <message>
        <source>Printer selected is not valid</source>
        <translation>Wybrana drukarka jest nieprawidłowa</translation>
    </message>
    <message>
        <source>Failed to write the settings to %1</source>
        <translation>Nie udało się zapisać ustawień w %1</translation>
    </message>
    <message>
        <source>this desktop does not offer it</source>
        <translation>to środowisko tego nie oferuje</translation>
    </message>
    <message>
        <source>the desktop portal does not offer it</source>
        <translation>portal pulpitu tego nie oferuje</translation>
    </message>
    <message>
        <source>cannot go to the background: %1</source>
        <translation>nie można przejść w tło: %1</translation>
    </message>
    <message>
        <source>PNG error: %1</source>
        <translation>Błąd PNG: %1</translation>
    </message>
    <message>
        <source>Cannot capture the screens: there is none</source>
        <translation>Nie można przechwycić ekranów: nie ma żadnego</translation>
    </message>
    <message>
        <source>Cannot capture an empty area</source>
        <translation>Nie można przechwycić pustego obszaru</translation>
    </message>
    <message>
        <source>Failed to get data for &apos;%1&apos;</source>
        <translation>Nie udało się pobrać danych dla „%1”</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Nie udało się ustawić danych dla „%1”</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Nieprawidłowy typ danych dla „%1”</translation>
    </message>
    <message>
        <source>Cannot read the pointer: %1</source>
        <translation>Nie można odczytać wskaźnika: %1</translation>
    </message>
    <message>
        <source>Cannot ask for the input focus: %1</source>
        <translation>Nie można zapytać o fokus wprowadzania: %1</translation>
    </message>
    <message>
        <source>Cannot ask for the pointer: %1</source>
        <translation>Nie można zapytać o wskaźnik: %1</translation>
    </message>
    <message>
        <source>Cannot find the foreground window&apos;s frame: %1</source>
        <translation>Nie można znaleźć ramki okna na pierwszym planie: %1</translation>
    </message>
    <message>
        <source>Cannot read the window&apos;s frame: %1</source>
        <translation>Nie można odczytać ramki okna: %1</translation>
    </message>
    <message>
        <source>Cannot ask for the notification area: %1</source>
        <translation>Nie można zapytać o obszar powiadomień: %1</translation>
    </message>
    <message>
        <source>Cannot read atoms: %1</source>
        <translation>Nie można odczytać atomów: %1</translation>
    </message>
    <message>
        <source>Cannot read the clipboard manager: %1</source>
        <translation>Nie można odczytać menedżera schowka: %1</translation>
    </message>
    <message>
        <source>Cannot look up the atom %1: %2</source>
        <translation>Nie można wyszukać atomu %1: %2</translation>
    </message>
    <message>
        <source>Cannot name the monitors: %1</source>
        <translation>Nie można nazwać monitorów: %1</translation>
    </message>
    <message>
        <source>Cannot list the monitors: %1</source>
        <translation>Nie można wyliczyć monitorów: %1</translation>
    </message>
    <message>
        <source>Cannot read the screen&apos;s colormap: %1</source>
        <translation>Nie można odczytać mapy kolorów ekranu: %1</translation>
    </message>
    <message>
        <source>Cannot freeze the screen: %1</source>
        <translation>Nie można zamrozić ekranu: %1</translation>
    </message>
    <message>
        <source>The X server cannot share memory: %1</source>
        <translation>Serwer X nie może współdzielić pamięci: %1</translation>
    </message>
    <message>
        <source>the connection to the X server was lost</source>
        <translation>utracono połączenie z serwerem X</translation>
    </message>
    <message>
        <source>the window no longer exists (BadWindow)</source>
        <translation>okno już nie istnieje (BadWindow)</translation>
    </message>
    <message>
        <source>the window no longer exists (BadDrawable)</source>
        <translation>okno już nie istnieje (BadDrawable)</translation>
    </message>
    <message>
        <source>the window cannot be read that way (BadMatch)</source>
        <translation>okna nie można odczytać w ten sposób (BadMatch)</translation>
    </message>
    <message>
        <source>access denied (BadAccess)</source>
        <translation>odmowa dostępu (BadAccess)</translation>
    </message>
    <message>
        <source>the X server is out of memory (BadAlloc)</source>
        <translation>serwerowi X zabrakło pamięci (BadAlloc)</translation>
    </message>
    <message>
        <source>a value out of range (BadValue)</source>
        <translation>wartość spoza zakresu (BadValue)</translation>
    </message>
    <message>
        <source>X error %1</source>
        <translation>Błąd X %1</translation>
    </message>
    <message>
        <source>The X server cannot dim a copy of this screen (no Render format)</source>
        <translation>Serwer X nie może przyciemnić kopii tego ekranu (brak formatu Render)</translation>
    </message>
    <message>
        <source>The X screen&apos;s root visual is not listed</source>
        <translation>Główny visual ekranu X nie jest wymieniony</translation>
    </message>
    <message>
        <source>The X server lists no pixmap format for depth %1</source>
        <translation>Serwer X nie podaje formatu pixmapy dla głębi %1</translation>
    </message>
    <message>
        <source>Unsupported screen layout: depth %1 at %2 bits per pixel</source>
        <translation>Nieobsługiwany układ ekranu: głębia %1 przy %2 bitach na piksel</translation>
    </message>
    <message>
        <source>Cannot make a shared memory segment</source>
        <translation>Nie można utworzyć segmentu pamięci współdzielonej</translation>
    </message>
    <message>
        <source>Cannot attach a shared memory segment</source>
        <translation>Nie można dołączyć segmentu pamięci współdzielonej</translation>
    </message>
    <message>
        <source>Cannot connect to the Wayland display</source>
        <translation>Nie można połączyć się z ekranem Wayland</translation>
    </message>
    <message>
        <source>The Wayland compositor offered a picture of no size</source>
        <translation>Kompozytor Wayland zaoferował obraz bez rozmiaru</translation>
    </message>
    <message>
        <source>Cannot capture the screen: the Wayland compositor offers pixel format %1</source>
        <translation>Nie można przechwycić ekranu: kompozytor Wayland oferuje format pikseli %1</translation>
    </message>
    <message>
        <source>sway refused &quot;%1&quot;: %2</source>
        <translation>sway odrzucił „%1”: %2</translation>
    </message>
    <message>
        <source>sway gave no answer to &quot;%1&quot;</source>
        <translation>sway nie odpowiedział na „%1”</translation>
    </message>
    <message>
        <source>sway sent a layout tree that cannot be read</source>
        <translation>sway przesłał drzewo okien, którego nie można odczytać</translation>
    </message>
    <message>
        <source>KWin sent a screenshot in a pixel format Kapto cannot read (%1)</source>
        <translation>KWin przesłał zrzut ekranu w formacie pikseli, którego Kapto nie umie odczytać (%1)</translation>
    </message>
    <message>
        <source>KWin sent an empty or malformed screenshot</source>
        <translation>KWin przesłał pusty lub uszkodzony zrzut ekranu</translation>
    </message>
    <message>
        <source>Cannot take a screenshot: no pipe for KWin&apos;s picture</source>
        <translation>Nie można wykonać zrzutu ekranu: brak potoku na obraz z KWin</translation>
    </message>
    <message>
        <source>KWin&apos;s screenshot came incomplete (%1 of %2 bytes)</source>
        <translation>Zrzut ekranu z KWin dotarł niekompletny (%1 z %2 bajtów)</translation>
    </message>
    <message>
        <source>no session bus</source>
        <translation>brak magistrali sesji</translation>
    </message>
    <message>
        <source>The desktop&apos;s screenshot (%1x%2) does not cover the screen (%3x%4 at %5,%6)</source>
        <translation>Zrzut ekranu pulpitu (%1x%2) nie pokrywa ekranu (%3x%4 w %5,%6)</translation>
    </message>
    <message>
        <source>it is cut short</source>
        <translation>jest ucięty</translation>
    </message>
    <message>
        <source>it does not start with a header chunk</source>
        <translation>nie zaczyna się od bloku nagłówka</translation>
    </message>
    <message>
        <source>its header chunk has the wrong length</source>
        <translation>jego blok nagłówka ma złą długość</translation>
    </message>
    <message>
        <source>it has no pixels</source>
        <translation>nie ma pikseli</translation>
    </message>
    <message>
        <source>its header is not valid</source>
        <translation>jego nagłówek jest nieprawidłowy</translation>
    </message>
    <message>
        <source>a chunk&apos;s checksum does not match</source>
        <translation>suma kontrolna bloku się nie zgadza</translation>
    </message>
    <message>
        <source>a row has an unknown filter</source>
        <translation>wiersz ma nieznany filtr</translation>
    </message>
    <message>
        <source>it is too large (%1x%2)</source>
        <translation>jest za duży (%1x%2)</translation>
    </message>
    <message>
        <source>its image data is damaged or does not match its size</source>
        <translation>jego dane obrazu są uszkodzone lub nie pasują do jego rozmiaru</translation>
    </message>
    <message>
        <source>A capture is under way: wait until it has ended.</source>
        <translation>Trwa przechwytywanie: poczekaj, aż się zakończy.</translation>
    </message>
</context>
<context>
    <name>kapto::TPictureWidget</name>
    <message>
        <source>No picture captured yet</source>
        <translation>Nie przechwycono jeszcze żadnego obrazu</translation>
    </message>
    <message>
        <source>%1 × %2 pixels, zoom %3%</source>
        <translation>%1 × %2 pikseli, powiększenie %3%</translation>
    </message>
</context>
<context>
    <name>kapto::TRegionOverlay</name>
    <message>
        <source>Drag a rectangle, or move with the arrow keys (Shift: ten pixels) and press Space at each corner.
Return or a double click takes it; Escape or a right click cancels.</source>
        <translation>Przeciągnij prostokąt albo przesuwaj strzałkami (Shift: dziesięć pikseli) i naciśnij Spację w każdym rogu.
Enter lub dwukrotne kliknięcie zatwierdza; Escape lub prawy przycisk anuluje.</translation>
    </message>
    <message>
        <source>Region selection</source>
        <translation>Zaznaczanie obszaru</translation>
    </message>
</context>
<context>
    <name>kapto::TSDIAppForm</name>
    <message>
        <source>Picture</source>
        <translation>Obraz</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>File related commands</source>
        <translation>Polecenia dotyczące pliku</translation>
    </message>
    <message>
        <source>Export Image</source>
        <translation>Eksportuj obraz</translation>
    </message>
    <message>
        <source>to GIF</source>
        <translation>do GIF</translation>
    </message>
    <message>
        <source>to BMP</source>
        <translation>do BMP</translation>
    </message>
    <message>
        <source>to JPG</source>
        <translation>do JPG</translation>
    </message>
    <message>
        <source>to PNG</source>
        <translation>do PNG</translation>
    </message>
    <message>
        <source>Export To PNG|Saves Current Picture As PNG</source>
        <translation>Eksportuj do PNG|Zapisuje bieżący obraz jako PNG</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation>Ustawienia wydruku</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>Exit|Exit application</source>
        <translation>Zakończ|Zamyka program</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edycja</translation>
    </message>
    <message>
        <source>Edit commands</source>
        <translation>Polecenia edycji</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message>
        <source>Copy|Copies the selection and puts it on the Clipboard</source>
        <translation>Kopiuj|Kopiuje zaznaczenie do schowka</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Przytnij</translation>
    </message>
    <message>
        <source>&amp;Capture</source>
        <translation>&amp;Zrzut</translation>
    </message>
    <message>
        <source>DeskTop</source>
        <translation>Pulpit</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Okno</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>Help topics</source>
        <translation>Tematy pomocy</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>&amp;About Kapto</source>
        <translation>&amp;O programie Kapto</translation>
    </message>
    <message>
        <source>About|Displays program information, version number, and copyright</source>
        <translation>O programie|Wyświetla informacje o programie, numer wersji i prawa autorskie</translation>
    </message>
    <message>
        <source>Open|Open a New Picture</source>
        <translation>Otwórz|Otwiera nowy obraz</translation>
    </message>
    <message>
        <source>Save|Save Current Picture</source>
        <translation>Zapisz|Zapisuje bieżący obraz</translation>
    </message>
    <message>
        <source>Print|Print Current Picture</source>
        <translation>Drukuj|Drukuje bieżący obraz</translation>
    </message>
    <message>
        <source>Copy|Copies Picture To ClipBoard</source>
        <translation>Kopiuj|Kopiuje obraz do schowka</translation>
    </message>
    <message>
        <source>Zoom In|Zoom In Picture</source>
        <translation>Powiększ|Powiększa widok obrazu</translation>
    </message>
    <message>
        <source>Zoom Out| Zoom Out of Picture</source>
        <translation>Pomniejsz|Pomniejsza widok obrazu</translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation>Rzeczywisty rozmiar</translation>
    </message>
    <message>
        <source>Capture Desktop|Captures the Desktop</source>
        <translation>Przechwyć pulpit|Przechwytuje cały ekran</translation>
    </message>
    <message>
        <source>Capture Window|Captures Active Window</source>
        <translation>Przechwyć okno|Przechwytuje aktywne okno</translation>
    </message>
    <message>
        <source>Export To GIF</source>
        <translation>Eksportuj do GIF</translation>
    </message>
    <message>
        <source>Export To JPG</source>
        <translation>Eksportuj do JPG</translation>
    </message>
    <message>
        <source>Export To BMP</source>
        <translation>Eksportuj do BMP</translation>
    </message>
    <message>
        <source>Export To PNG</source>
        <translation>Eksportuj do PNG</translation>
    </message>
    <message>
        <source>Get Window</source>
        <translation>Przechwyć okno</translation>
    </message>
    <message>
        <source>Get Desktop</source>
        <translation>Przechwyć pulpit</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Przywróć</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>More Tools</source>
        <translation>Więcej narzędzi</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Obszar</translation>
    </message>
    <message>
        <source>All Screens</source>
        <translation>Wszystkie ekrany</translation>
    </message>
    <message>
        <source>Get Region</source>
        <translation>Przechwyć obszar</translation>
    </message>
    <message>
        <source>Get All Screens</source>
        <translation>Przechwyć wszystkie ekrany</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Ekran</translation>
    </message>
    <message>
        <source>Get Screen</source>
        <translation>Przechwyć ekran</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Opóźnienie</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Wskaźnik</translation>
    </message>
    <message>
        <source>Shows the mouse pointer in the pictures</source>
        <translation>Pokazuje wskaźnik myszy na obrazach</translation>
    </message>
    <message>
        <source>Captures the screen %1 (%2x%3)</source>
        <translation>Przechwytuje ekran %1 (%2×%3)</translation>
    </message>
    <message>
        <source>Capture in %1 s</source>
        <translation>Przechwycenie za %1 s</translation>
    </message>
    <message>
        <source>The pointer cannot be shown: %1</source>
        <translation>Nie można pokazać wskaźnika: %1</translation>
    </message>
</context>
</TS>
