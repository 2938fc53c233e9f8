<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Messages</name>
    <message>
        <source>(missing registration %1)</source>
        <translation>(Registration %1 fehlt)</translation>
    </message>
    <message>
        <source>(missing live set %1)</source>
        <translation>(Live Set %1 fehlt)</translation>
    </message>
    <message>
        <source>(missing tone %1)</source>
        <translation>(Tone %1 fehlt)</translation>
    </message>
    <message>
        <source>the file ends before the registration count</source>
        <translation>die Datei endet vor der Anzahl der Registrations</translation>
    </message>
    <message>
        <source>the registration section ends early: %1 announced, %2 kept</source>
        <translation>der Abschnitt der Registrations ist unvollständig: %1 angegeben, %2 erhalten</translation>
    </message>
    <message>
        <source>the file ends before the live set count</source>
        <translation>die Datei endet vor der Anzahl der Live Sets</translation>
    </message>
    <message>
        <source>the live set section ends early: %1 announced, %2 kept</source>
        <translation>der Abschnitt der Live Sets ist unvollständig: %1 angegeben, %2 erhalten</translation>
    </message>
    <message>
        <source>the file ends before the tone count</source>
        <translation>die Datei endet vor der Anzahl der Tones</translation>
    </message>
    <message>
        <source>the tone section ends early: %1 announced, %2 kept</source>
        <translation>der Abschnitt der Tones ist unvollständig: %1 angegeben, %2 erhalten</translation>
    </message>
    <message>
        <source>is too large: more than %1 MiB, which no backup reaches</source>
        <translation>ist zu groß: mehr als %1 MiB, so groß ist kein Backup</translation>
    </message>
    <message>
        <source>cannot be read: a read error occurred</source>
        <translation>kann nicht gelesen werden: Beim Lesen ist ein Fehler aufgetreten</translation>
    </message>
    <message>
        <source>is not a JUPITER-80/50 backup (no "SVD" signature at byte 2)</source>
        <translation>ist kein Backup eines JUPITER-80/50 (keine „SVD“-Kennung bei Byte 2)</translation>
    </message>
    <message>
        <source>is not a JUPITER-80/50 backup (no "REG" block at byte 16)</source>
        <translation>ist kein Backup eines JUPITER-80/50 (kein „REG“-Block bei Byte 16)</translation>
    </message>
    <message>
        <source>is empty (0 bytes)</source>
        <translation>ist leer (0 Bytes)</translation>
    </message>
    <message numerus="yes">
        <source>ends early, after %n byte(s) (before the "REG" block at byte 16)</source>
        <translation><numerusform>endet vorzeitig, nach %n Byte (vor dem „REG“-Block bei Byte 16)</numerusform><numerusform>endet vorzeitig, nach %n Bytes (vor dem „REG“-Block bei Byte 16)</numerusform></translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation>kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>cannot be read: not enough memory</source>
        <translation>kann nicht gelesen werden: nicht genügend Arbeitsspeicher</translation>
    </message>
    <message>
        <source>cannot be read: it is a folder</source>
        <translation>kann nicht gelesen werden: Es ist ein Ordner</translation>
    </message>
    <message>
        <source>is not a regular file</source>
        <translation>ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>NOT USED</source>
        <translation>NICHT VERWENDET</translation>
    </message>
    <message>
        <source>waiting to be read again</source>
        <translation>wartet darauf, erneut gelesen zu werden</translation>
    </message>
    <message>
        <source>it changed while it was being read</source>
        <translation>hat sich beim Lesen geändert</translation>
    </message>
    <message>
        <source>cannot be read: it is not a regular file</source>
        <translation>kann nicht gelesen werden: Es ist keine normale Datei</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>Clear %1</source>
        <translation>%1 leeren</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Indexing stopped: not enough memory</source>
        <translation>Indizierung abgebrochen: nicht genügend Arbeitsspeicher</translation>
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
        <translation>Der Dateiname ist länger, als das System erlaubt</translation>
    </message>
    <message>
        <source>“%1” is not a local file: only file names and file:// addresses can be opened</source>
        <translation>„%1“ ist keine lokale Datei: Nur Dateinamen und file://-Adressen können geöffnet werden</translation>
    </message>
    <message>
        <source>“%1” is not a valid file address (a '#' or '?' in a name must be written %23 or %3F)</source>
        <translation>„%1“ ist keine gültige Dateiadresse (ein „#“ oder „?“ im Namen muss als %23 bzw. %3F geschrieben werden)</translation>
    </message>
    <message>
        <source>“%1” names a file on another computer (%2)</source>
        <translation>„%1“ bezeichnet eine Datei auf einem anderen Computer (%2)</translation>
    </message>
    <message>
        <source>“%1” is not a valid file address</source>
        <translation>„%1“ ist keine gültige Dateiadresse</translation>
    </message>
    <message>
        <source>an empty file name was given</source>
        <translation>Es wurde ein leerer Dateiname angegeben</translation>
    </message>
    <message>
        <source>“%1” is not a valid file name</source>
        <translation>„%1“ ist kein gültiger Dateiname</translation>
    </message>
    <message>
        <source>“%1” cannot be found: the working folder is gone</source>
        <translation>„%1“ wurde nicht gefunden: Der Arbeitsordner existiert nicht mehr</translation>
    </message>
    <message>
        <source>The export stopped: not enough memory</source>
        <translation>Der Export wurde abgebrochen: nicht genügend Arbeitsspeicher</translation>
    </message>
    <message>
        <source>“%1” is neither an absolute file name nor a file address</source>
        <translation>„%1“ ist weder ein absoluter Dateiname noch eine Dateiadresse</translation>
    </message>
</context>
<context>
    <name>Vocabulary</name>
    <message>
        <source>Registrations</source>
        <translation>Registrations</translation>
    </message>
    <message>
        <source>Live Sets</source>
        <translation>Live Sets</translation>
    </message>
    <message>
        <source>Tones</source>
        <translation>Tones</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Search names</source>
        <translation>Namen durchsuchen</translation>
    </message>
    <message>
        <source>Upper</source>
        <translation>Upper</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Lower</translation>
    </message>
    <message>
        <source>Solo</source>
        <translation>Solo</translation>
    </message>
    <message>
        <source>Percussion</source>
        <translation>Percussion</translation>
    </message>
    <message>
        <source>Layer 1</source>
        <translation>Layer 1</translation>
    </message>
    <message>
        <source>Layer 2</source>
        <translation>Layer 2</translation>
    </message>
    <message>
        <source>Layer 3</source>
        <translation>Layer 3</translation>
    </message>
    <message>
        <source>Layer 4</source>
        <translation>Layer 4</translation>
    </message>
    <message>
        <source>Partial 1</source>
        <translation>Partial 1</translation>
    </message>
    <message>
        <source>Partial 2</source>
        <translation>Partial 2</translation>
    </message>
    <message>
        <source>Partial 3</source>
        <translation>Partial 3</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Ausgewählte</translation>
    </message>
    <message>
        <source>In use</source>
        <translation>Verwendet</translation>
    </message>
    <message>
        <source>Not in use</source>
        <translation>Unbenutzt</translation>
    </message>
    <message>
        <source>Duplicates</source>
        <translation>Doppelte</translation>
    </message>
    <message>
        <source>Registration</source>
        <translation>Registration</translation>
    </message>
    <message>
        <source>Via live set</source>
        <translation>Über Live Set</translation>
    </message>
    <message>
        <source>Live set</source>
        <translation>Live Set</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Tone</translation>
    </message>
    <message>
        <source>registration</source>
        <translation>Registration</translation>
    </message>
    <message>
        <source>live set</source>
        <translation>Live Set</translation>
    </message>
    <message>
        <source>tone</source>
        <translation>Tone</translation>
    </message>
    <message>
        <source>not in B (file ends early)</source>
        <translation>nicht in B (Datei endet vorzeitig)</translation>
    </message>
    <message>
        <source>not in A (file ends early)</source>
        <translation>nicht in A (Datei endet vorzeitig)</translation>
    </message>
    <message>
        <source>unchanged</source>
        <translation>unverändert</translation>
    </message>
    <message>
        <source>added</source>
        <translation>hinzugefügt</translation>
    </message>
    <message>
        <source>removed</source>
        <translation>entfernt</translation>
    </message>
    <message>
        <source>renamed</source>
        <translation>umbenannt</translation>
    </message>
    <message>
        <source>edited</source>
        <translation>bearbeitet</translation>
    </message>
    <message>
        <source>replaced</source>
        <translation>ersetzt</translation>
    </message>
    <message>
        <source>registrations</source>
        <translation>Registrations</translation>
    </message>
    <message>
        <source>live sets</source>
        <translation>Live Sets</translation>
    </message>
    <message>
        <source>tones</source>
        <translation>Tones</translation>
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
            <numerusform>…und %n weitere.</numerusform>
            <numerusform>…und %n weitere.</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Compare With</source>
        <translation>&amp;Vergleichen mit</translation>
    </message>
    <message>
        <source>Roland JUPITER-80/50 backups (*.svd *.SVD)</source>
        <translation>Roland JUPITER-80/50-Backups (*.svd *.SVD)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Cannot open a file</source>
        <translation>Eine Datei kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Cannot open %1</source>
        <translation>%1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>No recent backups</source>
        <translation>Keine zuletzt geöffneten Backups</translation>
    </message>
    <message>
        <source>&amp;Clear Menu</source>
        <translation>Menü &amp;leeren</translation>
    </message>
    <message>
        <source>Cannot compare %1 and %2</source>
        <translation>%1 und %2 können nicht verglichen werden</translation>
    </message>
    <message>
        <source>“%1” %2.</source>
        <translation>„%1“ %2.</translation>
    </message>
    <message>
        <source>Cannot reload %1</source>
        <translation>%1 kann nicht neu geladen werden</translation>
    </message>
    <message numerus="yes">
        <source>Cannot open %n file(s)</source>
        <translation>
            <numerusform>%n Datei kann nicht geöffnet werden</numerusform>
            <numerusform>%n Dateien können nicht geöffnet werden</numerusform>
        </translation>
    </message>
    <message>
        <source>Roland Jupiter-80/50 SVD file to open</source>
        <translation>Zu öffnende SVD-Datei des Roland Jupiter-80/50</translation>
    </message>
</context>
<context>
    <name>app::CompareWindow</name>
    <message>
        <source>Show changes</source>
        <translation>Anzuzeigende Änderungen</translation>
    </message>
    <message>
        <source>All changes</source>
        <translation>Alle Änderungen</translation>
    </message>
    <message>
        <source>&amp;Show:</source>
        <translation>&amp;Anzeigen:</translation>
    </message>
    <message>
        <source>Show &amp;unchanged</source>
        <translation>&amp;Unveränderte anzeigen</translation>
    </message>
    <message>
        <source>Changed %1</source>
        <translation>Geänderte %1</translation>
    </message>
    <message>
        <source>%1: %2 changed, %3 moved</source>
        <translation>%1: %2 geändert, %3 verschoben</translation>
    </message>
    <message>
        <source>C&amp;lear Filters or Close</source>
        <translation>Filter &amp;zurücksetzen oder schließen</translation>
    </message>
    <message>
        <source>S&amp;wap A and B</source>
        <translation>A und B ver&amp;tauschen</translation>
    </message>
    <message>
        <source>Filter by name</source>
        <translation>Nach Namen filtern</translation>
    </message>
    <message>
        <source>Past the end of a file</source>
        <translation>Hinter dem Dateiende</translation>
    </message>
    <message>
        <source>Differing bytes</source>
        <translation>Abweichende Bytes</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Offset</translation>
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
        <translation>Vergleich &amp;exportieren…</translation>
    </message>
    <message>
        <source>Export as P&amp;DF…</source>
        <translation>Als &amp;PDF exportieren…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Drucken…</translation>
    </message>
    <message>
        <source>&amp;Compare</source>
        <translation>&amp;Vergleich</translation>
    </message>
    <message>
        <source>&lt;b&gt;A&lt;/b&gt;&amp;nbsp; %1 &amp;nbsp;&lt;span style='color:palette(placeholder-text)'&gt;in %2&lt;/span&gt;</source>
        <translation>&lt;b&gt;A&lt;/b&gt;&amp;nbsp; %1 &amp;nbsp;&lt;span style='color:palette(placeholder-text)'&gt;in %2&lt;/span&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;B&lt;/b&gt;&amp;nbsp; %1 &amp;nbsp;&lt;span style='color:palette(placeholder-text)'&gt;in %2&lt;/span&gt;</source>
        <translation>&lt;b&gt;B&lt;/b&gt;&amp;nbsp; %1 &amp;nbsp;&lt;span style='color:palette(placeholder-text)'&gt;in %2&lt;/span&gt;</translation>
    </message>
    <message>
        <source>%1 (“%2”) ends early: %3. Its slots past the end read “not in %1 (file ends early)”, not %4.</source>
        <translation>%1 („%2“) endet vorzeitig: %3. Seine Plätze hinter dem Ende zeigen „nicht in %1 (Datei endet vorzeitig)“ statt %4.</translation>
    </message>
    <message>
        <source>“added”</source>
        <translation>„hinzugefügt“</translation>
    </message>
    <message>
        <source>“removed”</source>
        <translation>„entfernt“</translation>
    </message>
    <message>
        <source> · %1 not in %2</source>
        <translation> · %1 nicht in %2</translation>
    </message>
    <message>
        <source>, %1 not in %2: the file ends early</source>
        <translation>, %1 nicht in %2: Die Datei endet vorzeitig</translation>
    </message>
    <message>
        <source>Select a row to see the bytes in which its two records differ.</source>
        <translation>Wählen Sie eine Zeile aus, um die Bytes zu sehen, in denen sich ihre beiden Einträge unterscheiden.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 is only in %2.</source>
        <translation>%1 ist nur in %2.</translation>
    </message>
    <message>
        <source>%1: the two records are the same, byte for byte.</source>
        <translation>%1: Die beiden Einträge sind Byte für Byte gleich.</translation>
    </message>
    <message>
        <source>%1: 1 byte of %3 differs; offsets within the record, in hex.</source>
        <translation>%1: 1 von %3 Bytes weicht ab; Offsets innerhalb des Eintrags, hexadezimal.</translation>
    </message>
    <message>
        <source>%1: %2 bytes of %3 differ; offsets within the record, in hex.</source>
        <translation>%1: %2 von %3 Bytes weichen ab; Offsets innerhalb des Eintrags, hexadezimal.</translation>
    </message>
    <message>
        <source>A: %1 in %2</source>
        <translation>A: %1 in %2</translation>
    </message>
    <message>
        <source>B: %1 in %2</source>
        <translation>B: %1 in %2</translation>
    </message>
    <message>
        <source>Name “%1”</source>
        <translation>Name „%1“</translation>
    </message>
    <message>
        <source>No changes</source>
        <translation>Keine Änderungen</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Could not print on %1: the printer could not be started</source>
        <translation>Drucken auf %1 nicht möglich: Der Drucker konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>JSON, as svd-tool diff --json (*.json)</source>
        <translation>JSON, wie svd-tool diff --json (*.json)</translation>
    </message>
    <message>
        <source>Export Comparison</source>
        <translation>Vergleich exportieren</translation>
    </message>
    <message>
        <source>Exported to %1</source>
        <translation>Nach %1 exportiert</translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation>Als PDF exportieren</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
</context>
<context>
    <name>app::DocumentWindow</name>
    <message>
        <source>No record is selected.</source>
        <translation>Kein Eintrag ist ausgewählt.</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Sort By</source>
        <translation>&amp;Sortieren nach</translation>
    </message>
    <message>
        <source>&amp;Go</source>
        <translation>&amp;Gehe zu</translation>
    </message>
    <message>
        <source>Compare &amp;With…</source>
        <translation>Ver&amp;gleichen mit…</translation>
    </message>
    <message>
        <source>&amp;Ascending</source>
        <translation>&amp;Aufsteigend</translation>
    </message>
    <message>
        <source>&amp;Descending</source>
        <translation>Ab&amp;steigend</translation>
    </message>
    <message>
        <source>Go to &amp;Order Number…</source>
        <translation>Zu &amp;Nummer springen…</translation>
    </message>
    <message>
        <source>Opening %1…</source>
        <translation>%1 wird geöffnet…</translation>
    </message>
    <message>
        <source>Opening the backup</source>
        <translation>Backup wird geöffnet</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Neu laden</translation>
    </message>
    <message>
        <source>Read the backup again from its file</source>
        <translation>Das Backup erneut aus seiner Datei lesen</translation>
    </message>
    <message>
        <source>Find in &amp;Library</source>
        <translation>In der &amp;Bibliothek suchen</translation>
    </message>
    <message>
        <source>The backups of the library that hold this record, or one of its name</source>
        <translation>Die Backups der Bibliothek, die diesen Eintrag oder einen gleichnamigen enthalten</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Vergrößern</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Originalgröße</translation>
    </message>
    <message>
        <source>This backup ends early: %1.</source>
        <translation>Dieses Backup endet vorzeitig: %1.</translation>
    </message>
    <message>
        <source>Reloaded from disk</source>
        <translation>Vom Datenträger neu geladen</translation>
    </message>
    <message>
        <source>“%1” has changed on disk since it was opened.</source>
        <translation>„%1“ wurde seit dem Öffnen auf dem Datenträger geändert.</translation>
    </message>
    <message>
        <source>“%1” was deleted or moved: this window keeps what it read.</source>
        <translation>„%1“ wurde gelöscht oder verschoben: Dieses Fenster behält, was es gelesen hat.</translation>
    </message>
    <message>
        <source>Open a Jupiter-80/50 SVD file</source>
        <translation>Eine SVD-Datei des Jupiter-80/50 öffnen</translation>
    </message>
</context>
<context>
    <name>app::FamilyWindow</name>
    <message>
        <source>About SVD Browser</source>
        <translation>Über SVD Browser</translation>
    </message>
    <message>
        <source>&lt;h3&gt;SVD Browser %1&lt;/h3&gt;&lt;p&gt;Browse the backup files (.svd) of the Roland JUPITER-80 and JUPITER-50: which model wrote a backup, its registrations, live sets and tones, and which records use which.&lt;/p&gt;&lt;p&gt;Copyright 2026 The SVD Browser developers.&lt;/p&gt;&lt;p&gt;SVD Browser is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, version 3 or (at your option) any later version. It comes with ABSOLUTELY NO WARRANTY.&lt;/p&gt;&lt;p&gt;The backup library lives in &lt;tt&gt;%2&lt;/tt&gt;.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;SVD Browser %1&lt;/h3&gt;&lt;p&gt;Durchsuchen Sie die Backup-Dateien (.svd) des Roland JUPITER-80 und JUPITER-50: welches Modell ein Backup erstellt hat, seine Registrations, Live Sets und Tones und welche Einträge welche anderen verwenden.&lt;/p&gt;&lt;p&gt;Copyright 2026 The SVD Browser developers.&lt;/p&gt;&lt;p&gt;SVD Browser ist freie Software: Sie können es unter den Bedingungen der GNU General Public License, wie von der Free Software Foundation veröffentlicht, weitergeben und/oder verändern, entweder gemäß Version 3 der Lizenz oder (nach Ihrer Wahl) jeder späteren Version. Es wird OHNE JEDE GEWÄHRLEISTUNG bereitgestellt.&lt;/p&gt;&lt;p&gt;Die Backup-Bibliothek befindet sich in &lt;tt&gt;%2&lt;/tt&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>SVD Browser Manual</source>
        <translation>SVD Browser – Handbuch</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Handbuch</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>Ö&amp;ffnen…</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>&amp;Library</source>
        <translation>Bib&amp;liothek</translation>
    </message>
    <message>
        <source>&amp;Close Window</source>
        <translation>Fenster &amp;schließen</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Copy the selected rows with their headings</source>
        <translation>Die ausgewählten Zeilen mit ihren Spaltenüberschriften kopieren</translation>
    </message>
    <message>
        <source>&amp;Find…</source>
        <translation>&amp;Suchen…</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Fenster</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Manual</source>
        <translation>&amp;Handbuch</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>&amp;Tastenkürzel</translation>
    </message>
    <message>
        <source>&amp;About SVD Browser</source>
        <translation>Ü&amp;ber SVD Browser</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Befehl</translation>
    </message>
</context>
<context>
    <name>app::GuardedApplication</name>
    <message>
        <source>Not Enough Memory</source>
        <translation>Nicht genügend Arbeitsspeicher</translation>
    </message>
    <message>
        <source>The action stopped: there is not enough memory. The open windows are kept.</source>
        <translation>Der Vorgang wurde abgebrochen: Es ist nicht genügend Arbeitsspeicher vorhanden. Die geöffneten Fenster bleiben erhalten.</translation>
    </message>
</context>
<context>
    <name>app::LibraryWindow</name>
    <message>
        <source>Backup Library</source>
        <translation>Backup-Bibliothek</translation>
    </message>
    <message>
        <source>Folder of backups to add</source>
        <translation>Ordner mit Backups hinzufügen</translation>
    </message>
    <message>
        <source>Backups to add</source>
        <translation>Backups hinzufügen</translation>
    </message>
    <message>
        <source>Roland JUPITER-80/50 backups (*.svd *.SVD)</source>
        <translation>Roland JUPITER-80/50-Backups (*.svd *.SVD)</translation>
    </message>
    <message>
        <source>Add &amp;Folder…</source>
        <translation>&amp;Ordner hinzufügen…</translation>
    </message>
    <message>
        <source>Add F&amp;iles…</source>
        <translation>Dat&amp;eien hinzufügen…</translation>
    </message>
    <message>
        <source>S&amp;can</source>
        <translation>&amp;Aktualisieren</translation>
    </message>
    <message>
        <source>Re-index changed backups, add new ones under the added folders, forget the gone ones</source>
        <translation>Geänderte Backups neu indizieren, neue Backups aus den hinzugefügten Ordnern aufnehmen, nicht mehr vorhandene entfernen</translation>
    </message>
    <message>
        <source>Indexing progress</source>
        <translation>Fortschritt der Indizierung</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Indexed backups</source>
        <translation>Indizierte Backups</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>All kinds</source>
        <translation>Alle Arten</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Part</source>
        <translation>Part</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>F&amp;ind:</source>
        <translation>&amp;Suchen:</translation>
    </message>
    <message>
        <source>Search results</source>
        <translation>Suchergebnisse</translation>
    </message>
    <message>
        <source>C&amp;lear Search</source>
        <translation>Suche &amp;zurücksetzen</translation>
    </message>
    <message>
        <source>Cancelling…</source>
        <translation>Wird abgebrochen…</translation>
    </message>
    <message>
        <source>Removing…</source>
        <translation>Wird entfernt…</translation>
    </message>
    <message>
        <source>Indexing…</source>
        <translation>Indizierung läuft…</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>abgebrochen</translation>
    </message>
    <message>
        <source>Export Results</source>
        <translation>Ergebnisse exportieren</translation>
    </message>
    <message>
        <source>&amp;Group identical records</source>
        <translation>Identische Einträge &amp;gruppieren</translation>
    </message>
    <message>
        <source>One row per distinct record, with the backups that hold it</source>
        <translation>Eine Zeile je unterschiedlichem Eintrag, mit den Backups, die ihn enthalten</translation>
    </message>
    <message>
        <source>Export Results as &amp;CSV…</source>
        <translation>Ergebnisse als &amp;CSV exportieren…</translation>
    </message>
    <message>
        <source>Export Results as &amp;JSON…</source>
        <translation>Ergebnisse als &amp;JSON exportieren…</translation>
    </message>
    <message>
        <source>&amp;Backup</source>
        <translation>Back&amp;up</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Compare &amp;With…</source>
        <translation>&amp;Vergleichen mit…</translation>
    </message>
    <message>
        <source>Compare the two selected backups, or the selected one with a file you choose</source>
        <translation>Die beiden ausgewählten Backups vergleichen oder das ausgewählte mit einer Datei Ihrer Wahl</translation>
    </message>
    <message>
        <source>Show in &amp;Folder</source>
        <translation>Im &amp;Ordner anzeigen</translation>
    </message>
    <message>
        <source>Backups with the &amp;Same Content…</source>
        <translation>Backups mit &amp;gleichem Inhalt…</translation>
    </message>
    <message>
        <source>&amp;Remove from Library…</source>
        <translation>Aus der Bibliothek &amp;entfernen…</translation>
    </message>
    <message numerus="yes">
        <source>Indexed %Ln backup(s)</source>
        <translation>
            <numerusform>%Ln Backup indiziert</numerusform>
            <numerusform>%Ln Backups indiziert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) unchanged</source>
        <translation>
            <numerusform>%Ln Datei unverändert</numerusform>
            <numerusform>%Ln Dateien unverändert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln forgotten</source>
        <translation>
            <numerusform>%Ln entfernt</numerusform>
            <numerusform>%Ln entfernt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) could not be indexed</source>
        <translation>
            <numerusform>%Ln Datei konnte nicht indiziert werden</numerusform>
            <numerusform>%Ln Dateien konnten nicht indiziert werden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln path(s) not found</source>
        <translation>
            <numerusform>%Ln Pfad nicht gefunden</numerusform>
            <numerusform>%Ln Pfade nicht gefunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln distinct record(s)</source>
        <translation>
            <numerusform>%Ln unterschiedlicher Eintrag</numerusform>
            <numerusform>%Ln unterschiedliche Einträge</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>found %Ln time(s)</source>
        <translation>
            <numerusform>%Ln-mal gefunden</numerusform>
            <numerusform>%Ln-mal gefunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s)</source>
        <translation>
            <numerusform>%Ln Eintrag</numerusform>
            <numerusform>%Ln Einträge</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>in %Ln backup(s)</source>
        <translation>
            <numerusform>in %Ln Backup</numerusform>
            <numerusform>in %Ln Backups</numerusform>
        </translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Suche läuft…</translation>
    </message>
    <message>
        <source>so far…</source>
        <translation>bisher…</translation>
    </message>
    <message>
        <source>the backups indexed meanwhile are searched when the indexing ends</source>
        <translation>die inzwischen indizierten Backups werden durchsucht, wenn das Indizieren endet</translation>
    </message>
    <message>
        <source>“%1” (%2 %3 of %4)</source>
        <translation>„%1“ (%2 %3 aus %4)</translation>
    </message>
    <message numerus="yes">
        <source>The backups holding %1: in bold the same record, held by %Ln backup(s); the other rows are records of the same name with other content.</source>
        <translation>
            <numerusform>Die Backups mit %1: fett derselbe Eintrag, enthalten in %Ln Backup; die übrigen Zeilen sind gleichnamige Einträge mit anderem Inhalt.</numerusform>
            <numerusform>Die Backups mit %1: fett derselbe Eintrag, enthalten in %Ln Backups; die übrigen Zeilen sind gleichnamige Einträge mit anderem Inhalt.</numerusform>
        </translation>
    </message>
    <message>
        <source>No backup of the library holds %1: the records of the same name.</source>
        <translation>Kein Backup der Bibliothek enthält %1: die gleichnamigen Einträge.</translation>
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
        <translation>Wird exportiert…</translation>
    </message>
    <message>
        <source>Exported the results to %1.</source>
        <translation>Die Ergebnisse wurden nach %1 exportiert.</translation>
    </message>
    <message>
        <source>Same Content</source>
        <translation>Gleicher Inhalt</translation>
    </message>
    <message numerus="yes">
        <source>“%1” has the same content as %Ln other backup(s).</source>
        <translation>
            <numerusform>„%1“ hat denselben Inhalt wie %Ln anderes Backup.</numerusform>
            <numerusform>„%1“ hat denselben Inhalt wie %Ln andere Backups.</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove from Library</source>
        <translation>Aus der Bibliothek entfernen</translation>
    </message>
    <message>
        <source>Remove “%1” from the library?</source>
        <translation>„%1“ aus der Bibliothek entfernen?</translation>
    </message>
    <message numerus="yes">
        <source>Remove %Ln backup(s) from the library?</source>
        <translation>
            <numerusform>%Ln Backup aus der Bibliothek entfernen?</numerusform>
            <numerusform>%Ln Backups aus der Bibliothek entfernen?</numerusform>
        </translation>
    </message>
    <message>
        <source>The files stay where they are; the library forgets them, and a scan does not add them again.</source>
        <translation>Die Dateien bleiben, wo sie sind; die Bibliothek vergisst sie, und beim Aktualisieren werden sie nicht wieder aufgenommen.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message numerus="yes">
        <source>Removed %Ln backup(s) from the library.</source>
        <translation>
            <numerusform>%Ln Backup aus der Bibliothek entfernt.</numerusform>
            <numerusform>%Ln Backups aus der Bibliothek entfernt.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>app::ListAids</name>
    <message>
        <source>unknown model</source>
        <translation>unbekanntes Modell</translation>
    </message>
    <message>
        <source>No records match</source>
        <translation>Keine passenden Einträge</translation>
    </message>
    <message>
        <source>No records</source>
        <translation>Keine Einträge</translation>
    </message>
    <message>
        <source>No records selected</source>
        <translation>Keine Einträge ausgewählt</translation>
    </message>
    <message>
        <source>No records in use</source>
        <translation>Keine verwendeten Einträge</translation>
    </message>
    <message>
        <source>No unused records</source>
        <translation>Keine unbenutzten Einträge</translation>
    </message>
    <message>
        <source>No duplicate records</source>
        <translation>Keine doppelten Einträge</translation>
    </message>
    <message>
        <source>C&amp;lear Filters</source>
        <translation>Filter &amp;zurücksetzen</translation>
    </message>
    <message>
        <source>%1 · %2 of %3 shown</source>
        <translation>%1 · %2 von %3 angezeigt</translation>
    </message>
    <message>
        <source>This backup ends before its registrations</source>
        <translation>Dieses Backup endet vor seinen Registrations</translation>
    </message>
    <message>
        <source>This backup ends before its live sets</source>
        <translation>Dieses Backup endet vor seinen Live Sets</translation>
    </message>
    <message>
        <source>This backup ends before its tones</source>
        <translation>Dieses Backup endet vor seinen Tones</translation>
    </message>
