<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>DataRows</name>
    <message>
        <source>the parameter “%1” is not name=value</source>
        <translation>le paramètre « %1 » n’est pas de la forme nom=valeur</translation>
    </message>
</context>
<context>
    <name>Document</name>
    <message>
        <source>the file does not exist</source>
        <translation>le fichier n’existe pas</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>le fichier ne peut pas être lu</translation>
    </message>
    <message>
        <source>it holds no layout that can be read (the file is damaged, is not a report, or was saved with another layout key)</source>
        <translation>il ne contient aucune mise en page lisible (le fichier est endommagé, n’est pas un rapport ou a été enregistré avec une autre clé de mise en page)</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>le dossier %1 n’existe pas</translation>
    </message>
    <message>
        <source>the report file could not be written (an element name or value holds text that a report file cannot keep)</source>
        <translation>le fichier de rapport n’a pas pu être écrit (un nom ou une valeur d’élément contient un texte qu’un fichier de rapport ne peut pas conserver)</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written to</source>
        <translation>le dossier %1 n’est pas accessible en écriture</translation>
    </message>
    <message>
        <source>the report file could not be written (%1)</source>
        <translation>le fichier de rapport n&apos;a pas pu être écrit (%1)</translation>
    </message>
</context>
<context>
    <name>FieldCatalog</name>
    <message>
        <source>Number of this page</source>
        <translation>Numéro de cette page</translation>
    </message>
    <message>
        <source>Number of pages of the report</source>
        <translation>Nombre de pages du rapport</translation>
    </message>
    <message>
        <source>Number of this page in its group</source>
        <translation>Numéro de cette page dans son groupe</translation>
    </message>
    <message>
        <source>Number of pages of this group</source>
        <translation>Nombre de pages de ce groupe</translation>
    </message>
    <message>
        <source>Today&apos;s date</source>
        <translation>La date du jour</translation>
    </message>
    <message>
        <source>The time of day</source>
        <translation>L’heure</translation>
    </message>
    <message>
        <source>The year</source>
        <translation>L’année</translation>
    </message>
    <message>
        <source>Week of the year</source>
        <translation>Semaine de l’année</translation>
    </message>
    <message>
        <source>The hour (0-23)</source>
        <translation>L’heure (0-23)</translation>
    </message>
    <message>
        <source>The minute</source>
        <translation>La minute</translation>
    </message>
    <message>
        <source>The second</source>
        <translation>La seconde</translation>
    </message>
    <message>
        <source>Line break</source>
        <translation>Saut de ligne</translation>
    </message>
    <message>
        <source>Line feed</source>
        <translation>Saut de ligne (LF)</translation>
    </message>
    <message>
        <source>Carriage return</source>
        <translation>Retour chariot</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulation</translation>
    </message>
    <message>
        <source>Sum of %1 (in a group band: the group&apos;s)</source>
        <translation>Somme de %1 (dans une bande de groupe : celle du groupe)</translation>
    </message>
    <message>
        <source>Average of %1 (in a group band: the group&apos;s)</source>
        <translation>Moyenne de %1 (dans une bande de groupe : celle du groupe)</translation>
    </message>
    <message>
        <source>Smallest %1 (in a group band: the group&apos;s)</source>
        <translation>Plus petit %1 (dans une bande de groupe : celui du groupe)</translation>
    </message>
    <message>
        <source>Largest %1 (in a group band: the group&apos;s)</source>
        <translation>Plus grand %1 (dans une bande de groupe : celui du groupe)</translation>
    </message>
    <message>
        <source>Rows with a value in %1 (in a group band: the group&apos;s)</source>
        <translation>Lignes ayant une valeur dans %1 (dans une bande de groupe : celles du groupe)</translation>
    </message>
    <message>
        <source>Sum of %1 on this page</source>
        <translation>Somme de %1 sur cette page</translation>
    </message>
    <message>
        <source>Sum of %1 up to this page (carried forward)</source>
        <translation>Somme de %1 jusqu’à cette page (report)</translation>
    </message>
    <message>
        <source>%1 of a number, in a calculation</source>
        <translation>%1 d’un nombre, dans un calcul</translation>
    </message>
    <message>
        <source>Total of %1</source>
        <translation>Total de %1</translation>
    </message>
    <message>
        <source>Filled in when the report is drawn</source>
        <translation>Rempli quand le rapport est dessiné</translation>
    </message>
    <message>
        <source>Page numbers</source>
        <translation>Numéros de page</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Date et heure</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>Totaux</translation>
    </message>
    <message>
        <source>Texts of the application</source>
        <translation>Textes de l’application</translation>
    </message>
    <message>
        <source>Currently “%1”</source>
        <translation>Actuellement « %1 »</translation>
    </message>
    <message>
        <source>Line breaks and tabs</source>
        <translation>Sauts de ligne et tabulations</translation>
    </message>
    <message>
        <source>Calculations</source>
        <translation>Calculs</translation>
    </message>
    <message>
        <source>The text shown. In the preview and on paper:
[PAGE], [DATE], [SUM:AMOUNT] and the other names in square brackets are filled in;
a caption that is a calculation in braces, such as {[SUM:AMOUNT]*1.2}, shows its result.
The … button lists every field.</source>
        <translation>Le texte affiché. Dans l’aperçu et sur papier :
[PAGE], [DATE], [SUM:AMOUNT] et les autres noms entre crochets sont remplis ;
un texte qui est un calcul entre accolades, comme {[SUM:AMOUNT]*1.2}, affiche son résultat.
Le bouton … liste tous les champs.</translation>
    </message>
    <message>
        <source>Counts of text columns</source>
        <translation>Comptes des colonnes de texte</translation>
    </message>
