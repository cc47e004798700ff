<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>DataRows</name>
    <message>
        <source>the parameter “%1” is not name=value</source>
        <translation>der Parameter „%1“ hat nicht die Form Name=Wert</translation>
    </message>
</context>
<context>
    <name>Document</name>
    <message>
        <source>the file does not exist</source>
        <translation>die Datei existiert nicht</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>die Datei kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>it holds no layout that can be read (the file is damaged, is not a report, or was saved with another layout key)</source>
        <translation>sie enthält kein lesbares Layout (die Datei ist beschädigt, ist kein Bericht oder wurde mit einem anderen Layoutschlüssel gespeichert)</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>der Ordner %1 existiert nicht</translation>
    </message>
    <message>
        <source>the report file could not be written (an element name or value holds text that a report file cannot keep)</source>
        <translation>die Berichtsdatei konnte nicht geschrieben werden (ein Elementname oder Wert enthält Text, den eine Berichtsdatei nicht aufnehmen kann)</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written to</source>
        <translation>in den Ordner %1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>the report file could not be written (%1)</source>
        <translation>die Berichtsdatei konnte nicht geschrieben werden (%1)</translation>
    </message>
</context>
<context>
    <name>FieldCatalog</name>
    <message>
        <source>Number of this page</source>
        <translation>Nummer dieser Seite</translation>
    </message>
    <message>
        <source>Number of pages of the report</source>
        <translation>Seitenzahl des Berichts</translation>
    </message>
    <message>
        <source>Number of this page in its group</source>
        <translation>Nummer dieser Seite in ihrer Gruppe</translation>
    </message>
    <message>
        <source>Number of pages of this group</source>
        <translation>Seitenzahl dieser Gruppe</translation>
    </message>
    <message>
        <source>Today&apos;s date</source>
        <translation>Das heutige Datum</translation>
    </message>
    <message>
        <source>The time of day</source>
        <translation>Die Uhrzeit</translation>
    </message>
    <message>
        <source>The year</source>
        <translation>Das Jahr</translation>
    </message>
    <message>
        <source>Week of the year</source>
        <translation>Kalenderwoche</translation>
    </message>
    <message>
        <source>The hour (0-23)</source>
        <translation>Die Stunde (0–23)</translation>
    </message>
    <message>
        <source>The minute</source>
        <translation>Die Minute</translation>
    </message>
    <message>
        <source>The second</source>
        <translation>Die Sekunde</translation>
    </message>
    <message>
        <source>Line break</source>
        <translation>Zeilenumbruch</translation>
    </message>
    <message>
        <source>Line feed</source>
        <translation>Zeilenvorschub</translation>
    </message>
    <message>
        <source>Carriage return</source>
        <translation>Wagenrücklauf</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulator</translation>
    </message>
    <message>
        <source>Sum of %1 (in a group band: the group&apos;s)</source>
        <translation>Summe von %1 (in einem Gruppenband: die der Gruppe)</translation>
    </message>
    <message>
        <source>Average of %1 (in a group band: the group&apos;s)</source>
        <translation>Durchschnitt von %1 (in einem Gruppenband: der der Gruppe)</translation>
    </message>
    <message>
        <source>Smallest %1 (in a group band: the group&apos;s)</source>
        <translation>Kleinster Wert von %1 (in einem Gruppenband: der der Gruppe)</translation>
    </message>
    <message>
        <source>Largest %1 (in a group band: the group&apos;s)</source>
        <translation>Größter Wert von %1 (in einem Gruppenband: der der Gruppe)</translation>
    </message>
    <message>
        <source>Rows with a value in %1 (in a group band: the group&apos;s)</source>
        <translation>Zeilen mit einem Wert in %1 (in einem Gruppenband: die der Gruppe)</translation>
    </message>
    <message>
        <source>Sum of %1 on this page</source>
        <translation>Summe von %1 auf dieser Seite</translation>
    </message>
    <message>
        <source>Sum of %1 up to this page (carried forward)</source>
        <translation>Summe von %1 bis zu dieser Seite (Übertrag)</translation>
    </message>
    <message>
        <source>%1 of a number, in a calculation</source>
        <translation>%1 einer Zahl, in einer Berechnung</translation>
    </message>
    <message>
        <source>Total of %1</source>
        <translation>Summe von %1</translation>
    </message>
    <message>
        <source>Filled in when the report is drawn</source>
        <translation>Wird beim Zeichnen des Berichts eingesetzt</translation>
    </message>
    <message>
        <source>Page numbers</source>
        <translation>Seitenzahlen</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>Summen</translation>
    </message>
    <message>
        <source>Texts of the application</source>
        <translation>Texte der Anwendung</translation>
    </message>
    <message>
        <source>Currently “%1”</source>
        <translation>Derzeit „%1“</translation>
    </message>
    <message>
        <source>Line breaks and tabs</source>
        <translation>Zeilenumbrüche und Tabulatoren</translation>
    </message>
    <message>
        <source>Calculations</source>
        <translation>Berechnungen</translation>
    </message>
    <message>
        <source>The text shown. In the preview and on paper:
[PAGE], [DATE], [SUM:AMOUNT] and the other names in square brackets are filled in;
a caption that is a calculation in braces, such as {[SUM:AMOUNT]*1.2}, shows its result.
The … button lists every field.</source>
        <translation>Der angezeigte Text. In der Vorschau und auf Papier:
[PAGE], [DATE], [SUM:AMOUNT] und die anderen Namen in eckigen Klammern werden eingesetzt;
ein Text, der eine Berechnung in geschweiften Klammern ist, etwa {[SUM:AMOUNT]*1.2}, zeigt ihr Ergebnis.
Die Schaltfläche … listet alle Felder auf.</translation>
    </message>
    <message>
        <source>Counts of text columns</source>
        <translation>Anzahl der Textspalten</translation>
    </message>
