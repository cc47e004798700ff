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
</context>
<context>
    <name>RenderEngine</name>
    <message>
        <source>rows per page of %1 cut to %2: a page holds at most %3 row copies</source>
        <translation>lignes par page de %1 réduites à %2 : une page contient au plus %3 copies de ligne</translation>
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
</context>
</TS>
