<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>Messages</name>
    <message>
        <source>(missing registration %1)</source>
        <translation>（レジストレーション %1 なし）</translation>
    </message>
    <message>
        <source>(missing live set %1)</source>
        <translation>（ライブ・セット %1 なし）</translation>
    </message>
    <message>
        <source>(missing tone %1)</source>
        <translation>（トーン %1 なし）</translation>
    </message>
    <message>
        <source>the file ends before the registration count</source>
        <translation>レジストレーションの件数より前でファイルが終わっています</translation>
    </message>
    <message>
        <source>the registration section ends early: %1 announced, %2 kept</source>
        <translation>レジストレーションのセクションが不完全です（%1 件中 %2 件を保持）</translation>
    </message>
    <message>
        <source>the file ends before the live set count</source>
        <translation>ライブ・セットの件数より前でファイルが終わっています</translation>
    </message>
    <message>
        <source>the live set section ends early: %1 announced, %2 kept</source>
        <translation>ライブ・セットのセクションが不完全です（%1 件中 %2 件を保持）</translation>
    </message>
    <message>
        <source>the file ends before the tone count</source>
        <translation>トーンの件数より前でファイルが終わっています</translation>
    </message>
    <message>
        <source>the tone section ends early: %1 announced, %2 kept</source>
        <translation>トーンのセクションが不完全です（%1 件中 %2 件を保持）</translation>
    </message>
    <message>
        <source>is too large: more than %1 MiB, which no backup reaches</source>
        <translation>は大きすぎます: %1 MiB を超えています（これほど大きなバックアップはありません）</translation>
    </message>
    <message>
        <source>cannot be read: a read error occurred</source>
        <translation>を読み取れません: 読み取りエラーが発生しました</translation>
    </message>
    <message>
        <source>is not a JUPITER-80/50 backup (no "SVD" signature at byte 2)</source>
        <translation>は JUPITER-80/50 のバックアップではありません（バイト 2 に「SVD」の署名がありません）</translation>
    </message>
    <message>
        <source>is not a JUPITER-80/50 backup (no "REG" block at byte 16)</source>
        <translation>は JUPITER-80/50 のバックアップではありません（バイト 16 に「REG」ブロックがありません）</translation>
    </message>
    <message>
        <source>is empty (0 bytes)</source>
        <translation>は空です（0 バイト）</translation>
    </message>
    <message numerus="yes">
        <source>ends early, after %n byte(s) (before the "REG" block at byte 16)</source>
        <translation><numerusform>は途中で終わっています（%n バイトのみ。バイト 16 の「REG」ブロックより前）</numerusform></translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>を読み取れません: %1</translation>
    </message>
    <message>
        <source>cannot be read: not enough memory</source>
        <translation>を読み取れません: メモリが不足しています</translation>
    </message>
    <message>
        <source>cannot be read: it is a folder</source>
        <translation>を読み取れません: フォルダです</translation>
    </message>
    <message>
        <source>is not a regular file</source>
        <translation>は通常のファイルではありません</translation>
    </message>
    <message>
        <source>NOT USED</source>
        <translation>使用なし</translation>
    </message>
    <message>
        <source>waiting to be read again</source>
        <translation>は再読み込みを待っています</translation>
    </message>
    <message>
        <source>it changed while it was being read</source>
        <translation>は読み取り中に変更されました</translation>
    </message>
    <message>
        <source>cannot be read: it is not a regular file</source>
        <translation>を読み取れません: 通常のファイルではありません</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>Clear %1</source>
        <translation>%1 をクリア</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Indexing stopped: not enough memory</source>
        <translation>メモリ不足のため、インデックス作成を中止しました</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>JSON (*.json)</source>
        <translation>JSON (*.json)</translation>
    </message>
    <message>
        <source>the file name is longer than the system allows</source>
        <translation>ファイル名がシステムの許す長さを超えています</translation>
    </message>
    <message>
        <source>“%1” is not a local file: only file names and file:// addresses can be opened</source>
        <translation>「%1」はローカル・ファイルではありません。開けるのはファイル名と file:// アドレスだけです</translation>
    </message>
    <message>
        <source>“%1” is not a valid file address (a '#' or '?' in a name must be written %23 or %3F)</source>
        <translation>「%1」は有効なファイル・アドレスではありません（名前に含まれる「#」は %23、「?」は %3F と書く必要があります）</translation>
    </message>
    <message>
        <source>“%1” names a file on another computer (%2)</source>
        <translation>「%1」はほかのコンピューター（%2）上のファイルです</translation>
    </message>
    <message>
        <source>“%1” is not a valid file address</source>
        <translation>「%1」は有効なファイル・アドレスではありません</translation>
    </message>
    <message>
        <source>an empty file name was given</source>
        <translation>空のファイル名が指定されました</translation>
    </message>
    <message>
        <source>“%1” is not a valid file name</source>
        <translation>「%1」は有効なファイル名ではありません</translation>
    </message>
    <message>
        <source>“%1” cannot be found: the working folder is gone</source>
        <translation>「%1」が見つかりません。作業フォルダがなくなっています</translation>
    </message>
    <message>
        <source>The export stopped: not enough memory</source>
        <translation>メモリ不足のため、エクスポートを中止しました</translation>
    </message>
    <message>
        <source>“%1” is neither an absolute file name nor a file address</source>
        <translation>「%1」は絶対ファイル名でもファイル・アドレスでもありません</translation>
    </message>
