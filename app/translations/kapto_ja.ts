<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>QObject</name>
    <message>
        <source>No Delay</source>
        <translation>遅延なし</translation>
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
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Version 2.0</source>
        <translation>バージョン 2.0</translation>
    </message>
    <message>
        <source>Copyright © Varnel</source>
        <translation>Copyright © Varnel</translation>
    </message>
    <message>
        <source>Write to kapto@varnel.example
or visit varnel.example/kapto</source>
        <translation>ご意見は kapto@varnel.example へ
または varnel.example/kapto をご覧ください</translation>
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
        <translation>X11 または Wayland のデスクトップが必要ですが、見つかりません（DISPLAY も WAYLAND_DISPLAY も設定されていません）</translation>
    </message>
    <message>
        <source>Captures the screen or a window, to view, crop, copy, print or export as JPEG, BMP, GIF or PNG.

Without a capture option the window opens. With one, Kapto captures at once, without its window, and saves the picture as a new PNG file in your pictures folder (its path is printed), to --output or to the clipboard.

Exit status: 0 done; 1 the capture failed (no way to capture on this desktop, refused, no window in front, unknown screen); 2 a usage error (unknown option, a malformed or empty region); 3 cancelled by the user; 4 the file could not be written (an old file of that name is left as it was).</source>
        <translation>画面またはウィンドウをキャプチャし、表示、切り抜き、コピー、印刷、または JPEG、BMP、GIF、PNG 形式でのエクスポートを行います。

キャプチャのオプションがなければウィンドウが開きます。オプションがあれば、Kapto はウィンドウを出さずにすぐキャプチャし、画像をピクチャフォルダーに新しい PNG ファイルとして保存するか（パスを表示します）、--output に書き出すか、クリップボードに置きます。

終了ステータス: 0 完了、1 キャプチャ失敗（このデスクトップでキャプチャする手段がない、拒否された、最前面のウィンドウがない、不明な画面）、2 使い方の誤り（不明なオプション、不正または空の範囲）、3 ユーザーによる取り消し、4 ファイルを書き込めなかった（同じ名前の古いファイルはそのまま残ります）。</translation>
    </message>
    <message>
        <source>Capture the primary screen.</source>
        <translation>プライマリ画面をキャプチャします。</translation>
    </message>
    <message>
        <source>Capture the window in front, with its frame.</source>
        <translation>最前面のウィンドウを枠ごとキャプチャします。</translation>
    </message>
    <message>
        <source>Capture every screen as the desktop lays them out.</source>
        <translation>デスクトップの配置どおりにすべての画面をキャプチャします。</translation>
    </message>
    <message>
        <source>Capture the screen called NAME (see --list-screens).</source>
        <translation>NAME という名前の画面をキャプチャします（--list-screens を参照）。</translation>
    </message>
    <message>
        <source>Capture the rectangle of the desktop W by H device pixels from X,Y. Without a value: drag a region on a frozen picture of the screen (Return accepts, Escape cancels).</source>
        <translation>X,Y から幅 W、高さ H デバイスピクセルのデスクトップの矩形をキャプチャします。値なしの場合: 静止した画面の画像上で範囲をドラッグします（Enter で確定、Esc で取り消し）。</translation>
    </message>
    <message>
        <source>Wait SECONDS (0 to 60) before capturing.</source>
        <translation>キャプチャの前に SECONDS 秒（0～60）待ちます。</translation>
    </message>
    <message>
        <source>Show the mouse pointer in the picture, where the desktop offers it.</source>
        <translation>デスクトップが対応していれば、画像にマウスポインターを表示します。</translation>
    </message>
    <message>
        <source>Write the picture to FILE: PNG, JPEG (.jpg, .jpeg), BMP or GIF by its extension; - writes PNG to standard output.</source>
        <translation>画像を FILE に書き出します: 拡張子に応じて PNG、JPEG（.jpg、.jpeg）、BMP、GIF。- は PNG を標準出力に書き出します。</translation>
    </message>
    <message>
        <source>Put the picture on the clipboard.</source>
        <translation>画像をクリップボードに置きます。</translation>
    </message>
    <message>
        <source>List the screens: name, WxH+X+Y in device pixels, scale, primary.</source>
        <translation>画面を一覧表示します: 名前、デバイスピクセルでの WxH+X+Y、拡大率、プライマリかどうか。</translation>
    </message>
    <message>
        <source>%1 (see kapto --help)</source>
        <translation>%1（kapto --help を参照）</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>予期しない引数「%1」</translation>
    </message>
    <message>
        <source>choose one of --desktop, --window, --all-screens, --screen, --region and --list-screens</source>
        <translation>--desktop、--window、--all-screens、--screen、--region、--list-screens のいずれか 1 つを選んでください</translation>
    </message>
    <message>
        <source>say what to capture: --desktop, --window, --all-screens, --screen or --region</source>
        <translation>キャプチャする対象を指定してください: --desktop、--window、--all-screens、--screen、--region</translation>
    </message>
    <message>
        <source>--list-screens takes no other option</source>
        <translation>--list-screens は他のオプションと併用できません</translation>
    </message>
    <message>
        <source>--screen needs a screen&apos;s name</source>
        <translation>--screen には画面の名前が必要です</translation>
    </message>
    <message>
        <source>--region needs X,Y,WxH with a width and a height of at least 1, not &quot;%1&quot;</source>
        <translation>--region には幅と高さが 1 以上の X,Y,WxH が必要です（「%1」ではなく）</translation>
    </message>
    <message>
        <source>--delay needs a whole number of seconds from 0 to 60, not &quot;%1&quot;</source>
        <translation>--delay には 0～60 の整数の秒数が必要です（「%1」ではなく）</translation>
    </message>
    <message>
        <source>--output needs a file name, or - for standard output</source>
        <translation>--output にはファイル名が必要です（標準出力には -）</translation>
    </message>
    <message>
        <source>--output&apos;s file must end in .png, .jpg, .jpeg, .bmp or .gif: &quot;%1&quot;</source>
        <translation>--output のファイル名は .png、.jpg、.jpeg、.bmp、.gif のいずれかで終わる必要があります:「%1」</translation>
    </message>
