<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>BandPlan</name>
    <message>
        <source>group band %1 has no GROUPKEY and is not printed</source>
        <translation>la bande de groupe %1 n&apos;a pas de GROUPKEY et n&apos;est pas imprimée</translation>
    </message>
    <message>
        <source>group band %1 is not printed: a report groups at most %2 levels deep</source>
        <translation>la bande de groupe %1 n&apos;est pas imprimée : un rapport groupe sur %2 niveaux au plus</translation>
    </message>
    <message>
        <source>group band %1 is not printed: level %2 already has a header</source>
        <translation>la bande de groupe %1 n&apos;est pas imprimée : le niveau %2 a déjà un en-tête</translation>
    </message>
    <message>
        <source>group band %1 is not printed: level %2 already has a footer</source>
        <translation>la bande de groupe %1 n&apos;est pas imprimée : le niveau %2 a déjà un pied</translation>
    </message>
    <message>
        <source>detail field %1 is not printed: a row holds one detail field</source>
        <translation>le champ de détail %1 n’est pas imprimé : une ligne contient un seul champ de détail</translation>
    </message>
    <message>
        <source>band %1 is not printed: detail field %2 already has a header</source>
        <translation>la bande %1 n’est pas imprimée : le champ de détail %2 a déjà un en-tête</translation>
    </message>
    <message>
        <source>band %1 is not printed: detail field %2 already has a footer</source>
        <translation>la bande %1 n’est pas imprimée : le champ de détail %2 a déjà un pied</translation>
    </message>
</context>
<context>
    <name>BarCode</name>
    <message>
        <source>%1 cannot encode the character &apos;%2&apos;</source>
        <translation>%1 ne peut pas coder le caractère « %2 »</translation>
    </message>
    <message>
        <source>%1 cannot encode the caption</source>
        <translation>%1 ne peut pas coder le libellé</translation>
    </message>
    <message>
        <source>the barcode would be larger than the picture limit</source>
        <translation>le code-barres dépasserait la taille maximale d&apos;une image</translation>
    </message>
    <message>
        <source>nothing to encode</source>
        <translation>rien à coder</translation>
    </message>
    <message>
        <source>unknown barcode type %1</source>
        <translation>type de code-barres %1 inconnu</translation>
    </message>
    <message>
        <source>no canvas to draw on</source>
        <translation>aucune surface sur laquelle dessiner</translation>
    </message>
    <message>
        <source>out of memory for the barcode picture</source>
        <translation>mémoire insuffisante pour l&apos;image du code-barres</translation>
    </message>
    <message>
        <source>the data cannot be encoded</source>
        <translation>les données ne peuvent pas être codées</translation>
    </message>
    <message>
        <source>EAN-13 takes 12 digits, or 13 with the check digit</source>
        <translation>EAN-13 prend 12 chiffres, ou 13 avec le chiffre de contrôle</translation>
    </message>
    <message>
        <source>UPC-A takes 11 digits, or 12 with the check digit</source>
        <translation>UPC-A prend 11 chiffres, ou 12 avec le chiffre de contrôle</translation>
    </message>
    <message>
        <source>error-correction level %1: %2 takes 1 to %3 (0 for its default)</source>
        <translation>niveau de correction d&apos;erreurs %1 : %2 prend de 1 à %3 (0 pour sa valeur par défaut)</translation>
    </message>
    <message>
        <source>the data is too long for %1</source>
        <translation>les données sont trop longues pour %1</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>mémoire insuffisante</translation>
    </message>
