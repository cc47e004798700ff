<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>BandPlan</name>
    <message>
        <source>group band %1 has no GROUPKEY and is not printed</source>
        <translation>Gruppenband %1 hat keinen GROUPKEY und wird nicht gedruckt</translation>
    </message>
    <message>
        <source>group band %1 is not printed: a report groups at most %2 levels deep</source>
        <translation>Gruppenband %1 wird nicht gedruckt: ein Bericht gruppiert höchstens %2 Ebenen tief</translation>
    </message>
    <message>
        <source>group band %1 is not printed: level %2 already has a header</source>
        <translation>Gruppenband %1 wird nicht gedruckt: Ebene %2 hat bereits einen Kopf</translation>
    </message>
    <message>
        <source>group band %1 is not printed: level %2 already has a footer</source>
        <translation>Gruppenband %1 wird nicht gedruckt: Ebene %2 hat bereits einen Fuß</translation>
    </message>
    <message>
        <source>detail field %1 is not printed: a row holds one detail field</source>
        <translation>Detailfeld %1 wird nicht gedruckt: eine Zeile enthält ein Detailfeld</translation>
    </message>
    <message>
        <source>band %1 is not printed: detail field %2 already has a header</source>
        <translation>Band %1 wird nicht gedruckt: Detailfeld %2 hat bereits einen Kopf</translation>
    </message>
    <message>
        <source>band %1 is not printed: detail field %2 already has a footer</source>
        <translation>Band %1 wird nicht gedruckt: Detailfeld %2 hat bereits einen Fuß</translation>
    </message>
</context>
<context>
    <name>BarCode</name>
    <message>
        <source>%1 cannot encode the character &apos;%2&apos;</source>
        <translation>%1 kann das Zeichen „%2“ nicht codieren</translation>
    </message>
    <message>
        <source>%1 cannot encode the caption</source>
        <translation>%1 kann die Beschriftung nicht codieren</translation>
    </message>
    <message>
        <source>the barcode would be larger than the picture limit</source>
        <translation>der Strichcode wäre größer, als ein Bild sein darf</translation>
    </message>
    <message>
        <source>nothing to encode</source>
        <translation>nichts zu codieren</translation>
    </message>
    <message>
        <source>unknown barcode type %1</source>
        <translation>unbekannte Strichcodeart %1</translation>
    </message>
    <message>
        <source>no canvas to draw on</source>
        <translation>keine Zeichenfläche, auf die gezeichnet werden kann</translation>
    </message>
    <message>
        <source>out of memory for the barcode picture</source>
        <translation>nicht genug Speicher für das Bild des Strichcodes</translation>
    </message>
    <message>
        <source>the data cannot be encoded</source>
        <translation>die Daten können nicht codiert werden</translation>
    </message>
    <message>
        <source>EAN-13 takes 12 digits, or 13 with the check digit</source>
        <translation>EAN-13 nimmt 12 Ziffern auf, oder 13 mit der Prüfziffer</translation>
    </message>
    <message>
        <source>UPC-A takes 11 digits, or 12 with the check digit</source>
        <translation>UPC-A nimmt 11 Ziffern auf, oder 12 mit der Prüfziffer</translation>
    </message>
    <message>
        <source>error-correction level %1: %2 takes 1 to %3 (0 for its default)</source>
        <translation>Fehlerkorrekturstufe %1: %2 nimmt 1 bis %3 (0 für die Voreinstellung)</translation>
    </message>
    <message>
        <source>the data is too long for %1</source>
        <translation>die Daten sind zu lang für %1</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>nicht genug Speicher</translation>
    </message>