</context>
<context>
    <name>PropertyCatalog</name>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Start (right for right-to-left text)</source>
        <translation>Début (à droite pour un texte de droite à gauche)</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Milieu</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Every page</source>
        <translation>Chaque page</translation>
    </message>
    <message>
        <source>First page only</source>
        <translation>Première page seulement</translation>
    </message>
    <message>
        <source>Last page only</source>
        <translation>Dernière page seulement</translation>
    </message>
    <message>
        <source>Middle pages only</source>
        <translation>Pages intermédiaires seulement</translation>
    </message>
    <message>
        <source>As written</source>
        <translation>Tel quel</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Devise</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Paysage</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Élément</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>On paper</source>
        <translation>Sur papier</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Impression</translation>
    </message>
    <message>
        <source>Print on</source>
        <translation>Imprimer sur</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Verrouillé</translation>
    </message>
    <message>
        <source>Hidden while designing</source>
        <translation>Masqué pendant la conception</translation>
    </message>
    <message>
        <source>Belongs to</source>
        <translation>Appartient à</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Données</translation>
    </message>
    <message>
        <source>Data column</source>
        <translation>Colonne de données</translation>
    </message>
    <message>
        <source>Column heading (spreadsheet)</source>
        <translation>En-tête de colonne (tableur)</translation>
    </message>
    <message>
        <source>Left border</source>
        <translation>Bordure gauche</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Bordure</translation>
    </message>
    <message>
        <source>Top border</source>
        <translation>Bordure haute</translation>
    </message>
    <message>
        <source>Right border</source>
        <translation>Bordure droite</translation>
    </message>
    <message>
        <source>Bottom border</source>
        <translation>Bordure basse</translation>
    </message>
    <message>
        <source>Border width</source>
        <translation>Épaisseur de bordure</translation>
    </message>
    <message>
        <source>Border colour</source>
        <translation>Couleur de bordure</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Alignement</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Apparence</translation>
    </message>
    <message>
        <source>Vertical alignment</source>
        <translation>Alignement vertical</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Libellé</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Taille de police</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Gras</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Italique</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Souligné</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Couleur du texte</translation>
    </message>
    <message>
        <source>Upper case</source>
        <translation>Majuscules</translation>
    </message>
    <message>
        <source>Lower case</source>
        <translation>Minuscules</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Format text</source>
        <translation>Texte de format</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Arrière-plan</translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation>Couleur d’arrière-plan</translation>
    </message>
    <message>
        <source>Grow to the text</source>
        <translation>S’agrandir selon le texte</translation>
    </message>
    <message>
        <source>Widen to the text</source>
        <translation>S’élargir selon le texte</translation>
    </message>
    <message>
        <source>Filled</source>
        <translation>Rempli</translation>
    </message>
    <message>
        <source>Fill colour</source>
        <translation>Couleur de remplissage</translation>
    </message>
    <message>
        <source>Picture file</source>
        <translation>Fichier d’image</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Fit to the box</source>
        <translation>Ajuster au cadre</translation>
    </message>
    <message>
        <source>Clip to the box</source>
        <translation>Rogner au cadre</translation>
    </message>
    <message>
        <source>Row height</source>
        <translation>Hauteur de ligne</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Lignes</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Code-barres</translation>
    </message>
    <message>
        <source>Symbology</source>
        <translation>Symbologie</translation>
    </message>
    <message>
        <source>Bar height</source>
        <translation>Hauteur des barres</translation>
    </message>
    <message>
        <source>Text under the bars</source>
        <translation>Texte sous les barres</translation>
    </message>
    <message>
        <source>Wider spaces for printers</source>
        <translation>Espaces élargis pour imprimantes</translation>
    </message>
    <message>
        <source>Error correction</source>
        <translation>Correction d’erreurs</translation>
    </message>
    <message>
        <source>Quiet zone</source>
        <translation>Zone de silence</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientation</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Left margin</source>
        <translation>Marge gauche</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Marges</translation>
    </message>
    <message>
        <source>Top margin</source>
        <translation>Marge haute</translation>
    </message>
    <message>
        <source>Right margin</source>
        <translation>Marge droite</translation>
    </message>
    <message>
        <source>Bottom margin</source>
        <translation>Marge basse</translation>
    </message>
    <message>
        <source>Keep pictures in the report file</source>
        <translation>Conserver les images dans le fichier de rapport</translation>
    </message>
    <message>
        <source>Report file</source>
        <translation>Fichier de rapport</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Auteur</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Sujet</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Mots-clés</translation>
    </message>
    <message>
        <source>Locale of numbers and dates (de_DE, en_US, ...)</source>
        <translation>Paramètres régionaux des nombres et dates (de_DE, en_US, ...)</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Cadre</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Data field</source>
        <translation>Zone de données</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Récapitulatif</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Groupe</translation>
    </message>
    <message>
        <source>Group by column</source>
        <translation>Regrouper par colonne</translation>
    </message>
    <message>
        <source>Level (1 = outermost)</source>
        <translation>Niveau (1 = le plus externe)</translation>
    </message>
    <message>
        <source>New page per group</source>
        <translation>Nouvelle page par groupe</translation>
    </message>
    <message>
        <source>Repeat on each page</source>
        <translation>Répéter sur chaque page</translation>
    </message>
    <message>
        <source>Keep with first row</source>
        <translation>Garder avec la première ligne</translation>
    </message>
    <message>
        <source>Own page numbers</source>
        <translation>Numéros de page propres</translation>
    </message>
    <message>
        <source>Row grows with the text</source>
        <translation>La ligne s&apos;agrandit avec le texte</translation>
    </message>
    <message>
        <source>Every second row</source>
        <translation>Une ligne sur deux</translation>
    </message>
    <message>
        <source>Group header</source>
        <translation>En-tête de groupe</translation>
    </message>
    <message>
        <source>Group footer</source>
        <translation>Pied de groupe</translation>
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
        <translation>Total</translation>
    </message>
    <message>
        <source>Page [PAGE] / [MAXPAGES]</source>
        <translation>Page [PAGE] / [MAXPAGES]</translation>
    </message>
    <message>
        <source>Subtotal</source>
        <translation>Sous-total</translation>
    </message>
    <message>
        <source>%1 rows</source>
        <translation>%1 lignes</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Quillstone Studio, the report designer.</source>
        <translation>Quillstone Studio, le concepteur de rapports.</translation>
    </message>
    <message>
        <source>A report file (.qsr) or layout (.qsl) to open.</source>
        <translation>Un fichier de rapport (.qsr) ou une mise en page (.qsl) à ouvrir.</translation>
    </message>
    <message>
        <source>Rows to fill the report with (a JSON or CSV file).</source>
        <translation>Lignes qui remplissent le rapport (un fichier JSON ou CSV).</translation>
    </message>
    <message>
        <source>Write a picture of the window to FILE (PNG) once it is shown, then quit.</source>
        <translation>Écrire une image de la fenêtre dans FILE (PNG) dès qu’elle s’affiche, puis quitter.</translation>
    </message>
    <message>
        <source>Start in the preview.</source>
        <translation>Démarrer dans l’aperçu.</translation>
    </message>
    <message>
        <source>Select the element KEY at the start.</source>
        <translation>Sélectionner l’élément KEY au démarrage.</translation>
    </message>
    <message>
        <source>Show page N in the preview.</source>
        <translation>Afficher la page N dans l’aperçu.</translation>
    </message>
    <message>
        <source>one report at a time</source>
        <translation>un seul rapport à la fois</translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <translation>impossible d’écrire %1</translation>
    </message>