</context>
<context>
    <name>Vocabulary</name>
    <message>
        <source>Registrations</source>
        <translation>レジストレーション</translation>
    </message>
    <message>
        <source>Live Sets</source>
        <translation>ライブ・セット</translation>
    </message>
    <message>
        <source>Tones</source>
        <translation>トーン</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Search names</source>
        <translation>名前を検索</translation>
    </message>
    <message>
        <source>Upper</source>
        <translation>アッパー</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>ロワー</translation>
    </message>
    <message>
        <source>Solo</source>
        <translation>ソロ</translation>
    </message>
    <message>
        <source>Percussion</source>
        <translation>パーカッション</translation>
    </message>
    <message>
        <source>Layer 1</source>
        <translation>レイヤー 1</translation>
    </message>
    <message>
        <source>Layer 2</source>
        <translation>レイヤー 2</translation>
    </message>
    <message>
        <source>Layer 3</source>
        <translation>レイヤー 3</translation>
    </message>
    <message>
        <source>Layer 4</source>
        <translation>レイヤー 4</translation>
    </message>
    <message>
        <source>Partial 1</source>
        <translation>パーシャル 1</translation>
    </message>
    <message>
        <source>Partial 2</source>
        <translation>パーシャル 2</translation>
    </message>
    <message>
        <source>Partial 3</source>
        <translation>パーシャル 3</translation>
    </message>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>選択中</translation>
    </message>
    <message>
        <source>In use</source>
        <translation>使用中</translation>
    </message>
    <message>
        <source>Not in use</source>
        <translation>未使用</translation>
    </message>
    <message>
        <source>Duplicates</source>
        <translation>重複</translation>
    </message>
    <message>
        <source>Registration</source>
        <translation>レジストレーション</translation>
    </message>
    <message>
        <source>Via live set</source>
        <translation>経由するライブ・セット</translation>
    </message>
    <message>
        <source>Live set</source>
        <translation>ライブ・セット</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>トーン</translation>
    </message>
    <message>
        <source>registration</source>
        <translation>レジストレーション</translation>
    </message>
    <message>
        <source>live set</source>
        <translation>ライブ・セット</translation>
    </message>
    <message>
        <source>tone</source>
        <translation>トーン</translation>
    </message>
    <message>
        <source>not in B (file ends early)</source>
        <translation>B にない (ファイルが途中で終了)</translation>
    </message>
    <message>
        <source>not in A (file ends early)</source>
        <translation>A にない (ファイルが途中で終了)</translation>
    </message>
    <message>
        <source>unchanged</source>
        <translation>変更なし</translation>
    </message>
    <message>
        <source>added</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>removed</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>renamed</source>
        <translation>名前の変更</translation>
    </message>
    <message>
        <source>edited</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>replaced</source>
        <translation>置き換え</translation>
    </message>
    <message>
        <source>registrations</source>
        <translation>レジストレーション</translation>
    </message>
    <message>
        <source>live sets</source>
        <translation>ライブ・セット</translation>
    </message>
    <message>
        <source>tones</source>
        <translation>トーン</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
</context>
<context>
    <name>app::Application</name>
    <message numerus="yes">
        <source>…and %n more.</source>
        <translation>
            <numerusform>…ほか %n 件。</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Compare With</source>
        <translation>比較の相手(&amp;C)</translation>
    </message>
    <message>
        <source>Roland JUPITER-80/50 backups (*.svd *.SVD)</source>
        <translation>Roland JUPITER-80/50 のバックアップ (*.svd *.SVD)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Cannot open a file</source>
        <translation>ファイルを開けません</translation>
    </message>
    <message>
        <source>Cannot open %1</source>
        <translation>%1 を開けません</translation>
    </message>
    <message>
        <source>No recent backups</source>
        <translation>最近開いたバックアップはありません</translation>
    </message>
    <message>
        <source>&amp;Clear Menu</source>
        <translation>メニューをクリア(&amp;C)</translation>
    </message>
    <message>
        <source>Cannot compare %1 and %2</source>
        <translation>%1 と %2 を比較できません</translation>
    </message>
    <message>
        <source>“%1” %2.</source>
        <translation>「%1」%2。</translation>
    </message>
    <message>
        <source>Cannot reload %1</source>
        <translation>%1 を再読み込みできません</translation>
    </message>
    <message numerus="yes">
        <source>Cannot open %n file(s)</source>
        <translation>
            <numerusform>%n 個のファイルを開けません</numerusform>
        </translation>
    </message>
    <message>
        <source>Roland Jupiter-80/50 SVD file to open</source>
        <translation>開く Roland Jupiter-80/50 の SVD ファイル</translation>
    </message>