</context>
<context>
    <name>PropertyCatalog</name>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Start (right for right-to-left text)</source>
        <translation>Anfang (rechts bei Text von rechts nach links)</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>Every page</source>
        <translation>Jede Seite</translation>
    </message>
    <message>
        <source>First page only</source>
        <translation>Nur erste Seite</translation>
    </message>
    <message>
        <source>Last page only</source>
        <translation>Nur letzte Seite</translation>
    </message>
    <message>
        <source>Middle pages only</source>
        <translation>Nur mittlere Seiten</translation>
    </message>
    <message>
        <source>As written</source>
        <translation>Wie geschrieben</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Zahl</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Währung</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Eigenes</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Hochformat</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Querformat</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Element</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>On paper</source>
        <translation>Auf Papier</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Druck</translation>
    </message>
    <message>
        <source>Print on</source>
        <translation>Drucken auf</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Gesperrt</translation>
    </message>
    <message>
        <source>Hidden while designing</source>
        <translation>Beim Entwerfen verborgen</translation>
    </message>
    <message>
        <source>Belongs to</source>
        <translation>Gehört zu</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Daten</translation>
    </message>
    <message>
        <source>Data column</source>
        <translation>Datenspalte</translation>
    </message>
    <message>
        <source>Column heading (spreadsheet)</source>
        <translation>Spaltenüberschrift (Tabelle)</translation>
    </message>
    <message>
        <source>Left border</source>
        <translation>Rahmen links</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>Top border</source>
        <translation>Rahmen oben</translation>
    </message>
    <message>
        <source>Right border</source>
        <translation>Rahmen rechts</translation>
    </message>
    <message>
        <source>Bottom border</source>
        <translation>Rahmen unten</translation>
    </message>
    <message>
        <source>Border width</source>
        <translation>Rahmenbreite</translation>
    </message>
    <message>
        <source>Border colour</source>
        <translation>Rahmenfarbe</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Aussehen</translation>
    </message>
    <message>
        <source>Vertical alignment</source>
        <translation>Vertikale Ausrichtung</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Beschriftung</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Schriftgröße</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Unterstrichen</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Textfarbe</translation>
    </message>
    <message>
        <source>Upper case</source>
        <translation>Großbuchstaben</translation>
    </message>
    <message>
        <source>Lower case</source>
        <translation>Kleinbuchstaben</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Format text</source>
        <translation>Formatangabe</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <source>Grow to the text</source>
        <translation>Mit dem Text wachsen</translation>
    </message>
    <message>
        <source>Widen to the text</source>
        <translation>Auf Textbreite verbreitern</translation>
    </message>
    <message>
        <source>Filled</source>
        <translation>Gefüllt</translation>
    </message>
    <message>
        <source>Fill colour</source>
        <translation>Füllfarbe</translation>
    </message>
    <message>
        <source>Picture file</source>
        <translation>Bilddatei</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Fit to the box</source>
        <translation>An Rahmen anpassen</translation>
    </message>
    <message>
        <source>Clip to the box</source>
        <translation>Am Rahmen abschneiden</translation>
    </message>
    <message>
        <source>Row height</source>
        <translation>Zeilenhöhe</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Zeilen</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Strichcode</translation>
    </message>
    <message>
        <source>Symbology</source>
        <translation>Symbologie</translation>
    </message>
    <message>
        <source>Bar height</source>
        <translation>Balkenhöhe</translation>
    </message>
    <message>
        <source>Text under the bars</source>
        <translation>Text unter den Balken</translation>
    </message>
    <message>
        <source>Wider spaces for printers</source>
        <translation>Breitere Lücken für Drucker</translation>
    </message>
    <message>
        <source>Error correction</source>
        <translation>Fehlerkorrektur</translation>
    </message>
    <message>
        <source>Quiet zone</source>
        <translation>Ruhezone</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Left margin</source>
        <translation>Rand links</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Ränder</translation>
    </message>
    <message>
        <source>Top margin</source>
        <translation>Rand oben</translation>
    </message>
    <message>
        <source>Right margin</source>
        <translation>Rand rechts</translation>
    </message>
    <message>
        <source>Bottom margin</source>
        <translation>Rand unten</translation>
    </message>
    <message>
        <source>Keep pictures in the report file</source>
        <translation>Bilder in der Berichtsdatei speichern</translation>
    </message>
    <message>
        <source>Report file</source>
        <translation>Berichtsdatei</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Dokument</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Thema</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Stichwörter</translation>
    </message>
    <message>
        <source>Locale of numbers and dates (de_DE, en_US, ...)</source>
        <translation>Gebietsschema für Zahlen und Daten (de_DE, en_US, ...)</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Kasten</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Data field</source>
        <translation>Datenbereich</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Zusammenfassung</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Group by column</source>
        <translation>Gruppieren nach Spalte</translation>
    </message>
    <message>
        <source>Level (1 = outermost)</source>
        <translation>Ebene (1 = äußerste)</translation>
    </message>
    <message>
        <source>New page per group</source>
        <translation>Neue Seite je Gruppe</translation>
    </message>
    <message>
        <source>Repeat on each page</source>
        <translation>Auf jeder Seite wiederholen</translation>
    </message>
    <message>
        <source>Keep with first row</source>
        <translation>Mit erster Zeile zusammenhalten</translation>
    </message>
    <message>
        <source>Own page numbers</source>
        <translation>Eigene Seitenzahlen</translation>
    </message>
    <message>
        <source>Row grows with the text</source>
        <translation>Zeile wächst mit dem Text</translation>
    </message>
    <message>
        <source>Every second row</source>
        <translation>Jede zweite Zeile</translation>
    </message>
    <message>
        <source>Group header</source>
        <translation>Gruppenkopf</translation>
    </message>
    <message>
        <source>Group footer</source>
        <translation>Gruppenfuß</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>ReportFromData</name>
    <message>
        <source>Total</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>Page [PAGE] / [MAXPAGES]</source>
        <translation>Seite [PAGE] / [MAXPAGES]</translation>
    </message>
    <message>
        <source>Subtotal</source>
        <translation>Zwischensumme</translation>
    </message>
    <message>
        <source>%1 rows</source>
        <translation>%1 Zeilen</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Quillstone Studio, the report designer.</source>
        <translation>Quillstone Studio, der Berichtsdesigner.</translation>
    </message>
    <message>
        <source>A report file (.qsr) or layout (.qsl) to open.</source>
        <translation>Eine Berichtsdatei (.qsr) oder ein Layout (.qsl) zum Öffnen.</translation>
    </message>
    <message>
        <source>Rows to fill the report with (a JSON or CSV file).</source>
        <translation>Zeilen, mit denen der Bericht gefüllt wird (eine JSON- oder CSV-Datei).</translation>
    </message>
    <message>
        <source>Write a picture of the window to FILE (PNG) once it is shown, then quit.</source>
        <translation>Ein Bild des Fensters nach FILE (PNG) schreiben, sobald es angezeigt wird, dann beenden.</translation>
    </message>
    <message>
        <source>Start in the preview.</source>
        <translation>In der Vorschau starten.</translation>
    </message>
    <message>
        <source>Select the element KEY at the start.</source>
        <translation>Beim Start das Element KEY auswählen.</translation>
    </message>
    <message>
        <source>Show page N in the preview.</source>
        <translation>Seite N in der Vorschau zeigen.</translation>
    </message>
    <message>
        <source>one report at a time</source>
        <translation>ein Bericht auf einmal</translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>quillstone::studio::BurstExportDialog</name>
    <message>
        <source>There are no rows to export.</source>
        <translation>Es gibt keine Zeilen zum Exportieren.</translation>
    </message>
    <message>
        <source>The rows have no column “%1”.</source>
        <translation>Die Zeilen haben keine Spalte „%1“.</translation>
    </message>
    <message>
        <source>The folder “%1” cannot be made.</source>
        <translation>Der Ordner „%1“ kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The manifest “%1” could not be written.</source>
        <translation>Das Verzeichnis der Dokumente „%1“ konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>&amp;PDF</source>
        <translation>&amp;PDF</translation>
    </message>
    <message>
        <source>E&amp;xcel workbook</source>
        <translation>E&amp;xcel-Arbeitsmappe</translation>
    </message>
    <message>
        <source>Export One File Per Value</source>
        <translation>Je Wert eine Datei exportieren</translation>
    </message>
    <message>
        <source>&amp;Browse…</source>
        <translation>&amp;Durchsuchen…</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Zielordner</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exportieren</translation>
    </message>
    <message>
        <source>One document for each run of equal values of a column of the rows, named by the value; a manifest.jsonl beside them records each one.</source>
        <translation>Ein Dokument für jede Folge gleicher Werte einer Spalte der Zeilen, benannt nach dem Wert; eine manifest.jsonl daneben hält jedes fest.</translation>
    </message>
    <message>
        <source>&amp;Column:</source>
        <translation>&amp;Spalte:</translation>
    </message>
    <message>
        <source>&amp;Folder:</source>
        <translation>&amp;Ordner:</translation>
    </message>
    <message>
        <source>Files:</source>
        <translation>Dateien:</translation>
    </message>
    <message>
        <source>Write one document for each value of a column of the rows</source>
        <translation>Für jeden Wert einer Spalte der Zeilen ein eigenes Dokument schreiben</translation>
    </message>
    <message>
        <source>Load rows first: the documents are cut from them.</source>
        <translation>Zuerst Zeilen laden: Die Dokumente werden aus ihnen gebildet.</translation>
    </message>
    <message>
        <source>Writing the documents…</source>
        <translation>Die Dokumente werden geschrieben…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Writing document %1 of %2…</source>
        <translation>Dokument %1 von %2 wird geschrieben…</translation>
    </message>
    <message>
        <source>; cancelled</source>
        <translation>; abgebrochen</translation>
    </message>
    <message>
        <source>Export One &amp;File Per…</source>
        <translation>Je &amp;Wert eine Datei exportieren…</translation>
    </message>
    <message>
        <source>Documents written to %1: %2</source>
        <translation>Nach %1 geschriebene Dokumente: %2</translation>
    </message>
    <message>
        <source>; failed: %1 (see manifest.jsonl)</source>
        <translation>; fehlgeschlagen: %1 (siehe manifest.jsonl)</translation>
    </message>