</context>
<context>
    <name>DataFile</name>
    <message>
        <source>tab</source>
        <translation>tabulation</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>impossible de lire %1 : %2</translation>
    </message>
    <message>
        <source>no header line naming the columns</source>
        <translation>aucune ligne d&apos;en-tête ne nomme les colonnes</translation>
    </message>
    <message>
        <source>column %1 has no name in the header</source>
        <translation>la colonne %1 n&apos;a pas de nom dans l&apos;en-tête</translation>
    </message>
    <message>
        <source>column &quot;%1&quot; appears twice in the header</source>
        <translation>la colonne « %1 » apparaît deux fois dans l&apos;en-tête</translation>
    </message>
    <message>
        <source>the header has more than %1 columns</source>
        <translation>l&apos;en-tête a plus de %1 colonnes</translation>
    </message>
    <message>
        <source>the row has more fields than the header&apos;s %1</source>
        <translation>la ligne a plus de champs que les %1 de l&apos;en-tête</translation>
    </message>
    <message>
        <source>the row is longer than %1</source>
        <translation>la ligne dépasse %1</translation>
    </message>
    <message>
        <source>a field is longer than %1</source>
        <translation>un champ dépasse %1</translation>
    </message>
    <message>
        <source>unterminated quoted field (the quote opens here)</source>
        <translation>champ entre guillemets non fermé (le guillemet s&apos;ouvre ici)</translation>
    </message>
    <message>
        <source>expected the separator %1 or the end of the line after a closing quote</source>
        <translation>le séparateur %1 ou la fin de la ligne est attendu après un guillemet fermant</translation>
    </message>
    <message>
        <source>text that is not UTF-8 (save the file as UTF-8)</source>
        <translation>texte qui n&apos;est pas en UTF-8 (enregistrez le fichier en UTF-8)</translation>
    </message>
    <message>
        <source>the end of the file</source>
        <translation>la fin du fichier</translation>
    </message>
    <message>
        <source>byte 0x%1</source>
        <translation>l&apos;octet 0x%1</translation>
    </message>
    <message>
        <source>expected an array of rows, found an object</source>
        <translation>un tableau de lignes est attendu, un objet a été trouvé</translation>
    </message>
    <message>
        <source>bad JSON: expected an array of rows, found %1</source>
        <translation>JSON invalide : un tableau de lignes attendu, trouvé : %1</translation>
    </message>
    <message>
        <source>bad JSON: expected &apos;,&apos; or &apos;]&apos; after a row, found %1</source>
        <translation>JSON invalide : &apos;,&apos; ou &apos;]&apos; après une ligne attendu, trouvé : %1</translation>
    </message>
    <message>
        <source>row %1 is not an object</source>
        <translation>la ligne %1 n&apos;est pas un objet</translation>
    </message>
    <message>
        <source>bad JSON: expected a row, found %1</source>
        <translation>JSON invalide : une ligne attendu, trouvé : %1</translation>
    </message>
    <message>
        <source>bad JSON: unexpected %1 after the rows</source>
        <translation>JSON invalide : %1 inattendu après les lignes</translation>
    </message>
    <message>
        <source>bad JSON: expected &apos;:&apos; after a key, found %1</source>
        <translation>JSON invalide : &apos;:&apos; après une clé attendu, trouvé : %1</translation>
    </message>
    <message>
        <source>bad JSON: expected a column key, found %1</source>
        <translation>JSON invalide : une clé de colonne attendu, trouvé : %1</translation>
    </message>
    <message>
        <source>bad JSON: expected &apos;,&apos; or &apos;}&apos; in a row, found %1</source>
        <translation>JSON invalide : &apos;,&apos; ou &apos;}&apos; dans une ligne attendu, trouvé : %1</translation>
    </message>
    <message>
        <source>row %1 has more than %2 cells</source>
        <translation>la ligne %1 a plus de %2 cellules</translation>
    </message>
    <message>
        <source>bad JSON: expected a key, found %1</source>
        <translation>JSON invalide : une clé attendu, trouvé : %1</translation>
    </message>
    <message>
        <source>bad JSON: expected &apos;,&apos; or &apos;}&apos; in a cell, found %1</source>
        <translation>JSON invalide : &apos;,&apos; ou &apos;}&apos; dans une cellule attendu, trouvé : %1</translation>
    </message>
    <message>
        <source>bad JSON: expected a value, found %1</source>
        <translation>JSON invalide : une valeur attendu, trouvé : %1</translation>
    </message>
    <message>
        <source>bad backColor &quot;%1&quot; in row %2 (a number or &quot;#RRGGBB&quot;)</source>
        <translation>backColor « %1 » invalide à la ligne %2 (un nombre ou &quot;#RRGGBB&quot;)</translation>
    </message>
    <message>
        <source>bad backColor in row %1: not a 32-bit colour value</source>
        <translation>backColor invalide à la ligne %1 : pas une valeur de couleur sur 32 bits</translation>
    </message>
    <message>
        <source>row %1 is longer than %2</source>
        <translation>la ligne %1 dépasse %2</translation>
    </message>
    <message>
        <source>bad JSON: unterminated string</source>
        <translation>JSON invalide : chaîne non fermée</translation>
    </message>
    <message>
        <source>a string is longer than %1</source>
        <translation>une chaîne dépasse %1</translation>
    </message>
    <message>
        <source>bad JSON: control character %1 in a string</source>
        <translation>JSON invalide : caractère de contrôle %1 dans une chaîne</translation>
    </message>
    <message>
        <source>bad JSON: bad \u escape in a string</source>
        <translation>JSON invalide : échappement \u invalide dans une chaîne</translation>
    </message>
    <message>
        <source>bad JSON: bad escape \%1 in a string</source>
        <translation>JSON invalide : échappement \%1 invalide dans une chaîne</translation>
    </message>
    <message>
        <source>bad JSON: bad escape in a string</source>
        <translation>JSON invalide : échappement invalide dans une chaîne</translation>
    </message>
    <message>
        <source>bad JSON: text that is not UTF-8 in a string</source>
        <translation>JSON invalide : texte qui n&apos;est pas en UTF-8 dans une chaîne</translation>
    </message>
    <message>
        <source>bad JSON: expected a digit, found %1</source>
        <translation>JSON invalide : un chiffre attendu, trouvé : %1</translation>
    </message>
    <message>
        <source>bad JSON: expected a digit after &apos;.&apos;, found %1</source>
        <translation>JSON invalide : un chiffre après &apos;.&apos; attendu, trouvé : %1</translation>
    </message>
    <message>
        <source>bad JSON: expected a digit in the exponent, found %1</source>
        <translation>JSON invalide : un chiffre dans l&apos;exposant attendu, trouvé : %1</translation>
    </message>
    <message>
        <source>a number is longer than %1</source>
        <translation>un nombre dépasse %1</translation>
    </message>
    <message>
        <source>bad JSON: number %1 is out of range</source>
        <translation>JSON invalide : le nombre %1 est hors limites</translation>
    </message>
    <message>
        <source>bad JSON: bad number %1</source>
        <translation>JSON invalide : nombre invalide %1</translation>
    </message>
    <message>
        <source>bad JSON: unknown word (expected true, false or null)</source>
        <translation>JSON invalide : mot inconnu (true, false ou null attendu)</translation>
    </message>
    <message>
        <source>bad JSON: values nested too deeply</source>
        <translation>JSON invalide : valeurs imbriquées trop profondément</translation>
    </message>
    <message>
        <source>bad JSON: expected &apos;,&apos; or &apos;}&apos;, found %1</source>
        <translation>JSON invalide : &apos;,&apos; ou &apos;}&apos; attendu, trouvé : %1</translation>
    </message>
    <message>
        <source>bad JSON: expected &apos;,&apos; or &apos;]&apos;, found %1</source>
        <translation>JSON invalide : &apos;,&apos; ou &apos;]&apos; attendu, trouvé : %1</translation>
    </message>
    <message>
        <source>cannot tell the kind of data in %1 (use a .json or .csv file)</source>
        <translation>impossible de reconnaître le type de données de %1 (utilisez un fichier .json ou .csv)</translation>
    </message>
    <message>
        <source>unknown data format for %1</source>
        <translation>format de données inconnu pour %1</translation>
    </message>
    <message>
        <source>the CSV separator is a comma, a semicolon or a tab</source>
        <translation>le séparateur CSV est une virgule, un point-virgule ou une tabulation</translation>
    </message>
    <message>
        <source>%1: the rows have more than %2 different column keys (row %3)</source>
        <translation>%1 : les lignes ont plus de %2 clés de colonne différentes (ligne %3)</translation>
    </message>
    <message>
        <source>the layout has no page element</source>
        <translation>la mise en page n&apos;a pas d&apos;élément de page</translation>
    </message>
    <message>
        <source>a report keeps a rows file or a database query, not both</source>
        <translation>un rapport garde un fichier de lignes ou une requête de base de données, pas les deux</translation>
    </message>
    <message>
        <source>read error</source>
        <translation>erreur de lecture</translation>
    </message>
    <message>
        <source>a report keeps at most %1 named sets</source>
        <translation>un rapport garde au plus %1 jeux nommés</translation>
    </message>
    <message>
        <source>a named set needs a name</source>
        <translation>un jeu nommé a besoin d’un nom</translation>
    </message>
    <message>
        <source>two sets are named %1</source>
        <translation>deux jeux s’appellent %1</translation>
    </message>
    <message>
        <source>the set %1 keeps a rows file or a database query, not both</source>
        <translation>le jeu %1 garde un fichier de lignes ou une requête de base de données, pas les deux</translation>
    </message>
    <message>
        <source>a nested array is longer than %1</source>
        <translation>un tableau imbriqué est plus long que %1</translation>
    </message>