</context>
<context>
    <name>app::ListOutput</name>
    <message>
        <source>&amp;Export List…</source>
        <translation>Liste &amp;exportieren…</translation>
    </message>
    <message>
        <source>Export as P&amp;DF…</source>
        <translation>Als &amp;PDF exportieren…</translation>
    </message>
    <message>
        <source>Print Pre&amp;view…</source>
        <translation>Druck&amp;vorschau…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Drucken…</translation>
    </message>
    <message>
        <source>No list is shown</source>
        <translation>Es wird keine Liste angezeigt</translation>
    </message>
    <message>
        <source>Export List</source>
        <translation>Liste exportieren</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Exported to %1</source>
        <translation>Nach %1 exportiert</translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation>Als PDF exportieren</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Could not print on %1: the printer could not be started</source>
        <translation>Drucken auf %1 nicht möglich: Der Drucker konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>Export List with &amp;Users…</source>
        <translation>Liste &amp;mit Verwendungen exportieren…</translation>
    </message>
    <message>
        <source>Each row with the order numbers of the records that use it</source>
        <translation>Jede Zeile mit den Nummern der Einträge, die sie verwenden</translation>
    </message>
</context>
<context>
    <name>app::Navigator</name>
    <message>
        <source>Go to Live Set '%1'</source>
        <translation>Zu Live Set „%1“ springen</translation>
    </message>
    <message>
        <source>Go to Tone '%1'</source>
        <translation>Zu Tone „%1“ springen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Back (Alt+Left)</source>
        <translation>Zurück (Alt+Links)</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vorwärts</translation>
    </message>
    <message>
        <source>Forward (Alt+Right)</source>
        <translation>Vorwärts (Alt+Rechts)</translation>
    </message>
    <message>
        <source>Go to &amp;Part</source>
        <translation>Zum &amp;Part springen</translation>
    </message>
    <message>
        <source>Show the record that the current cell names</source>
        <translation>Den Eintrag anzeigen, den die aktuelle Zelle nennt</translation>
    </message>
    <message>
        <source>Go to User</source>
        <translation>Zum verwendenden Eintrag springen</translation>
    </message>
    <message>
        <source>The search and mode were cleared to show %1 %2</source>
        <translation>Suche und Modus wurden zurückgesetzt, um %1 %2 anzuzeigen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