</context>
<context>
    <name>quillstone::studio::DataPanel</name>
    <message>
        <source>Open JSON/CSV…</source>
        <translation>JSON/CSV öffnen…</translation>
    </message>
    <message>
        <source>Read rows from a JSON or CSV file</source>
        <translation>Zeilen aus einer JSON- oder CSV-Datei lesen</translation>
    </message>
    <message>
        <source>Query a database…</source>
        <translation>Datenbank abfragen…</translation>
    </message>
    <message>
        <source>Read rows from a database query</source>
        <translation>Zeilen aus einer Datenbankabfrage lesen</translation>
    </message>
    <message>
        <source>New report</source>
        <translation>Neuer Bericht</translation>
    </message>
    <message>
        <source>Lay out a list report for these rows</source>
        <translation>Einen Listenbericht für diese Zeilen anlegen</translation>
    </message>
    <message>
        <source>Forget the rows</source>
        <translation>Zeilen verwerfen</translation>
    </message>
    <message>
        <source>No data yet. Open a rows file to preview the report with data.</source>
        <translation>Noch keine Daten. Öffnen Sie eine Zeilendatei, um den Bericht mit Daten in der Vorschau zu sehen.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; rows, %2 columns, from %3</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; Zeilen, %2 Spalten, aus %3</translation>
    </message>
    <message>
        <source> (the first %1 shown)</source>
        <translation> (die ersten %1 angezeigt)</translation>
    </message>
    <message>
        <source>%1: numbers, totalled as [SUM:%1]</source>
        <translation>%1: Zahlen, summiert als [SUM:%1]</translation>
    </message>
    <message>
        <source>%1: text</source>
        <translation>%1: Text</translation>
    </message>
    <message>
        <source>Double-click a column, or drag it onto the data field, to insert a column bound to it between the columns there, with its heading</source>
        <translation>Doppelklicken Sie eine Spalte oder ziehen Sie sie auf das Datenfeld, um dort zwischen den Spalten eine daran gebundene Spalte mit Überschrift einzufügen</translation>
    </message>
    <message>
        <source>Add a set…</source>
        <translation>Datensatz hinzufügen…</translation>
    </message>
    <message>
        <source>Read a second set of rows from a JSON or CSV file, for a detail field&apos;s lines</source>
        <translation>Einen zweiten Satz Zeilen aus einer JSON- oder CSV-Datei lesen, für die Positionen eines Detailfelds</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt;: a query per master row, from %2</source>
        <translation>&lt;b&gt;%1&lt;/b&gt;: eine Abfrage je Hauptzeile, aus %2</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt;: %2 rows from %3</source>
        <translation>&lt;b&gt;%1&lt;/b&gt;: %2 Zeilen aus %3</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt;: not read, from %2</source>
        <translation>&lt;b&gt;%1&lt;/b&gt;: nicht gelesen, aus %2</translation>
    </message>
    <message>
        <source>Named sets:</source>
        <translation>Benannte Datensätze:</translation>
    </message>
</context>
<context>
    <name>quillstone::studio::DialogPrompts</name>
    <message>
        <source>Unsaved changes</source>
        <translation>Ungespeicherte Änderungen</translation>
    </message>
    <message>
        <source>Save the changes to “%1”?</source>
        <translation>Änderungen an „%1“ speichern?</translation>
    </message>
    <message>
        <source>Your changes are lost if you do not save them.</source>
        <translation>Ihre Änderungen gehen verloren, wenn Sie sie nicht speichern.</translation>
    </message>
    <message>
        <source>Choose a colour</source>
        <translation>Farbe wählen</translation>
    </message>
    <message>
        <source>Choose a font</source>
        <translation>Schrift wählen</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>No printer is installed on this computer.</source>
        <translation>Auf diesem Computer ist kein Drucker installiert.</translation>
    </message>
    <message>
        <source>Query a database</source>
        <translation>Datenbank abfragen</translation>
    </message>
    <message>
        <source>sqlite:/path/to/orders.db   or   postgresql://user@host:5432/database</source>
        <translation>sqlite:/pfad/zu/orders.db   oder   postgresql://benutzer@host:5432/datenbank</translation>
    </message>
    <message>
        <source>Values are bound to the :name placeholders, one name=value a line. A server&apos;s password comes from PGPASSWORD or a password file; it is never asked for or kept here.</source>
        <translation>Die Werte werden an die Platzhalter :name gebunden, ein name=wert pro Zeile. Das Passwort eines Servers kommt aus PGPASSWORD oder einer Passwortdatei; es wird hier nie abgefragt oder gespeichert.</translation>
    </message>
    <message>
        <source>Database:</source>
        <translation>Datenbank:</translation>
    </message>
    <message>
        <source>Query:</source>
        <translation>Abfrage:</translation>
    </message>
    <message>
        <source>Parameters:</source>
        <translation>Parameter:</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Ausführen</translation>
    </message>
    <message>
        <source>Group by:</source>
        <translation>Gruppieren nach:</translation>
    </message>
    <message>
        <source>Group the rows</source>
        <translation>Zeilen gruppieren</translation>
    </message>
    <message>
        <source>1: the outermost group</source>
        <translation>1: die äußerste Gruppe</translation>
    </message>
    <message>
        <source>2: inside a group of level 1</source>
        <translation>2: innerhalb einer Gruppe der Ebene 1</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Ebene:</translation>
    </message>
    <message>
        <source>A new group starts where the column&apos;s value changes from one row to the next: sort the rows by it at their source.</source>
        <translation>Eine neue Gruppe beginnt, wo sich der Wert der Spalte von einer Zeile zur nächsten ändert: Sortieren Sie die Zeilen schon an ihrer Quelle danach.</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Choose a font: %1 (not installed; drawn with %2)</source>
        <translation>Schrift wählen: %1 (nicht installiert; gezeichnet mit %2)</translation>
    </message>
    <message>
        <source>Print one run of pages at a time (such as 2-4), not a list.</source>
        <translation>Bitte einen Seitenbereich auf einmal drucken (etwa 2-4), keine Liste.</translation>
    </message>