</context>
<context>
    <name>kapto::TDesktopHelp</name>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Cannot find the help book %1.</source>
        <translation>ヘルプブック %1 が見つかりません。</translation>
    </message>
    <message>
        <source>Cannot start a browser for the help book %1.</source>
        <translation>ヘルプブック %1 を表示するブラウザーを起動できません。</translation>
    </message>
</context>
<context>
    <name>kapto::TMessages</name>
    <message>
        <source>Stream write error</source>
        <translation>ストリームの書き込みエラー</translation>
    </message>
    <message>
        <source>Stream read error</source>
        <translation>ストリームの読み込みエラー</translation>
    </message>
    <message>
        <source>Stream seek error</source>
        <translation>ストリームのシークエラー</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>ファイル %1 を作成できません</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>ファイル %1 を開けません</translation>
    </message>
    <message>
        <source>Cannot assign a %1 to a %2</source>
        <translation>%1 を %2 に代入できません</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>浮動小数点のゼロ除算</translation>
    </message>
    <message>
        <source>Out of system resources</source>
        <translation>システム リソースが不足しています</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>メモリが不足しています</translation>
    </message>
    <message>
        <source>Invalid pixel format</source>
        <translation>無効なピクセル形式です</translation>
    </message>
    <message>
        <source>Scan line index out of range</source>
        <translation>走査線のインデックスが範囲外です</translation>
    </message>
    <message>
        <source>Invalid palette</source>
        <translation>無効なパレットです</translation>
    </message>
    <message>
        <source>Invalid bitmap size</source>
        <translation>無効なビットマップ サイズです</translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>ビットマップ画像が無効です</translation>
    </message>
    <message>
        <source>Unable To save jpg file</source>
        <translation>JPG ファイルを保存できません</translation>
    </message>
    <message>
        <source>JPEG error #%1</source>
        <translation>JPEG エラー #%1</translation>
    </message>
    <message>
        <source>Reading JPEG images is not supported</source>
        <translation>JPEG 画像の読み込みには対応していません</translation>
    </message>
    <message>
        <source>Reading PNG images is not supported</source>
        <translation>PNG 画像の読み込みには対応していません</translation>
    </message>
    <message>
        <source>Gif File (*.GIF)</source>
        <translation>GIF ファイル (*.GIF)</translation>
    </message>
    <message>
        <source>Bitmap File (*.BMP)</source>
        <translation>ビットマップ ファイル (*.BMP)</translation>
    </message>
    <message>
        <source>JPG File (*.JPG)</source>
        <translation>JPG ファイル (*.JPG)</translation>
    </message>
    <message>
        <source>Png File (*.PNG)</source>
        <translation>PNG ファイル (*.PNG)</translation>
    </message>
    <message>
        <source>Color table overflow</source>
        <translation>カラー テーブルがあふれました</translation>
    </message>
    <message>
        <source>Unsupported GIF version</source>
        <translation>対応していない GIF のバージョンです</translation>
    </message>
    <message>
        <source>Color not in color table</source>
        <translation>色がカラー テーブルにありません</translation>
    </message>
    <message>
        <source>Image width too small for contained frames</source>
        <translation>画像の幅が含まれるフレームに対して小さすぎます</translation>
    </message>
    <message>
        <source>Image height too small for contained frames</source>
        <translation>画像の高さが含まれるフレームに対して小さすぎます</translation>
    </message>
    <message>
        <source>Image exceeds Logical Screen size</source>
        <translation>画像が論理画面のサイズを超えています</translation>
    </message>
    <message>
        <source>Object type not supported for operation</source>
        <translation>この操作ではオブジェクトの種類に対応していません</translation>
    </message>
    <message>
        <source>Unsupported PixelFormat</source>
        <translation>対応していないピクセル形式です</translation>
    </message>
    <message>
        <source>Invalid image dimensions</source>
        <translation>画像の寸法が無効です</translation>
    </message>
    <message>
        <source>Image has no DIB</source>
        <translation>画像に DIB がありません</translation>
    </message>
    <message>
        <source>Failed to allocate memory for GIF DIB</source>
        <translation>GIF DIB 用のメモリを確保できませんでした</translation>
    </message>
    <message>
        <source>Invalid stream operation</source>
        <translation>無効なストリーム操作です</translation>
    </message>
    <message>
        <source>Color reduction method not supported</source>
        <translation>対応していない減色方法です</translation>
    </message>
    <message>
        <source>Dither mode not supported</source>
        <translation>対応していないディザ モードです</translation>
    </message>
    <message>
        <source>Compression method not supported</source>
        <translation>対応していない圧縮方法です</translation>
    </message>
    <message>
        <source>Reading GIF files is not supported</source>
        <translation>GIF ファイルの読み込みには対応していません</translation>
    </message>
    <message>
        <source>Cannot add the icon to the notification area</source>
        <translation>通知領域にアイコンを追加できません</translation>
    </message>
    <message>
        <source>Cannot capture the screen: there is no screen</source>
        <translation>画面をキャプチャできません: 画面がありません</translation>
    </message>
    <message>
        <source>Cannot open display %1</source>
        <translation>ディスプレイ %1 を開けません</translation>
    </message>
    <message>
        <source>Cannot draw on the screen</source>
        <translation>画面に描画できません</translation>
    </message>
    <message>
        <source>Cannot capture the window: %1</source>
        <translation>ウィンドウをキャプチャできません: %1</translation>
    </message>
    <message>
        <source>Cannot read the screen: %1</source>
        <translation>画面を読み取れません: %1</translation>
    </message>
    <message>
        <source>Cannot capture the window: it is no longer there</source>
        <translation>ウィンドウをキャプチャできません: ウィンドウがもう存在しません</translation>
    </message>
    <message>
        <source>The screenshot was cancelled.</source>
        <translation>スクリーンショットはキャンセルされました。</translation>
    </message>
    <message>
        <source>The desktop could not take the screenshot.</source>
        <translation>デスクトップはスクリーンショットを撮れませんでした。</translation>
    </message>
    <message>
        <source>Cannot capture the screen: this desktop offers no capture path (no wlroots screencopy, no KWin screenshot service, no desktop portal Screenshot)</source>
        <translation>画面をキャプチャできません: このデスクトップにはキャプチャ手段がありません（wlroots の screencopy、KWin のスクリーンショット サービス、デスクトップ ポータルの Screenshot のいずれもありません）</translation>
    </message>
    <message>
        <source>Cannot capture the window: no window is in front</source>
        <translation>ウィンドウをキャプチャできません: 最前面にウィンドウがありません</translation>
    </message>
    <message>
        <source>The desktop portal left the session before it answered the screenshot request (it may have stopped or crashed).</source>
        <translation>デスクトップポータルがスクリーンショットの要求に応答する前にセッションから離れました（停止したかクラッシュした可能性があります）。</translation>
    </message>
    <message>
        <source>Selections are made at natural size: click Reset Zoom, then drag.</source>
        <translation>選択は元のサイズで行います:「元のサイズ」をクリックしてから、ドラッグしてください。</translation>
    </message>
    <message>
        <source>The desktop refused the screenshot. To allow Kapto to take screenshots on a desktop that keeps this permission (GNOME does), run once:</source>
        <translation>デスクトップがスクリーンショットを拒否しました。この許可を保存するデスクトップ（GNOME など）で Kapto がスクリーンショットを撮れるようにするには、次のコマンドを一度実行してください:</translation>
    </message>
    <message>
        <source>Cannot capture the window: no window is in front.</source>
        <translation>ウィンドウをキャプチャできません: 最前面にウィンドウがありません。</translation>
    </message>
    <message>
        <source>There is no screen called &quot;%1&quot; (the screens: %2).</source>
        <translation>「%1」という名前の画面はありません（画面: %2）。</translation>
    </message>
    <message>
        <source>The region selection was cancelled.</source>
        <translation>範囲の選択はキャンセルされました。</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>フォルダー %1 を作成できません</translation>
    </message>
    <message>
        <source>A command cannot put the picture on this Wayland desktop&apos;s clipboard; --output - | wl-copy does.</source>
        <translation>コマンドからはこの Wayland デスクトップのクリップボードに画像を置けません。--output - | wl-copy なら置けます。</translation>
    </message>
    <message>
        <source>The clipboard did not take the picture.</source>
        <translation>クリップボードが画像を受け取りませんでした。</translation>
    </message>
    <message>
        <source>The pointer cannot be shown: %1.</source>
        <translation>ポインターを表示できません: %1。</translation>
    </message>
    <message>
        <source>cannot show its window on this X screen, which is %1 bits deep: the window can be drawn only in true colour of 15, 16, 24 or 32 bits, and the screen offers none. Run the X server at a depth of 16 or 24 bits.</source>
        <translation>この %1 ビットの X 画面にはウィンドウを表示できません: ウィンドウは 15、16、24、32 ビットのトゥルーカラーでしか描画できませんが、この画面にはそれがありません。X サーバーを 16 ビットか 24 ビットの色深度で実行してください。</translation>
    </message>
    <message>
        <source>Cannot connect to the Wayland display %1</source>
        <translation>Wayland ディスプレイ %1 に接続できません</translation>
    </message>
    <message>
        <source>The connection to the Wayland compositor was lost</source>
        <translation>Wayland コンポジターとの接続が切れました</translation>
    </message>
    <message>
        <source>The Wayland compositor did not answer</source>
        <translation>Wayland コンポジターが応答しませんでした</translation>
    </message>
    <message>
        <source>Cannot capture the screen: the Wayland compositor refused the copy</source>
        <translation>画面をキャプチャできません: Wayland コンポジターがコピーを拒否しました</translation>
    </message>
    <message>
        <source>Cannot capture the screen: the Wayland compositor has no output named %1</source>
        <translation>画面をキャプチャできません: Wayland コンポジターに %1 という名前の出力はありません</translation>
    </message>
    <message>
        <source>Cannot capture the window: this desktop does not say which window has the focus</source>
        <translation>ウィンドウをキャプチャできません: このデスクトップはどのウィンドウにフォーカスがあるかを知らせません</translation>
    </message>
    <message>
        <source>Cannot ask sway for the focused window: %1</source>
        <translation>フォーカスのあるウィンドウを sway に問い合わせられません: %1</translation>
    </message>
    <message>
        <source>an answer that is not sway&apos;s</source>
        <translation>sway からではない応答</translation>
    </message>
    <message>
        <source>KWin does not let Kapto take screenshots. It allows a program whose installed desktop file names it in Exec= (here %1) and carries X-KDE-DBUS-Restricted-Interfaces=org.kde.KWin.ScreenShot2: install Kapto with its desktop file.</source>
        <translation>KWin は Kapto にスクリーンショットを許可していません。KWin が許可するのは、インストールされたデスクトップファイルの Exec= でそのプログラムを指定し（ここでは %1）、X-KDE-DBUS-Restricted-Interfaces=org.kde.KWin.ScreenShot2 を含むプログラムです: Kapto をそのデスクトップファイルとともにインストールしてください。</translation>
    </message>
    <message>
        <source>KWin could not take the screenshot: %1</source>
        <translation>KWin はスクリーンショットを撮れませんでした: %1</translation>
    </message>
    <message>
        <source>KWin did not answer the screenshot request: %1</source>
        <translation>KWin はスクリーンショットの要求に応答しませんでした: %1</translation>
    </message>
    <message>
        <source>Cannot take a screenshot: no desktop portal offers screenshots in this session (%1). Install xdg-desktop-portal and the portal backend of this desktop.</source>
        <translation>スクリーンショットを撮れません: このセッションにはスクリーンショットを提供するデスクトップポータルがありません（%1）。xdg-desktop-portal とこのデスクトップのポータルバックエンドをインストールしてください。</translation>
    </message>
    <message>
        <source>The desktop did not answer the screenshot request within %1 seconds.</source>
        <translation>デスクトップは %1 秒以内にスクリーンショットの要求に応答しませんでした。</translation>
    </message>
    <message>
        <source>The desktop did not answer the screenshot request within %1 ms.</source>
        <translation>デスクトップは %1 ミリ秒以内にスクリーンショットの要求に応答しませんでした。</translation>
    </message>
    <message>
        <source>The desktop did not answer the screenshot request within %1 seconds. If it asks whether applications may take screenshots, allow it; to allow Kapto beforehand, run once:</source>
        <translation>デスクトップは %1 秒以内にスクリーンショットの要求に応答しませんでした。アプリケーションにスクリーンショットを許可するか尋ねられたら、許可してください。Kapto を事前に許可するには、次のコマンドを一度実行してください:</translation>
    </message>
    <message>
        <source>The desktop did not answer the screenshot request within %1 ms. If it asks whether applications may take screenshots, allow it; to allow Kapto beforehand, run once:</source>
        <translation>デスクトップは %1 ミリ秒以内にスクリーンショットの要求に応答しませんでした。アプリケーションにスクリーンショットを許可するか尋ねられたら、許可してください。Kapto を事前に許可するには、次のコマンドを一度実行してください:</translation>
    </message>
    <message>
        <source>The desktop portal gave a screenshot that is not a local file: %1</source>
        <translation>デスクトップポータルがローカルファイルではないスクリーンショットを返しました: %1</translation>
    </message>
    <message>
        <source>Cannot read the desktop&apos;s screenshot %1: %2</source>
        <translation>デスクトップのスクリーンショット %1 を読み取れません: %2</translation>
    </message>
    <message>
        <source>Not enough memory to read the screenshot</source>
        <translation>スクリーンショットを読み取るためのメモリが不足しています</translation>
    </message>
    <message>
        <source>Cannot capture the screens: their pixels differ in layout</source>
        <translation>画面をキャプチャできません: 画面ごとにピクセルの形式が異なります</translation>
    </message>
    <message>
        <source>There is no screen called &quot;%1&quot; now</source>
        <translation>「%1」という名前の画面は今はありません</translation>
    </message>
    <message>
        <source>KAPTO_CAPTURE must be x11, screencopy, kwin or portal, not &quot;%1&quot;</source>
        <translation>KAPTO_CAPTURE は x11、screencopy、kwin、portal のいずれかでなければなりません（「%1」は使えません）</translation>
    </message>
    <message>
        <source>Printer selected is not valid</source>
        <translation>選択したプリンターは無効です</translation>
    </message>
    <message>
        <source>Failed to write the settings to %1</source>
        <translation>設定を %1 に書き込めませんでした</translation>
    </message>
    <message>
        <source>this desktop does not offer it</source>
        <translation>このデスクトップは対応していません</translation>
    </message>
    <message>
        <source>the desktop portal does not offer it</source>
        <translation>デスクトップポータルは対応していません</translation>
    </message>
    <message>
        <source>cannot go to the background: %1</source>
        <translation>バックグラウンドに移れません: %1</translation>
    </message>
    <message>
        <source>PNG error: %1</source>
        <translation>PNG エラー: %1</translation>
    </message>
    <message>
        <source>Cannot capture the screens: there is none</source>
        <translation>画面をキャプチャできません: 画面がひとつもありません</translation>
    </message>
    <message>
        <source>Cannot capture an empty area</source>
        <translation>空の範囲はキャプチャできません</translation>
    </message>
    <message>
        <source>Failed to get data for &apos;%1&apos;</source>
        <translation>「%1」のデータを取得できませんでした</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>「%1」のデータを設定できませんでした</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>「%1」のデータ型が無効です</translation>
    </message>
    <message>
        <source>Cannot read the pointer: %1</source>
        <translation>ポインターを読み取れません: %1</translation>
    </message>
    <message>
        <source>Cannot ask for the input focus: %1</source>
        <translation>入力フォーカスを問い合わせられません: %1</translation>
    </message>
    <message>
        <source>Cannot ask for the pointer: %1</source>
        <translation>ポインターを問い合わせられません: %1</translation>
    </message>
    <message>
        <source>Cannot find the foreground window&apos;s frame: %1</source>
        <translation>前面のウィンドウの枠が見つかりません: %1</translation>
    </message>
    <message>
        <source>Cannot read the window&apos;s frame: %1</source>
        <translation>ウィンドウの枠を読み取れません: %1</translation>
    </message>
    <message>
        <source>Cannot ask for the notification area: %1</source>
        <translation>通知領域を問い合わせられません: %1</translation>
    </message>
    <message>
        <source>Cannot read atoms: %1</source>
        <translation>アトムを読み取れません: %1</translation>
    </message>
    <message>
        <source>Cannot read the clipboard manager: %1</source>
        <translation>クリップボードマネージャーを読み取れません: %1</translation>
    </message>
    <message>
        <source>Cannot look up the atom %1: %2</source>
        <translation>アトム %1 を調べられません: %2</translation>
    </message>
    <message>
        <source>Cannot name the monitors: %1</source>
        <translation>モニターの名前を取得できません: %1</translation>
    </message>
    <message>
        <source>Cannot list the monitors: %1</source>
        <translation>モニターを一覧できません: %1</translation>
    </message>
    <message>
        <source>Cannot read the screen&apos;s colormap: %1</source>
        <translation>画面のカラーマップを読み取れません: %1</translation>
    </message>
    <message>
        <source>Cannot freeze the screen: %1</source>
        <translation>画面を固定できません: %1</translation>
    </message>
    <message>
        <source>The X server cannot share memory: %1</source>
        <translation>X サーバーがメモリを共有できません: %1</translation>
    </message>
    <message>
        <source>the connection to the X server was lost</source>
        <translation>X サーバーとの接続が切れました</translation>
    </message>
    <message>
        <source>the window no longer exists (BadWindow)</source>
        <translation>ウィンドウがもう存在しません (BadWindow)</translation>
    </message>
    <message>
        <source>the window no longer exists (BadDrawable)</source>
        <translation>ウィンドウがもう存在しません (BadDrawable)</translation>
    </message>
    <message>
        <source>the window cannot be read that way (BadMatch)</source>
        <translation>ウィンドウをその方法では読み取れません (BadMatch)</translation>
    </message>
    <message>
        <source>access denied (BadAccess)</source>
        <translation>アクセスが拒否されました (BadAccess)</translation>
    </message>
    <message>
        <source>the X server is out of memory (BadAlloc)</source>
        <translation>X サーバーのメモリが不足しています (BadAlloc)</translation>
    </message>
    <message>
        <source>a value out of range (BadValue)</source>
        <translation>範囲外の値です (BadValue)</translation>
    </message>
    <message>
        <source>X error %1</source>
        <translation>X エラー %1</translation>
    </message>
    <message>
        <source>The X server cannot dim a copy of this screen (no Render format)</source>
        <translation>X サーバーがこの画面の暗くしたコピーを作れません (Render 形式がありません)</translation>
    </message>
    <message>
        <source>The X screen&apos;s root visual is not listed</source>
        <translation>X 画面のルートビジュアルが一覧にありません</translation>
    </message>
    <message>
        <source>The X server lists no pixmap format for depth %1</source>
        <translation>X サーバーに色深度 %1 のピクスマップ形式がありません</translation>
    </message>
    <message>
        <source>Unsupported screen layout: depth %1 at %2 bits per pixel</source>
        <translation>対応していない画面の構成です: 色深度 %1、1 ピクセルあたり %2 ビット</translation>
    </message>
    <message>
        <source>Cannot make a shared memory segment</source>
        <translation>共有メモリセグメントを作成できません</translation>
    </message>
    <message>
        <source>Cannot attach a shared memory segment</source>
        <translation>共有メモリセグメントを接続できません</translation>
    </message>
    <message>
        <source>Cannot connect to the Wayland display</source>
        <translation>Wayland ディスプレイに接続できません</translation>
    </message>
    <message>
        <source>The Wayland compositor offered a picture of no size</source>
        <translation>Wayland コンポジターが大きさのない画像を渡しました</translation>
    </message>
    <message>
        <source>Cannot capture the screen: the Wayland compositor offers pixel format %1</source>
        <translation>画面をキャプチャできません: Wayland コンポジターのピクセル形式 %1 には対応していません</translation>
    </message>
    <message>
        <source>sway refused &quot;%1&quot;: %2</source>
        <translation>sway が「%1」を拒否しました: %2</translation>
    </message>
    <message>
        <source>sway gave no answer to &quot;%1&quot;</source>
        <translation>sway が「%1」に応答しませんでした</translation>
    </message>
    <message>
        <source>sway sent a layout tree that cannot be read</source>
        <translation>sway が読み取れないレイアウトツリーを送ってきました</translation>
    </message>
    <message>
        <source>KWin sent a screenshot in a pixel format Kapto cannot read (%1)</source>
        <translation>KWin が Kapto の読めないピクセル形式でスクリーンショットを送ってきました (%1)</translation>
    </message>
    <message>
        <source>KWin sent an empty or malformed screenshot</source>
        <translation>KWin が空または不正なスクリーンショットを送ってきました</translation>
    </message>
    <message>
        <source>Cannot take a screenshot: no pipe for KWin&apos;s picture</source>
        <translation>スクリーンショットを撮れません: KWin の画像を受け取るパイプがありません</translation>
    </message>
    <message>
        <source>KWin&apos;s screenshot came incomplete (%1 of %2 bytes)</source>
        <translation>KWin のスクリーンショットが途中までしか届きませんでした (%2 バイト中 %1 バイト)</translation>
    </message>
    <message>
        <source>no session bus</source>
        <translation>セッションバスがありません</translation>
    </message>
    <message>
        <source>The desktop&apos;s screenshot (%1x%2) does not cover the screen (%3x%4 at %5,%6)</source>
        <translation>デスクトップのスクリーンショット (%1x%2) が画面 (%5,%6 の %3x%4) を覆っていません</translation>
    </message>
    <message>
        <source>it is cut short</source>
        <translation>途中で切れています</translation>
    </message>
    <message>
        <source>it does not start with a header chunk</source>
        <translation>ヘッダーチャンクで始まっていません</translation>
    </message>
    <message>
        <source>its header chunk has the wrong length</source>
        <translation>ヘッダーチャンクの長さが正しくありません</translation>
    </message>
    <message>
        <source>it has no pixels</source>
        <translation>ピクセルがありません</translation>
    </message>
    <message>
        <source>its header is not valid</source>
        <translation>ヘッダーが無効です</translation>
    </message>
    <message>
        <source>a chunk&apos;s checksum does not match</source>
        <translation>チャンクのチェックサムが一致しません</translation>
    </message>
    <message>
        <source>a row has an unknown filter</source>
        <translation>行に不明なフィルターがあります</translation>
    </message>
    <message>
        <source>it is too large (%1x%2)</source>
        <translation>大きすぎます (%1x%2)</translation>
    </message>
    <message>
        <source>its image data is damaged or does not match its size</source>
        <translation>画像データが壊れているか、大きさと合っていません</translation>
    </message>
    <message>
        <source>A capture is under way: wait until it has ended.</source>
        <translation>キャプチャの実行中です:終了するまでお待ちください。</translation>
    </message>