</context>
<context>
    <name>app::CompareWindow</name>
    <message>
        <source>Show changes</source>
        <translation>表示する変更</translation>
    </message>
    <message>
        <source>All changes</source>
        <translation>すべての変更</translation>
    </message>
    <message>
        <source>&amp;Show:</source>
        <translation>表示(&amp;S):</translation>
    </message>
    <message>
        <source>Show &amp;unchanged</source>
        <translation>変更のない項目も表示(&amp;U)</translation>
    </message>
    <message>
        <source>Changed %1</source>
        <translation>変更された %1</translation>
    </message>
    <message>
        <source>%1: %2 changed, %3 moved</source>
        <translation>%1: 変更 %2、移動 %3</translation>
    </message>
    <message>
        <source>C&amp;lear Filters or Close</source>
        <translation>フィルタを解除、またはウィンドウを閉じる(&amp;L)</translation>
    </message>
    <message>
        <source>S&amp;wap A and B</source>
        <translation>A と B を入れ替え(&amp;W)</translation>
    </message>
    <message>
        <source>Filter by name</source>
        <translation>名前で絞り込み</translation>
    </message>
    <message>
        <source>Past the end of a file</source>
        <translation>ファイルの終わりより後</translation>
    </message>
    <message>
        <source>Differing bytes</source>
        <translation>異なるバイト</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>オフセット</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>&amp;Export Comparison…</source>
        <translation>比較結果をエクスポート(&amp;E)…</translation>
    </message>
    <message>
        <source>Export as P&amp;DF…</source>
        <translation>PDF としてエクスポート(&amp;D)…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>印刷(&amp;P)…</translation>
    </message>
    <message>
        <source>&amp;Compare</source>
        <translation>比較(&amp;C)</translation>
    </message>
    <message>
        <source>&lt;b&gt;A&lt;/b&gt;&amp;nbsp; %1 &amp;nbsp;&lt;span style='color:palette(placeholder-text)'&gt;in %2&lt;/span&gt;</source>
        <translation>&lt;b&gt;A&lt;/b&gt;&amp;nbsp; %1 &amp;nbsp;&lt;span style='color:palette(placeholder-text)'&gt;%2 内&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;B&lt;/b&gt;&amp;nbsp; %1 &amp;nbsp;&lt;span style='color:palette(placeholder-text)'&gt;in %2&lt;/span&gt;</source>
        <translation>&lt;b&gt;B&lt;/b&gt;&amp;nbsp; %1 &amp;nbsp;&lt;span style='color:palette(placeholder-text)'&gt;%2 内&lt;/span&gt;</translation>
    </message>
    <message>
        <source>%1 (“%2”) ends early: %3. Its slots past the end read “not in %1 (file ends early)”, not %4.</source>
        <translation>%1（「%2」）は途中で終わっています: %3。終わりより後のスロットには、%4 ではなく「%1 にない (ファイルが途中で終了)」と表示されます。</translation>
    </message>
    <message>
        <source>“added”</source>
        <translation>「追加」</translation>
    </message>
    <message>
        <source>“removed”</source>
        <translation>「削除」</translation>
    </message>
    <message>
        <source> · %1 not in %2</source>
        <translation> · %2 にない項目 %1 件</translation>
    </message>
    <message>
        <source>, %1 not in %2: the file ends early</source>
        <translation>、%2 にない項目 %1 件（ファイルが途中で終わっています）</translation>
    </message>
    <message>
        <source>Select a row to see the bytes in which its two records differ.</source>
        <translation>行を選択すると、その 2 つの項目で異なっているバイトを表示します。</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 is only in %2.</source>
        <translation>%1 は %2 にだけあります。</translation>
    </message>
    <message>
        <source>%1: the two records are the same, byte for byte.</source>
        <translation>%1: 2 つの項目はバイト単位で同一です。</translation>
    </message>
    <message>
        <source>%1: 1 byte of %3 differs; offsets within the record, in hex.</source>
        <translation>%1: %3 バイト中 1 バイトが異なります。オフセットは項目内の位置（16 進）です。</translation>
    </message>
    <message>
        <source>%1: %2 bytes of %3 differ; offsets within the record, in hex.</source>
        <translation>%1: %3 バイト中 %2 バイトが異なります。オフセットは項目内の位置（16 進）です。</translation>
    </message>
    <message>
        <source>A: %1 in %2</source>
        <translation>A: %2 の %1</translation>
    </message>
    <message>
        <source>B: %1 in %2</source>
        <translation>B: %2 の %1</translation>
    </message>
    <message>
        <source>Name “%1”</source>
        <translation>名前「%1」</translation>
    </message>
    <message>
        <source>No changes</source>
        <translation>変更はありません</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>%1 に書き込めませんでした: %2</translation>
    </message>
    <message>
        <source>Could not print on %1: the printer could not be started</source>
        <translation>プリンター %1 で印刷できませんでした: 印刷を開始できませんでした</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>JSON, as svd-tool diff --json (*.json)</source>
        <translation>JSON（svd-tool diff --json と同じ形式） (*.json)</translation>
    </message>
    <message>
        <source>Export Comparison</source>
        <translation>比較結果のエクスポート</translation>
    </message>
    <message>
        <source>Exported to %1</source>
        <translation>%1 にエクスポートしました</translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation>PDF としてエクスポート</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