</context>
<context>
    <name>DataFile</name>
    <message>
        <source>tab</source>
        <translation>Tabulator</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>no header line naming the columns</source>
        <translation>keine Kopfzeile, die die Spalten benennt</translation>
    </message>
    <message>
        <source>column %1 has no name in the header</source>
        <translation>Spalte %1 hat in der Kopfzeile keinen Namen</translation>
    </message>
    <message>
        <source>column &quot;%1&quot; appears twice in the header</source>
        <translation>Spalte „%1“ kommt in der Kopfzeile zweimal vor</translation>
    </message>
    <message>
        <source>the header has more than %1 columns</source>
        <translation>die Kopfzeile hat mehr als %1 Spalten</translation>
    </message>
    <message>
        <source>the row has more fields than the header&apos;s %1</source>
        <translation>die Zeile hat mehr Felder als die %1 der Kopfzeile</translation>
    </message>
    <message>
        <source>the row is longer than %1</source>
        <translation>die Zeile ist länger als %1</translation>
    </message>
    <message>
        <source>a field is longer than %1</source>
        <translation>ein Feld ist länger als %1</translation>
    </message>
    <message>
        <source>unterminated quoted field (the quote opens here)</source>
        <translation>nicht geschlossenes Feld in Anführungszeichen (das Anführungszeichen öffnet hier)</translation>
    </message>
    <message>
        <source>expected the separator %1 or the end of the line after a closing quote</source>
        <translation>nach einem schließenden Anführungszeichen wird das Trennzeichen %1 oder das Zeilenende erwartet</translation>
    </message>
    <message>
        <source>text that is not UTF-8 (save the file as UTF-8)</source>
        <translation>Text, der nicht UTF-8 ist (speichern Sie die Datei als UTF-8)</translation>
    </message>
    <message>
        <source>the end of the file</source>
        <translation>das Dateiende</translation>
    </message>
    <message>
        <source>byte 0x%1</source>
        <translation>Byte 0x%1</translation>
    </message>
    <message>
        <source>expected an array of rows, found an object</source>
        <translation>ein Array von Zeilen erwartet, aber ein Objekt gefunden</translation>
    </message>
    <message>
        <source>bad JSON: expected an array of rows, found %1</source>
        <translation>ungültiges JSON: ein Array von Zeilen erwartet, gefunden: %1</translation>
    </message>
    <message>
        <source>bad JSON: expected &apos;,&apos; or &apos;]&apos; after a row, found %1</source>
        <translation>ungültiges JSON: &apos;,&apos; oder &apos;]&apos; nach einer Zeile erwartet, gefunden: %1</translation>
    </message>
    <message>
        <source>row %1 is not an object</source>
        <translation>Zeile %1 ist kein Objekt</translation>
    </message>
    <message>
        <source>bad JSON: expected a row, found %1</source>
        <translation>ungültiges JSON: eine Zeile erwartet, gefunden: %1</translation>
    </message>
    <message>
        <source>bad JSON: unexpected %1 after the rows</source>
        <translation>ungültiges JSON: unerwartet nach den Zeilen: %1</translation>
    </message>
    <message>
        <source>bad JSON: expected &apos;:&apos; after a key, found %1</source>
        <translation>ungültiges JSON: &apos;:&apos; nach einem Schlüssel erwartet, gefunden: %1</translation>
    </message>
    <message>
        <source>bad JSON: expected a column key, found %1</source>
        <translation>ungültiges JSON: ein Spaltenschlüssel erwartet, gefunden: %1</translation>
    </message>
    <message>
        <source>bad JSON: expected &apos;,&apos; or &apos;}&apos; in a row, found %1</source>
        <translation>ungültiges JSON: &apos;,&apos; oder &apos;}&apos; in einer Zeile erwartet, gefunden: %1</translation>
    </message>
    <message>
        <source>row %1 has more than %2 cells</source>
        <translation>Zeile %1 hat mehr als %2 Zellen</translation>
    </message>
    <message>
        <source>bad JSON: expected a key, found %1</source>
        <translation>ungültiges JSON: ein Schlüssel erwartet, gefunden: %1</translation>
    </message>
    <message>
        <source>bad JSON: expected &apos;,&apos; or &apos;}&apos; in a cell, found %1</source>
        <translation>ungültiges JSON: &apos;,&apos; oder &apos;}&apos; in einer Zelle erwartet, gefunden: %1</translation>
    </message>
    <message>
        <source>bad JSON: expected a value, found %1</source>
        <translation>ungültiges JSON: ein Wert erwartet, gefunden: %1</translation>
    </message>
    <message>
        <source>bad backColor &quot;%1&quot; in row %2 (a number or &quot;#RRGGBB&quot;)</source>
        <translation>ungültige backColor „%1“ in Zeile %2 (eine Zahl oder &quot;#RRGGBB&quot;)</translation>
    </message>
    <message>
        <source>bad backColor in row %1: not a 32-bit colour value</source>
        <translation>ungültige backColor in Zeile %1: kein 32-Bit-Farbwert</translation>
    </message>
    <message>
        <source>row %1 is longer than %2</source>
        <translation>Zeile %1 ist länger als %2</translation>
    </message>
    <message>
        <source>bad JSON: unterminated string</source>
        <translation>ungültiges JSON: nicht geschlossene Zeichenkette</translation>
    </message>
    <message>
        <source>a string is longer than %1</source>
        <translation>eine Zeichenkette ist länger als %1</translation>
    </message>
    <message>
        <source>bad JSON: control character %1 in a string</source>
        <translation>ungültiges JSON: Steuerzeichen %1 in einer Zeichenkette</translation>
    </message>
    <message>
        <source>bad JSON: bad \u escape in a string</source>
        <translation>ungültiges JSON: ungültige \u-Escape-Sequenz in einer Zeichenkette</translation>
    </message>
    <message>
        <source>bad JSON: bad escape \%1 in a string</source>
        <translation>ungültiges JSON: ungültige Escape-Sequenz \%1 in einer Zeichenkette</translation>
    </message>
    <message>
        <source>bad JSON: bad escape in a string</source>
        <translation>ungültiges JSON: ungültige Escape-Sequenz in einer Zeichenkette</translation>
    </message>
    <message>
        <source>bad JSON: text that is not UTF-8 in a string</source>
        <translation>ungültiges JSON: Text, der nicht UTF-8 ist, in einer Zeichenkette</translation>
    </message>
    <message>
        <source>bad JSON: expected a digit, found %1</source>
        <translation>ungültiges JSON: eine Ziffer erwartet, gefunden: %1</translation>
    </message>
    <message>
        <source>bad JSON: expected a digit after &apos;.&apos;, found %1</source>
        <translation>ungültiges JSON: eine Ziffer nach &apos;.&apos; erwartet, gefunden: %1</translation>
    </message>
    <message>
        <source>bad JSON: expected a digit in the exponent, found %1</source>
        <translation>ungültiges JSON: eine Ziffer im Exponenten erwartet, gefunden: %1</translation>
    </message>
    <message>
        <source>a number is longer than %1</source>
        <translation>eine Zahl ist länger als %1</translation>
    </message>
    <message>
        <source>bad JSON: number %1 is out of range</source>
        <translation>ungültiges JSON: die Zahl %1 liegt außerhalb des Bereichs</translation>
    </message>
    <message>
        <source>bad JSON: bad number %1</source>
        <translation>ungültiges JSON: ungültige Zahl %1</translation>
    </message>
    <message>
        <source>bad JSON: unknown word (expected true, false or null)</source>
        <translation>ungültiges JSON: unbekanntes Wort (erwartet: true, false oder null)</translation>
    </message>
    <message>
        <source>bad JSON: values nested too deeply</source>
        <translation>ungültiges JSON: Werte zu tief verschachtelt</translation>
    </message>
    <message>
        <source>bad JSON: expected &apos;,&apos; or &apos;}&apos;, found %1</source>
        <translation>ungültiges JSON: &apos;,&apos; oder &apos;}&apos; erwartet, gefunden: %1</translation>
    </message>
    <message>
        <source>bad JSON: expected &apos;,&apos; or &apos;]&apos;, found %1</source>
        <translation>ungültiges JSON: &apos;,&apos; oder &apos;]&apos; erwartet, gefunden: %1</translation>
    </message>
    <message>
        <source>cannot tell the kind of data in %1 (use a .json or .csv file)</source>
        <translation>die Art der Daten in %1 ist nicht zu erkennen (verwenden Sie eine .json- oder .csv-Datei)</translation>
    </message>
    <message>
        <source>unknown data format for %1</source>
        <translation>unbekanntes Datenformat für %1</translation>
    </message>
    <message>
        <source>the CSV separator is a comma, a semicolon or a tab</source>
        <translation>das CSV-Trennzeichen ist ein Komma, ein Semikolon oder ein Tabulator</translation>
    </message>
    <message>
        <source>%1: the rows have more than %2 different column keys (row %3)</source>
        <translation>%1: die Zeilen haben mehr als %2 verschiedene Spaltenschlüssel (Zeile %3)</translation>
    </message>
    <message>
        <source>the layout has no page element</source>
        <translation>das Layout hat kein Seitenelement</translation>
    </message>
    <message>
        <source>a report keeps a rows file or a database query, not both</source>
        <translation>ein Bericht hält eine Zeilendatei oder eine Datenbankabfrage, nicht beides</translation>
    </message>
    <message>
        <source>read error</source>
        <translation>Lesefehler</translation>
    </message>
    <message>
        <source>a report keeps at most %1 named sets</source>
        <translation>ein Bericht behält höchstens %1 benannte Datensätze</translation>
    </message>
    <message>
        <source>a named set needs a name</source>
        <translation>ein benannter Datensatz braucht einen Namen</translation>
    </message>
    <message>
        <source>two sets are named %1</source>
        <translation>zwei Datensätze heißen %1</translation>
    </message>
    <message>
        <source>the set %1 keeps a rows file or a database query, not both</source>
        <translation>der Datensatz %1 behält eine Zeilendatei oder eine Datenbankabfrage, nicht beides</translation>
    </message>
    <message>
        <source>a nested array is longer than %1</source>
        <translation>ein verschachteltes Array ist länger als %1</translation>
    </message>
