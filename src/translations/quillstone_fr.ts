<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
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