</context>
<context>
    <name>Database</name>
    <message>
        <source>the password file %1 is not a plain file</source>
        <translation>le fichier de mots de passe %1 n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>the password file %1 was not read: others may read it (chmod 600 it)</source>
        <translation>le fichier de mots de passe %1 n&apos;a pas été lu : d&apos;autres peuvent le lire (faites chmod 600)</translation>
    </message>
    <message>
        <source>cannot connect: out of memory</source>
        <translation>connexion impossible : mémoire insuffisante</translation>
    </message>
    <message>
        <source>cannot connect: %1</source>
        <translation>connexion impossible : %1</translation>
    </message>
    <message>
        <source>cannot connect: %1 (%2)</source>
        <translation>connexion impossible : %1 (%2)</translation>
    </message>
    <message>
        <source>the query returns no rows (a report reads a SELECT)</source>
        <translation>la requête ne renvoie aucune ligne (un rapport lit un SELECT)</translation>
    </message>
    <message>
        <source>%1-wal holds changes that are not in the database file yet, and reading them would make %1-shm beside it; open the database once with the program that writes it (or sqlite3) to fold them in</source>
        <translation>%1-wal contient des modifications qui ne sont pas encore dans le fichier de la base, et les lire créerait %1-shm à côté ; ouvrez la base une fois avec le programme qui l&apos;écrit (ou sqlite3) pour les y intégrer</translation>
    </message>
    <message>
        <source>the query would use a transaction; a report&apos;s query only reads</source>
        <translation>la requête utiliserait une transaction ; la requête d&apos;un rapport ne fait que lire</translation>
    </message>
    <message>
        <source>the query would use a statement that is not a SELECT; a report&apos;s query only reads</source>
        <translation>la requête utiliserait une instruction qui n&apos;est pas un SELECT ; la requête d&apos;un rapport ne fait que lire</translation>
    </message>
    <message>
        <source>the query would use %1; a report&apos;s query only reads</source>
        <translation>la requête utiliserait %1 ; la requête d&apos;un rapport ne fait que lire</translation>
    </message>
    <message>
        <source>the query is empty</source>
        <translation>la requête est vide</translation>
    </message>
    <message>
        <source>the query holds more than one statement; a report reads one SELECT</source>
        <translation>la requête contient plus d&apos;une instruction ; un rapport lit un seul SELECT</translation>
    </message>
    <message>
        <source>the query would write; a report&apos;s query only reads</source>
        <translation>la requête écrirait ; la requête d&apos;un rapport ne fait que lire</translation>
    </message>
    <message>
        <source>the query would use the function %1(); a report&apos;s query only reads</source>
        <translation>la requête utiliserait la fonction %1() ; la requête d&apos;un rapport ne fait que lire</translation>
    </message>
    <message>
        <source>the query would use PRAGMA %1; a report&apos;s query only reads</source>
        <translation>la requête utiliserait PRAGMA %1 ; la requête d&apos;un rapport ne fait que lire</translation>
    </message>
    <message>
        <source>the query has a parameter %1 (name them :name)</source>
        <translation>la requête a un paramètre %1 (nommez-les :nom)</translation>
    </message>
    <message>
        <source>no value for the parameter %1</source>
        <translation>aucune valeur pour le paramètre %1</translation>
    </message>
    <message>
        <source>the query has no parameter :%1</source>
        <translation>la requête n&apos;a pas de paramètre :%1</translation>
    </message>
    <message>
        <source>a value in column &quot;%1&quot; is longer than %2</source>
        <translation>une valeur de la colonne « %1 » dépasse %2</translation>
    </message>
    <message>
        <source>a row is longer than %1</source>
        <translation>une ligne dépasse %1</translation>
    </message>
    <message>
        <source>the query returns %1 columns; a report reads at most %2</source>
        <translation>la requête renvoie %1 colonnes ; un rapport en lit au plus %2</translation>
    </message>
    <message>
        <source>the query ran longer than %1 second and was stopped</source>
        <translation>la requête a duré plus de %1 seconde et a été arrêtée</translation>
    </message>
    <message>
        <source>the query ran longer than %1 seconds and was stopped</source>
        <translation>la requête a duré plus de %1 secondes et a été arrêtée</translation>
    </message>
    <message>
        <source>no such file: %1</source>
        <translation>fichier introuvable : %1</translation>
    </message>
    <message>
        <source>%1 is not a database file</source>
        <translation>%1 n&apos;est pas un fichier de base de données</translation>
    </message>
    <message>
        <source>%1: the query has no parameter :%2</source>
        <translation>%1 : la requête n&apos;a pas de paramètre :%2</translation>
    </message>
    <message>
        <source>%1: the parameter :%2 is given twice</source>
        <translation>%1 : le paramètre :%2 est donné deux fois</translation>
    </message>
    <message>
        <source>%1: no value for the parameter :%2</source>
        <translation>%1 : aucune valeur pour le paramètre :%2</translation>
    </message>
    <message>
        <source>%1: the query returns two columns named &quot;%2&quot;; name one of them with AS</source>
        <translation>%1 : la requête renvoie deux colonnes nommées « %2 » ; renommez l&apos;une d&apos;elles avec AS</translation>
    </message>
    <message>
        <source>bad host in the database URL</source>
        <translation>hôte invalide dans l&apos;URL de la base de données</translation>
    </message>
    <message>
        <source>bad port &apos;%1&apos; in the database URL</source>
        <translation>port &apos;%1&apos; invalide dans l&apos;URL de la base de données</translation>
    </message>
    <message>
        <source>bad database name in the database URL</source>
        <translation>nom de base invalide dans l&apos;URL de la base de données</translation>
    </message>
    <message>
        <source>bad user name in the database URL</source>
        <translation>nom d&apos;utilisateur invalide dans l&apos;URL de la base de données</translation>
    </message>
    <message>
        <source>bad option &apos;%1&apos; in the database URL</source>
        <translation>option &apos;%1&apos; invalide dans l&apos;URL de la base de données</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; in the database URL</source>
        <translation>option &apos;%1&apos; inconnue dans l&apos;URL de la base de données</translation>
    </message>
    <message>
        <source>the option &apos;%1&apos; in the database URL holds blanks, quotes or &apos;;&apos;</source>
        <translation>l&apos;option &apos;%1&apos; de l&apos;URL de la base de données contient des espaces, des guillemets ou &apos;;&apos;</translation>
    </message>
    <message>
        <source>no file in the database URL (%1)</source>
        <translation>aucun fichier dans l&apos;URL de la base de données (%1)</translation>
    </message>
    <message>
        <source>not a database URL; use %1</source>
        <translation>ce n&apos;est pas une URL de base de données ; utilisez %1</translation>
    </message>
    <message>
        <source>unknown kind of database &apos;%1&apos;; use %2</source>
        <translation>type de base de données &apos;%1&apos; inconnu ; utilisez %2</translation>
    </message>
    <message>
        <source>a password does not go into the database URL: set PGPASSWORD or use a password file (~/.pgpass, PGPASSFILE)</source>
        <translation>un mot de passe ne se met pas dans l&apos;URL de la base de données : définissez PGPASSWORD ou utilisez un fichier de mots de passe (~/.pgpass, PGPASSFILE)</translation>
    </message>
    <message>
        <source>cannot connect: the PostgreSQL client library %1 cannot be loaded (%2)</source>
        <translation>connexion impossible : la bibliothèque cliente PostgreSQL %1 ne peut pas être chargée (%2)</translation>
    </message>
    <message>
        <source>no value for the parameter :%1</source>
        <translation>aucune valeur pour le paramètre :%1</translation>
    </message>
    <message>
        <source>%1: the master rows have no column %2 for the parameter :%2</source>
        <translation>%1 : les lignes maîtres n’ont pas de colonne %2 pour le paramètre :%2</translation>
    </message>