</context>
<context>
    <name>app::StartPage</name>
    <message>
        <source>not a backup</source>
        <translation>kein Backup</translation>
    </message>
    <message>
        <source>unknown model</source>
        <translation>unbekanntes Modell</translation>
    </message>
    <message>
        <source>Open a JUPITER-80/50 backup</source>
        <translation>Ein JUPITER-80/50-Backup öffnen</translation>
    </message>
    <message>
        <source>Choose a backup file (.svd) saved by the instrument, drop one on this window, or search many at once in the library.</source>
        <translation>Wählen Sie eine vom Instrument gespeicherte Backup-Datei (.svd), ziehen Sie eine auf dieses Fenster oder durchsuchen Sie viele auf einmal in der Bibliothek.</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Öffnen…</translation>
    </message>
    <message>
        <source>Open &amp;Library</source>
        <translation>Bib&amp;liothek öffnen</translation>
    </message>
    <message>
        <source>&amp;Recent backups</source>
        <translation>&amp;Zuletzt geöffnete Backups</translation>
    </message>
    <message>
        <source>Recent backups</source>
        <translation>Zuletzt geöffnete Backups</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Last opened</source>
        <translation>Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>gone</source>
        <translation>nicht mehr vorhanden</translation>
    </message>
    <message>
        <source>No recent backups</source>
        <translation>Keine zuletzt geöffneten Backups</translation>
    </message>