</context>
<context>
    <name>Database</name>
    <message>
        <source>the password file %1 is not a plain file</source>
        <translation>die Passwortdatei %1 ist keine normale Datei</translation>
    </message>
    <message>
        <source>the password file %1 was not read: others may read it (chmod 600 it)</source>
        <translation>die Passwortdatei %1 wurde nicht gelesen: andere dürfen sie lesen (chmod 600 darauf anwenden)</translation>
    </message>
    <message>
        <source>cannot connect: out of memory</source>
        <translation>keine Verbindung möglich: kein Speicher mehr frei</translation>
    </message>
    <message>
        <source>cannot connect: %1</source>
        <translation>keine Verbindung möglich: %1</translation>
    </message>
    <message>
        <source>cannot connect: %1 (%2)</source>
        <translation>keine Verbindung möglich: %1 (%2)</translation>
    </message>
    <message>
        <source>the query returns no rows (a report reads a SELECT)</source>
        <translation>die Abfrage liefert keine Zeilen (ein Bericht liest ein SELECT)</translation>
    </message>
    <message>
        <source>%1-wal holds changes that are not in the database file yet, and reading them would make %1-shm beside it; open the database once with the program that writes it (or sqlite3) to fold them in</source>
        <translation>%1-wal enthält Änderungen, die noch nicht in der Datenbankdatei stehen, und sie zu lesen würde daneben %1-shm anlegen; öffnen Sie die Datenbank einmal mit dem Programm, das sie schreibt (oder sqlite3), um sie einzuarbeiten</translation>
    </message>
    <message>
        <source>the query would use a transaction; a report&apos;s query only reads</source>
        <translation>die Abfrage würde eine Transaktion verwenden; die Abfrage eines Berichts liest nur</translation>
    </message>
    <message>
        <source>the query would use a statement that is not a SELECT; a report&apos;s query only reads</source>
        <translation>die Abfrage würde eine Anweisung verwenden, die kein SELECT ist; die Abfrage eines Berichts liest nur</translation>
    </message>
    <message>
        <source>the query would use %1; a report&apos;s query only reads</source>
        <translation>die Abfrage würde %1 verwenden; die Abfrage eines Berichts liest nur</translation>
    </message>
    <message>
        <source>the query is empty</source>
        <translation>die Abfrage ist leer</translation>
    </message>
    <message>
        <source>the query holds more than one statement; a report reads one SELECT</source>
        <translation>die Abfrage enthält mehr als eine Anweisung; ein Bericht liest ein einziges SELECT</translation>
    </message>
    <message>
        <source>the query would write; a report&apos;s query only reads</source>
        <translation>die Abfrage würde schreiben; die Abfrage eines Berichts liest nur</translation>
    </message>
    <message>
        <source>the query would use the function %1(); a report&apos;s query only reads</source>
        <translation>die Abfrage würde die Funktion %1() verwenden; die Abfrage eines Berichts liest nur</translation>
    </message>
    <message>
        <source>the query would use PRAGMA %1; a report&apos;s query only reads</source>
        <translation>die Abfrage würde PRAGMA %1 verwenden; die Abfrage eines Berichts liest nur</translation>
    </message>
    <message>
        <source>the query has a parameter %1 (name them :name)</source>
        <translation>die Abfrage hat einen Parameter %1 (benennen Sie Parameter als :name)</translation>
    </message>
    <message>
        <source>no value for the parameter %1</source>
        <translation>kein Wert für den Parameter %1</translation>
    </message>
    <message>
        <source>the query has no parameter :%1</source>
        <translation>die Abfrage hat keinen Parameter :%1</translation>
    </message>
    <message>
        <source>a value in column &quot;%1&quot; is longer than %2</source>
        <translation>ein Wert in Spalte „%1“ ist länger als %2</translation>
    </message>
    <message>
        <source>a row is longer than %1</source>
        <translation>eine Zeile ist länger als %1</translation>
    </message>
    <message>
        <source>the query returns %1 columns; a report reads at most %2</source>
        <translation>die Abfrage liefert %1 Spalten; ein Bericht liest höchstens %2</translation>
    </message>
    <message>
        <source>the query ran longer than %1 second and was stopped</source>
        <translation>die Abfrage lief länger als %1 Sekunde und wurde angehalten</translation>
    </message>
    <message>
        <source>the query ran longer than %1 seconds and was stopped</source>
        <translation>die Abfrage lief länger als %1 Sekunden und wurde angehalten</translation>
    </message>
    <message>
        <source>no such file: %1</source>
        <translation>Datei nicht gefunden: %1</translation>
    </message>
    <message>
        <source>%1 is not a database file</source>
        <translation>%1 ist keine Datenbankdatei</translation>
    </message>
    <message>
        <source>%1: the query has no parameter :%2</source>
        <translation>%1: die Abfrage hat keinen Parameter :%2</translation>
    </message>
    <message>
        <source>%1: the parameter :%2 is given twice</source>
        <translation>%1: der Parameter :%2 ist zweimal angegeben</translation>
    </message>
    <message>
        <source>%1: no value for the parameter :%2</source>
        <translation>%1: kein Wert für den Parameter :%2</translation>
    </message>
    <message>
        <source>%1: the query returns two columns named &quot;%2&quot;; name one of them with AS</source>
        <translation>%1: die Abfrage liefert zwei Spalten namens „%2“; benennen Sie eine davon mit AS</translation>
    </message>
    <message>
        <source>bad host in the database URL</source>
        <translation>ungültiger Host in der Datenbank-URL</translation>
    </message>
    <message>
        <source>bad port &apos;%1&apos; in the database URL</source>
        <translation>ungültiger Port &apos;%1&apos; in der Datenbank-URL</translation>
    </message>
    <message>
        <source>bad database name in the database URL</source>
        <translation>ungültiger Datenbankname in der Datenbank-URL</translation>
    </message>
    <message>
        <source>bad user name in the database URL</source>
        <translation>ungültiger Benutzername in der Datenbank-URL</translation>
    </message>
    <message>
        <source>bad option &apos;%1&apos; in the database URL</source>
        <translation>ungültige Option &apos;%1&apos; in der Datenbank-URL</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; in the database URL</source>
        <translation>unbekannte Option &apos;%1&apos; in der Datenbank-URL</translation>
    </message>
    <message>
        <source>the option &apos;%1&apos; in the database URL holds blanks, quotes or &apos;;&apos;</source>
        <translation>die Option &apos;%1&apos; in der Datenbank-URL enthält Leerzeichen, Anführungszeichen oder &apos;;&apos;</translation>
    </message>
    <message>
        <source>no file in the database URL (%1)</source>
        <translation>keine Datei in der Datenbank-URL (%1)</translation>
    </message>
    <message>
        <source>not a database URL; use %1</source>
        <translation>keine Datenbank-URL; verwenden Sie %1</translation>
    </message>
    <message>
        <source>unknown kind of database &apos;%1&apos;; use %2</source>
        <translation>unbekannte Art von Datenbank &apos;%1&apos;; verwenden Sie %2</translation>
    </message>
    <message>
        <source>a password does not go into the database URL: set PGPASSWORD or use a password file (~/.pgpass, PGPASSFILE)</source>
        <translation>ein Passwort gehört nicht in die Datenbank-URL: setzen Sie PGPASSWORD oder verwenden Sie eine Passwortdatei (~/.pgpass, PGPASSFILE)</translation>
    </message>
    <message>
        <source>cannot connect: the PostgreSQL client library %1 cannot be loaded (%2)</source>
        <translation>keine Verbindung möglich: die PostgreSQL-Clientbibliothek %1 kann nicht geladen werden (%2)</translation>
    </message>
    <message>
        <source>no value for the parameter :%1</source>
        <translation>kein Wert für den Parameter :%1</translation>
    </message>
    <message>
        <source>%1: the master rows have no column %2 for the parameter :%2</source>
        <translation>%1: die Hauptzeilen haben keine Spalte %2 für den Parameter :%2</translation>
    </message>