</context>
<context>
    <name>ElementPainters</name>
    <message>
        <source>barcode of column %1 is not drawn: %2</source>
        <translation>le code-barres de la colonne %1 n&apos;est pas dessiné : %2</translation>
    </message>
    <message>
        <source>barcode %1 is not drawn: %2</source>
        <translation>le code-barres %1 n&apos;est pas dessiné : %2</translation>
    </message>
    <message>
        <source>picture %1 is missing: the report holds no picture of that key</source>
        <translation>l&apos;image %1 manque : le rapport ne contient aucune image de cette clé</translation>
    </message>
</context>
<context>
    <name>FlowLayout</name>
    <message>
        <source>row %1 does not fit in the data area of %2 and is cut at its bottom edge</source>
        <translation>la ligne %1 ne tient pas dans la zone de données de %2 et est coupée à son bord inférieur</translation>
    </message>
    <message>
        <source>%1 rows do not fit in the data area of %2 and are cut at its bottom edge (the first is row %3)</source>
        <translation>%1 lignes ne tiennent pas dans la zone de données de %2 et sont coupées à son bord inférieur (la première est la ligne %3)</translation>
    </message>
    <message>
        <source>group band %1 does not fit in the data area of %2 and is cut at its bottom edge</source>
        <translation>la bande de groupe %1 ne tient pas dans la zone de données de %2 et est coupée à son bord inférieur</translation>
    </message>
    <message>
        <source>master row %1 has more than %2 lines in %3; the rest are left out</source>
        <translation>la ligne maître %1 a plus de %2 lignes dans %3 ; le reste est omis</translation>
    </message>
    <message>
        <source>%1 lines of %2 belong to no master row and are left out (the master rows and the lines must both be sorted by %3)</source>
        <translation>%1 lignes de %2 n’appartiennent à aucune ligne maître et sont omises (les lignes maîtres et les lignes doivent toutes deux être triées par %3)</translation>
    </message>
    <message>
        <source>%1 lines of %2 do not fit in the data area of %3 and are cut at its bottom edge</source>
        <translation>%1 lignes de %2 ne tiennent pas dans la zone de données de %3 et sont coupées à son bord inférieur</translation>
    </message>
