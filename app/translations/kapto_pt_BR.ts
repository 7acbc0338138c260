<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>QObject</name>
    <message>
        <source>No Delay</source>
        <translation>Sem atraso</translation>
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
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Version 2.0</source>
        <translation>Versão 2.0</translation>
    </message>
    <message>
        <source>Copyright © Varnel</source>
        <translation>Copyright © Varnel</translation>
    </message>
    <message>
        <source>Write to kapto@varnel.example
or visit varnel.example/kapto</source>
        <translation>Escreva para kapto@varnel.example
ou visite varnel.example/kapto</translation>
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
        <translation>precisa de uma área de trabalho X11 ou Wayland e não encontrou nenhuma (nem DISPLAY nem WAYLAND_DISPLAY está definida)</translation>
    </message>
    <message>
        <source>Captures the screen or a window, to view, crop, copy, print or export as JPEG, BMP, GIF or PNG.

Without a capture option the window opens. With one, Kapto captures at once, without its window, and saves the picture as a new PNG file in your pictures folder (its path is printed), to --output or to the clipboard.

Exit status: 0 done; 1 the capture failed (no way to capture on this desktop, refused, no window in front, unknown screen); 2 a usage error (unknown option, a malformed or empty region); 3 cancelled by the user; 4 the file could not be written (an old file of that name is left as it was).</source>
        <translation>Captura a tela ou uma janela para visualizar, recortar, copiar, imprimir ou exportar como JPEG, BMP, GIF ou PNG.

Sem uma opção de captura, a janela se abre. Com uma, o Kapto captura na hora, sem sua janela, e salva a imagem como um novo arquivo PNG na sua pasta de imagens (o caminho é exibido), em --output ou na área de transferência.

Status de saída: 0 concluído; 1 a captura falhou (nenhum meio de capturar nesta área de trabalho, recusada, nenhuma janela em primeiro plano, tela desconhecida); 2 erro de uso (opção desconhecida, região malformada ou vazia); 3 cancelado pelo usuário; 4 não foi possível gravar o arquivo (um arquivo antigo com esse nome fica como estava).</translation>
    </message>
    <message>
        <source>Capture the primary screen.</source>
        <translation>Capturar a tela principal.</translation>
    </message>
    <message>
        <source>Capture the window in front, with its frame.</source>
        <translation>Capturar a janela em primeiro plano, com sua moldura.</translation>
    </message>
    <message>
        <source>Capture every screen as the desktop lays them out.</source>
        <translation>Capturar todas as telas como a área de trabalho as dispõe.</translation>
    </message>
    <message>
        <source>Capture the screen called NAME (see --list-screens).</source>
        <translation>Capturar a tela chamada NAME (veja --list-screens).</translation>
    </message>
    <message>
        <source>Capture the rectangle of the desktop W by H device pixels from X,Y. Without a value: drag a region on a frozen picture of the screen (Return accepts, Escape cancels).</source>
        <translation>Capturar o retângulo da área de trabalho de W por H pixels do dispositivo a partir de X,Y. Sem valor: arrastar uma região sobre uma imagem congelada da tela (Enter aceita, Esc cancela).</translation>
    </message>
    <message>
        <source>Wait SECONDS (0 to 60) before capturing.</source>
        <translation>Esperar SECONDS segundos (0 a 60) antes de capturar.</translation>
    </message>
    <message>
        <source>Show the mouse pointer in the picture, where the desktop offers it.</source>
        <translation>Mostrar o ponteiro do mouse na imagem, onde a área de trabalho o oferece.</translation>
    </message>
    <message>
        <source>Write the picture to FILE: PNG, JPEG (.jpg, .jpeg), BMP or GIF by its extension; - writes PNG to standard output.</source>
        <translation>Gravar a imagem em FILE: PNG, JPEG (.jpg, .jpeg), BMP ou GIF conforme a extensão; - grava PNG na saída padrão.</translation>
    </message>
    <message>
        <source>Put the picture on the clipboard.</source>
        <translation>Colocar a imagem na área de transferência.</translation>
    </message>
    <message>
        <source>List the screens: name, WxH+X+Y in device pixels, scale, primary.</source>
        <translation>Listar as telas: nome, WxH+X+Y em pixels do dispositivo, escala, principal.</translation>
    </message>
    <message>
        <source>%1 (see kapto --help)</source>
        <translation>%1 (veja kapto --help)</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>argumento inesperado “%1”</translation>
    </message>
    <message>
        <source>choose one of --desktop, --window, --all-screens, --screen, --region and --list-screens</source>
        <translation>escolha apenas uma das opções --desktop, --window, --all-screens, --screen, --region e --list-screens</translation>
    </message>
    <message>
        <source>say what to capture: --desktop, --window, --all-screens, --screen or --region</source>
        <translation>diga o que capturar: --desktop, --window, --all-screens, --screen ou --region</translation>
    </message>
    <message>
        <source>--list-screens takes no other option</source>
        <translation>--list-screens não aceita outras opções</translation>
    </message>
    <message>
        <source>--screen needs a screen&apos;s name</source>
        <translation>--screen precisa do nome de uma tela</translation>
    </message>
    <message>
        <source>--region needs X,Y,WxH with a width and a height of at least 1, not &quot;%1&quot;</source>
        <translation>--region precisa de X,Y,WxH com largura e altura de pelo menos 1, não “%1”</translation>
    </message>
    <message>
        <source>--delay needs a whole number of seconds from 0 to 60, not &quot;%1&quot;</source>
        <translation>--delay precisa de um número inteiro de segundos de 0 a 60, não “%1”</translation>
    </message>
    <message>
        <source>--output needs a file name, or - for standard output</source>
        <translation>--output precisa de um nome de arquivo, ou - para a saída padrão</translation>
    </message>
    <message>
        <source>--output&apos;s file must end in .png, .jpg, .jpeg, .bmp or .gif: &quot;%1&quot;</source>
        <translation>o arquivo de --output deve terminar em .png, .jpg, .jpeg, .bmp ou .gif: “%1”</translation>
    </message>