</context>
<context>
    <name>ElementPainters</name>
    <message>
        <source>barcode of column %1 is not drawn: %2</source>
        <translation>Strichcode der Spalte %1 wird nicht gezeichnet: %2</translation>
    </message>
    <message>
        <source>barcode %1 is not drawn: %2</source>
        <translation>Strichcode %1 wird nicht gezeichnet: %2</translation>
    </message>
    <message>
        <source>picture %1 is missing: the report holds no picture of that key</source>
        <translation>Bild %1 fehlt: der Bericht enthält kein Bild mit diesem Schlüssel</translation>
    </message>
</context>
<context>
    <name>FlowLayout</name>
    <message>
        <source>row %1 does not fit in the data area of %2 and is cut at its bottom edge</source>
        <translation>Zeile %1 passt nicht in den Datenbereich von %2 und wird an dessen unterem Rand abgeschnitten</translation>
    </message>
    <message>
        <source>%1 rows do not fit in the data area of %2 and are cut at its bottom edge (the first is row %3)</source>
        <translation>%1 Zeilen passen nicht in den Datenbereich von %2 und werden an dessen unterem Rand abgeschnitten (die erste ist Zeile %3)</translation>
    </message>
    <message>
        <source>group band %1 does not fit in the data area of %2 and is cut at its bottom edge</source>
        <translation>Gruppenband %1 passt nicht in den Datenbereich von %2 und wird an dessen unterem Rand abgeschnitten</translation>
    </message>
    <message>
        <source>master row %1 has more than %2 lines in %3; the rest are left out</source>
        <translation>Hauptzeile %1 hat mehr als %2 Positionen in %3; der Rest wird ausgelassen</translation>
    </message>
    <message>
        <source>%1 lines of %2 belong to no master row and are left out (the master rows and the lines must both be sorted by %3)</source>
        <translation>%1 Positionen von %2 gehören zu keiner Hauptzeile und werden ausgelassen (Hauptzeilen und Positionen müssen beide nach %3 sortiert sein)</translation>
    </message>
    <message>
        <source>%1 lines of %2 do not fit in the data area of %3 and are cut at its bottom edge</source>
        <translation>%1 Positionen von %2 passen nicht in den Datenbereich von %3 und werden an seiner Unterkante abgeschnitten</translation>
    </message>