</context>
<context>
    <name>ImageCollection</name>
    <message>
        <source>picture %1 is not shown: the report&apos;s pictures would take more than %2 million pixels</source>
        <translation>l&apos;image %1 n&apos;est pas affichée : les images du rapport occuperaient plus de %2 millions de pixels</translation>
    </message>
</context>
<context>
    <name>InputFile</name>
    <message>
        <source>no such file: %1</source>
        <translation>fichier introuvable : %1</translation>
    </message>
    <message>
        <source>%1 is a link to nothing</source>
        <translation>%1 est un lien vers rien</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file</source>
        <translation>%1 est un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>%1 is larger than %2</source>
        <translation>%1 dépasse %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>impossible de lire %1 : %2</translation>
    </message>
</context>
<context>
    <name>Quillstone</name>
    <message>
        <source>it is not wholly inside the page margins, where a printer may cut it off</source>
        <translation>il n’est pas entièrement dans les marges de la page, où une imprimante peut le couper</translation>
    </message>
    <message>
        <source>it is not wholly inside the first row of its data field &apos;%1&apos;, which each row repeats</source>
        <translation>il n’est pas entièrement dans la première ligne de son champ de données &apos;%1&apos;, que chaque ligne répète</translation>
    </message>
    <message>
        <source>it is not wholly inside &apos;%1&apos;, to which it belongs</source>
        <translation>il n’est pas entièrement dans &apos;%1&apos;, auquel il appartient</translation>
    </message>
    <message>
        <source>its text needs a box %1 high but the box is %2 high, so the text is cut; make the box taller or the font smaller</source>
        <translation>son texte demande un cadre de %1 de haut, mais le cadre fait %2 de haut : le texte est coupé ; agrandissez le cadre ou réduisez la police</translation>
    </message>