</context>
<context>
    <name>kapto::TPictureWidget</name>
    <message>
        <source>No picture captured yet</source>
        <translation>まだ画像をキャプチャしていません</translation>
    </message>
    <message>
        <source>%1 × %2 pixels, zoom %3%</source>
        <translation>%1 × %2 ピクセル、倍率 %3%</translation>
    </message>
</context>
<context>
    <name>kapto::TRegionOverlay</name>
    <message>
        <source>Drag a rectangle, or move with the arrow keys (Shift: ten pixels) and press Space at each corner.
Return or a double click takes it; Escape or a right click cancels.</source>
        <translation>四角形をドラッグするか、矢印キーで移動し（Shift で 10 ピクセル）、各角で Space キーを押します。
Enter またはダブルクリックで確定、Esc または右クリックで取り消します。</translation>
    </message>
    <message>
        <source>Region selection</source>
        <translation>範囲の選択</translation>
    </message>
</context>
<context>
    <name>kapto::TSDIAppForm</name>
    <message>
        <source>Picture</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>File related commands</source>
        <translation>ファイル関連のコマンド</translation>
    </message>
    <message>
        <source>Export Image</source>
        <translation>画像をエクスポート</translation>
    </message>
    <message>
        <source>to GIF</source>
        <translation>GIF 形式</translation>
    </message>
    <message>
        <source>to BMP</source>
        <translation>BMP 形式</translation>
    </message>
    <message>
        <source>to JPG</source>
        <translation>JPG 形式</translation>
    </message>
    <message>
        <source>to PNG</source>
        <translation>PNG 形式</translation>
    </message>
    <message>
        <source>Export To PNG|Saves Current Picture As PNG</source>
        <translation>PNG 形式でエクスポート|現在の画像を PNG 形式で保存します</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation>印刷設定</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>Exit|Exit application</source>
        <translation>終了|アプリケーションを終了します</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>Edit commands</source>
        <translation>編集コマンド</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message>
        <source>Copy|Copies the selection and puts it on the Clipboard</source>
        <translation>コピー|選択範囲をクリップボードにコピーします</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>切り抜き</translation>
    </message>
    <message>
        <source>&amp;Capture</source>
        <translation>キャプチャ(&amp;C)</translation>
    </message>
    <message>
        <source>DeskTop</source>
        <translation>デスクトップ</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>ウィンドウ</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>Help topics</source>
        <translation>ヘルプのトピック</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>&amp;About Kapto</source>
        <translation>Kapto について(&amp;A)</translation>
    </message>
    <message>
        <source>About|Displays program information, version number, and copyright</source>
        <translation>バージョン情報|プログラムの情報、バージョン番号、著作権を表示します</translation>
    </message>
    <message>
        <source>Open|Open a New Picture</source>
        <translation>開く|新しい画像を開きます</translation>
    </message>
    <message>
        <source>Save|Save Current Picture</source>
        <translation>保存|現在の画像を保存します</translation>
    </message>
    <message>
        <source>Print|Print Current Picture</source>
        <translation>印刷|現在の画像を印刷します</translation>
    </message>
    <message>
        <source>Copy|Copies Picture To ClipBoard</source>
        <translation>コピー|画像をクリップボードにコピーします</translation>
    </message>
    <message>
        <source>Zoom In|Zoom In Picture</source>
        <translation>拡大|画像を拡大表示します</translation>
    </message>
    <message>
        <source>Zoom Out| Zoom Out of Picture</source>
        <translation>縮小|画像を縮小表示します</translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation>元のサイズ</translation>
    </message>
    <message>
        <source>Capture Desktop|Captures the Desktop</source>
        <translation>デスクトップをキャプチャ|画面全体をキャプチャします</translation>
    </message>
    <message>
        <source>Capture Window|Captures Active Window</source>
        <translation>ウィンドウをキャプチャ|アクティブなウィンドウをキャプチャします</translation>
    </message>
    <message>
        <source>Export To GIF</source>
        <translation>GIF 形式でエクスポート</translation>
    </message>
    <message>
        <source>Export To JPG</source>
        <translation>JPG 形式でエクスポート</translation>
    </message>
    <message>
        <source>Export To BMP</source>
        <translation>BMP 形式でエクスポート</translation>
    </message>
    <message>
        <source>Export To PNG</source>
        <translation>PNG 形式でエクスポート</translation>
    </message>
    <message>
        <source>Get Window</source>
        <translation>ウィンドウをキャプチャ</translation>
    </message>
    <message>
        <source>Get Desktop</source>
        <translation>デスクトップをキャプチャ</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>More Tools</source>
        <translation>その他のツール</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>範囲</translation>
    </message>
    <message>
        <source>All Screens</source>
        <translation>すべての画面</translation>
    </message>
    <message>
        <source>Get Region</source>
        <translation>範囲をキャプチャ</translation>
    </message>
    <message>
        <source>Get All Screens</source>
        <translation>すべての画面をキャプチャ</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>画面</translation>
    </message>
    <message>
        <source>Get Screen</source>
        <translation>画面をキャプチャ</translation>
    </message>
    <message>
        <source>Delay</source>
        <translation>遅延</translation>
    </message>
    <message>
        <source>Pointer</source>
        <translation>ポインター</translation>
    </message>
    <message>
        <source>Shows the mouse pointer in the pictures</source>
        <translation>画像にマウスポインターを表示します</translation>
    </message>
    <message>
        <source>Captures the screen %1 (%2x%3)</source>
        <translation>画面 %1 をキャプチャします（%2×%3）</translation>
    </message>
    <message>
        <source>Capture in %1 s</source>
        <translation>%1 秒後にキャプチャ</translation>
    </message>
    <message>
        <source>The pointer cannot be shown: %1</source>
        <translation>ポインターを表示できません: %1</translation>
    </message>
</context>
</TS>