</context>
<context>
    <name>ImageCollection</name>
    <message>
        <source>picture %1 is not shown: the report&apos;s pictures would take more than %2 million pixels</source>
        <translation>Bild %1 wird nicht gezeigt: die Bilder des Berichts bräuchten mehr als %2 Millionen Pixel</translation>
    </message>
</context>
<context>
    <name>InputFile</name>
    <message>
        <source>no such file: %1</source>
        <translation>Datei nicht gefunden: %1</translation>
    </message>
    <message>
        <source>%1 is a link to nothing</source>
        <translation>%1 ist ein Verweis ins Leere</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file</source>
        <translation>%1 ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>%1 is larger than %2</source>
        <translation>%1 ist größer als %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
</context>
<context>
    <name>Quillstone</name>
    <message>
        <source>it is not wholly inside the page margins, where a printer may cut it off</source>
        <translation>es liegt nicht ganz innerhalb der Seitenränder, wo ein Drucker es abschneiden kann</translation>
    </message>
    <message>
        <source>it is not wholly inside the first row of its data field &apos;%1&apos;, which each row repeats</source>
        <translation>es liegt nicht ganz in der ersten Zeile seines Datenfelds &apos;%1&apos;, die jede Zeile wiederholt</translation>
    </message>
    <message>
        <source>it is not wholly inside &apos;%1&apos;, to which it belongs</source>
        <translation>es liegt nicht ganz innerhalb von &apos;%1&apos;, zu dem es gehört</translation>
    </message>
    <message>
        <source>its text needs a box %1 high but the box is %2 high, so the text is cut; make the box taller or the font smaller</source>
        <translation>sein Text braucht einen Rahmen von %1 Höhe, der Rahmen ist aber %2 hoch, daher wird der Text abgeschnitten; den Rahmen höher oder die Schrift kleiner machen</translation>
    </message>