</context>
<context>
    <name>quillstone::studio::FieldPicker</name>
    <message>
        <source>Insert a field</source>
        <translation>Feld einfügen</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Feld</translation>
    </message>
    <message>
        <source>Shows</source>
        <translation>Zeigt</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Choose a field to insert at the cursor of the caption.</source>
        <translation>Wählen Sie ein Feld, das an der Schreibmarke des Textes eingefügt wird.</translation>
    </message>
</context>
<context>
    <name>quillstone::studio::PropertyPanel</name>
    <message>
        <source>%1, %2 pt</source>
        <translation>%1, %2 pt</translation>
    </message>
    <message>
        <source>, bold</source>
        <translation>, fett</translation>
    </message>
    <message>
        <source>, italic</source>
        <translation>, kursiv</translation>
    </message>
    <message>
        <source>, underlined</source>
        <translation>, unterstrichen</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Wählen…</translation>
    </message>
    <message>
        <source>(nothing)</source>
        <translation>(nichts)</translation>
    </message>
    <message>
        <source>Choose a picture</source>
        <translation>Bild wählen</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.gif *.bmp);;All files (*)</source>
        <translation>Bilder (*.png *.jpg *.jpeg *.gif *.bmp);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Eigenschaft</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>%1 “%2”</source>
        <translation>%1 „%2“</translation>
    </message>
    <message>
        <source>%1 elements</source>
        <translation>%1 Elemente</translation>
    </message>
    <message>
        <source>No report</source>
        <translation>Kein Bericht</translation>
    </message>
    <message>
        <source>several values</source>
        <translation>mehrere Werte</translation>
    </message>
    <message>
        <source>%1 (not installed; drawn with %2)</source>
        <translation>%1 (nicht installiert; gezeichnet mit %2)</translation>
    </message>
    <message>
        <source>Insert a field…</source>
        <translation>Feld einfügen…</translation>
    </message>
</context>
<context>
    <name>quillstone::studio::ReportFromDataDialog</name>
    <message>
        <source>Landscape</source>
        <translation>Querformat</translation>
    </message>
    <message>
        <source>New report from data</source>
        <translation>Neuer Bericht aus Daten</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titel:</translation>
    </message>
    <message>
        <source>Paper:</source>
        <translation>Papier:</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Spalte</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>Geld</translation>
    </message>
    <message>
        <source>Example</source>
        <translation>Beispiel</translation>
    </message>
    <message>
        <source>A total in the summary and a subtotal in each group</source>
        <translation>Eine Summe in der Zusammenfassung und eine Zwischensumme in jeder Gruppe</translation>
    </message>
    <message>
        <source>Two decimals, thousands separated</source>
        <translation>Zwei Dezimalstellen, Tausender getrennt</translation>
    </message>
    <message>
        <source>Not a column of numbers</source>
        <translation>Keine Zahlenspalte</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Spalten:</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keine)</translation>
    </message>
    <message>
        <source>Group by:</source>
        <translation>Gruppieren nach:</translation>
    </message>
    <message>
        <source>Then by:</source>
        <translation>Dann nach:</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>Groups start where a value changes from one row to the next: the rows must arrive sorted by these columns (in a query, ORDER BY them).</source>
        <translation>Gruppen beginnen, wo sich ein Wert von einer Zeile zur nächsten ändert: Die Zeilen müssen nach diesen Spalten sortiert ankommen (in einer Abfrage mit ORDER BY).</translation>
    </message>
    <message>
        <source>Under each row, its lines from the set %1 (linked by %2)</source>
        <translation>Unter jeder Zeile ihre Positionen aus dem Datensatz %1 (verknüpft über %2)</translation>
    </message>