</context>
<context>
    <name>gui</name>
    <message>
        <source>it is a folder, not a regular file</source>
        <translation>Es ist ein Ordner, keine normale Datei</translation>
    </message>
    <message>
        <source>it is a pipe (FIFO), not a regular file</source>
        <translation>Es ist eine Pipe (FIFO), keine normale Datei</translation>
    </message>
    <message>
        <source>it is a device, not a regular file</source>
        <translation>Es ist ein Gerät, keine normale Datei</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation>Es ist ein Socket, keine normale Datei</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>Es ist keine normale Datei</translation>
    </message>
    <message>
        <source>Search: %1</source>
        <translation>Suche: %1</translation>
    </message>
    <message>
        <source>Mode: %1</source>
        <translation>Modus: %1</translation>
    </message>
    <message>
        <source>All records</source>
        <translation>Alle Einträge</translation>
    </message>
    <message>
        <source>Dimmed: not used by this model</source>
        <translation>Ausgegraut: von diesem Modell nicht verwendet</translation>
    </message>
    <message>
        <source>Dimmed: an initial (empty) record</source>
        <translation>Ausgegraut: ein Eintrag im Initialzustand (leer)</translation>
    </message>
    <message>
        <source>Purple: a PCM wave</source>
        <translation>Violett: eine PCM-Wave</translation>
    </message>
    <message>
        <source>Purple: an acoustic preset</source>
        <translation>Violett: ein Acoustic-Preset</translation>
    </message>
    <message>
        <source>Blue: an oscillator</source>
        <translation>Blau: ein Oszillator</translation>
    </message>
    <message>
        <source>Blue: a drum kit preset</source>
        <translation>Blau: ein Drum-Kit-Preset</translation>
    </message>
    <message>
        <source>No records</source>
        <translation>Keine Einträge</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>the PDF could not be made</source>
        <translation>Die PDF-Datei konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>the PDF was left incomplete</source>
        <translation>Die PDF-Datei ist unvollständig</translation>
    </message>