</context>
<context>
    <name>kapto::TDesktopHelp</name>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Cannot find the help book %1.</source>
        <translation>Não foi possível encontrar o manual de ajuda %1.</translation>
    </message>
    <message>
        <source>Cannot start a browser for the help book %1.</source>
        <translation>Não foi possível abrir um navegador para o manual de ajuda %1.</translation>
    </message>
</context>
<context>
    <name>kapto::TMessages</name>
    <message>
        <source>Stream write error</source>
        <translation>Erro de gravação no fluxo</translation>
    </message>
    <message>
        <source>Stream read error</source>
        <translation>Erro de leitura do fluxo</translation>
    </message>
    <message>
        <source>Stream seek error</source>
        <translation>Erro de posicionamento no fluxo</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Não é possível criar o arquivo %1</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Não é possível abrir o arquivo %1</translation>
    </message>
    <message>
        <source>Cannot assign a %1 to a %2</source>
        <translation>Não é possível atribuir um %1 a um %2</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Divisão de ponto flutuante por zero</translation>
    </message>
    <message>
        <source>Out of system resources</source>
        <translation>Recursos do sistema insuficientes</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Memória insuficiente</translation>
    </message>
    <message>
        <source>Invalid pixel format</source>
        <translation>Formato de pixel inválido</translation>
    </message>
    <message>
        <source>Scan line index out of range</source>
        <translation>Índice de linha fora do intervalo</translation>
    </message>
    <message>
        <source>Invalid palette</source>
        <translation>Paleta inválida</translation>
    </message>
    <message>
        <source>Invalid bitmap size</source>
        <translation>Tamanho de bitmap inválido</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>A imagem bitmap não é válida</translation>
    </message>
    <message>
        <source>Unable To save jpg file</source>
        <translation>Não foi possível salvar o arquivo JPG</translation>
    </message>
    <message>
        <source>JPEG error #%1</source>
        <translation>Erro de JPEG nº %1</translation>
    </message>
    <message>
        <source>Reading JPEG images is not supported</source>
        <translation>A leitura de imagens JPEG não é suportada</translation>
    </message>
    <message>
        <source>Reading PNG images is not supported</source>
        <translation>A leitura de imagens PNG não é suportada</translation>
    </message>
    <message>
        <source>Gif File (*.GIF)</source>
        <translation>Arquivo GIF (*.GIF)</translation>
    </message>
    <message>
        <source>Bitmap File (*.BMP)</source>
        <translation>Arquivo bitmap (*.BMP)</translation>
    </message>
    <message>
        <source>JPG File (*.JPG)</source>
        <translation>Arquivo JPG (*.JPG)</translation>
    </message>
    <message>
        <source>Png File (*.PNG)</source>
        <translation>Arquivo PNG (*.PNG)</translation>
    </message>
    <message>
        <source>Color table overflow</source>
        <translation>Estouro da tabela de cores</translation>
    </message>
    <message>
        <source>Unsupported GIF version</source>
        <translation>Versão de GIF não suportada</translation>
    </message>
    <message>
        <source>Color not in color table</source>
        <translation>Cor não está na tabela de cores</translation>
    </message>
    <message>
        <source>Image width too small for contained frames</source>
        <translation>Largura da imagem pequena demais para os quadros contidos</translation>
    </message>
    <message>
        <source>Image height too small for contained frames</source>
        <translation>Altura da imagem pequena demais para os quadros contidos</translation>
    </message>
    <message>
        <source>Image exceeds Logical Screen size</source>
        <translation>A imagem excede o tamanho da tela lógica</translation>
    </message>
    <message>
        <source>Object type not supported for operation</source>
        <translation>Tipo de objeto não suportado para a operação</translation>
    </message>
    <message>
        <source>Unsupported PixelFormat</source>
        <translation>Formato de pixel não suportado</translation>
    </message>
    <message>
        <source>Invalid image dimensions</source>
        <translation>Dimensões de imagem inválidas</translation>
    </message>
    <message>
        <source>Image has no DIB</source>
        <translation>A imagem não tem DIB</translation>
    </message>
    <message>
        <source>Failed to allocate memory for GIF DIB</source>
        <translation>Falha ao alocar memória para o DIB do GIF</translation>
    </message>
    <message>
        <source>Invalid stream operation</source>
        <translation>Operação de fluxo inválida</translation>
    </message>
    <message>
        <source>Color reduction method not supported</source>
        <translation>Método de redução de cores não suportado</translation>
    </message>
    <message>
        <source>Dither mode not supported</source>
        <translation>Modo de pontilhamento não suportado</translation>
    </message>
    <message>
        <source>Compression method not supported</source>
        <translation>Método de compressão não suportado</translation>
    </message>
    <message>
        <source>Reading GIF files is not supported</source>
        <translation>A leitura de arquivos GIF não é suportada</translation>
    </message>
    <message>
        <source>Cannot add the icon to the notification area</source>
        <translation>Não é possível adicionar o ícone à área de notificação</translation>
    </message>
    <message>
        <source>Cannot capture the screen: there is no screen</source>
        <translation>Não é possível capturar a tela: não há nenhuma tela</translation>
    </message>
    <message>
        <source>Cannot open display %1</source>
        <translation>Não é possível abrir a tela %1</translation>
    </message>
    <message>
        <source>Cannot draw on the screen</source>
        <translation>Não é possível desenhar na tela</translation>
    </message>
    <message>
        <source>Cannot capture the window: %1</source>
        <translation>Não é possível capturar a janela: %1</translation>
    </message>
    <message>
        <source>Cannot read the screen: %1</source>
        <translation>Não é possível ler a tela: %1</translation>
    </message>
    <message>
        <source>Cannot capture the window: it is no longer there</source>
        <translation>Não é possível capturar a janela: ela não existe mais</translation>
    </message>
    <message>
        <source>The screenshot was cancelled.</source>
        <translation>A captura de tela foi cancelada.</translation>
    </message>
    <message>
        <source>The desktop could not take the screenshot.</source>
        <translation>A área de trabalho não conseguiu fazer a captura de tela.</translation>
    </message>
    <message>
        <source>Cannot capture the screen: this desktop offers no capture path (no wlroots screencopy, no KWin screenshot service, no desktop portal Screenshot)</source>
        <translation>Não é possível capturar a tela: esta área de trabalho não oferece nenhum meio de captura (nem screencopy do wlroots, nem serviço de captura do KWin, nem portal Screenshot)</translation>
    </message>
    <message>
        <source>Cannot capture the window: no window is in front</source>
        <translation>Não é possível capturar a janela: nenhuma janela está em primeiro plano</translation>
    </message>
    <message>
        <source>The desktop portal left the session before it answered the screenshot request (it may have stopped or crashed).</source>
        <translation>O portal da área de trabalho saiu da sessão antes de responder ao pedido de captura de tela (ele pode ter parado ou travado).</translation>
    </message>
    <message>
        <source>Selections are made at natural size: click Reset Zoom, then drag.</source>
        <translation>As seleções são feitas no tamanho original: clique em “Tamanho original” e depois arraste.</translation>
    </message>
    <message>
        <source>The desktop refused the screenshot. To allow Kapto to take screenshots on a desktop that keeps this permission (GNOME does), run once:</source>
        <translation>A área de trabalho recusou a captura de tela. Para permitir que o Kapto faça capturas numa área de trabalho que guarda esta permissão (como o GNOME), execute uma vez:</translation>
    </message>
    <message>
        <source>Cannot capture the window: no window is in front.</source>
        <translation>Não é possível capturar a janela: nenhuma janela está em primeiro plano.</translation>
    </message>
    <message>
        <source>There is no screen called &quot;%1&quot; (the screens: %2).</source>
        <translation>Não há nenhuma tela chamada “%1” (as telas: %2).</translation>
    </message>
    <message>
        <source>The region selection was cancelled.</source>
        <translation>A seleção da região foi cancelada.</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>Não é possível criar a pasta %1</translation>
    </message>
    <message>
        <source>A command cannot put the picture on this Wayland desktop&apos;s clipboard; --output - | wl-copy does.</source>
        <translation>Um comando não pode pôr a imagem na área de transferência desta área de trabalho Wayland; --output - | wl-copy pode.</translation>
    </message>
    <message>
        <source>The clipboard did not take the picture.</source>
        <translation>A área de transferência não aceitou a imagem.</translation>
    </message>
    <message>
        <source>The pointer cannot be shown: %1.</source>
        <translation>Não é possível mostrar o ponteiro: %1.</translation>
    </message>
    <message>
        <source>cannot show its window on this X screen, which is %1 bits deep: the window can be drawn only in true colour of 15, 16, 24 or 32 bits, and the screen offers none. Run the X server at a depth of 16 or 24 bits.</source>
        <translation>não pode mostrar sua janela nesta tela X de %1 bits de profundidade: a janela só pode ser desenhada em cores reais de 15, 16, 24 ou 32 bits, e a tela não oferece nenhuma. Execute o servidor X com uma profundidade de 16 ou 24 bits.</translation>
    </message>
    <message>
        <source>Cannot connect to the Wayland display %1</source>
        <translation>Não é possível conectar à tela Wayland %1</translation>
    </message>
    <message>
        <source>The connection to the Wayland compositor was lost</source>
        <translation>A conexão com o compositor Wayland foi perdida</translation>
    </message>
    <message>
        <source>The Wayland compositor did not answer</source>
        <translation>O compositor Wayland não respondeu</translation>
    </message>
    <message>
        <source>Cannot capture the screen: the Wayland compositor refused the copy</source>
        <translation>Não é possível capturar a tela: o compositor Wayland recusou a cópia</translation>
    </message>
    <message>
        <source>Cannot capture the screen: the Wayland compositor has no output named %1</source>
        <translation>Não é possível capturar a tela: o compositor Wayland não tem nenhuma saída chamada %1</translation>
    </message>
    <message>
        <source>Cannot capture the window: this desktop does not say which window has the focus</source>
        <translation>Não é possível capturar a janela: esta área de trabalho não informa qual janela tem o foco</translation>
    </message>
    <message>
        <source>Cannot ask sway for the focused window: %1</source>
        <translation>Não é possível perguntar ao sway qual janela tem o foco: %1</translation>
    </message>
    <message>
        <source>an answer that is not sway&apos;s</source>
        <translation>uma resposta que não é do sway</translation>
    </message>
    <message>
        <source>KWin does not let Kapto take screenshots. It allows a program whose installed desktop file names it in Exec= (here %1) and carries X-KDE-DBUS-Restricted-Interfaces=org.kde.KWin.ScreenShot2: install Kapto with its desktop file.</source>
        <translation>O KWin não permite que o Kapto faça capturas de tela. Ele as permite a um programa cujo arquivo desktop instalado o indica em Exec= (aqui %1) e traz X-KDE-DBUS-Restricted-Interfaces=org.kde.KWin.ScreenShot2: instale o Kapto com o seu arquivo desktop.</translation>
    </message>
    <message>
        <source>KWin could not take the screenshot: %1</source>
        <translation>O KWin não conseguiu fazer a captura de tela: %1</translation>
    </message>
    <message>
        <source>KWin did not answer the screenshot request: %1</source>
        <translation>O KWin não respondeu ao pedido de captura de tela: %1</translation>
    </message>
    <message>
        <source>Cannot take a screenshot: no desktop portal offers screenshots in this session (%1). Install xdg-desktop-portal and the portal backend of this desktop.</source>
        <translation>Não é possível fazer uma captura de tela: nenhum portal da área de trabalho oferece capturas nesta sessão (%1). Instale o xdg-desktop-portal e o backend de portal desta área de trabalho.</translation>
    </message>
    <message>
        <source>The desktop did not answer the screenshot request within %1 seconds.</source>
        <translation>A área de trabalho não respondeu ao pedido de captura de tela em %1 segundos.</translation>
    </message>
    <message>
        <source>The desktop did not answer the screenshot request within %1 ms.</source>
        <translation>A área de trabalho não respondeu ao pedido de captura de tela em %1 ms.</translation>
    </message>
    <message>
        <source>The desktop did not answer the screenshot request within %1 seconds. If it asks whether applications may take screenshots, allow it; to allow Kapto beforehand, run once:</source>
        <translation>A área de trabalho não respondeu ao pedido de captura de tela em %1 segundos. Se ela perguntar se os aplicativos podem fazer capturas de tela, permita; para permitir o Kapto de antemão, execute uma vez:</translation>
    </message>
    <message>
        <source>The desktop did not answer the screenshot request within %1 ms. If it asks whether applications may take screenshots, allow it; to allow Kapto beforehand, run once:</source>
        <translation>A área de trabalho não respondeu ao pedido de captura de tela em %1 ms. Se ela perguntar se os aplicativos podem fazer capturas de tela, permita; para permitir o Kapto de antemão, execute uma vez:</translation>
    </message>
    <message>
        <source>The desktop portal gave a screenshot that is not a local file: %1</source>
        <translation>O portal da área de trabalho entregou uma captura de tela que não é um arquivo local: %1</translation>
    </message>
    <message>
        <source>Cannot read the desktop&apos;s screenshot %1: %2</source>
        <translation>Não é possível ler a captura de tela da área de trabalho %1: %2</translation>
    </message>
    <message>
        <source>Not enough memory to read the screenshot</source>
        <translation>Memória insuficiente para ler a captura de tela</translation>
    </message>
    <message>
        <source>Cannot capture the screens: their pixels differ in layout</source>
        <translation>Não é possível capturar as telas: seus pixels têm formatos diferentes</translation>
    </message>
    <message>
        <source>There is no screen called &quot;%1&quot; now</source>
        <translation>Agora não há nenhuma tela chamada “%1”</translation>
    </message>
    <message>
        <source>KAPTO_CAPTURE must be x11, screencopy, kwin or portal, not &quot;%1&quot;</source>
        <translation>KAPTO_CAPTURE deve ser x11, screencopy, kwin ou portal, não “%1”</translation>
    </message>
    <message>
        <source>Printer selected is not valid</source>
        <translation>A impressora selecionada não é válida</translation>
    </message>
    <message>
        <source>Failed to write the settings to %1</source>
        <translation>Não foi possível gravar as configurações em %1</translation>
    </message>
    <message>
        <source>this desktop does not offer it</source>
        <translation>esta área de trabalho não oferece isso</translation>
    </message>
    <message>
        <source>the desktop portal does not offer it</source>
        <translation>o portal da área de trabalho não oferece isso</translation>
    </message>
    <message>
        <source>cannot go to the background: %1</source>
        <translation>não é possível passar para segundo plano: %1</translation>
    </message>
    <message>
        <source>PNG error: %1</source>
        <translation>Erro de PNG: %1</translation>
    </message>
    <message>
        <source>Cannot capture the screens: there is none</source>
        <translation>Não é possível capturar as telas: não há nenhuma</translation>
    </message>
    <message>
        <source>Cannot capture an empty area</source>
        <translation>Não é possível capturar uma área vazia</translation>
    </message>
    <message>
        <source>Failed to get data for &apos;%1&apos;</source>
        <translation>Não foi possível obter os dados de “%1”</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Não foi possível definir os dados de “%1”</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Tipo de dados inválido para “%1”</translation>
    </message>
    <message>
        <source>Cannot read the pointer: %1</source>
        <translation>Não é possível ler o ponteiro: %1</translation>
    </message>
    <message>
        <source>Cannot ask for the input focus: %1</source>
        <translation>Não é possível consultar o foco de entrada: %1</translation>
    </message>
    <message>
        <source>Cannot ask for the pointer: %1</source>
        <translation>Não é possível consultar o ponteiro: %1</translation>
    </message>
    <message>
        <source>Cannot find the foreground window&apos;s frame: %1</source>
        <translation>Não é possível encontrar a moldura da janela em primeiro plano: %1</translation>
    </message>
    <message>
        <source>Cannot read the window&apos;s frame: %1</source>
        <translation>Não é possível ler a moldura da janela: %1</translation>
    </message>
    <message>
        <source>Cannot ask for the notification area: %1</source>
        <translation>Não é possível consultar a área de notificação: %1</translation>
    </message>
    <message>
        <source>Cannot read atoms: %1</source>
        <translation>Não é possível ler os átomos: %1</translation>
    </message>
    <message>
        <source>Cannot read the clipboard manager: %1</source>
        <translation>Não é possível ler o gerenciador da área de transferência: %1</translation>
    </message>
    <message>
        <source>Cannot look up the atom %1: %2</source>
        <translation>Não é possível consultar o átomo %1: %2</translation>
    </message>
    <message>
        <source>Cannot name the monitors: %1</source>
        <translation>Não é possível nomear os monitores: %1</translation>
    </message>
    <message>
        <source>Cannot list the monitors: %1</source>
        <translation>Não é possível listar os monitores: %1</translation>
    </message>
    <message>
        <source>Cannot read the screen&apos;s colormap: %1</source>
        <translation>Não é possível ler o mapa de cores da tela: %1</translation>
    </message>
    <message>
        <source>Cannot freeze the screen: %1</source>
        <translation>Não é possível congelar a tela: %1</translation>
    </message>
    <message>
        <source>The X server cannot share memory: %1</source>
        <translation>O servidor X não pode compartilhar memória: %1</translation>
    </message>
    <message>
        <source>the connection to the X server was lost</source>
        <translation>a conexão com o servidor X foi perdida</translation>
    </message>
    <message>
        <source>the window no longer exists (BadWindow)</source>
        <translation>a janela não existe mais (BadWindow)</translation>
    </message>
    <message>
        <source>the window no longer exists (BadDrawable)</source>
        <translation>a janela não existe mais (BadDrawable)</translation>
    </message>
    <message>
        <source>the window cannot be read that way (BadMatch)</source>
        <translation>a janela não pode ser lida dessa forma (BadMatch)</translation>
    </message>
    <message>
        <source>access denied (BadAccess)</source>
        <translation>acesso negado (BadAccess)</translation>
    </message>
    <message>
        <source>the X server is out of memory (BadAlloc)</source>
        <translation>o servidor X está sem memória (BadAlloc)</translation>
    </message>
    <message>
        <source>a value out of range (BadValue)</source>
        <translation>um valor fora do intervalo (BadValue)</translation>
    </message>
    <message>
        <source>X error %1</source>
        <translation>Erro do X %1</translation>
    </message>
    <message>
        <source>The X server cannot dim a copy of this screen (no Render format)</source>
        <translation>O servidor X não consegue escurecer uma cópia desta tela (nenhum formato Render)</translation>
    </message>
    <message>
        <source>The X screen&apos;s root visual is not listed</source>
        <translation>O visual raiz da tela X não está listado</translation>
    </message>
    <message>
        <source>The X server lists no pixmap format for depth %1</source>
        <translation>O servidor X não lista nenhum formato de pixmap para a profundidade %1</translation>
    </message>
    <message>
        <source>Unsupported screen layout: depth %1 at %2 bits per pixel</source>
        <translation>Disposição de tela não suportada: profundidade %1 com %2 bits por pixel</translation>
    </message>
    <message>
        <source>Cannot make a shared memory segment</source>
        <translation>Não é possível criar um segmento de memória compartilhada</translation>
    </message>
    <message>
        <source>Cannot attach a shared memory segment</source>
        <translation>Não é possível anexar um segmento de memória compartilhada</translation>
    </message>
    <message>
        <source>Cannot connect to the Wayland display</source>
        <translation>Não é possível conectar à tela Wayland</translation>
    </message>
    <message>
        <source>The Wayland compositor offered a picture of no size</source>
        <translation>O compositor Wayland ofereceu uma imagem sem tamanho</translation>
    </message>
    <message>
        <source>Cannot capture the screen: the Wayland compositor offers pixel format %1</source>
        <translation>Não é possível capturar a tela: o compositor Wayland oferece o formato de pixel %1</translation>
    </message>
    <message>
        <source>sway refused &quot;%1&quot;: %2</source>
        <translation>O sway recusou “%1”: %2</translation>
    </message>
    <message>
        <source>sway gave no answer to &quot;%1&quot;</source>
        <translation>O sway não respondeu a “%1”</translation>
    </message>
    <message>
        <source>sway sent a layout tree that cannot be read</source>
        <translation>O sway enviou uma árvore de janelas que não pode ser lida</translation>
    </message>
    <message>
        <source>KWin sent a screenshot in a pixel format Kapto cannot read (%1)</source>
        <translation>O KWin enviou uma captura de tela em um formato de pixel que o Kapto não consegue ler (%1)</translation>
    </message>
    <message>
        <source>KWin sent an empty or malformed screenshot</source>
        <translation>O KWin enviou uma captura de tela vazia ou malformada</translation>
    </message>
    <message>
        <source>Cannot take a screenshot: no pipe for KWin&apos;s picture</source>
        <translation>Não é possível fazer uma captura de tela: não há pipe para a imagem do KWin</translation>
    </message>
    <message>
        <source>KWin&apos;s screenshot came incomplete (%1 of %2 bytes)</source>
        <translation>A captura de tela do KWin chegou incompleta (%1 de %2 bytes)</translation>
    </message>
    <message>
        <source>no session bus</source>
        <translation>não há barramento de sessão</translation>
    </message>
    <message>
        <source>The desktop&apos;s screenshot (%1x%2) does not cover the screen (%3x%4 at %5,%6)</source>
        <translation>A captura de tela da área de trabalho (%1x%2) não cobre a tela (%3x%4 em %5,%6)</translation>
    </message>
    <message>
        <source>it is cut short</source>
        <translation>ela está cortada</translation>
    </message>
    <message>
        <source>it does not start with a header chunk</source>
        <translation>ela não começa com um bloco de cabeçalho</translation>
    </message>
    <message>
        <source>its header chunk has the wrong length</source>
        <translation>o seu bloco de cabeçalho tem o tamanho errado</translation>
    </message>
    <message>
        <source>it has no pixels</source>
        <translation>ela não tem pixels</translation>
    </message>
    <message>
        <source>its header is not valid</source>
        <translation>o seu cabeçalho é inválido</translation>
    </message>
    <message>
        <source>a chunk&apos;s checksum does not match</source>
        <translation>a soma de verificação de um bloco não confere</translation>
    </message>
    <message>
        <source>a row has an unknown filter</source>
        <translation>uma linha tem um filtro desconhecido</translation>
    </message>
    <message>
        <source>it is too large (%1x%2)</source>
        <translation>ela é grande demais (%1x%2)</translation>
    </message>
    <message>
        <source>its image data is damaged or does not match its size</source>
        <translation>os seus dados de imagem estão danificados ou não correspondem ao seu tamanho</translation>
    </message>
    <message>
        <source>A capture is under way: wait until it has ended.</source>
        <translation>Há uma captura em andamento: aguarde até que ela termine.</translation>
    </message>