</context>
<context>
    <name>quillstone::studio::StudioWindow</name>
    <message>
        <source>Reports (*.qsr *.qsl);;Report files (*.qsr);;Layouts (*.qsl);;All files (*)</source>
        <translation>Berichte (*.qsr *.qsl);;Berichtsdateien (*.qsr);;Layouts (*.qsl);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Rows (*.json *.csv *.tsv *.txt);;JSON (*.json);;CSV (*.csv *.tsv *.txt);;All files (*)</source>
        <translation>Zeilen (*.json *.csv *.tsv *.txt);;JSON (*.json);;CSV (*.csv *.tsv *.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Align &amp;Left Edges</source>
        <translation>&amp;Linke Kanten ausrichten</translation>
    </message>
    <message>
        <source>Align &amp;Right Edges</source>
        <translation>&amp;Rechte Kanten ausrichten</translation>
    </message>
    <message>
        <source>Align &amp;Top Edges</source>
        <translation>&amp;Obere Kanten ausrichten</translation>
    </message>
    <message>
        <source>Align &amp;Bottom Edges</source>
        <translation>&amp;Untere Kanten ausrichten</translation>
    </message>
    <message>
        <source>Centre &amp;Across the Page</source>
        <translation>&amp;Waagerecht auf der Seite zentrieren</translation>
    </message>
    <message>
        <source>Centre &amp;Down the Page</source>
        <translation>&amp;Senkrecht auf der Seite zentrieren</translation>
    </message>
    <message>
        <source>Same &amp;Width as the First</source>
        <translation>Gleiche &amp;Breite wie das erste</translation>
    </message>
    <message>
        <source>Same &amp;Height as the First</source>
        <translation>Gleiche &amp;Höhe wie das erste</translation>
    </message>
    <message>
        <source>Same Width as the W&amp;idest</source>
        <translation>Gleiche Breite wie das b&amp;reiteste</translation>
    </message>
    <message>
        <source>Same Width as the &amp;Narrowest</source>
        <translation>Gleiche Breite wie das s&amp;chmalste</translation>
    </message>
    <message>
        <source>Same Height as the T&amp;allest</source>
        <translation>Gleiche Höhe wie das hö&amp;chste</translation>
    </message>
    <message>
        <source>Same Height as the &amp;Lowest</source>
        <translation>Gleiche Höhe wie das &amp;niedrigste</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>The settings were not read (%1): this session starts from the defaults.</source>
        <translation>Die Einstellungen wurden nicht gelesen (%1): Diese Sitzung beginnt mit den Standardwerten.</translation>
    </message>
    <message>
        <source>a part of the layout could not be read</source>
        <translation>ein Teil des Layouts konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>a picture could not be read</source>
        <translation>ein Bild konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>the page could not be drawn</source>
        <translation>die Seite konnte nicht gezeichnet werden</translation>
    </message>
    <message>
        <source>The report</source>
        <translation>Der Bericht</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>„%1“</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>Start an empty report</source>
        <translation>Einen leeren Bericht beginnen</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>Ö&amp;ffnen…</translation>
    </message>
    <message>
        <source>Open a report file or a layout</source>
        <translation>Eine Berichtsdatei oder ein Layout öffnen</translation>
    </message>
    <message>
        <source>Open a report</source>
        <translation>Bericht öffnen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save the report file</source>
        <translation>Die Berichtsdatei speichern</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Speichern &amp;unter…</translation>
    </message>
    <message>
        <source>Save the report under another name</source>
        <translation>Den Bericht unter einem anderen Namen speichern</translation>
    </message>
    <message>
        <source>Report.qsr</source>
        <translation>Bericht.qsr</translation>
    </message>
    <message>
        <source>Save the report as</source>
        <translation>Bericht speichern unter</translation>
    </message>
    <message>
        <source>Report files (*.qsr)</source>
        <translation>Berichtsdateien (*.qsr)</translation>
    </message>
    <message>
        <source>&amp;Export PDF…</source>
        <translation>PDF e&amp;xportieren…</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Write every page to a PDF file</source>
        <translation>Alle Seiten in eine PDF-Datei schreiben</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>PDF exportieren</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>Export &amp;Spreadsheet…</source>
        <translation>&amp;Tabelle exportieren…</translation>
    </message>
    <message>
        <source>Write the rows to an Excel workbook or a CSV file</source>
        <translation>Die Zeilen in eine Excel-Arbeitsmappe oder eine CSV-Datei schreiben</translation>
    </message>
    <message>
        <source>Export spreadsheet</source>
        <translation>Tabelle exportieren</translation>
    </message>
    <message>
        <source>Excel workbooks (*.xlsx);;CSV files (*.csv)</source>
        <translation>Excel-Arbeitsmappen (*.xlsx);;CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Drucken…</translation>
    </message>
    <message>
        <source>Print the report</source>
        <translation>Den Bericht drucken</translation>
    </message>
    <message>
        <source>New Report from &amp;Data…</source>
        <translation>Neuer Bericht aus &amp;Daten…</translation>
    </message>
    <message>
        <source>New report from data</source>
        <translation>Neuer Bericht aus Daten</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>data field</source>
        <translation>Datenbereich</translation>
    </message>
    <message>
        <source>summary</source>
        <translation>Zusammenfassung</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>A report has one %1, and the clipboard holds another: nothing was pasted. Copy the elements inside it instead.</source>
        <translation>Ein Bericht hat genau einen Bereich „%1“, und die Zwischenablage enthält einen weiteren: Es wurde nichts eingefügt. Kopieren Sie stattdessen die Elemente darin.</translation>
    </message>
    <message>
        <source>The clipboard holds no report elements to paste.</source>
        <translation>Die Zwischenablage enthält keine Berichtselemente zum Einfügen.</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Delete the selected elements</source>
        <translation>Die ausgewählten Elemente löschen</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Alles auswählen</translation>
    </message>
    <message>
        <source>Bring to &amp;Front</source>
        <translation>In den &amp;Vordergrund</translation>
    </message>
    <message>
        <source>Ctrl+]</source>
        <translation>Ctrl+]</translation>
    </message>
    <message>
        <source>Send to &amp;Back</source>
        <translation>In den &amp;Hintergrund</translation>
    </message>
    <message>
        <source>Ctrl+[</source>
        <translation>Ctrl+[</translation>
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
        <source>&amp;Fit Page</source>
        <translation>Ganze &amp;Seite</translation>
    </message>
    <message>
        <source>Ctrl+0</source>
        <translation>Ctrl+0</translation>
    </message>
    <message>
        <source>Show &amp;Grid</source>
        <translation>&amp;Raster anzeigen</translation>
    </message>
    <message>
        <source>Ctrl+&apos;</source>
        <translation>Ctrl+&apos;</translation>
    </message>
    <message>
        <source>&amp;Snap to Grid</source>
        <translation>Am Raster &amp;einrasten</translation>
    </message>
    <message>
        <source>Ctrl+Shift+&apos;</source>
        <translation>Ctrl+Shift+&apos;</translation>
    </message>
    <message>
        <source>&amp;Design</source>
        <translation>&amp;Entwurf</translation>
    </message>
    <message>
        <source>F4</source>
        <translation>F4</translation>
    </message>
    <message>
        <source>Lay out the report</source>
        <translation>Den Bericht gestalten</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>&amp;Vorschau</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>See the pages filled with the rows</source>
        <translation>Die mit den Zeilen gefüllten Seiten ansehen</translation>
    </message>
    <message>
        <source>&amp;First Page</source>
        <translation>&amp;Erste Seite</translation>
    </message>
    <message>
        <source>Ctrl+Home</source>
        <translation>Ctrl+Home</translation>
    </message>
    <message>
        <source>&amp;Previous Page</source>
        <translation>&amp;Vorherige Seite</translation>
    </message>
    <message>
        <source>Ctrl+PgUp</source>
        <translation>Ctrl+PgUp</translation>
    </message>
    <message>
        <source>&amp;Next Page</source>
        <translation>&amp;Nächste Seite</translation>
    </message>
    <message>
        <source>Ctrl+PgDown</source>
        <translation>Ctrl+PgDown</translation>
    </message>
    <message>
        <source>&amp;Last Page</source>
        <translation>&amp;Letzte Seite</translation>
    </message>
    <message>
        <source>Ctrl+End</source>
        <translation>Ctrl+End</translation>
    </message>
    <message>
        <source>&amp;Open JSON/CSV…</source>
        <translation>JSON/CSV &amp;öffnen…</translation>
    </message>
    <message>
        <source>Ctrl+Shift+O</source>
        <translation>Ctrl+Shift+O</translation>
    </message>
    <message>
        <source>Open rows</source>
        <translation>Zeilen öffnen</translation>
    </message>
    <message>
        <source>&amp;Query a Database…</source>
        <translation>Datenbank &amp;abfragen…</translation>
    </message>
    <message>
        <source>Read rows from an SQLite file or a PostgreSQL server</source>
        <translation>Zeilen aus einer SQLite-Datei oder von einem PostgreSQL-Server lesen</translation>
    </message>
    <message>
        <source>&amp;Comma (tab for .tsv)</source>
        <translation>&amp;Komma (Tabulator bei .tsv)</translation>
    </message>
    <message>
        <source>&amp;Semicolon</source>
        <translation>&amp;Semikolon</translation>
    </message>
    <message>
        <source>&amp;Tab</source>
        <translation>&amp;Tabulator</translation>
    </message>
    <message>
        <source>&amp;Forget the Rows</source>
        <translation>Zeilen &amp;verwerfen</translation>
    </message>
    <message>
        <source>Layout &amp;Key…</source>
        <translation>Layout&amp;schlüssel…</translation>
    </message>
    <message>
        <source>The key report files are saved and opened with</source>
        <translation>Der Schlüssel, mit dem Berichtsdateien gespeichert und geöffnet werden</translation>
    </message>
    <message>
        <source>Layout key</source>
        <translation>Layoutschlüssel</translation>
    </message>
    <message>
        <source>Report files are saved with this key and opened with it. It only hides the layout from casual reading; it is not encryption.
Key (empty: plain text):</source>
        <translation>Berichtsdateien werden mit diesem Schlüssel gespeichert und geöffnet. Er verbirgt das Layout nur vor flüchtigem Lesen; er ist keine Verschlüsselung.
Schlüssel (leer: Klartext):</translation>
    </message>
    <message>
        <source>&amp;About Quillstone Studio</source>
        <translation>&amp;Über Quillstone Studio</translation>
    </message>
    <message>
        <source>About Quillstone Studio</source>
        <translation>Über Quillstone Studio</translation>
    </message>
    <message>
        <source>&lt;b&gt;Quillstone Studio&lt;/b&gt;&lt;p&gt;Lay out report pages, fill them with rows from a file and print them or write them as PDF.&lt;/p&gt;</source>
        <translation>&lt;b&gt;Quillstone Studio&lt;/b&gt;&lt;p&gt;Berichtsseiten gestalten, mit Zeilen aus einer Datei füllen und drucken oder als PDF schreiben.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>F&amp;ormat</source>
        <translation>F&amp;ormat</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>&amp;System</translation>
    </message>
    <message>
        <source>&amp;Data</source>
        <translation>&amp;Daten</translation>
    </message>
    <message>
        <source>CSV &amp;Separator</source>
        <translation>CSV-&amp;Trennzeichen</translation>
    </message>
    <message>
        <source>&amp;Report</source>
        <translation>&amp;Bericht</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Align</source>
        <translation>&amp;Ausrichten</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Haupt</translation>
    </message>
    <message>
        <source>Arrange</source>
        <translation>Anordnen</translation>
    </message>
    <message>
        <source>  Page </source>
        <translation>  Seite </translation>
    </message>
    <message>
        <source>Toolbox</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Gliederung</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>“%1” cannot be renamed to “%2”: another element has that name, the name is empty or holds &lt; or &gt;, or it is the page.</source>
        <translation>„%1“ kann nicht in „%2“ umbenannt werden: Ein anderes Element hat diesen Namen, der Name ist leer oder enthält &lt; oder &gt;, oder es ist die Seite.</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Daten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Untitled report</source>
        <translation>Unbenannter Bericht</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>“%1” could not be opened: %2.</source>
        <translation>„%1“ konnte nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>Opened %1</source>
        <translation>%1 geöffnet</translation>
    </message>
    <message>
        <source>“%1” is open without some of its pictures: %2.</source>
        <translation>„%1“ ist ohne einige seiner Bilder geöffnet: %2.</translation>
    </message>
    <message>
        <source>Save the report</source>
        <translation>Bericht speichern</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>“%1” could not be saved: %2.</source>
        <translation>„%1“ konnte nicht gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 gespeichert</translation>
    </message>
    <message>
        <source>(no recent reports)</source>
        <translation>(keine zuletzt geöffneten Berichte)</translation>
    </message>
    <message>
        <source>The rows could not be read: %1.</source>
        <translation>Die Zeilen konnten nicht gelesen werden: %1.</translation>
    </message>
    <message>
        <source>The query gave no rows: %1.</source>
        <translation>Die Abfrage lieferte keine Zeilen: %1.</translation>
    </message>
    <message>
        <source>Laid out %1 columns. Preview (F5) shows them filled.</source>
        <translation>%1 Spalten angelegt. Die Vorschau (F5) zeigt sie gefüllt.</translation>
    </message>
    <message>
        <source>Draw a data field first: the columns go into its rows.</source>
        <translation>Zeichnen Sie zuerst einen Datenbereich: Die Spalten kommen in seine Zeilen.</translation>
    </message>
    <message>
        <source>Add a column</source>
        <translation>Spalte hinzufügen</translation>
    </message>
    <message>
        <source>Preparing the preview…</source>
        <translation>Vorschau wird vorbereitet…</translation>
    </message>
    <message>
        <source> of %1  </source>
        <translation> von %1  </translation>
    </message>
    <message>
        <source>page %v of %m</source>
        <translation>Seite %v von %m</translation>
    </message>
    <message>
        <source>Writing the PDF</source>
        <translation>PDF wird geschrieben</translation>
    </message>
    <message>
        <source>The PDF was not written: cancelled.</source>
        <translation>Das PDF wurde nicht geschrieben: abgebrochen.</translation>
    </message>
    <message>
        <source>“%1” could not be written: the folder is missing or cannot be written to, or the disk is full.</source>
        <translation>„%1“ konnte nicht geschrieben werden: Der Ordner fehlt oder ist nicht beschreibbar, oder der Datenträger ist voll.</translation>
    </message>
    <message>
        <source>Wrote %1</source>
        <translation>%1 geschrieben</translation>
    </message>
    <message>
        <source>Writing the rows</source>
        <translation>Zeilen werden geschrieben</translation>
    </message>
    <message>
        <source>The rows were not written: cancelled.</source>
        <translation>Die Zeilen wurden nicht geschrieben: abgebrochen.</translation>
    </message>
    <message>
        <source>“%1” could not be written: %2.</source>
        <translation>„%1“ konnte nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Druck</translation>
    </message>
    <message>
        <source>Printing cancelled.</source>
        <translation>Drucken abgebrochen.</translation>
    </message>
    <message>
        <source>the report</source>
        <translation>der Bericht</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Printing %1 on “%2” failed (printer error %3): the printer could not be opened or the print system refused the job.</source>
        <translation>Das Drucken von %1 auf „%2“ ist fehlgeschlagen (Druckerfehler %3): Der Drucker konnte nicht geöffnet werden, oder das Drucksystem hat den Auftrag abgelehnt.</translation>
    </message>
    <message>
        <source>Sent %1 pages to %2</source>
        <translation>%1 Seiten an %2 gesendet</translation>
    </message>
    <message>
        <source>A report has one %1; select the one there is to change it.</source>
        <translation>Ein Bericht hat genau einen Bereich „%1“; wählen Sie den vorhandenen aus, um ihn zu ändern.</translation>
    </message>
    <message>
        <source>Drag on the page to draw the %1. Esc cancels.</source>
        <translation>Ziehen Sie auf der Seite, um „%1“ zu zeichnen. Esc bricht ab.</translation>
    </message>
    <message>
        <source>Choose the picture</source>
        <translation>Bild wählen</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.gif *.bmp);;All files (*)</source>
        <translation>Bilder (*.png *.jpg *.jpeg *.gif *.bmp);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>“%1” is not a picture that can be read (PNG, JPEG, GIF or BMP).</source>
        <translation>„%1“ ist kein lesbares Bild (PNG, JPEG, GIF oder BMP).</translation>
    </message>
    <message>
        <source>“%1” cannot be renamed to “%2”: another element has that name, or the name is empty or holds &lt; or &gt;.</source>
        <translation>„%1“ kann nicht in „%2“ umbenannt werden: Ein anderes Element hat diesen Namen, oder der Name ist leer oder enthält &lt; oder &gt;.</translation>
    </message>
    <message>
        <source>%1 selected</source>
        <translation>%1 ausgewählt</translation>
    </message>
    <message>
        <source>Draw a data field first: a group gathers its rows.</source>
        <translation>Zeichnen Sie zuerst einen Datenbereich: Eine Gruppe fasst seine Zeilen zusammen.</translation>
    </message>
    <message>
        <source>There is no column to group by: add a column to the data field or open rows first.</source>
        <translation>Es gibt keine Spalte zum Gruppieren: Fügen Sie dem Datenbereich eine Spalte hinzu oder öffnen Sie zuerst Zeilen.</translation>
    </message>
    <message>
        <source>Level %1 already groups by %2: change its bands in the Properties dock, or delete them first.</source>
        <translation>Ebene %1 gruppiert bereits nach %2: Ändern Sie ihre Bereiche im Eigenschaften-Fenster oder löschen Sie sie zuerst.</translation>
    </message>
    <message>
        <source>Subtotal</source>
        <translation>Zwischensumme</translation>
    </message>
    <message>
        <source>%1 rows</source>
        <translation>%1 Zeilen</translation>
    </message>
    <message>
        <source>The data field&apos;s position cannot be read: set its Left, Top, Right and Bottom in the Properties dock first.</source>
        <translation>Die Lage des Datenbereichs ist nicht lesbar: Setzen Sie zuerst Links, Oben, Rechts und Unten im Eigenschaften-Fenster.</translation>
    </message>
    <message>
        <source>Grouped by %1: the header shows its value, the footer its subtotals. Preview (F5) shows them filled.</source>
        <translation>Gruppiert nach %1: Der Kopf zeigt den Wert, der Fuß die Zwischensummen. Die Vorschau (F5) zeigt sie gefüllt.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>Close the report</source>
        <translation>Den Bericht schließen</translation>
    </message>
    <message>
        <source>Ctrl+Y</source>
        <translation>Ctrl+Y</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Z</source>
        <translation>Ctrl+Shift+Z</translation>
    </message>
    <message>
        <source>Outside the page now: %1</source>
        <translation>Jetzt außerhalb der Seite: %1</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>Elements now lie outside the page, where they are not printed. Bring them inside the page?</source>
        <translation>Elemente liegen jetzt außerhalb der Seite und werden dort nicht gedruckt. Sollen sie in die Seite geholt werden?</translation>
    </message>
    <message>
        <source>Brought inside the page: %1</source>
        <translation>In die Seite geholt: %1</translation>
    </message>
    <message>
        <source>The report&apos;s rows file %1 is missing; it opened without rows.</source>
        <translation>Die Datendatei %1 des Berichts fehlt; er wurde ohne Zeilen geöffnet.</translation>
    </message>
    <message>
        <source>The report&apos;s rows could not be read: %1.</source>
        <translation>Die Zeilen des Berichts konnten nicht gelesen werden: %1.</translation>
    </message>
    <message>
        <source>Run the report&apos;s query</source>
        <translation>Abfrage des Berichts ausführen</translation>
    </message>
    <message>
        <source>This report reads its rows from a database. Run its query now?</source>
        <translation>Dieser Bericht liest seine Zeilen aus einer Datenbank. Seine Abfrage jetzt ausführen?</translation>
    </message>
    <message>
        <source>The report&apos;s query was not run; it opened without rows.</source>
        <translation>Die Abfrage des Berichts wurde nicht ausgeführt; er wurde ohne Zeilen geöffnet.</translation>
    </message>
    <message>
        <source>The report&apos;s query gave no rows: %1.</source>
        <translation>Die Abfrage des Berichts ergab keine Zeilen: %1.</translation>
    </message>
    <message>
        <source>Nothing was made: draw inside the page.</source>
        <translation>Nichts wurde erstellt: innerhalb der Seite zeichnen.</translation>
    </message>
    <message>
        <source>“%1” is outlined in red: %2.</source>
        <translation>„%1“ ist rot umrandet: %2.</translation>
    </message>
    <message>
        <source>Nothing was printed: the chosen pages are not in the report (pages 1 to %1).</source>
        <translation>Nichts wurde gedruckt: Die gewählten Seiten gibt es im Bericht nicht (Seiten 1 bis %1).</translation>
    </message>
    <message>
        <source>Lay out a list report for the loaded rows (without rows, open them first)</source>
        <translation>Einen Listenbericht für die geladenen Zeilen anlegen (ohne Zeilen zuerst welche öffnen)</translation>
    </message>
    <message>
        <source>&amp;Narrow Every Column</source>
        <translation>Alle Spalten &amp;schmaler machen</translation>
    </message>
    <message>
        <source>A column inserted into a full row makes room by narrowing every column of the row</source>
        <translation>Eine in eine volle Zeile eingefügte Spalte schafft Platz, indem alle Spalten der Zeile schmaler werden</translation>
    </message>
    <message>
        <source>&amp;Move the Columns On</source>
        <translation>Spalten &amp;weiterschieben</translation>
    </message>
    <message>
        <source>A column inserted into a full row pushes the columns right of it past the margin</source>
        <translation>Eine in eine volle Zeile eingefügte Spalte schiebt die Spalten rechts davon über den Rand hinaus</translation>
    </message>
    <message>
        <source>&amp;Page Setup…</source>
        <translation>&amp;Seite einrichten…</translation>
    </message>
    <message>
        <source>The paper, its orientation and the margins</source>
        <translation>Das Papier, seine Ausrichtung und die Ränder</translation>
    </message>
    <message>
        <source>&amp;Data Connection…</source>
        <translation>&amp;Datenverbindung…</translation>
    </message>
    <message>
        <source>Where the report&apos;s rows come from: a file or a query</source>
        <translation>Woher die Zeilen des Berichts kommen: eine Datei oder eine Abfrage</translation>
    </message>
    <message>
        <source>&amp;Group the Rows…</source>
        <translation>Zeilen &amp;gruppieren…</translation>
    </message>
    <message>
        <source>Add a group header and footer by a column</source>
        <translation>Einen Gruppenkopf und -fuß nach einer Spalte hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Locale…</source>
        <translation>&amp;Gebietsschema…</translation>
    </message>
    <message>
        <source>How the report writes numbers and dates</source>
        <translation>Wie der Bericht Zahlen und Daten schreibt</translation>
    </message>
    <message>
        <source>Document &amp;Information…</source>
        <translation>Dokument&amp;informationen…</translation>
    </message>
    <message>
        <source>The title, author, subject and keywords of the PDF</source>
        <translation>Titel, Autor, Thema und Stichwörter des PDF</translation>
    </message>
    <message>
        <source>When a &amp;Row Is Full</source>
        <translation>Wenn eine &amp;Zeile voll ist</translation>
    </message>
    <message>
        <source>A report from data is laid out for rows, and none are loaded yet. Open a rows file now?</source>
        <translation>Ein Bericht aus Daten wird für Zeilen angelegt, und es sind noch keine geladen. Jetzt eine Zeilendatei öffnen?</translation>
    </message>
    <message>
        <source>A database query: Data ▸ Query a Database…</source>
        <translation>Eine Datenbankabfrage: Daten ▸ Datenbank abfragen…</translation>
    </message>
    <message>
        <source>The studio speaks the chosen language now and from its next start.</source>
        <translation>Das Studio spricht die gewählte Sprache ab sofort und auch beim nächsten Start.</translation>
    </message>
    <message>
        <source>Drop a column on the data field or on the headings above it.</source>
        <translation>Legen Sie eine Spalte auf dem Datenfeld oder auf den Überschriften darüber ab.</translation>
    </message>
    <message>
        <source>The data field&apos;s row has no room for another column, even with every column narrowed: make the page wider or remove a column first.</source>
        <translation>Die Zeile des Datenfelds hat auch mit schmaleren Spalten keinen Platz für eine weitere Spalte: Machen Sie die Seite breiter oder entfernen Sie zuerst eine Spalte.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Close the gap? The columns right of the deleted one move left, with their headings and totals.</source>
        <translation>Die Lücke schließen? Die Spalten rechts der gelöschten rücken mit ihren Überschriften und Summen nach links.</translation>
    </message>
    <message>
        <source>&amp;Add a Named Set…</source>
        <translation>Benannten Datensatz &amp;hinzufügen…</translation>
    </message>
    <message>
        <source>Read a second set of rows for a detail field&apos;s lines</source>
        <translation>Einen zweiten Satz Zeilen für die Positionen eines Detailfelds lesen</translation>
    </message>
    <message>
        <source>Add a named set</source>
        <translation>Benannten Datensatz hinzufügen</translation>
    </message>
    <message>
        <source>The name a detail field&apos;s DETAILSET gives this set (letters, digits and _):</source>
        <translation>Der Name, den das DETAILSET eines Detailfelds diesem Datensatz gibt (Buchstaben, Ziffern und _):</translation>
    </message>
    <message>
        <source>“%1” is no name for a set: use letters, digits and _.</source>
        <translation>„%1“ ist kein Name für einen Datensatz: Buchstaben, Ziffern und _ verwenden.</translation>
    </message>
    <message>
        <source>the set %1&apos;s file %2 is missing</source>
        <translation>die Datei %2 des Datensatzes %1 fehlt</translation>
    </message>
    <message>
        <source>the set %1 could not be read: %2</source>
        <translation>der Datensatz %1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>This report reads the set %1 from a database. Run its query now?</source>
        <translation>Dieser Bericht liest den Datensatz %1 aus einer Datenbank. Seine Abfrage jetzt ausführen?</translation>
    </message>
    <message>
        <source>the set %1&apos;s query was not run</source>
        <translation>die Abfrage des Datensatzes %1 wurde nicht ausgeführt</translation>
    </message>
    <message>
        <source>the set %1&apos;s query gave no rows: %2</source>
        <translation>die Abfrage des Datensatzes %1 ergab keine Zeilen: %2</translation>
    </message>
    <message>
        <source>The report opened without some of its sets: %1.</source>
        <translation>Der Bericht wurde ohne einige seiner Datensätze geöffnet: %1.</translation>
    </message>
</context>
<context>
    <name>quillstone::studio::Toolbox</name>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>selection</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <source>Select, move and resize elements</source>
        <translation>Elemente auswählen, verschieben und in der Größe ändern</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Draw a text: a caption, [PAGE], [DATE] or a {calculation}</source>
        <translation>Einen Text zeichnen: eine Beschriftung, [PAGE], [DATE] oder eine {Berechnung}</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Kasten</translation>
    </message>
    <message>
        <source>box</source>
        <translation>Kasten</translation>
    </message>
    <message>
        <source>Draw a box: a frame or a coloured area</source>
        <translation>Einen Kasten zeichnen: einen Rahmen oder eine farbige Fläche</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Draw an image and choose its picture file</source>
        <translation>Ein Bild zeichnen und seine Bilddatei wählen</translation>
    </message>
    <message>
        <source>Data field</source>
        <translation>Datenbereich</translation>
    </message>
    <message>
        <source>data field</source>
        <translation>Datenbereich</translation>
    </message>
    <message>
        <source>Draw the area that repeats once per data row</source>
        <translation>Den Bereich zeichnen, der sich für jede Datenzeile wiederholt</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Spalte</translation>
    </message>
    <message>
        <source>column</source>
        <translation>Spalte</translation>
    </message>
    <message>
        <source>Draw a column inside the data field; it shows one data key per row</source>
        <translation>Eine Spalte im Datenbereich zeichnen; sie zeigt pro Zeile einen Datenschlüssel</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Zusammenfassung</translation>
    </message>
    <message>
        <source>summary</source>
        <translation>Zusammenfassung</translation>
    </message>
    <message>
        <source>Draw the summary printed after the last row (totals)</source>
        <translation>Die Zusammenfassung zeichnen, die nach der letzten Zeile gedruckt wird (Summen)</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Strichcode</translation>
    </message>
    <message>
        <source>barcode</source>
        <translation>Strichcode</translation>
    </message>
    <message>
        <source>Draw a barcode</source>
        <translation>Einen Strichcode zeichnen</translation>
    </message>
    <message>
        <source>Choose a tool, then drag on the page.</source>
        <translation>Wählen Sie ein Werkzeug und ziehen Sie dann auf der Seite.</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Group the rows by a column: a header with its value and a footer with the subtotals</source>
        <translation>Zeilen nach einer Spalte gruppieren: ein Kopf mit ihrem Wert und ein Fuß mit den Zwischensummen</translation>
    </message>
</context>
</TS>