</context>
<context>
    <name>gui::CompareModel</name>
    <message>
        <source>#</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Änderung</translation>
    </message>
    <message>
        <source>Name before</source>
        <translation>Name vorher</translation>
    </message>
    <message>
        <source>Name after</source>
        <translation>Name nachher</translation>
    </message>
    <message>
        <source>Moved from</source>
        <translation>Verschoben von</translation>
    </message>
    <message>
        <source>Parts changed</source>
        <translation>Geänderte Parts</translation>
    </message>
</context>
<context>
    <name>gui::FilterHeader</name>
    <message>
        <source>Search names</source>
        <translation>Namen durchsuchen</translation>
    </message>
    <message>
        <source>Search %1</source>
        <translation>%1 durchsuchen</translation>
    </message>
    <message>
        <source>Every word must occur in the name; Return searches, Escape clears</source>
        <translation>Jedes Wort muss im Namen vorkommen; Return sucht, Escape leert das Feld</translation>
    </message>
</context>
<context>
    <name>gui::LibraryBackupsModel</name>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Not indexed: %1</source>
        <translation>Nicht indiziert: %1</translation>
    </message>
    <message>
        <source>truncated</source>
        <translation>unvollständig</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Hinweise</translation>
    </message>
    <message numerus="yes">
        <source>same content as %n other(s)</source>
        <translation>
            <numerusform>gleicher Inhalt wie %n anderes</numerusform>
            <numerusform>gleicher Inhalt wie %n andere</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>und %n weiteres</numerusform>
            <numerusform>und %n weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
