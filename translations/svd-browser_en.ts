<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Messages</name>
    <message>
        <source>(missing registration %1)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>(missing live set %1)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>(missing tone %1)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>the file ends before the registration count</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>the registration section ends early: %1 announced, %2 kept</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>the file ends before the live set count</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>the live set section ends early: %1 announced, %2 kept</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>the file ends before the tone count</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>the tone section ends early: %1 announced, %2 kept</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>is too large: more than %1 MiB, which no backup reaches</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>cannot be read: a read error occurred</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>is not a JUPITER-80/50 backup (no "SVD" signature at byte 2)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>is not a JUPITER-80/50 backup (no "REG" block at byte 16)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>is empty (0 bytes)</source>
        <translation type="unfinished" />
    </message>
    <message numerus="yes">
        <source>ends early, after %n byte(s) (before the "REG" block at byte 16)</source>
        <translation>
            <numerusform>ends early, after %n byte (before the "REG" block at byte 16)</numerusform><numerusform>ends early, after %n bytes (before the "REG" block at byte 16)</numerusform></translation>
    </message>
    <message>
        <source>cannot be read: %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>cannot be read: not enough memory</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>cannot be read: it is a folder</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>is not a regular file</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>NOT USED</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>waiting to be read again</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>it changed while it was being read</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>cannot be read: it is not a regular file</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>Clear %1</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Indexing stopped: not enough memory</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>JSON (*.json)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>the file name is longer than the system allows</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>“%1” is not a local file: only file names and file:// addresses can be opened</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>“%1” is not a valid file address (a '#' or '?' in a name must be written %23 or %3F)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>“%1” names a file on another computer (%2)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>“%1” is not a valid file address</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>an empty file name was given</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>“%1” is not a valid file name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>“%1” cannot be found: the working folder is gone</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The export stopped: not enough memory</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>“%1” is neither an absolute file name nor a file address</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Vocabulary</name>
    <message>
        <source>Registrations</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Live Sets</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Tones</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Search names</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Upper</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Lower</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Solo</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Percussion</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Layer 1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Layer 2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Layer 3</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Layer 4</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Partial 1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Partial 2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Partial 3</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Selected</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>In use</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Not in use</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Duplicates</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Registration</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Via live set</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Live set</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Tone</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>registration</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>live set</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>tone</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>not in B (file ends early)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>not in A (file ends early)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>unchanged</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>added</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>removed</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>renamed</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>edited</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>replaced</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>registrations</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>live sets</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>tones</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>#</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>app::Application</name>
    <message numerus="yes">
        <source>…and %n more.</source>
        <translation>
            <numerusform>…and %n more.</numerusform><numerusform>…and %n more.</numerusform></translation>
    </message>
    <message>
        <source>&amp;Compare With</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Roland JUPITER-80/50 backups (*.svd *.SVD)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>All files (*)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cannot open a file</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cannot open %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No recent backups</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Clear Menu</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cannot compare %1 and %2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>“%1” %2.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cannot reload %1</source>
        <translation type="unfinished" />
    </message>
    <message numerus="yes">
        <source>Cannot open %n file(s)</source>
        <translation>
            <numerusform>Cannot open %n file</numerusform><numerusform>Cannot open %n files</numerusform></translation>
    </message>
    <message>
        <source>Roland Jupiter-80/50 SVD file to open</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>app::CompareWindow</name>
    <message>
        <source>Show changes</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>All changes</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Show:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Show &amp;unchanged</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Changed %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1: %2 changed, %3 moved</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>C&amp;lear Filters or Close</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>S&amp;wap A and B</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Filter by name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Past the end of a file</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Differing bytes</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Offset</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>A</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>B</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Export Comparison…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Export as P&amp;DF…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Compare</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&lt;b&gt;A&lt;/b&gt;&amp;nbsp; %1 &amp;nbsp;&lt;span style='color:palette(placeholder-text)'&gt;in %2&lt;/span&gt;</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&lt;b&gt;B&lt;/b&gt;&amp;nbsp; %1 &amp;nbsp;&lt;span style='color:palette(placeholder-text)'&gt;in %2&lt;/span&gt;</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 (“%2”) ends early: %3. Its slots past the end read “not in %1 (file ends early)”, not %4.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>“added”</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>“removed”</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source> · %1 not in %2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>, %1 not in %2: the file ends early</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Select a row to see the bytes in which its two records differ.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 %2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 is only in %2.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1: the two records are the same, byte for byte.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1: 1 byte of %3 differs; offsets within the record, in hex.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1: %2 bytes of %3 differ; offsets within the record, in hex.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>A: %1 in %2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>B: %1 in %2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Name “%1”</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No changes</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Could not print on %1: the printer could not be started</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>JSON, as svd-tool diff --json (*.json)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Export Comparison</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Exported to %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Export as PDF</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>app::DocumentWindow</name>
    <message>
        <source>No record is selected.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Sort By</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Go</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Compare &amp;With…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Ascending</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Descending</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Go to &amp;Order Number…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Opening %1…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Opening the backup</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Read the backup again from its file</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Find in &amp;Library</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The backups of the library that hold this record, or one of its name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>This backup ends early: %1.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Reloaded from disk</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>“%1” has changed on disk since it was opened.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>“%1” was deleted or moved: this window keeps what it read.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Open a Jupiter-80/50 SVD file</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>app::FamilyWindow</name>
    <message>
        <source>About SVD Browser</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&lt;h3&gt;SVD Browser %1&lt;/h3&gt;&lt;p&gt;Browse the backup files (.svd) of the Roland JUPITER-80 and JUPITER-50: which model wrote a backup, its registrations, live sets and tones, and which records use which.&lt;/p&gt;&lt;p&gt;Copyright 2026 The SVD Browser developers.&lt;/p&gt;&lt;p&gt;SVD Browser is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, version 3 or (at your option) any later version. It comes with ABSOLUTELY NO WARRANTY.&lt;/p&gt;&lt;p&gt;The backup library lives in &lt;tt&gt;%2&lt;/tt&gt;.&lt;/p&gt;</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>SVD Browser Manual</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Manual</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Library</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Close Window</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Copy the selected rows with their headings</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Find…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Window</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Manual</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;About SVD Browser</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Keys</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Command</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>app::GuardedApplication</name>
    <message>
        <source>Not Enough Memory</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The action stopped: there is not enough memory. The open windows are kept.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>app::LibraryWindow</name>
    <message>
        <source>Backup Library</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Folder of backups to add</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Backups to add</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Roland JUPITER-80/50 backups (*.svd *.SVD)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Add &amp;Folder…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Add F&amp;iles…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>S&amp;can</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Re-index changed backups, add new ones under the added folders, forget the gone ones</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Indexing progress</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Indexed backups</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Kind</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>All kinds</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Part</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Mode</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>F&amp;ind:</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Search results</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>C&amp;lear Search</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cancelling…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Removing…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Indexing…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>cancelled</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Export Results</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Group identical records</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>One row per distinct record, with the backups that hold it</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Export Results as &amp;CSV…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Export Results as &amp;JSON…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Backup</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Open</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Compare &amp;With…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Compare the two selected backups, or the selected one with a file you choose</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Show in &amp;Folder</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Backups with the &amp;Same Content…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Remove from Library…</source>
        <translation type="unfinished" />
    </message>
    <message numerus="yes">
        <source>Indexed %Ln backup(s)</source>
        <translation>
            <numerusform>Indexed %Ln backup</numerusform><numerusform>Indexed %Ln backups</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) unchanged</source>
        <translation>
            <numerusform>%Ln file unchanged</numerusform><numerusform>%Ln files unchanged</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%Ln forgotten</source>
        <translation>
            <numerusform>%Ln forgotten</numerusform><numerusform>%Ln forgotten</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) could not be indexed</source>
        <translation>
            <numerusform>%Ln file could not be indexed</numerusform><numerusform>%Ln files could not be indexed</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%Ln path(s) not found</source>
        <translation>
            <numerusform>%Ln path not found</numerusform><numerusform>%Ln paths not found</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%Ln distinct record(s)</source>
        <translation>
            <numerusform>%Ln distinct record</numerusform><numerusform>%Ln distinct records</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>found %Ln time(s)</source>
        <translation>
            <numerusform>found %Ln time</numerusform><numerusform>found %Ln times</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s)</source>
        <translation>
            <numerusform>%Ln record</numerusform><numerusform>%Ln records</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>in %Ln backup(s)</source>
        <translation>
            <numerusform>in %Ln backup</numerusform><numerusform>in %Ln backups</numerusform></translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>so far…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>the backups indexed meanwhile are searched when the indexing ends</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>“%1” (%2 %3 of %4)</source>
        <translation type="unfinished" />
    </message>
    <message numerus="yes">
        <source>The backups holding %1: in bold the same record, held by %Ln backup(s); the other rows are records of the same name with other content.</source>
        <translation>
            <numerusform>The backups holding %1: in bold the same record, held by %Ln backup; the other rows are records of the same name with other content.</numerusform><numerusform>The backups holding %1: in bold the same record, held by %Ln backups; the other rows are records of the same name with other content.</numerusform></translation>
    </message>
    <message>
        <source>No backup of the library holds %1: the records of the same name.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>JSON (*.json)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Exporting…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Exported the results to %1.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Same Content</source>
        <translation type="unfinished" />
    </message>
    <message numerus="yes">
        <source>“%1” has the same content as %Ln other backup(s).</source>
        <translation>
            <numerusform>“%1” has the same content as %Ln other backup.</numerusform><numerusform>“%1” has the same content as %Ln other backups.</numerusform></translation>
    </message>
    <message>
        <source>Remove from Library</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Remove “%1” from the library?</source>
        <translation type="unfinished" />
    </message>
    <message numerus="yes">
        <source>Remove %Ln backup(s) from the library?</source>
        <translation>
            <numerusform>Remove %Ln backup from the library?</numerusform><numerusform>Remove %Ln backups from the library?</numerusform></translation>
    </message>
    <message>
        <source>The files stay where they are; the library forgets them, and a scan does not add them again.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished" />
    </message>
    <message numerus="yes">
        <source>Removed %Ln backup(s) from the library.</source>
        <translation>
            <numerusform>Removed %Ln backup from the library.</numerusform><numerusform>Removed %Ln backups from the library.</numerusform></translation>
    </message>