</context>
<context>
    <name>app::DocumentWindow</name>
    <message>
        <source>No record is selected.</source>
        <translation>項目が選択されていません。</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>表示(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Sort By</source>
        <translation>並べ替え(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Go</source>
        <translation>移動(&amp;G)</translation>
    </message>
    <message>
        <source>Compare &amp;With…</source>
        <translation>ほかのバックアップと比較(&amp;W)…</translation>
    </message>
    <message>
        <source>&amp;Ascending</source>
        <translation>昇順(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Descending</source>
        <translation>降順(&amp;D)</translation>
    </message>
    <message>
        <source>Go to &amp;Order Number…</source>
        <translation>番号へ移動(&amp;O)…</translation>
    </message>
    <message>
        <source>Opening %1…</source>
        <translation>%1 を開いています…</translation>
    </message>
    <message>
        <source>Opening the backup</source>
        <translation>バックアップを開いています</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>再読み込み(&amp;A)</translation>
    </message>
    <message>
        <source>Read the backup again from its file</source>
        <translation>バックアップをファイルから読み込み直します</translation>
    </message>
    <message>
        <source>Find in &amp;Library</source>
        <translation>ライブラリで検索(&amp;I)</translation>
    </message>
    <message>
        <source>The backups of the library that hold this record, or one of its name</source>
        <translation>この項目、または同じ名前の項目を含む、ライブラリ内のバックアップ</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>拡大(&amp;I)</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>縮小(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>実際のサイズ(&amp;A)</translation>
    </message>
    <message>
        <source>This backup ends early: %1.</source>
        <translation>このバックアップは途中で終わっています: %1。</translation>
    </message>
    <message>
        <source>Reloaded from disk</source>
        <translation>ディスクから再読み込みしました</translation>
    </message>
    <message>
        <source>“%1” has changed on disk since it was opened.</source>
        <translation>「%1」は開いた後にディスク上で変更されました。</translation>
    </message>
    <message>
        <source>“%1” was deleted or moved: this window keeps what it read.</source>
        <translation>「%1」は削除または移動されました。このウィンドウには読み込んだ内容がそのまま残ります。</translation>
    </message>
    <message>
        <source>Open a Jupiter-80/50 SVD file</source>
        <translation>Jupiter-80/50 の SVD ファイルを開く</translation>
    </message>
</context>
<context>
    <name>app::FamilyWindow</name>
    <message>
        <source>About SVD Browser</source>
        <translation>SVD Browser について</translation>
    </message>
    <message>
        <source>&lt;h3&gt;SVD Browser %1&lt;/h3&gt;&lt;p&gt;Browse the backup files (.svd) of the Roland JUPITER-80 and JUPITER-50: which model wrote a backup, its registrations, live sets and tones, and which records use which.&lt;/p&gt;&lt;p&gt;Copyright 2026 The SVD Browser developers.&lt;/p&gt;&lt;p&gt;SVD Browser is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, version 3 or (at your option) any later version. It comes with ABSOLUTELY NO WARRANTY.&lt;/p&gt;&lt;p&gt;The backup library lives in &lt;tt&gt;%2&lt;/tt&gt;.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;SVD Browser %1&lt;/h3&gt;&lt;p&gt;Roland JUPITER-80 および JUPITER-50 のバックアップ・ファイル（.svd）を閲覧します。バックアップを作成したモデル、そのレジストレーション、ライブ・セット、トーン、そしてどの項目がどの項目を使っているかがわかります。&lt;/p&gt;&lt;p&gt;Copyright 2026 The SVD Browser developers.&lt;/p&gt;&lt;p&gt;SVD Browser はフリーソフトウェアです。Free Software Foundation が公表した GNU 一般公衆利用許諾書（GNU General Public License）のバージョン 3、または（あなたの選択により）それ以降の任意のバージョンの条件のもとで、再配布および改変することができます。このプログラムは全くの無保証です。&lt;/p&gt;&lt;p&gt;バックアップ・ライブラリの保存場所: &lt;tt&gt;%2&lt;/tt&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>SVD Browser Manual</source>
        <translation>SVD Browser マニュアル</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>マニュアル</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>開く(&amp;O)…</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>最近開いたバックアップ(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Library</source>
        <translation>ライブラリ(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Close Window</source>
        <translation>ウィンドウを閉じる(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>終了(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message>
        <source>Copy the selected rows with their headings</source>
        <translation>選択した行を見出し付きでコピーします</translation>
    </message>
    <message>
        <source>&amp;Find…</source>
        <translation>検索(&amp;F)…</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>ウィンドウ(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Manual</source>
        <translation>マニュアル(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>キーボード・ショートカット(&amp;K)</translation>
    </message>
    <message>
        <source>&amp;About SVD Browser</source>
        <translation>SVD Browser について(&amp;A)</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>キーボード・ショートカット</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>キーボード・ショートカット</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>キー</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>コマンド</translation>
    </message>
</context>
<context>
    <name>app::GuardedApplication</name>
    <message>
        <source>Not Enough Memory</source>
        <translation>メモリ不足</translation>
    </message>
    <message>
        <source>The action stopped: there is not enough memory. The open windows are kept.</source>
        <translation>メモリが不足しているため、操作を中止しました。開いているウィンドウはそのまま残ります。</translation>
    </message>
</context>
<context>
    <name>app::LibraryWindow</name>
    <message>
        <source>Backup Library</source>
        <translation>バックアップ・ライブラリ</translation>
    </message>
    <message>
        <source>Folder of backups to add</source>
        <translation>追加するバックアップのフォルダ</translation>
    </message>
    <message>
        <source>Backups to add</source>
        <translation>追加するバックアップ</translation>
    </message>
    <message>
        <source>Roland JUPITER-80/50 backups (*.svd *.SVD)</source>
        <translation>Roland JUPITER-80/50 のバックアップ (*.svd *.SVD)</translation>
    </message>
    <message>
        <source>Add &amp;Folder…</source>
        <translation>フォルダを追加(&amp;F)…</translation>
    </message>
    <message>
        <source>Add F&amp;iles…</source>
        <translation>ファイルを追加(&amp;I)…</translation>
    </message>
    <message>
        <source>S&amp;can</source>
        <translation>スキャン(&amp;C)</translation>
    </message>
    <message>
        <source>Re-index changed backups, add new ones under the added folders, forget the gone ones</source>
        <translation>変更されたバックアップのインデックスを作り直し、追加したフォルダ内の新しいバックアップを加え、なくなったバックアップをライブラリから外します</translation>
    </message>
    <message>
        <source>Indexing progress</source>
        <translation>インデックス作成の進行状況</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Indexed backups</source>
        <translation>インデックス済みのバックアップ</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>All kinds</source>
        <translation>すべての種類</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Part</source>
        <translation>パート</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>モード</translation>
    </message>
    <message>
        <source>F&amp;ind:</source>
        <translation>検索(&amp;I):</translation>
    </message>
    <message>
        <source>Search results</source>
        <translation>検索結果</translation>
    </message>
    <message>
        <source>C&amp;lear Search</source>
        <translation>検索を解除(&amp;L)</translation>
    </message>
    <message>
        <source>Cancelling…</source>
        <translation>キャンセルしています…</translation>
    </message>
    <message>
        <source>Removing…</source>
        <translation>削除しています…</translation>
    </message>
    <message>
        <source>Indexing…</source>
        <translation>インデックスを作成しています…</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>キャンセルされました</translation>
    </message>
    <message>
        <source>Export Results</source>
        <translation>結果のエクスポート</translation>
    </message>
    <message>
        <source>&amp;Group identical records</source>
        <translation>同一の項目をまとめる(&amp;G)</translation>
    </message>
    <message>
        <source>One row per distinct record, with the backups that hold it</source>
        <translation>異なる項目ごとに 1 行にまとめ、それを含むバックアップを示します</translation>
    </message>
    <message>
        <source>Export Results as &amp;CSV…</source>
        <translation>結果を CSV としてエクスポート(&amp;V)…</translation>
    </message>
    <message>
        <source>Export Results as &amp;JSON…</source>
        <translation>結果を JSON としてエクスポート(&amp;J)…</translation>
    </message>
    <message>
        <source>&amp;Backup</source>
        <translation>バックアップ(&amp;B)</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>開く(&amp;O)</translation>
    </message>
    <message>
        <source>Compare &amp;With…</source>
        <translation>比較(&amp;W)…</translation>
    </message>
    <message>
        <source>Compare the two selected backups, or the selected one with a file you choose</source>
        <translation>選択した 2 つのバックアップを比較します。1 つだけ選択している場合は、選んだファイルと比較します</translation>
    </message>
    <message>
        <source>Show in &amp;Folder</source>
        <translation>フォルダに表示(&amp;F)</translation>
    </message>
    <message>
        <source>Backups with the &amp;Same Content…</source>
        <translation>同じ内容のバックアップ(&amp;S)…</translation>
    </message>
    <message>
        <source>&amp;Remove from Library…</source>
        <translation>ライブラリから外す(&amp;R)…</translation>
    </message>
    <message numerus="yes">
        <source>Indexed %Ln backup(s)</source>
        <translation>
            <numerusform>インデックス作成 %Ln 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) unchanged</source>
        <translation>
            <numerusform>変更なし %Ln 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln forgotten</source>
        <translation>
            <numerusform>除外 %Ln 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) could not be indexed</source>
        <translation>
            <numerusform>インデックス作成に失敗 %Ln 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln path(s) not found</source>
        <translation>
            <numerusform>見つからないパス %Ln 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln distinct record(s)</source>
        <translation>
            <numerusform>異なる項目 %Ln 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>found %Ln time(s)</source>
        <translation>
            <numerusform>出現 %Ln 回</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s)</source>
        <translation>
            <numerusform>項目 %Ln 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %Ln backup(s)</source>
        <translation>
            <numerusform>（バックアップ %Ln 件中）</numerusform>
        </translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>検索しています…</translation>
    </message>
    <message>
        <source>so far…</source>
        <translation>検索中…</translation>
    </message>
    <message>
        <source>the backups indexed meanwhile are searched when the indexing ends</source>
        <translation>その間にインデックスが作成されたバックアップは、インデックス作成の終了後に検索されます</translation>
    </message>
    <message>
        <source>“%1” (%2 %3 of %4)</source>
        <translation>「%1」（%4 の %2 %3）</translation>
    </message>
    <message numerus="yes">
        <source>The backups holding %1: in bold the same record, held by %Ln backup(s); the other rows are records of the same name with other content.</source>
        <translation>
            <numerusform>%1 を含むバックアップ: 太字は同じ項目で、バックアップ %Ln 件にあります。ほかの行は、同じ名前で内容の異なる項目です。</numerusform>
        </translation>
    </message>
    <message>
        <source>No backup of the library holds %1: the records of the same name.</source>
        <translation>ライブラリのどのバックアップにも %1 はありません。同じ名前の項目を表示しています。</translation>
    </message>
    <message>
        <source>JSON (*.json)</source>
        <translation>JSON (*.json)</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>Exporting…</source>
        <translation>エクスポートしています…</translation>
    </message>
    <message>
        <source>Exported the results to %1.</source>
        <translation>結果を %1 にエクスポートしました。</translation>
    </message>
    <message>
        <source>Same Content</source>
        <translation>同じ内容</translation>
    </message>
    <message numerus="yes">
        <source>“%1” has the same content as %Ln other backup(s).</source>
        <translation>
            <numerusform>「%1」は、ほかのバックアップ %Ln 件と同じ内容です。</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove from Library</source>
        <translation>ライブラリから外す</translation>
    </message>
    <message>
        <source>Remove “%1” from the library?</source>
        <translation>「%1」をライブラリから外しますか？</translation>
    </message>
    <message numerus="yes">
        <source>Remove %Ln backup(s) from the library?</source>
        <translation>
            <numerusform>バックアップ %Ln 件をライブラリから外しますか？</numerusform>
        </translation>
    </message>
    <message>
        <source>The files stay where they are; the library forgets them, and a scan does not add them again.</source>
        <translation>ファイルはそのまま残ります。ライブラリはそれらを記録から外し、スキャンしても再び追加しません。</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>外す</translation>
    </message>
    <message numerus="yes">
        <source>Removed %Ln backup(s) from the library.</source>
        <translation>
            <numerusform>バックアップ %Ln 件をライブラリから外しました。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>app::ListAids</name>
    <message>
        <source>unknown model</source>
        <translation>不明なモデル</translation>
    </message>
    <message>
        <source>No records match</source>
        <translation>一致する項目はありません</translation>
    </message>
    <message>
        <source>No records</source>
        <translation>項目はありません</translation>
    </message>
    <message>
        <source>No records selected</source>
        <translation>選択された項目はありません</translation>
    </message>
    <message>
        <source>No records in use</source>
        <translation>使用中の項目はありません</translation>
    </message>
    <message>
        <source>No unused records</source>
        <translation>未使用の項目はありません</translation>
    </message>
    <message>
        <source>No duplicate records</source>
        <translation>重複する項目はありません</translation>
    </message>
    <message>
        <source>C&amp;lear Filters</source>
        <translation>フィルタを解除(&amp;L)</translation>
    </message>
    <message>
        <source>%1 · %2 of %3 shown</source>
        <translation>%1 · %3 件中 %2 件を表示</translation>
    </message>
    <message>
        <source>This backup ends before its registrations</source>
        <translation>このバックアップはレジストレーションより前で終わっています</translation>
    </message>
    <message>
        <source>This backup ends before its live sets</source>
        <translation>このバックアップはライブ・セットより前で終わっています</translation>
    </message>
    <message>
        <source>This backup ends before its tones</source>
        <translation>このバックアップはトーンより前で終わっています</translation>
    </message>
</context>
<context>
    <name>app::ListOutput</name>
    <message>
        <source>&amp;Export List…</source>
        <translation>リストをエクスポート(&amp;E)…</translation>
    </message>
    <message>
        <source>Export as P&amp;DF…</source>
        <translation>PDF としてエクスポート(&amp;D)…</translation>
    </message>
    <message>
        <source>Print Pre&amp;view…</source>
        <translation>印刷プレビュー(&amp;V)…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>印刷(&amp;P)…</translation>
    </message>
    <message>
        <source>No list is shown</source>
        <translation>リストが表示されていません</translation>
    </message>
    <message>
        <source>Export List</source>
        <translation>リストのエクスポート</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>%1 に書き込めませんでした: %2</translation>
    </message>
    <message>
        <source>Exported to %1</source>
        <translation>%1 にエクスポートしました</translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation>PDF としてエクスポート</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Could not print on %1: the printer could not be started</source>
        <translation>プリンター %1 で印刷できませんでした: 印刷を開始できませんでした</translation>
    </message>
    <message>
        <source>Export List with &amp;Users…</source>
        <translation>使用元付きでリストをエクスポート(&amp;U)…</translation>
    </message>
    <message>
        <source>Each row with the order numbers of the records that use it</source>
        <translation>各行に、それを使用している項目の番号を付けます</translation>
    </message>
</context>
<context>
    <name>app::Navigator</name>
    <message>
        <source>Go to Live Set '%1'</source>
        <translation>ライブ・セット「%1」へ移動</translation>
    </message>
    <message>
        <source>Go to Tone '%1'</source>
        <translation>トーン「%1」へ移動</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Back (Alt+Left)</source>
        <translation>戻る (Alt+←)</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>進む</translation>
    </message>
    <message>
        <source>Forward (Alt+Right)</source>
        <translation>進む (Alt+→)</translation>
    </message>
    <message>
        <source>Go to &amp;Part</source>
        <translation>パートへ移動(&amp;P)</translation>
    </message>
    <message>
        <source>Show the record that the current cell names</source>
        <translation>現在のセルが指している項目を表示します</translation>
    </message>
    <message>
        <source>Go to User</source>
        <translation>使用元へ移動</translation>
    </message>
    <message>
        <source>The search and mode were cleared to show %1 %2</source>
        <translation>%1 %2 を表示するため、検索とモードを解除しました</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
</context>
<context>
    <name>app::StartPage</name>
    <message>
        <source>not a backup</source>
        <translation>バックアップではありません</translation>
    </message>
    <message>
        <source>unknown model</source>
        <translation>不明なモデル</translation>
    </message>
    <message>
        <source>Open a JUPITER-80/50 backup</source>
        <translation>JUPITER-80/50 のバックアップを開く</translation>
    </message>
    <message>
        <source>Choose a backup file (.svd) saved by the instrument, drop one on this window, or search many at once in the library.</source>
        <translation>本体で保存したバックアップ・ファイル (.svd) を選ぶか、このウィンドウにドロップしてください。ライブラリでは多数のバックアップをまとめて検索できます。</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>開く(&amp;O)…</translation>
    </message>
    <message>
        <source>Open &amp;Library</source>
        <translation>ライブラリを開く(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Recent backups</source>
        <translation>最近開いたバックアップ(&amp;R)</translation>
    </message>
    <message>
        <source>Recent backups</source>
        <translation>最近開いたバックアップ</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>フォルダ</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>モデル</translation>
    </message>
    <message>
        <source>Last opened</source>
        <translation>最後に開いた日時</translation>
    </message>
    <message>
        <source>gone</source>
        <translation>見つかりません</translation>
    </message>
    <message>
        <source>No recent backups</source>
        <translation>最近開いたバックアップはありません</translation>
    </message>
</context>
<context>
    <name>gui</name>
    <message>
        <source>it is a folder, not a regular file</source>
        <translation>通常のファイルではなく、フォルダです</translation>
    </message>
    <message>
        <source>it is a pipe (FIFO), not a regular file</source>
        <translation>通常のファイルではなく、パイプ（FIFO）です</translation>
    </message>
    <message>
        <source>it is a device, not a regular file</source>
        <translation>通常のファイルではなく、デバイスです</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation>通常のファイルではなく、ソケットです</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>Search: %1</source>
        <translation>検索: %1</translation>
    </message>
    <message>
        <source>Mode: %1</source>
        <translation>モード: %1</translation>
    </message>
    <message>
        <source>All records</source>
        <translation>すべての項目</translation>
    </message>
    <message>
        <source>Dimmed: not used by this model</source>
        <translation>淡色: このモデルでは使われません</translation>
    </message>
    <message>
        <source>Dimmed: an initial (empty) record</source>
        <translation>淡色: 初期状態（空）の項目</translation>
    </message>
    <message>
        <source>Purple: a PCM wave</source>
        <translation>紫: PCM ウェーブ</translation>
    </message>
    <message>
        <source>Purple: an acoustic preset</source>
        <translation>紫: アコースティックのプリセット</translation>
    </message>
    <message>
        <source>Blue: an oscillator</source>
        <translation>青: オシレーター</translation>
    </message>
    <message>
        <source>Blue: a drum kit preset</source>
        <translation>青: ドラム・キットのプリセット</translation>
    </message>
    <message>
        <source>No records</source>
        <translation>項目はありません</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>%1 / %2 ページ</translation>
    </message>
    <message>
        <source>the PDF could not be made</source>
        <translation>PDF を作成できませんでした</translation>
    </message>
    <message>
        <source>the PDF was left incomplete</source>
        <translation>PDF が不完全なままになりました</translation>
    </message>
</context>
<context>
    <name>gui::CompareModel</name>
    <message>
        <source>#</source>
        <translation>番号</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>変更</translation>
    </message>
    <message>
        <source>Name before</source>
        <translation>変更前の名前</translation>
    </message>
    <message>
        <source>Name after</source>
        <translation>変更後の名前</translation>
    </message>
    <message>
        <source>Moved from</source>
        <translation>移動元</translation>
    </message>
    <message>
        <source>Parts changed</source>
        <translation>変更されたパート</translation>
    </message>
</context>
<context>
    <name>gui::FilterHeader</name>
    <message>
        <source>Search names</source>
        <translation>名前を検索</translation>
    </message>
    <message>
        <source>Search %1</source>
        <translation>%1 を検索</translation>
    </message>
    <message>
        <source>Every word must occur in the name; Return searches, Escape clears</source>
        <translation>すべての単語が名前に含まれている必要があります。Return キーで検索、Escape キーでクリアします</translation>
    </message>
</context>
<context>
    <name>gui::LibraryBackupsModel</name>
    <message>
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>Not indexed: %1</source>
        <translation>インデックス未作成: このファイル%1</translation>
    </message>
    <message>
        <source>truncated</source>
        <translation>途中で切れています</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>モデル</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>備考</translation>
    </message>
    <message numerus="yes">
        <source>same content as %n other(s)</source>
        <translation>
            <numerusform>ほかの %n 件と同じ内容</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>ほか %n 件</numerusform>
        </translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>ファイル名</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>フォルダ</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
</context>
<context>
    <name>gui::LibraryGroupsModel</name>
    <message numerus="yes">
        <source>in %Ln backup(s)</source>
        <translation>
            <numerusform>バックアップ %Ln 件</numerusform>
        </translation>
    </message>
    <message>
        <source>This very record: the same content</source>
        <translation>この項目そのもの: 同じ内容</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>#</source>
        <translation>番号</translation>
    </message>
    <message>
        <source>Parts</source>
        <translation>パート</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>バックアップ</translation>
    </message>
    <message>
        <source>Earliest</source>
        <translation>最古</translation>
    </message>
    <message>
        <source>Latest</source>
        <translation>最新</translation>
    </message>
</context>
<context>
    <name>gui::LibraryResultsModel</name>
    <message>
        <source>Backup</source>
        <translation>バックアップ</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>#</source>
        <translation>番号</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Parts</source>
        <translation>パート</translation>
    </message>
</context>
<context>
    <name>gui::LibrarySearch</name>
    <message>
        <source>The search stopped: not enough memory</source>
        <translation>メモリ不足のため、検索を中止しました</translation>
    </message>
</context>
<context>
    <name>gui::ListPage</name>
    <message>
        <source>Order #</source>
        <translation>番号</translation>
    </message>
    <message>
        <source>Go to order number</source>
        <translation>番号へ移動</translation>
    </message>
    <message>
        <source>Type an order number and press Return to show that record</source>
        <translation>番号を入力して Return キーを押すと、その項目を表示します</translation>
    </message>
    <message>
        <source>Include the registrations of these live sets</source>
        <translation>これらのライブ・セットを使うレジストレーションも含める</translation>
    </message>
    <message>
        <source>Also list the registrations that reach the selected tones through these live sets</source>
        <translation>これらのライブ・セットを介して、選択したトーンを使っているレジストレーションも一覧に表示します</translation>
    </message>
    <message>
        <source>Used by live sets</source>
        <translation>使用しているライブ・セット</translation>
    </message>
    <message>
        <source>Used by registrations</source>
        <translation>使用しているレジストレーション</translation>
    </message>
    <message>
        <source>Registrations are never used by other records</source>
        <translation>レジストレーションがほかの項目から使われることはありません</translation>
    </message>
    <message>
        <source>Only a JUPITER-80 has a lower part</source>
        <translation>ロワー・パートがあるのは JUPITER-80 だけです</translation>
    </message>
    <message>
        <source>Used by: %1 %2 %3 · %4</source>
        <translation>%1 %2 %3 の使用元 · %4</translation>
    </message>
    <message>
        <source>“%1” is not an order number</source>
        <translation>「%1」は番号ではありません</translation>
    </message>
    <message>
        <source>The search or mode hides %1 %2</source>
        <translation>%1 %2 は検索またはモードによって非表示になっています</translation>
    </message>
    <message>
        <source>This backup has no %1 %2</source>
        <translation>このバックアップに %1 %2 はありません</translation>
    </message>
    <message numerus="yes">
        <source>%n live set(s)</source>
        <translation><numerusform>ライブ・セット %n 件</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%n registration(s)</source>
        <translation><numerusform>レジストレーション %n 件</numerusform></translation>
    </message>
    <message>
        <source>Used by live sets: select %1 to see them</source>
        <translation>使用しているライブ・セット: 表示するには%1を選択してください</translation>
    </message>
    <message>
        <source>Used by registrations: select %1 to see them</source>
        <translation>使用しているレジストレーション: 表示するには%1を選択してください</translation>
    </message>
    <message numerus="yes">
        <source>Used by the %n selected %1 · %2</source>
        <translation><numerusform>選択した%1 %n 件の使用元 · %2</numerusform></translation>
    </message>
</context>
<context>
    <name>gui::ModeButtons</name>
    <message>
        <source>Show</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Which records the list shows</source>
        <translation>リストに表示する項目</translation>
    </message>
</context>
</TS>