</context>
<context>
    <name>gui::LibraryGroupsModel</name>
    <message numerus="yes">
        <source>in %Ln backup(s)</source>
        <translation>
            <numerusform>in %Ln Backup</numerusform>
            <numerusform>in %Ln Backups</numerusform>
        </translation>
    </message>
    <message>
        <source>This very record: the same content</source>
        <translation>Genau dieser Eintrag: derselbe Inhalt</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>#</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Parts</source>
        <translation>Parts</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>Backups</translation>
    </message>
    <message>
        <source>Earliest</source>
        <translation>Frühestes</translation>
    </message>
    <message>
        <source>Latest</source>
        <translation>Spätestes</translation>
    </message>
</context>
<context>
    <name>gui::LibraryResultsModel</name>
    <message>
        <source>Backup</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>#</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Parts</source>
        <translation>Parts</translation>
    </message>
</context>
<context>
    <name>gui::LibrarySearch</name>
    <message>
        <source>The search stopped: not enough memory</source>
        <translation>Die Suche wurde abgebrochen: nicht genügend Arbeitsspeicher</translation>
    </message>
</context>
<context>
    <name>gui::ListPage</name>
    <message>
        <source>Order #</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Go to order number</source>
        <translation>Zu Nummer springen</translation>
    </message>
    <message>
        <source>Type an order number and press Return to show that record</source>
        <translation>Geben Sie eine Nummer ein und drücken Sie Return, um den Eintrag anzuzeigen</translation>
    </message>
    <message>
        <source>Include the registrations of these live sets</source>
        <translation>Registrations dieser Live Sets einbeziehen</translation>
    </message>
    <message>
        <source>Also list the registrations that reach the selected tones through these live sets</source>
        <translation>Auch die Registrations auflisten, die die ausgewählten Tones über diese Live Sets verwenden</translation>
    </message>
    <message>
        <source>Used by live sets</source>
        <translation>Verwendet von Live Sets</translation>
    </message>
    <message>
        <source>Used by registrations</source>
        <translation>Verwendet von Registrations</translation>
    </message>
    <message>
        <source>Registrations are never used by other records</source>
        <translation>Registrations werden nie von anderen Einträgen verwendet</translation>
    </message>
    <message>
        <source>Only a JUPITER-80 has a lower part</source>
        <translation>Nur der JUPITER-80 hat einen Lower Part</translation>
    </message>
    <message>
        <source>Used by: %1 %2 %3 · %4</source>
        <translation>%1 %2 %3 · verwendet von %4</translation>
    </message>
    <message>
        <source>“%1” is not an order number</source>
        <translation>„%1“ ist keine gültige Nummer</translation>
    </message>
    <message>
        <source>The search or mode hides %1 %2</source>
        <translation>%1 %2 ist durch die Suche oder den Modus ausgeblendet</translation>
    </message>
    <message>
        <source>This backup has no %1 %2</source>
        <translation>%1 %2 gibt es in diesem Backup nicht</translation>
    </message>
    <message numerus="yes">
        <source>%n live set(s)</source>
        <translation><numerusform>%n Live Set</numerusform><numerusform>%n Live Sets</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%n registration(s)</source>
        <translation><numerusform>%n Registration</numerusform><numerusform>%n Registrations</numerusform></translation>
    </message>
    <message>
        <source>Used by live sets: select %1 to see them</source>
        <translation>Verwendet von Live Sets: zum Anzeigen %1 auswählen</translation>
    </message>
    <message>
        <source>Used by registrations: select %1 to see them</source>
        <translation>Verwendet von Registrations: zum Anzeigen %1 auswählen</translation>
    </message>
    <message numerus="yes">
        <source>Used by the %n selected %1 · %2</source>
        <translation><numerusform>%n ausgewählte %1 · verwendet von %2</numerusform><numerusform>%n ausgewählte %1 · verwendet von %2</numerusform></translation>
    </message>
</context>
<context>
    <name>gui::ModeButtons</name>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Which records the list shows</source>
        <translation>Welche Einträge die Liste anzeigt</translation>
    </message>
</context>
</TS>