</context>
<context>
    <name>quillstone::studio::BurstExportDialog</name>
    <message>
        <source>There are no rows to export.</source>
        <translation>Il n’y a aucune ligne à exporter.</translation>
    </message>
    <message>
        <source>The rows have no column “%1”.</source>
        <translation>Les lignes n’ont pas de colonne « %1 ».</translation>
    </message>
    <message>
        <source>The folder “%1” cannot be made.</source>
        <translation>Le dossier « %1 » ne peut pas être créé.</translation>
    </message>
    <message>
        <source>The manifest “%1” could not be written.</source>
        <translation>Le manifeste « %1 » n’a pas pu être écrit.</translation>
    </message>
    <message>
        <source>&amp;PDF</source>
        <translation>&amp;PDF</translation>
    </message>
    <message>
        <source>E&amp;xcel workbook</source>
        <translation>Classeur E&amp;xcel</translation>
    </message>
    <message>
        <source>Export One File Per Value</source>
        <translation>Exporter un fichier par valeur</translation>
    </message>
    <message>
        <source>&amp;Browse…</source>
        <translation>&amp;Parcourir…</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Dossier de sortie</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exporter</translation>
    </message>
    <message>
        <source>One document for each run of equal values of a column of the rows, named by the value; a manifest.jsonl beside them records each one.</source>
        <translation>Un document pour chaque suite de valeurs égales d’une colonne des lignes, nommé d’après la valeur ; un manifest.jsonl à côté les recense un par un.</translation>
    </message>
    <message>
        <source>&amp;Column:</source>
        <translation>&amp;Colonne :</translation>
    </message>
    <message>
        <source>&amp;Folder:</source>
        <translation>&amp;Dossier :</translation>
    </message>
    <message>
        <source>Files:</source>
        <translation>Fichiers :</translation>
    </message>
    <message>
        <source>Write one document for each value of a column of the rows</source>
        <translation>Écrire un document pour chaque valeur d’une colonne des lignes</translation>
    </message>
    <message>
        <source>Load rows first: the documents are cut from them.</source>
        <translation>Chargez d’abord des lignes : les documents en sont tirés.</translation>
    </message>
    <message>
        <source>Writing the documents…</source>
        <translation>Écriture des documents…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Writing document %1 of %2…</source>
        <translation>Écriture du document %1 sur %2…</translation>
    </message>
    <message>
        <source>; cancelled</source>
        <translation> ; annulé</translation>
    </message>
    <message>
        <source>Export One &amp;File Per…</source>
        <translation>Exporter un &amp;fichier par valeur…</translation>
    </message>
    <message>
        <source>Documents written to %1: %2</source>
        <translation>Documents écrits dans %1 : %2</translation>
    </message>
    <message>
        <source>; failed: %1 (see manifest.jsonl)</source>
        <translation> ; en échec : %1 (voir manifest.jsonl)</translation>
    </message>
</context>
<context>
    <name>quillstone::studio::DataPanel</name>
    <message>
        <source>Open JSON/CSV…</source>
        <translation>Ouvrir JSON/CSV…</translation>
    </message>
    <message>
        <source>Read rows from a JSON or CSV file</source>
        <translation>Lire des lignes depuis un fichier JSON ou CSV</translation>
    </message>
    <message>
        <source>Query a database…</source>
        <translation>Interroger une base de données…</translation>
    </message>
    <message>
        <source>Read rows from a database query</source>
        <translation>Lire des lignes depuis une requête de base de données</translation>
    </message>
    <message>
        <source>New report</source>
        <translation>Nouveau rapport</translation>
    </message>
    <message>
        <source>Lay out a list report for these rows</source>
        <translation>Mettre en page un rapport en liste pour ces lignes</translation>
    </message>
    <message>
        <source>Forget the rows</source>
        <translation>Oublier les lignes</translation>
    </message>
    <message>
        <source>No data yet. Open a rows file to preview the report with data.</source>
        <translation>Pas encore de données. Ouvrez un fichier de lignes pour voir l’aperçu du rapport avec des données.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; rows, %2 columns, from %3</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; lignes, %2 colonnes, depuis %3</translation>
    </message>
    <message>
        <source> (the first %1 shown)</source>
        <translation> (les %1 premières affichées)</translation>
    </message>
    <message>
        <source>%1: numbers, totalled as [SUM:%1]</source>
        <translation>%1 : nombres, totalisés par [SUM:%1]</translation>
    </message>
    <message>
        <source>%1: text</source>
        <translation>%1 : texte</translation>
    </message>
    <message>
        <source>Double-click a column, or drag it onto the data field, to insert a column bound to it between the columns there, with its heading</source>
        <translation>Double-cliquez sur une colonne, ou faites-la glisser sur le champ de données, pour insérer entre les colonnes à cet endroit une colonne liée à elle, avec son en-tête</translation>
    </message>
    <message>
        <source>Add a set…</source>
        <translation>Ajouter un jeu…</translation>
    </message>
    <message>
        <source>Read a second set of rows from a JSON or CSV file, for a detail field&apos;s lines</source>
        <translation>Lire un second jeu de lignes depuis un fichier JSON ou CSV, pour les lignes d’un champ de détail</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt;: a query per master row, from %2</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; : une requête par ligne maître, depuis %2</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt;: %2 rows from %3</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; : %2 lignes depuis %3</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt;: not read, from %2</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; : non lu, depuis %2</translation>
    </message>
    <message>
        <source>Named sets:</source>
        <translation>Jeux nommés :</translation>
    </message>
</context>
<context>
    <name>quillstone::studio::DialogPrompts</name>
    <message>
        <source>Unsaved changes</source>
        <translation>Modifications non enregistrées</translation>
    </message>
    <message>
        <source>Save the changes to “%1”?</source>
        <translation>Enregistrer les modifications de « %1 » ?</translation>
    </message>
    <message>
        <source>Your changes are lost if you do not save them.</source>
        <translation>Vos modifications seront perdues si vous ne les enregistrez pas.</translation>
    </message>
    <message>
        <source>Choose a colour</source>
        <translation>Choisir une couleur</translation>
    </message>
    <message>
        <source>Choose a font</source>
        <translation>Choisir une police</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>No printer is installed on this computer.</source>
        <translation>Aucune imprimante n’est installée sur cet ordinateur.</translation>
    </message>
    <message>
        <source>Query a database</source>
        <translation>Interroger une base de données</translation>
    </message>
    <message>
        <source>sqlite:/path/to/orders.db   or   postgresql://user@host:5432/database</source>
        <translation>sqlite:/chemin/vers/orders.db   ou   postgresql://utilisateur@hote:5432/base</translation>
    </message>
    <message>
        <source>Values are bound to the :name placeholders, one name=value a line. A server&apos;s password comes from PGPASSWORD or a password file; it is never asked for or kept here.</source>
        <translation>Les valeurs sont liées aux marqueurs :nom, un nom=valeur par ligne. Le mot de passe d’un serveur vient de PGPASSWORD ou d’un fichier de mots de passe ; il n’est jamais demandé ni conservé ici.</translation>
    </message>
    <message>
        <source>Database:</source>
        <translation>Base de données :</translation>
    </message>
    <message>
        <source>Query:</source>
        <translation>Requête :</translation>
    </message>
    <message>
        <source>Parameters:</source>
        <translation>Paramètres :</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Exécuter</translation>
    </message>
    <message>
        <source>Group by:</source>
        <translation>Regrouper par :</translation>
    </message>
    <message>
        <source>Group the rows</source>
        <translation>Regrouper les lignes</translation>
    </message>
    <message>
        <source>1: the outermost group</source>
        <translation>1 : le groupe le plus externe</translation>
    </message>
    <message>
        <source>2: inside a group of level 1</source>
        <translation>2 : à l&apos;intérieur d&apos;un groupe de niveau 1</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Niveau :</translation>
    </message>
    <message>
        <source>A new group starts where the column&apos;s value changes from one row to the next: sort the rows by it at their source.</source>
        <translation>Un nouveau groupe commence là où la valeur de la colonne change d&apos;une ligne à la suivante : triez les lignes selon elle à leur source.</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Groupe</translation>
    </message>
    <message>
        <source>Choose a font: %1 (not installed; drawn with %2)</source>
        <translation>Choisir une police : %1 (non installée ; dessinée avec %2)</translation>
    </message>
    <message>
        <source>Print one run of pages at a time (such as 2-4), not a list.</source>
        <translation>Imprimez une seule suite de pages à la fois (par exemple 2-4), pas une liste.</translation>
    </message>