</context>
<context>
    <name>RenderEngine</name>
    <message>
        <source>rows per page of %1 cut to %2: a page holds at most %3 row copies</source>
        <translation>Zeilen je Seite von %1 auf %2 gekürzt: eine Seite fasst höchstens %3 Zeilenkopien</translation>
    </message>
    <message>
        <source>the text of %1 is taller than its box and is cut at its edge</source>
        <translation>der Text von %1 ist höher als sein Rahmen und wird an dessen Rand abgeschnitten</translation>
    </message>
    <message>
        <source>detail field %1 reads the set %2 without a DETAILLINK (MASTERCOLUMN=LINECOLUMN): its master rows print without lines</source>
        <translation>Detailfeld %1 liest den Datensatz %2 ohne DETAILLINK (MASTERCOLUMN=LINECOLUMN): seine Hauptzeilen werden ohne Positionen gedruckt</translation>
    </message>
    <message>
        <source>detail field %1 names no DETAILSET: its master rows print without lines</source>
        <translation>Detailfeld %1 nennt kein DETAILSET: seine Hauptzeilen werden ohne Positionen gedruckt</translation>
    </message>
</context>
<context>
    <name>ReplacedFile</name>
    <message>
        <source>cannot write in %1: %2</source>
        <translation>in %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>cannot replace %1: %2</source>
        <translation>%1 kann nicht ersetzt werden: %2</translation>
    </message>