</context>
<context>
    <name>app::ListAids</name>
    <message>
        <source>unknown model</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No records match</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No records</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No records selected</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No records in use</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No unused records</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No duplicate records</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>C&amp;lear Filters</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 · %2 of %3 shown</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>This backup ends before its registrations</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>This backup ends before its live sets</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>This backup ends before its tones</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>app::ListOutput</name>
    <message>
        <source>&amp;Export List…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Export as P&amp;DF…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Print Pre&amp;view…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No list is shown</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Export List</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Exported to %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Export as PDF</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Could not print on %1: the printer could not be started</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Export List with &amp;Users…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Each row with the order numbers of the records that use it</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>app::Navigator</name>
    <message>
        <source>Go to Live Set '%1'</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Go to Tone '%1'</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Back (Alt+Left)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Forward</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Forward (Alt+Right)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Go to &amp;Part</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Show the record that the current cell names</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Go to User</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The search and mode were cleared to show %1 %2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>app::StartPage</name>
    <message>
        <source>not a backup</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>unknown model</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Open a JUPITER-80/50 backup</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Choose a backup file (.svd) saved by the instrument, drop one on this window, or search many at once in the library.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Open &amp;Library</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>&amp;Recent backups</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Recent backups</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Folder</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Model</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Last opened</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>gone</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No recent backups</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>gui</name>
    <message>
        <source>it is a folder, not a regular file</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>it is a pipe (FIFO), not a regular file</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>it is a device, not a regular file</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Search: %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Mode: %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>All records</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Dimmed: not used by this model</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Dimmed: an initial (empty) record</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Purple: a PCM wave</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Purple: an acoustic preset</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Blue: an oscillator</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Blue: a drum kit preset</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No records</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>the PDF could not be made</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>the PDF was left incomplete</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>gui::CompareModel</name>
    <message>
        <source>#</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Change</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Name before</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Name after</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Moved from</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Parts changed</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>gui::FilterHeader</name>
    <message>
        <source>Search names</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Search %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Every word must occur in the name; Return searches, Escape clears</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>gui::LibraryBackupsModel</name>
    <message>
        <source>Unknown</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Not indexed: %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>truncated</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Model</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Notes</source>
        <translation type="unfinished" />
    </message>
    <message numerus="yes">
        <source>same content as %n other(s)</source>
        <translation>
            <numerusform>same content as %n other</numerusform><numerusform>same content as %n others</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>and %n more</numerusform><numerusform>and %n more</numerusform></translation>
    </message>
    <message>
        <source>File Name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Folder</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>gui::LibraryGroupsModel</name>
    <message numerus="yes">
        <source>in %Ln backup(s)</source>
        <translation>
            <numerusform>in %Ln backup</numerusform><numerusform>in %Ln backups</numerusform></translation>
    </message>
    <message>
        <source>This very record: the same content</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Kind</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>#</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Parts</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Backups</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Earliest</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Latest</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>gui::LibraryResultsModel</name>
    <message>
        <source>Backup</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Kind</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>#</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Parts</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>gui::LibrarySearch</name>
    <message>
        <source>The search stopped: not enough memory</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>gui::ListPage</name>
    <message>
        <source>Order #</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Go to order number</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Type an order number and press Return to show that record</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Include the registrations of these live sets</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Also list the registrations that reach the selected tones through these live sets</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Used by live sets</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Used by registrations</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Registrations are never used by other records</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Only a JUPITER-80 has a lower part</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Used by: %1 %2 %3 · %4</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>“%1” is not an order number</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The search or mode hides %1 %2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>This backup has no %1 %2</source>
        <translation type="unfinished" />
    </message>
    <message numerus="yes">
        <source>%n live set(s)</source>
        <translation>
            <numerusform>%n live set</numerusform><numerusform>%n live sets</numerusform></translation>
    </message>
    <message numerus="yes">
        <source>%n registration(s)</source>
        <translation>
            <numerusform>%n registration</numerusform><numerusform>%n registrations</numerusform></translation>
    </message>
    <message>
        <source>Used by live sets: select %1 to see them</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Used by registrations: select %1 to see them</source>
        <translation type="unfinished" />
    </message>
    <message numerus="yes">
        <source>Used by the %n selected %1 · %2</source>
        <translation>
            <numerusform>Used by the %n selected %1 · %2</numerusform><numerusform>Used by the %n selected %1 · %2</numerusform></translation>
    </message>
</context>
<context>
    <name>gui::ModeButtons</name>
    <message>
        <source>Show</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Which records the list shows</source>
        <translation type="unfinished" />
    </message>
</context>
</TS>