</context>
<context>
    <name>quillstone::studio::FieldPicker</name>
    <message>
        <source>Insert a field</source>
        <translation>Insérer un champ</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Champ</translation>
    </message>
    <message>
        <source>Shows</source>
        <translation>Affiche</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insérer</translation>
    </message>
    <message>
        <source>Choose a field to insert at the cursor of the caption.</source>
        <translation>Choisissez un champ à insérer au curseur du texte.</translation>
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
        <translation>, gras</translation>
    </message>
    <message>
        <source>, italic</source>
        <translation>, italique</translation>
    </message>
    <message>
        <source>, underlined</source>
        <translation>, souligné</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Choisir…</translation>
    </message>
    <message>
        <source>(nothing)</source>
        <translation>(rien)</translation>
    </message>
    <message>
        <source>Choose a picture</source>
        <translation>Choisir une image</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.gif *.bmp);;All files (*)</source>
        <translation>Images (*.png *.jpg *.jpeg *.gif *.bmp);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Propriété</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>%1 “%2”</source>
        <translation>%1 « %2 »</translation>
    </message>
    <message>
        <source>%1 elements</source>
        <translation>%1 éléments</translation>
    </message>
    <message>
        <source>No report</source>
        <translation>Aucun rapport</translation>
    </message>
    <message>
        <source>several values</source>
        <translation>plusieurs valeurs</translation>
    </message>
    <message>
        <source>%1 (not installed; drawn with %2)</source>
        <translation>%1 (non installée ; dessinée avec %2)</translation>
    </message>
    <message>
        <source>Insert a field…</source>
        <translation>Insérer un champ…</translation>
    </message>
</context>
<context>
    <name>quillstone::studio::ReportFromDataDialog</name>
    <message>
        <source>Landscape</source>
        <translation>Paysage</translation>
    </message>
    <message>
        <source>New report from data</source>
        <translation>Nouveau rapport à partir des données</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titre :</translation>
    </message>
    <message>
        <source>Paper:</source>
        <translation>Papier :</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Colonne</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>Montant</translation>
    </message>
    <message>
        <source>Example</source>
        <translation>Exemple</translation>
    </message>
    <message>
        <source>A total in the summary and a subtotal in each group</source>
        <translation>Un total dans le résumé et un sous-total dans chaque groupe</translation>
    </message>
    <message>
        <source>Two decimals, thousands separated</source>
        <translation>Deux décimales, milliers séparés</translation>
    </message>
    <message>
        <source>Not a column of numbers</source>
        <translation>Ce n’est pas une colonne de nombres</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Colonnes :</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(aucun)</translation>
    </message>
    <message>
        <source>Group by:</source>
        <translation>Grouper par :</translation>
    </message>
    <message>
        <source>Then by:</source>
        <translation>Puis par :</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source>Groups start where a value changes from one row to the next: the rows must arrive sorted by these columns (in a query, ORDER BY them).</source>
        <translation>Les groupes commencent là où une valeur change d&apos;une ligne à la suivante : les lignes doivent arriver triées selon ces colonnes (dans une requête, avec ORDER BY).</translation>
    </message>
    <message>
        <source>Under each row, its lines from the set %1 (linked by %2)</source>
        <translation>Sous chaque ligne, ses lignes du jeu %1 (liées par %2)</translation>
    </message>