</context>
<context>
    <name>ReportDocument</name>
    <message>
        <source>stopped by the host</source>
        <translation>vom Gastprogramm abgebrochen</translation>
    </message>
    <message>
        <source>the pages could not be drawn</source>
        <translation>die Seiten konnten nicht gezeichnet werden</translation>
    </message>
    <message>
        <source>printing on &apos;%1&apos; failed</source>
        <translation>Drucken auf „%1“ fehlgeschlagen</translation>
    </message>
    <message>
        <source>no printer is named &apos;%1&apos;</source>
        <translation>kein Drucker heißt „%1“</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>no page of the report is in the page range</source>
        <translation>keine Seite des Berichts liegt im Seitenbereich</translation>
    </message>
</context>
<context>
    <name>ReportFile</name>
    <message>
        <source>a report file cannot keep %1</source>
        <translation>eine Berichtsdatei kann %1 nicht aufnehmen</translation>
    </message>
    <message>
        <source>no working folder for the report file</source>
        <translation>kein Arbeitsordner für die Berichtsdatei</translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>cannot write the working file of the layout in %1</source>
        <translation>die Arbeitsdatei des Layouts in %1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>no working folder to unpack %1</source>
        <translation>kein Arbeitsordner zum Entpacken von %1</translation>
    </message>
    <message>
        <source>%1 is not a report file, or it is damaged</source>
        <translation>%1 ist keine Berichtsdatei oder ist beschädigt</translation>
    </message>
    <message>
        <source>the layout text of %1 is larger than %2</source>
        <translation>der Layouttext von %1 ist größer als %2</translation>
    </message>
    <message>
        <source>part of the layout text of %1 could not be read</source>
        <translation>ein Teil des Layouttexts von %1 konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>%1 holds no layout that can be read (saved with another layout key?)</source>
        <translation>%1 enthält kein lesbares Layout (mit einem anderen Layoutschlüssel gespeichert?)</translation>
    </message>
    <message>
        <source>%1 holds no layout</source>
        <translation>%1 enthält kein Layout</translation>
    </message>
    <message>
        <source>part of the layout text could not be read</source>
        <translation>ein Teil des Layouttexts konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>the text holds no layout</source>
        <translation>der Text enthält kein Layout</translation>
    </message>
</context>
<context>
    <name>RowGroups</name>
    <message>
        <source>the rows could not be counted: %1</source>
        <translation>die Zeilen konnten nicht gezählt werden: %1</translation>
    </message>
    <message>
        <source>the rows could not be read: %1</source>
        <translation>die Zeilen konnten nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>the rows ended after %1 of %2</source>
        <translation>die Zeilen endeten nach %1 von %2</translation>
    </message>