</context>
<context>
    <name>kapto::TPictureWidget</name>
    <message>
        <source>No picture captured yet</source>
        <translation>Nenhuma imagem capturada ainda</translation>
    </message>
    <message>
        <source>%1 × %2 pixels, zoom %3%</source>
        <translation>%1 × %2 pixels, zoom %3%</translation>
    </message>
</context>
<context>
    <name>kapto::TRegionOverlay</name>
    <message>
        <source>Drag a rectangle, or move with the arrow keys (Shift: ten pixels) and press Space at each corner.
Return or a double click takes it; Escape or a right click cancels.</source>
        <translation>Arraste um retângulo, ou mova-se com as setas (Shift: dez pixels) e pressione Espaço em cada canto.
Enter ou um clique duplo aceita; Esc ou um clique direito cancela.</translation>
    </message>
    <message>
        <source>Region selection</source>
        <translation>Seleção de região</translation>
    </message>
</context>
<context>
    <name>kapto::TSDIAppForm</name>
    <message>
        <source>Picture</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>File related commands</source>
        <translation>Comandos de arquivo</translation>
    </message>
    <message>
        <source>Export Image</source>
        <translation>Exportar imagem</translation>
    </message>
    <message>
        <source>to GIF</source>
        <translation>para GIF</translation>
    </message>
    <message>
        <source>to BMP</source>
        <translation>para BMP</translation>
    </message>
    <message>
        <source>to JPG</source>
        <translation>para JPG</translation>
    </message>
    <message>
        <source>to PNG</source>
        <translation>para PNG</translation>
    </message>
    <message>
        <source>Export To PNG|Saves Current Picture As PNG</source>
        <translation>Exportar para PNG|Salva a imagem atual como PNG</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation>Configurar impressão</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>Exit|Exit application</source>
        <translation>Sair|Fecha o aplicativo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>Edit commands</source>
        <translation>Comandos de edição</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Copy|Copies the selection and puts it on the Clipboard</source>
        <translation>Copiar|Copia a seleção para a área de transferência</translation>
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
        <translation>Área de trabalho</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Janela</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>Help topics</source>
        <translation>Tópicos de ajuda</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>&amp;About Kapto</source>
        <translation>&amp;Sobre o Kapto</translation>
    </message>
    <message>
        <source>About|Displays program information, version number, and copyright</source>
        <translation>Sobre|Mostra informações do programa, o número da versão e os direitos autorais</translation>
    </message>
    <message>
        <source>Open|Open a New Picture</source>
        <translation>Abrir|Abre uma nova imagem</translation>
    </message>
    <message>
        <source>Save|Save Current Picture</source>
        <translation>Salvar|Salva a imagem atual</translation>
    </message>
    <message>
        <source>Print|Print Current Picture</source>
        <translation>Imprimir|Imprime a imagem atual</translation>
    </message>
    <message>
        <source>Copy|Copies Picture To ClipBoard</source>
        <translation>Copiar|Copia a imagem para a área de transferência</translation>
    </message>
    <message>
        <source>Zoom In|Zoom In Picture</source>
        <translation>Ampliar|Amplia a visualização da imagem</translation>
    </message>
    <message>
        <source>Zoom Out| Zoom Out of Picture</source>
        <translation>Reduzir|Reduz a visualização da imagem</translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation>Tamanho original</translation>
    </message>
    <message>
        <source>Capture Desktop|Captures the Desktop</source>
        <translation>Capturar área de trabalho|Captura a tela inteira</translation>
    </message>
    <message>
        <source>Capture Window|Captures Active Window</source>
        <translation>Capturar janela|Captura a janela ativa</translation>
    </message>
    <message>
        <source>Export To GIF</source>
        <translation>Exportar para GIF</translation>
    </message>
    <message>
        <source>Export To JPG</source>
        <translation>Exportar para JPG</translation>
    </message>
    <message>
        <source>Export To BMP</source>
        <translation>Exportar para BMP</translation>
    </message>
    <message>
        <source>Export To PNG</source>
        <translation>Exportar para PNG</translation>
    </message>
    <message>
        <source>Get Window</source>
        <translation>Capturar janela</translation>
    </message>
    <message>
        <source>Get Desktop</source>
        <translation>Capturar área de trabalho</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>More Tools</source>
        <translation>Mais ferramentas</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Região</translation>
    </message>
    <message>
        <source>All Screens</source>
        <translation>Todas as telas</translation>
    </message>
    <message>
        <source>Get Region</source>
        <translation>Capturar região</translation>
    </message>
    <message>
        <source>Get All Screens</source>
        <translation>Capturar todas as telas</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Tela</translation>
    </message>
    <message>
        <source>Get Screen</source>
        <translation>Capturar tela</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>Atraso</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>Ponteiro</translation>
    </message>
    <message>
        <source>Shows the mouse pointer in the pictures</source>
        <translation>Mostra o ponteiro do mouse nas imagens</translation>
    </message>
    <message>
        <source>Captures the screen %1 (%2x%3)</source>
        <translation>Captura a tela %1 (%2×%3)</translation>
    </message>
    <message>
        <source>Capture in %1 s</source>
        <translation>Captura em %1 s</translation>
    </message>
    <message>
        <source>The pointer cannot be shown: %1</source>
        <translation>Não é possível mostrar o ponteiro: %1</translation>
    </message>
</context>
</TS>