</context>
<context>
    <name>RenderEngine</name>
    <message>
        <source>rows per page of %1 cut to %2: a page holds at most %3 row copies</source>
        <translation>lignes par page de %1 réduites à %2 : une page contient au plus %3 copies de ligne</translation>
    </message>
    <message>
        <source>the text of %1 is taller than its box and is cut at its edge</source>
        <translation>le texte de %1 est plus haut que son cadre et est coupé à son bord</translation>
    </message>
    <message>
        <source>detail field %1 reads the set %2 without a DETAILLINK (MASTERCOLUMN=LINECOLUMN): its master rows print without lines</source>
        <translation>le champ de détail %1 lit le jeu %2 sans DETAILLINK (MASTERCOLUMN=LINECOLUMN) : ses lignes maîtres sont imprimées sans lignes</translation>
    </message>
    <message>
        <source>detail field %1 names no DETAILSET: its master rows print without lines</source>
        <translation>le champ de détail %1 ne nomme aucun DETAILSET : ses lignes maîtres sont imprimées sans lignes</translation>
    </message>
</context>
<context>
    <name>ReplacedFile</name>
    <message>
        <source>cannot write in %1: %2</source>
        <translation>impossible d&apos;écrire dans %1 : %2</translation>
    </message>
    <message>
        <source>cannot replace %1: %2</source>
        <translation>impossible de remplacer %1 : %2</translation>
    </message>