</context>
<context>
    <name>SpooledRows</name>
    <message>
        <source>cannot keep the rows of %1 in a temporary file: %2</source>
        <translation>die Zeilen von %1 können nicht in einer temporären Datei abgelegt werden: %2</translation>
    </message>
    <message>
        <source>cannot make a temporary file for the rows of %1 in %2: %3</source>
        <translation>für die Zeilen von %1 kann in %2 keine temporäre Datei angelegt werden: %3</translation>
    </message>
    <message>
        <source>cannot read back the rows of %1: %2</source>
        <translation>die Zeilen von %1 können nicht zurückgelesen werden: %2</translation>
    </message>
    <message>
        <source>the kept rows of %1 are damaged</source>
        <translation>die abgelegten Zeilen von %1 sind beschädigt</translation>
    </message>
</context>
<context>
    <name>TableExport</name>
    <message>
        <source>the layout has no data field with a column bound to the data</source>
        <translation>das Layout hat keinen Datenbereich mit einer Spalte, die an die Daten gebunden ist</translation>
    </message>
    <message>
        <source>the row source gave no rows from row %1</source>
        <translation>die Zeilenquelle lieferte ab Zeile %1 keine Zeilen</translation>
    </message>
    <message>
        <source>cannot create the spreadsheet</source>
        <translation>die Tabellenkalkulationsdatei kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>cannot create the file: %1</source>
        <translation>die Datei kann nicht angelegt werden: %1</translation>
    </message>
    <message>
        <source>cannot write: %1</source>
        <translation>Schreiben nicht möglich: %1</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>abgebrochen</translation>
    </message>
    <message>
        <source>the workbook&apos;s properties: %1</source>
        <translation>die Eigenschaften der Arbeitsmappe: %1</translation>
    </message>
    <message>
        <source>cannot add the sheet %1</source>
        <translation>das Blatt %1 kann nicht hinzugefügt werden</translation>
    </message>
    <message>
        <source>a column width: %1</source>
        <translation>eine Spaltenbreite: %1</translation>
    </message>
    <message>
        <source>the header row: %1</source>
        <translation>die Kopfzeile: %1</translation>
    </message>
    <message>
        <source>an outline level: %1</source>
        <translation>eine Gliederungsebene: %1</translation>
    </message>
    <message>
        <source>a cell: %1</source>
        <translation>eine Zelle: %1</translation>
    </message>
    <message>
        <source>the spreadsheet: %1</source>
        <translation>die Tabellendatei: %1</translation>
    </message>
    <message>
        <source>column %1 holds text that is not UTF-8: the spreadsheet shows U+FFFD in its place</source>
        <translation>Spalte %1 enthält Text, der kein UTF-8 ist: die Tabelle zeigt an seiner Stelle U+FFFD</translation>
    </message>
    <message>
        <source>a text of column %1 is longer than the 32,767 characters a spreadsheet cell holds: it is cut there (the CSV copy keeps it whole)</source>
        <translation>ein Text der Spalte %1 ist länger als die 32.767 Zeichen, die eine Tabellenzelle fasst: er wird dort abgeschnitten (die CSV-Kopie behält ihn ganz)</translation>
    </message>
    <message>
        <source>the number format of column %1 is longer than the %2 bytes a spreadsheet format takes here: its cells show the plain format %3</source>
        <translation>das Zahlenformat der Spalte %1 ist länger als die %2 Bytes, die ein Tabellenformat hier fasst: ihre Zellen zeigen das einfache Format %3</translation>
    </message>
</context>
<context>
    <name>ValueFormatter</name>
    <message>
        <source>the layout&apos;s LOCALE %1 is no locale known here: its numbers and dates are formatted as in a layout without one</source>
        <translation>die LOCALE %1 des Layouts ist hier kein bekanntes Gebietsschema: Zahlen und Daten werden wie in einem Layout ohne LOCALE formatiert</translation>
    </message>
    <message>
        <source>a format pattern of %1 characters is longer than the %2 a pattern may have: it is not used, and values are formatted as without it</source>
        <translation>ein Formatmuster aus %1 Zeichen ist länger als die %2, die ein Muster haben darf: es wird nicht verwendet, und Werte werden wie ohne Muster formatiert</translation>
    </message>
</context>
</TS>