</context>
<context>
    <name>quillstone::studio::StudioWindow</name>
    <message>
        <source>Reports (*.qsr *.qsl);;Report files (*.qsr);;Layouts (*.qsl);;All files (*)</source>
        <translation>Rapports (*.qsr *.qsl);;Fichiers de rapport (*.qsr);;Mises en page (*.qsl);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Rows (*.json *.csv *.tsv *.txt);;JSON (*.json);;CSV (*.csv *.tsv *.txt);;All files (*)</source>
        <translation>Lignes (*.json *.csv *.tsv *.txt);;JSON (*.json);;CSV (*.csv *.tsv *.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Align &amp;Left Edges</source>
        <translation>Aligner les bords &amp;gauches</translation>
    </message>
    <message>
        <source>Align &amp;Right Edges</source>
        <translation>Aligner les bords &amp;droits</translation>
    </message>
    <message>
        <source>Align &amp;Top Edges</source>
        <translation>Aligner les bords &amp;supérieurs</translation>
    </message>
    <message>
        <source>Align &amp;Bottom Edges</source>
        <translation>Aligner les bords &amp;inférieurs</translation>
    </message>
    <message>
        <source>Centre &amp;Across the Page</source>
        <translation>Centrer &amp;horizontalement sur la page</translation>
    </message>
    <message>
        <source>Centre &amp;Down the Page</source>
        <translation>Centrer &amp;verticalement sur la page</translation>
    </message>
    <message>
        <source>Same &amp;Width as the First</source>
        <translation>Même &amp;largeur que le premier</translation>
    </message>
    <message>
        <source>Same &amp;Height as the First</source>
        <translation>Même &amp;hauteur que le premier</translation>
    </message>
    <message>
        <source>Same Width as the W&amp;idest</source>
        <translation>Même largeur que le plus l&amp;arge</translation>
    </message>
    <message>
        <source>Same Width as the &amp;Narrowest</source>
        <translation>Même largeur que le plus é&amp;troit</translation>
    </message>
    <message>
        <source>Same Height as the T&amp;allest</source>
        <translation>Même hauteur que le plus h&amp;aut</translation>
    </message>
    <message>
        <source>Same Height as the &amp;Lowest</source>
        <translation>Même hauteur que le plus &amp;bas</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>The settings were not read (%1): this session starts from the defaults.</source>
        <translation>Les réglages n’ont pas été lus (%1) : cette session démarre avec les valeurs par défaut.</translation>
    </message>
    <message>
        <source>a part of the layout could not be read</source>
        <translation>une partie de la mise en page n’a pas pu être lue</translation>
    </message>
    <message>
        <source>a picture could not be read</source>
        <translation>une image n’a pas pu être lue</translation>
    </message>
    <message>
        <source>the page could not be drawn</source>
        <translation>la page n’a pas pu être dessinée</translation>
    </message>
    <message>
        <source>The report</source>
        <translation>Le rapport</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>« %1 »</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1 : %2.</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>Start an empty report</source>
        <translation>Commencer un rapport vide</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Ouvrir…</translation>
    </message>
    <message>
        <source>Open a report file or a layout</source>
        <translation>Ouvrir un fichier de rapport ou une mise en page</translation>
    </message>
    <message>
        <source>Open a report</source>
        <translation>Ouvrir un rapport</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save the report file</source>
        <translation>Enregistrer le fichier de rapport</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Enregistrer &amp;sous…</translation>
    </message>
    <message>
        <source>Save the report under another name</source>
        <translation>Enregistrer le rapport sous un autre nom</translation>
    </message>
    <message>
        <source>Report.qsr</source>
        <translation>Rapport.qsr</translation>
    </message>
    <message>
        <source>Save the report as</source>
        <translation>Enregistrer le rapport sous</translation>
    </message>
    <message>
        <source>Report files (*.qsr)</source>
        <translation>Fichiers de rapport (*.qsr)</translation>
    </message>
    <message>
        <source>&amp;Export PDF…</source>
        <translation>&amp;Exporter en PDF…</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Write every page to a PDF file</source>
        <translation>Écrire toutes les pages dans un fichier PDF</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Exporter en PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Export &amp;Spreadsheet…</source>
        <translation>Exporter en &amp;tableur…</translation>
    </message>
    <message>
        <source>Write the rows to an Excel workbook or a CSV file</source>
        <translation>Écrire les lignes dans un classeur Excel ou un fichier CSV</translation>
    </message>
    <message>
        <source>Export spreadsheet</source>
        <translation>Exporter en tableur</translation>
    </message>
    <message>
        <source>Excel workbooks (*.xlsx);;CSV files (*.csv)</source>
        <translation>Classeurs Excel (*.xlsx);;Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Imprimer…</translation>
    </message>
    <message>
        <source>Print the report</source>
        <translation>Imprimer le rapport</translation>
    </message>
    <message>
        <source>New Report from &amp;Data…</source>
        <translation>Nouveau rapport à partir des &amp;données…</translation>
    </message>
    <message>
        <source>New report from data</source>
        <translation>Nouveau rapport à partir des données</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Couper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>Co&amp;pier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>data field</source>
        <translation>zone de données</translation>
    </message>
    <message>
        <source>summary</source>
        <translation>récapitulatif</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>A report has one %1, and the clipboard holds another: nothing was pasted. Copy the elements inside it instead.</source>
        <translation>Un rapport a un seul élément « %1 » et le presse-papiers en contient un autre : rien n’a été collé. Copiez plutôt les éléments qu’il contient.</translation>
    </message>
    <message>
        <source>The clipboard holds no report elements to paste.</source>
        <translation>Le presse-papiers ne contient aucun élément de rapport à coller.</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Delete the selected elements</source>
        <translation>Supprimer les éléments sélectionnés</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
    <message>
        <source>Bring to &amp;Front</source>
        <translation>Mettre au &amp;premier plan</translation>
    </message>
    <message>
        <source>Ctrl+]</source>
        <translation>Ctrl+]</translation>
    </message>
    <message>
        <source>Send to &amp;Back</source>
        <translation>Mettre à l’&amp;arrière-plan</translation>
    </message>
    <message>
        <source>Ctrl+[</source>
        <translation>Ctrl+[</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Zoom &amp;avant</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Zoom a&amp;rrière</translation>
    </message>
    <message>
        <source>&amp;Fit Page</source>
        <translation>&amp;Ajuster la page</translation>
    </message>
    <message>
        <source>Ctrl+0</source>
        <translation>Ctrl+0</translation>
    </message>
    <message>
        <source>Show &amp;Grid</source>
        <translation>Afficher la &amp;grille</translation>
    </message>
    <message>
        <source>Ctrl+&apos;</source>
        <translation>Ctrl+&apos;</translation>
    </message>
    <message>
        <source>&amp;Snap to Grid</source>
        <translation>&amp;Aimanter à la grille</translation>
    </message>
    <message>
        <source>Ctrl+Shift+&apos;</source>
        <translation>Ctrl+Shift+&apos;</translation>
    </message>
    <message>
        <source>&amp;Design</source>
        <translation>&amp;Conception</translation>
    </message>
    <message>
        <source>F4</source>
        <translation>F4</translation>
    </message>
    <message>
        <source>Lay out the report</source>
        <translation>Mettre en page le rapport</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>&amp;Aperçu</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>See the pages filled with the rows</source>
        <translation>Voir les pages remplies avec les lignes</translation>
    </message>
    <message>
        <source>&amp;First Page</source>
        <translation>&amp;Première page</translation>
    </message>
    <message>
        <source>Ctrl+Home</source>
        <translation>Ctrl+Home</translation>
    </message>
    <message>
        <source>&amp;Previous Page</source>
        <translation>Page p&amp;récédente</translation>
    </message>
    <message>
        <source>Ctrl+PgUp</source>
        <translation>Ctrl+PgUp</translation>
    </message>
    <message>
        <source>&amp;Next Page</source>
        <translation>Page &amp;suivante</translation>
    </message>
    <message>
        <source>Ctrl+PgDown</source>
        <translation>Ctrl+PgDown</translation>
    </message>
    <message>
        <source>&amp;Last Page</source>
        <translation>&amp;Dernière page</translation>
    </message>
    <message>
        <source>Ctrl+End</source>
        <translation>Ctrl+End</translation>
    </message>
    <message>
        <source>&amp;Open JSON/CSV…</source>
        <translation>&amp;Ouvrir JSON/CSV…</translation>
    </message>
    <message>
        <source>Ctrl+Shift+O</source>
        <translation>Ctrl+Shift+O</translation>
    </message>
    <message>
        <source>Open rows</source>
        <translation>Ouvrir des lignes</translation>
    </message>
    <message>
        <source>&amp;Query a Database…</source>
        <translation>&amp;Interroger une base de données…</translation>
    </message>
    <message>
        <source>Read rows from an SQLite file or a PostgreSQL server</source>
        <translation>Lire des lignes depuis un fichier SQLite ou un serveur PostgreSQL</translation>
    </message>
    <message>
        <source>&amp;Comma (tab for .tsv)</source>
        <translation>&amp;Virgule (tabulation pour .tsv)</translation>
    </message>
    <message>
        <source>&amp;Semicolon</source>
        <translation>&amp;Point-virgule</translation>
    </message>
    <message>
        <source>&amp;Tab</source>
        <translation>&amp;Tabulation</translation>
    </message>
    <message>
        <source>&amp;Forget the Rows</source>
        <translation>&amp;Oublier les lignes</translation>
    </message>
    <message>
        <source>Layout &amp;Key…</source>
        <translation>&amp;Clé de mise en page…</translation>
    </message>
    <message>
        <source>The key report files are saved and opened with</source>
        <translation>La clé avec laquelle les fichiers de rapport sont enregistrés et ouverts</translation>
    </message>
    <message>
        <source>Layout key</source>
        <translation>Clé de mise en page</translation>
    </message>
    <message>
        <source>Report files are saved with this key and opened with it. It only hides the layout from casual reading; it is not encryption.
Key (empty: plain text):</source>
        <translation>Les fichiers de rapport sont enregistrés et ouverts avec cette clé. Elle ne fait que cacher la mise en page à une lecture rapide ; ce n’est pas un chiffrement.
Clé (vide : texte en clair) :</translation>
    </message>
    <message>
        <source>&amp;About Quillstone Studio</source>
        <translation>À &amp;propos de Quillstone Studio</translation>
    </message>
    <message>
        <source>About Quillstone Studio</source>
        <translation>À propos de Quillstone Studio</translation>
    </message>
    <message>
        <source>&lt;b&gt;Quillstone Studio&lt;/b&gt;&lt;p&gt;Lay out report pages, fill them with rows from a file and print them or write them as PDF.&lt;/p&gt;</source>
        <translation>&lt;b&gt;Quillstone Studio&lt;/b&gt;&lt;p&gt;Mettez en page des rapports, remplissez-les avec les lignes d’un fichier et imprimez-les ou écrivez-les en PDF.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Ouvrir un fichier &amp;récent</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>F&amp;ormat</source>
        <translation>F&amp;ormat</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>&amp;Système</translation>
    </message>
    <message>
        <source>&amp;Data</source>
        <translation>&amp;Données</translation>
    </message>
    <message>
        <source>CSV &amp;Separator</source>
        <translation>&amp;Séparateur CSV</translation>
    </message>
    <message>
        <source>&amp;Report</source>
        <translation>&amp;Rapport</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Align</source>
        <translation>&amp;Aligner</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Principale</translation>
    </message>
    <message>
        <source>Arrange</source>
        <translation>Disposition</translation>
    </message>
    <message>
        <source>  Page </source>
        <translation>  Page </translation>
    </message>
    <message>
        <source>Toolbox</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Structure</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>“%1” cannot be renamed to “%2”: another element has that name, the name is empty or holds &lt; or &gt;, or it is the page.</source>
        <translation>« %1 » ne peut pas être renommé en « %2 » : un autre élément porte ce nom, le nom est vide ou contient &lt; ou &gt;, ou c’est la page.</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Données</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Untitled report</source>
        <translation>Rapport sans titre</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>“%1” could not be opened: %2.</source>
        <translation>« %1 » n’a pas pu être ouvert : %2.</translation>
    </message>
    <message>
        <source>Opened %1</source>
        <translation>%1 ouvert</translation>
    </message>
    <message>
        <source>“%1” is open without some of its pictures: %2.</source>
        <translation>« %1 » est ouvert sans certaines de ses images : %2.</translation>
    </message>
    <message>
        <source>Save the report</source>
        <translation>Enregistrer le rapport</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>“%1” could not be saved: %2.</source>
        <translation>« %1 » n’a pas pu être enregistré : %2.</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 enregistré</translation>
    </message>
    <message>
        <source>(no recent reports)</source>
        <translation>(aucun rapport récent)</translation>
    </message>
    <message>
        <source>The rows could not be read: %1.</source>
        <translation>Les lignes n’ont pas pu être lues : %1.</translation>
    </message>
    <message>
        <source>The query gave no rows: %1.</source>
        <translation>La requête n’a donné aucune ligne : %1.</translation>
    </message>
    <message>
        <source>Laid out %1 columns. Preview (F5) shows them filled.</source>
        <translation>%1 colonnes mises en page. L’aperçu (F5) les montre remplies.</translation>
    </message>
    <message>
        <source>Draw a data field first: the columns go into its rows.</source>
        <translation>Dessinez d’abord une zone de données : les colonnes vont dans ses lignes.</translation>
    </message>
    <message>
        <source>Add a column</source>
        <translation>Ajouter une colonne</translation>
    </message>
    <message>
        <source>Preparing the preview…</source>
        <translation>Préparation de l’aperçu…</translation>
    </message>
    <message>
        <source> of %1  </source>
        <translation> sur %1  </translation>
    </message>
    <message>
        <source>page %v of %m</source>
        <translation>page %v sur %m</translation>
    </message>
    <message>
        <source>Writing the PDF</source>
        <translation>Écriture du PDF</translation>
    </message>
    <message>
        <source>The PDF was not written: cancelled.</source>
        <translation>Le PDF n’a pas été écrit : annulé.</translation>
    </message>
    <message>
        <source>“%1” could not be written: the folder is missing or cannot be written to, or the disk is full.</source>
        <translation>« %1 » n’a pas pu être écrit : le dossier manque ou n’est pas accessible en écriture, ou le disque est plein.</translation>
    </message>
    <message>
        <source>Wrote %1</source>
        <translation>%1 écrit</translation>
    </message>
    <message>
        <source>Writing the rows</source>
        <translation>Écriture des lignes</translation>
    </message>
    <message>
        <source>The rows were not written: cancelled.</source>
        <translation>Les lignes n’ont pas été écrites : annulé.</translation>
    </message>
    <message>
        <source>“%1” could not be written: %2.</source>
        <translation>« %1 » n’a pas pu être écrit : %2.</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Impression</translation>
    </message>
    <message>
        <source>Printing cancelled.</source>
        <translation>Impression annulée.</translation>
    </message>
    <message>
        <source>the report</source>
        <translation>le rapport</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Printing %1 on “%2” failed (printer error %3): the printer could not be opened or the print system refused the job.</source>
        <translation>L’impression de %1 sur « %2 » a échoué (erreur d’imprimante %3) : l’imprimante n’a pas pu être ouverte ou le système d’impression a refusé la tâche.</translation>
    </message>
    <message>
        <source>Sent %1 pages to %2</source>
        <translation>%1 pages envoyées à %2</translation>
    </message>
    <message>
        <source>A report has one %1; select the one there is to change it.</source>
        <translation>Un rapport a un seul élément « %1 » ; sélectionnez celui qui existe pour le modifier.</translation>
    </message>
    <message>
        <source>Drag on the page to draw the %1. Esc cancels.</source>
        <translation>Faites glisser sur la page pour dessiner l’élément « %1 ». Échap annule.</translation>
    </message>
    <message>
        <source>Choose the picture</source>
        <translation>Choisir l’image</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.gif *.bmp);;All files (*)</source>
        <translation>Images (*.png *.jpg *.jpeg *.gif *.bmp);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>“%1” is not a picture that can be read (PNG, JPEG, GIF or BMP).</source>
        <translation>« %1 » n’est pas une image lisible (PNG, JPEG, GIF ou BMP).</translation>
    </message>
    <message>
        <source>“%1” cannot be renamed to “%2”: another element has that name, or the name is empty or holds &lt; or &gt;.</source>
        <translation>« %1 » ne peut pas être renommé en « %2 » : un autre élément porte ce nom, ou le nom est vide ou contient &lt; ou &gt;.</translation>
    </message>
    <message>
        <source>%1 selected</source>
        <translation>%1 sélectionnés</translation>
    </message>
    <message>
        <source>Draw a data field first: a group gathers its rows.</source>
        <translation>Dessinez d&apos;abord une zone de données : un groupe rassemble ses lignes.</translation>
    </message>
    <message>
        <source>There is no column to group by: add a column to the data field or open rows first.</source>
        <translation>Aucune colonne pour regrouper : ajoutez une colonne à la zone de données ou ouvrez d&apos;abord des lignes.</translation>
    </message>
    <message>
        <source>Level %1 already groups by %2: change its bands in the Properties dock, or delete them first.</source>
        <translation>Le niveau %1 regroupe déjà par %2 : modifiez ses bandes dans le panneau Propriétés, ou supprimez-les d&apos;abord.</translation>
    </message>
    <message>
        <source>Subtotal</source>
        <translation>Sous-total</translation>
    </message>
    <message>
        <source>%1 rows</source>
        <translation>%1 lignes</translation>
    </message>
    <message>
        <source>The data field&apos;s position cannot be read: set its Left, Top, Right and Bottom in the Properties dock first.</source>
        <translation>La position de la zone de données est illisible : définissez d&apos;abord Gauche, Haut, Droite et Bas dans le panneau Propriétés.</translation>
    </message>
    <message>
        <source>Grouped by %1: the header shows its value, the footer its subtotals. Preview (F5) shows them filled.</source>
        <translation>Regroupé par %1 : l&apos;en-tête montre sa valeur, le pied ses sous-totaux. L&apos;aperçu (F5) les montre remplis.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Close the report</source>
        <translation>Fermer le rapport</translation>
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
        <translation>Désormais hors de la page : %1</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Elements now lie outside the page, where they are not printed. Bring them inside the page?</source>
        <translation>Des éléments se trouvent désormais hors de la page, où ils ne sont pas imprimés. Les ramener dans la page ?</translation>
    </message>
    <message>
        <source>Brought inside the page: %1</source>
        <translation>Ramenés dans la page : %1</translation>
    </message>
    <message>
        <source>The report&apos;s rows file %1 is missing; it opened without rows.</source>
        <translation>Le fichier de lignes %1 du rapport est introuvable ; le rapport s’est ouvert sans lignes.</translation>
    </message>
    <message>
        <source>The report&apos;s rows could not be read: %1.</source>
        <translation>Les lignes du rapport n’ont pas pu être lues : %1.</translation>
    </message>
    <message>
        <source>Run the report&apos;s query</source>
        <translation>Exécuter la requête du rapport</translation>
    </message>
    <message>
        <source>This report reads its rows from a database. Run its query now?</source>
        <translation>Ce rapport lit ses lignes dans une base de données. Exécuter sa requête maintenant ?</translation>
    </message>
    <message>
        <source>The report&apos;s query was not run; it opened without rows.</source>
        <translation>La requête du rapport n’a pas été exécutée ; le rapport s’est ouvert sans lignes.</translation>
    </message>
    <message>
        <source>The report&apos;s query gave no rows: %1.</source>
        <translation>La requête du rapport n’a donné aucune ligne : %1.</translation>
    </message>
    <message>
        <source>Nothing was made: draw inside the page.</source>
        <translation>Rien n’a été créé : dessinez à l’intérieur de la page.</translation>
    </message>
    <message>
        <source>“%1” is outlined in red: %2.</source>
        <translation>« %1 » est encadré en rouge : %2.</translation>
    </message>
    <message>
        <source>Nothing was printed: the chosen pages are not in the report (pages 1 to %1).</source>
        <translation>Rien n’a été imprimé : les pages choisies ne sont pas dans le rapport (pages 1 à %1).</translation>
    </message>
    <message>
        <source>Lay out a list report for the loaded rows (without rows, open them first)</source>
        <translation>Mettre en page un rapport en liste pour les lignes chargées (sans lignes, les ouvrir d’abord)</translation>
    </message>
    <message>
        <source>&amp;Narrow Every Column</source>
        <translation>&amp;Rétrécir toutes les colonnes</translation>
    </message>
    <message>
        <source>A column inserted into a full row makes room by narrowing every column of the row</source>
        <translation>Une colonne insérée dans une ligne pleine fait de la place en rétrécissant toutes les colonnes de la ligne</translation>
    </message>
    <message>
        <source>&amp;Move the Columns On</source>
        <translation>&amp;Décaler les colonnes</translation>
    </message>
    <message>
        <source>A column inserted into a full row pushes the columns right of it past the margin</source>
        <translation>Une colonne insérée dans une ligne pleine pousse les colonnes à sa droite au-delà de la marge</translation>
    </message>
    <message>
        <source>&amp;Page Setup…</source>
        <translation>Mise en &amp;page…</translation>
    </message>
    <message>
        <source>The paper, its orientation and the margins</source>
        <translation>Le papier, son orientation et les marges</translation>
    </message>
    <message>
        <source>&amp;Data Connection…</source>
        <translation>Connexion aux &amp;données…</translation>
    </message>
    <message>
        <source>Where the report&apos;s rows come from: a file or a query</source>
        <translation>D’où viennent les lignes du rapport : un fichier ou une requête</translation>
    </message>
    <message>
        <source>&amp;Group the Rows…</source>
        <translation>&amp;Grouper les lignes…</translation>
    </message>
    <message>
        <source>Add a group header and footer by a column</source>
        <translation>Ajouter un en-tête et un pied de groupe selon une colonne</translation>
    </message>
    <message>
        <source>&amp;Locale…</source>
        <translation>&amp;Paramètres régionaux…</translation>
    </message>
    <message>
        <source>How the report writes numbers and dates</source>
        <translation>Comment le rapport écrit les nombres et les dates</translation>
    </message>
    <message>
        <source>Document &amp;Information…</source>
        <translation>&amp;Informations du document…</translation>
    </message>
    <message>
        <source>The title, author, subject and keywords of the PDF</source>
        <translation>Le titre, l’auteur, le sujet et les mots-clés du PDF</translation>
    </message>
    <message>
        <source>When a &amp;Row Is Full</source>
        <translation>Quand une &amp;ligne est pleine</translation>
    </message>
    <message>
        <source>A report from data is laid out for rows, and none are loaded yet. Open a rows file now?</source>
        <translation>Un rapport à partir de données se met en page pour des lignes, et aucune n’est encore chargée. Ouvrir un fichier de lignes maintenant ?</translation>
    </message>
    <message>
        <source>A database query: Data ▸ Query a Database…</source>
        <translation>Une requête de base de données : Données ▸ Interroger une base de données…</translation>
    </message>
    <message>
        <source>The studio speaks the chosen language now and from its next start.</source>
        <translation>Le studio parle la langue choisie dès maintenant et à son prochain démarrage.</translation>
    </message>
    <message>
        <source>Drop a column on the data field or on the headings above it.</source>
        <translation>Déposez une colonne sur le champ de données ou sur les en-têtes au-dessus.</translation>
    </message>
    <message>
        <source>The data field&apos;s row has no room for another column, even with every column narrowed: make the page wider or remove a column first.</source>
        <translation>La ligne du champ de données n’a pas de place pour une autre colonne, même en rétrécissant toutes les colonnes : élargissez la page ou supprimez d’abord une colonne.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Close the gap? The columns right of the deleted one move left, with their headings and totals.</source>
        <translation>Fermer le vide ? Les colonnes à droite de celle supprimée se décalent à gauche, avec leurs en-têtes et leurs totaux.</translation>
    </message>
    <message>
        <source>&amp;Add a Named Set…</source>
        <translation>&amp;Ajouter un jeu nommé…</translation>
    </message>
    <message>
        <source>Read a second set of rows for a detail field&apos;s lines</source>
        <translation>Lire un second jeu de lignes pour les lignes d’un champ de détail</translation>
    </message>
    <message>
        <source>Add a named set</source>
        <translation>Ajouter un jeu nommé</translation>
    </message>
    <message>
        <source>The name a detail field&apos;s DETAILSET gives this set (letters, digits and _):</source>
        <translation>Le nom que le DETAILSET d’un champ de détail donne à ce jeu (lettres, chiffres et _) :</translation>
    </message>
    <message>
        <source>“%1” is no name for a set: use letters, digits and _.</source>
        <translation>« %1 » n’est pas un nom de jeu : utilisez des lettres, des chiffres et _.</translation>
    </message>
    <message>
        <source>the set %1&apos;s file %2 is missing</source>
        <translation>le fichier %2 du jeu %1 est introuvable</translation>
    </message>
    <message>
        <source>the set %1 could not be read: %2</source>
        <translation>le jeu %1 n’a pas pu être lu : %2</translation>
    </message>
    <message>
        <source>This report reads the set %1 from a database. Run its query now?</source>
        <translation>Ce rapport lit le jeu %1 depuis une base de données. Exécuter sa requête maintenant ?</translation>
    </message>
    <message>
        <source>the set %1&apos;s query was not run</source>
        <translation>la requête du jeu %1 n’a pas été exécutée</translation>
    </message>
    <message>
        <source>the set %1&apos;s query gave no rows: %2</source>
        <translation>la requête du jeu %1 n’a donné aucune ligne : %2</translation>
    </message>
    <message>
        <source>The report opened without some of its sets: %1.</source>
        <translation>Le rapport s’est ouvert sans certains de ses jeux : %1.</translation>
    </message>
</context>
<context>
    <name>quillstone::studio::Toolbox</name>
    <message>
        <source>Select</source>
        <translation>Sélection</translation>
    </message>
    <message>
        <source>selection</source>
        <translation>sélection</translation>
    </message>
    <message>
        <source>Select, move and resize elements</source>
        <translation>Sélectionner, déplacer et redimensionner les éléments</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>text</source>
        <translation>texte</translation>
    </message>
    <message>
        <source>Draw a text: a caption, [PAGE], [DATE] or a {calculation}</source>
        <translation>Dessiner un texte : un libellé, [PAGE], [DATE] ou un {calcul}</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Cadre</translation>
    </message>
    <message>
        <source>box</source>
        <translation>cadre</translation>
    </message>
    <message>
        <source>Draw a box: a frame or a coloured area</source>
        <translation>Dessiner un cadre : une bordure ou une zone colorée</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>image</source>
        <translation>image</translation>
    </message>
    <message>
        <source>Draw an image and choose its picture file</source>
        <translation>Dessiner une image et choisir son fichier</translation>
    </message>
    <message>
        <source>Data field</source>
        <translation>Zone de données</translation>
    </message>
    <message>
        <source>data field</source>
        <translation>zone de données</translation>
    </message>
    <message>
        <source>Draw the area that repeats once per data row</source>
        <translation>Dessiner la zone répétée pour chaque ligne de données</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Colonne</translation>
    </message>
    <message>
        <source>column</source>
        <translation>colonne</translation>
    </message>
    <message>
        <source>Draw a column inside the data field; it shows one data key per row</source>
        <translation>Dessiner une colonne dans la zone de données ; elle affiche une clé de données par ligne</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Récapitulatif</translation>
    </message>
    <message>
        <source>summary</source>
        <translation>récapitulatif</translation>
    </message>
    <message>
        <source>Draw the summary printed after the last row (totals)</source>
        <translation>Dessiner le récapitulatif imprimé après la dernière ligne (totaux)</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Code-barres</translation>
    </message>
    <message>
        <source>barcode</source>
        <translation>code-barres</translation>
    </message>
    <message>
        <source>Draw a barcode</source>
        <translation>Dessiner un code-barres</translation>
    </message>
    <message>
        <source>Choose a tool, then drag on the page.</source>
        <translation>Choisissez un outil, puis faites glisser sur la page.</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Groupe</translation>
    </message>
    <message>
        <source>group</source>
        <translation>groupe</translation>
    </message>
    <message>
        <source>Group the rows by a column: a header with its value and a footer with the subtotals</source>
        <translation>Regrouper les lignes par une colonne : un en-tête avec sa valeur et un pied avec les sous-totaux</translation>
    </message>
</context>
</TS>