</context>
<context>
    <name>ReportDocument</name>
    <message>
        <source>stopped by the host</source>
        <translation>arrêté par l&apos;application hôte</translation>
    </message>
    <message>
        <source>the pages could not be drawn</source>
        <translation>les pages n&apos;ont pas pu être dessinées</translation>
    </message>
    <message>
        <source>printing on &apos;%1&apos; failed</source>
        <translation>l&apos;impression sur « %1 » a échoué</translation>
    </message>
    <message>
        <source>no printer is named &apos;%1&apos;</source>
        <translation>aucune imprimante ne s&apos;appelle « %1 »</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossible d&apos;écrire %1 : %2</translation>
    </message>
    <message>
        <source>no page of the report is in the page range</source>
        <translation>aucune page du rapport n’est dans l’intervalle de pages</translation>
    </message>
</context>
<context>
    <name>ReportFile</name>
    <message>
        <source>a report file cannot keep %1</source>
        <translation>un fichier de rapport ne peut pas contenir %1</translation>
    </message>
    <message>
        <source>no working folder for the report file</source>
        <translation>aucun dossier de travail pour le fichier de rapport</translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <translation>impossible d&apos;écrire %1</translation>
    </message>
    <message>
        <source>cannot write the working file of the layout in %1</source>
        <translation>impossible d&apos;écrire le fichier de travail de la mise en page dans %1</translation>
    </message>
    <message>
        <source>no working folder to unpack %1</source>
        <translation>aucun dossier de travail pour décompresser %1</translation>
    </message>
    <message>
        <source>%1 is not a report file, or it is damaged</source>
        <translation>%1 n&apos;est pas un fichier de rapport, ou il est endommagé</translation>
    </message>
    <message>
        <source>the layout text of %1 is larger than %2</source>
        <translation>le texte de mise en page de %1 dépasse %2</translation>
    </message>
    <message>
        <source>part of the layout text of %1 could not be read</source>
        <translation>une partie du texte de mise en page de %1 n&apos;a pas pu être lue</translation>
    </message>
    <message>
        <source>%1 holds no layout that can be read (saved with another layout key?)</source>
        <translation>%1 ne contient aucune mise en page lisible (enregistrée avec une autre clé de mise en page ?)</translation>
    </message>
    <message>
        <source>%1 holds no layout</source>
        <translation>%1 ne contient aucune mise en page</translation>
    </message>
    <message>
        <source>part of the layout text could not be read</source>
        <translation>une partie du texte de mise en page n&apos;a pas pu être lue</translation>
    </message>
    <message>
        <source>the text holds no layout</source>
        <translation>le texte ne contient aucune mise en page</translation>
    </message>
</context>
<context>
    <name>RowGroups</name>
    <message>
        <source>the rows could not be counted: %1</source>
        <translation>les lignes n&apos;ont pas pu être comptées : %1</translation>
    </message>
    <message>
        <source>the rows could not be read: %1</source>
        <translation>les lignes n&apos;ont pas pu être lues : %1</translation>
    </message>
    <message>
        <source>the rows ended after %1 of %2</source>
        <translation>les lignes se sont arrêtées après %1 sur %2</translation>
    </message>
</context>
<context>
    <name>SpooledRows</name>
    <message>
        <source>cannot keep the rows of %1 in a temporary file: %2</source>
        <translation>impossible de conserver les lignes de %1 dans un fichier temporaire : %2</translation>
    </message>
    <message>
        <source>cannot make a temporary file for the rows of %1 in %2: %3</source>
        <translation>impossible de créer un fichier temporaire pour les lignes de %1 dans %2 : %3</translation>
    </message>
    <message>
        <source>cannot read back the rows of %1: %2</source>
        <translation>impossible de relire les lignes de %1 : %2</translation>
    </message>
    <message>
        <source>the kept rows of %1 are damaged</source>
        <translation>les lignes conservées de %1 sont endommagées</translation>
    </message>
</context>
<context>
    <name>TableExport</name>
    <message>
        <source>the layout has no data field with a column bound to the data</source>
        <translation>la mise en page n&apos;a pas de zone de données avec une colonne liée aux données</translation>
    </message>
    <message>
        <source>the row source gave no rows from row %1</source>
        <translation>la source de lignes n&apos;a fourni aucune ligne à partir de la ligne %1</translation>
    </message>
    <message>
        <source>cannot create the spreadsheet</source>
        <translation>impossible de créer le classeur</translation>
    </message>
    <message>
        <source>cannot create the file: %1</source>
        <translation>impossible de créer le fichier : %1</translation>
    </message>
    <message>
        <source>cannot write: %1</source>
        <translation>écriture impossible : %1</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>arrêté</translation>
    </message>
    <message>
        <source>the workbook&apos;s properties: %1</source>
        <translation>les propriétés du classeur : %1</translation>
    </message>
    <message>
        <source>cannot add the sheet %1</source>
        <translation>impossible d&apos;ajouter la feuille %1</translation>
    </message>
    <message>
        <source>a column width: %1</source>
        <translation>une largeur de colonne : %1</translation>
    </message>
    <message>
        <source>the header row: %1</source>
        <translation>la ligne d&apos;en-tête : %1</translation>
    </message>
    <message>
        <source>an outline level: %1</source>
        <translation>un niveau de plan : %1</translation>
    </message>
    <message>
        <source>a cell: %1</source>
        <translation>une cellule : %1</translation>
    </message>
    <message>
        <source>the spreadsheet: %1</source>
        <translation>le classeur : %1</translation>
    </message>
    <message>
        <source>column %1 holds text that is not UTF-8: the spreadsheet shows U+FFFD in its place</source>
        <translation>la colonne %1 contient du texte qui n’est pas en UTF-8 : le classeur affiche U+FFFD à sa place</translation>
    </message>
    <message>
        <source>a text of column %1 is longer than the 32,767 characters a spreadsheet cell holds: it is cut there (the CSV copy keeps it whole)</source>
        <translation>un texte de la colonne %1 dépasse les 32 767 caractères que contient une cellule de classeur : il y est coupé (la copie CSV le garde entier)</translation>
    </message>
    <message>
        <source>the number format of column %1 is longer than the %2 bytes a spreadsheet format takes here: its cells show the plain format %3</source>
        <translation>le format de nombre de la colonne %1 dépasse les %2 octets qu’un format de classeur accepte ici : ses cellules prennent le format simple %3</translation>
    </message>
</context>
<context>
    <name>ValueFormatter</name>
    <message>
        <source>the layout&apos;s LOCALE %1 is no locale known here: its numbers and dates are formatted as in a layout without one</source>
        <translation>la LOCALE %1 de la mise en page n’est pas un paramètre régional connu ici : ses nombres et dates sont formatés comme dans une mise en page sans LOCALE</translation>
    </message>
    <message>
        <source>a format pattern of %1 characters is longer than the %2 a pattern may have: it is not used, and values are formatted as without it</source>
        <translation>un motif de format de %1 caractères dépasse les %2 qu’un motif peut avoir : il n’est pas utilisé, et les valeurs sont formatées comme sans motif</translation>
    </message>
</context>
</TS>
