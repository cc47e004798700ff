<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>DataRows</name>
    <message>
        <source>the parameter “%1” is not name=value</source>
        <translation>el parámetro «%1» no tiene la forma nombre=valor</translation>
    </message>
</context>
<context>
    <name>Document</name>
    <message>
        <source>the file does not exist</source>
        <translation>el archivo no existe</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>el archivo no se puede leer</translation>
    </message>
    <message>
        <source>it holds no layout that can be read (the file is damaged, is not a report, or was saved with another layout key)</source>
        <translation>no contiene ningún diseño legible (el archivo está dañado, no es un informe o se guardó con otra clave de diseño)</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>la carpeta %1 no existe</translation>
    </message>
    <message>
        <source>the report file could not be written (an element name or value holds text that a report file cannot keep)</source>
        <translation>no se pudo escribir el archivo de informe (un nombre o valor de elemento contiene texto que un archivo de informe no puede guardar)</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written to</source>
        <translation>no se puede escribir en la carpeta %1</translation>
    </message>
    <message>
        <source>the report file could not be written (%1)</source>
        <translation>no se pudo escribir el archivo de informe (%1)</translation>
    </message>
</context>
<context>
    <name>FieldCatalog</name>
    <message>
        <source>Number of this page</source>
        <translation>Número de esta página</translation>
    </message>
    <message>
        <source>Number of pages of the report</source>
        <translation>Número de páginas del informe</translation>
    </message>
    <message>
        <source>Number of this page in its group</source>
        <translation>Número de esta página en su grupo</translation>
    </message>
    <message>
        <source>Number of pages of this group</source>
        <translation>Número de páginas de este grupo</translation>
    </message>
    <message>
        <source>Today&apos;s date</source>
        <translation>La fecha de hoy</translation>
    </message>
    <message>
        <source>The time of day</source>
        <translation>La hora del día</translation>
    </message>
    <message>
        <source>The year</source>
        <translation>El año</translation>
    </message>
    <message>
        <source>Week of the year</source>
        <translation>Semana del año</translation>
    </message>
    <message>
        <source>The hour (0-23)</source>
        <translation>La hora (0-23)</translation>
    </message>
    <message>
        <source>The minute</source>
        <translation>El minuto</translation>
    </message>
    <message>
        <source>The second</source>
        <translation>El segundo</translation>
    </message>
    <message>
        <source>Line break</source>
        <translation>Salto de línea</translation>
    </message>
    <message>
        <source>Line feed</source>
        <translation>Avance de línea</translation>
    </message>
    <message>
        <source>Carriage return</source>
        <translation>Retorno de carro</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulador</translation>
    </message>
    <message>
        <source>Sum of %1 (in a group band: the group&apos;s)</source>
        <translation>Suma de %1 (en una banda de grupo: la del grupo)</translation>
    </message>
    <message>
        <source>Average of %1 (in a group band: the group&apos;s)</source>
        <translation>Media de %1 (en una banda de grupo: la del grupo)</translation>
    </message>
    <message>
        <source>Smallest %1 (in a group band: the group&apos;s)</source>
        <translation>Menor %1 (en una banda de grupo: el del grupo)</translation>
    </message>
    <message>
        <source>Largest %1 (in a group band: the group&apos;s)</source>
        <translation>Mayor %1 (en una banda de grupo: el del grupo)</translation>
    </message>
    <message>
        <source>Rows with a value in %1 (in a group band: the group&apos;s)</source>
        <translation>Filas con un valor en %1 (en una banda de grupo: las del grupo)</translation>
    </message>
    <message>
        <source>Sum of %1 on this page</source>
        <translation>Suma de %1 en esta página</translation>
    </message>
    <message>
        <source>Sum of %1 up to this page (carried forward)</source>
        <translation>Suma de %1 hasta esta página (suma anterior)</translation>
    </message>
    <message>
        <source>%1 of a number, in a calculation</source>
        <translation>%1 de un número, en un cálculo</translation>
    </message>
    <message>
        <source>Total of %1</source>
        <translation>Total de %1</translation>
    </message>
    <message>
        <source>Filled in when the report is drawn</source>
        <translation>Se rellena al dibujar el informe</translation>
    </message>
    <message>
        <source>Page numbers</source>
        <translation>Números de página</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>Totales</translation>
    </message>
    <message>
        <source>Texts of the application</source>
        <translation>Textos de la aplicación</translation>
    </message>
    <message>
        <source>Currently “%1”</source>
        <translation>Actualmente «%1»</translation>
    </message>
    <message>
        <source>Line breaks and tabs</source>
        <translation>Saltos de línea y tabuladores</translation>
    </message>
    <message>
        <source>Calculations</source>
        <translation>Cálculos</translation>
    </message>
    <message>
        <source>The text shown. In the preview and on paper:
[PAGE], [DATE], [SUM:AMOUNT] and the other names in square brackets are filled in;
a caption that is a calculation in braces, such as {[SUM:AMOUNT]*1.2}, shows its result.
The … button lists every field.</source>
        <translation>El texto mostrado. En la vista previa y en papel:
[PAGE], [DATE], [SUM:AMOUNT] y los demás nombres entre corchetes se rellenan;
un texto que es un cálculo entre llaves, como {[SUM:AMOUNT]*1.2}, muestra su resultado.
El botón … enumera todos los campos.</translation>
    </message>
    <message>
        <source>Counts of text columns</source>
        <translation>Recuentos de columnas de texto</translation>
    </message>
</context>
<context>
    <name>PropertyCatalog</name>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Start (right for right-to-left text)</source>
        <translation>Inicio (a la derecha para texto de derecha a izquierda)</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>Every page</source>
        <translation>Todas las páginas</translation>
    </message>
    <message>
        <source>First page only</source>
        <translation>Solo la primera página</translation>
    </message>
    <message>
        <source>Last page only</source>
        <translation>Solo la última página</translation>
    </message>
    <message>
        <source>Middle pages only</source>
        <translation>Solo las páginas intermedias</translation>
    </message>
    <message>
        <source>As written</source>
        <translation>Tal cual</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Moneda</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Elemento</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>On paper</source>
        <translation>En papel</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Impresión</translation>
    </message>
    <message>
        <source>Print on</source>
        <translation>Imprimir en</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Bloqueado</translation>
    </message>
    <message>
        <source>Hidden while designing</source>
        <translation>Oculto durante el diseño</translation>
    </message>
    <message>
        <source>Belongs to</source>
        <translation>Pertenece a</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Datos</translation>
    </message>
    <message>
        <source>Data column</source>
        <translation>Columna de datos</translation>
    </message>
    <message>
        <source>Column heading (spreadsheet)</source>
        <translation>Encabezado de columna (hoja de cálculo)</translation>
    </message>
    <message>
        <source>Left border</source>
        <translation>Borde izquierdo</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Borde</translation>
    </message>
    <message>
        <source>Top border</source>
        <translation>Borde superior</translation>
    </message>
    <message>
        <source>Right border</source>
        <translation>Borde derecho</translation>
    </message>
    <message>
        <source>Bottom border</source>
        <translation>Borde inferior</translation>
    </message>
    <message>
        <source>Border width</source>
        <translation>Grosor del borde</translation>
    </message>
    <message>
        <source>Border colour</source>
        <translation>Color del borde</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Alineación</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Apariencia</translation>
    </message>
    <message>
        <source>Vertical alignment</source>
        <translation>Alineación vertical</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Tamaño de fuente</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Negrita</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Cursiva</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Subrayado</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Color del texto</translation>
    </message>
    <message>
        <source>Upper case</source>
        <translation>Mayúsculas</translation>
    </message>
    <message>
        <source>Lower case</source>
        <translation>Minúsculas</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Format text</source>
        <translation>Texto de formato</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation>Color de fondo</translation>
    </message>
    <message>
        <source>Grow to the text</source>
        <translation>Crecer con el texto</translation>
    </message>
    <message>
        <source>Widen to the text</source>
        <translation>Ensanchar al texto</translation>
    </message>
    <message>
        <source>Filled</source>
        <translation>Relleno</translation>
    </message>
    <message>
        <source>Fill colour</source>
        <translation>Color de relleno</translation>
    </message>
    <message>
        <source>Picture file</source>
        <translation>Archivo de imagen</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Fit to the box</source>
        <translation>Ajustar al cuadro</translation>
    </message>
    <message>
        <source>Clip to the box</source>
        <translation>Recortar al cuadro</translation>
    </message>
    <message>
        <source>Row height</source>
        <translation>Alto de fila</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Filas</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Código de barras</translation>
    </message>
    <message>
        <source>Symbology</source>
        <translation>Simbología</translation>
    </message>
    <message>
        <source>Bar height</source>
        <translation>Altura de las barras</translation>
    </message>
    <message>
        <source>Text under the bars</source>
        <translation>Texto bajo las barras</translation>
    </message>
    <message>
        <source>Wider spaces for printers</source>
        <translation>Espacios más anchos para impresoras</translation>
    </message>
    <message>
        <source>Error correction</source>
        <translation>Corrección de errores</translation>
    </message>
    <message>
        <source>Quiet zone</source>
        <translation>Zona de silencio</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papel</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Página</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientación</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ancho</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Left margin</source>
        <translation>Margen izquierdo</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Márgenes</translation>
    </message>
    <message>
        <source>Top margin</source>
        <translation>Margen superior</translation>
    </message>
    <message>
        <source>Right margin</source>
        <translation>Margen derecho</translation>
    </message>
    <message>
        <source>Bottom margin</source>
        <translation>Margen inferior</translation>
    </message>
    <message>
        <source>Keep pictures in the report file</source>
        <translation>Guardar las imágenes en el archivo de informe</translation>
    </message>
    <message>
        <source>Report file</source>
        <translation>Archivo de informe</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Asunto</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Palabras clave</translation>
    </message>
    <message>
        <source>Locale of numbers and dates (de_DE, en_US, ...)</source>
        <translation>Configuración regional de números y fechas (de_DE, en_US, ...)</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Cuadro</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Data field</source>
        <translation>Área de datos</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Group by column</source>
        <translation>Agrupar por columna</translation>
    </message>
    <message>
        <source>Level (1 = outermost)</source>
        <translation>Nivel (1 = el más externo)</translation>
    </message>
    <message>
        <source>New page per group</source>
        <translation>Página nueva por grupo</translation>
    </message>
    <message>
        <source>Repeat on each page</source>
        <translation>Repetir en cada página</translation>
    </message>
    <message>
        <source>Keep with first row</source>
        <translation>Mantener con la primera fila</translation>
    </message>
    <message>
        <source>Own page numbers</source>
        <translation>Numeración de páginas propia</translation>
    </message>
    <message>
        <source>Row grows with the text</source>
        <translation>La fila crece con el texto</translation>
    </message>
    <message>
        <source>Every second row</source>
        <translation>Cada segunda fila</translation>
    </message>
    <message>
        <source>Group header</source>
        <translation>Encabezado de grupo</translation>
    </message>
    <message>
        <source>Group footer</source>
        <translation>Pie de grupo</translation>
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
        <translation>Página [PAGE] / [MAXPAGES]</translation>
    </message>
    <message>
        <source>Subtotal</source>
        <translation>Subtotal</translation>
    </message>
    <message>
        <source>%1 rows</source>
        <translation>%1 filas</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Quillstone Studio, the report designer.</source>
        <translation>Quillstone Studio, el diseñador de informes.</translation>
    </message>
    <message>
        <source>A report file (.qsr) or layout (.qsl) to open.</source>
        <translation>Un archivo de informe (.qsr) o un diseño (.qsl) que abrir.</translation>
    </message>
    <message>
        <source>Rows to fill the report with (a JSON or CSV file).</source>
        <translation>Filas con las que rellenar el informe (un archivo JSON o CSV).</translation>
    </message>
    <message>
        <source>Write a picture of the window to FILE (PNG) once it is shown, then quit.</source>
        <translation>Escribir una imagen de la ventana en FILE (PNG) en cuanto se muestre y salir.</translation>
    </message>
    <message>
        <source>Start in the preview.</source>
        <translation>Empezar en la vista previa.</translation>
    </message>
    <message>
        <source>Select the element KEY at the start.</source>
        <translation>Seleccionar el elemento KEY al empezar.</translation>
    </message>
    <message>
        <source>Show page N in the preview.</source>
        <translation>Mostrar la página N en la vista previa.</translation>
    </message>
    <message>
        <source>one report at a time</source>
        <translation>un solo informe a la vez</translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <translation>no se puede escribir %1</translation>
    </message>
</context>
<context>
    <name>quillstone::studio::BurstExportDialog</name>
    <message>
        <source>There are no rows to export.</source>
        <translation>No hay filas que exportar.</translation>
    </message>
    <message>
        <source>The rows have no column “%1”.</source>
        <translation>Las filas no tienen la columna «%1».</translation>
    </message>
    <message>
        <source>The folder “%1” cannot be made.</source>
        <translation>No se puede crear la carpeta «%1».</translation>
    </message>
    <message>
        <source>The manifest “%1” could not be written.</source>
        <translation>No se pudo escribir el manifiesto «%1».</translation>
    </message>
    <message>
        <source>&amp;PDF</source>
        <translation>&amp;PDF</translation>
    </message>
    <message>
        <source>E&amp;xcel workbook</source>
        <translation>Libro de E&amp;xcel</translation>
    </message>
    <message>
        <source>Export One File Per Value</source>
        <translation>Exportar un archivo por valor</translation>
    </message>
    <message>
        <source>&amp;Browse…</source>
        <translation>&amp;Examinar…</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Carpeta de salida</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>E&amp;xportar</translation>
    </message>
    <message>
        <source>One document for each run of equal values of a column of the rows, named by the value; a manifest.jsonl beside them records each one.</source>
        <translation>Un documento por cada serie de valores iguales de una columna de las filas, con el valor como nombre; un manifest.jsonl junto a ellos registra cada uno.</translation>
    </message>
    <message>
        <source>&amp;Column:</source>
        <translation>&amp;Columna:</translation>
    </message>
    <message>
        <source>&amp;Folder:</source>
        <translation>Car&amp;peta:</translation>
    </message>
    <message>
        <source>Files:</source>
        <translation>Archivos:</translation>
    </message>
    <message>
        <source>Write one document for each value of a column of the rows</source>
        <translation>Escribir un documento por cada valor de una columna de las filas</translation>
    </message>
    <message>
        <source>Load rows first: the documents are cut from them.</source>
        <translation>Cargue primero las filas: los documentos se forman a partir de ellas.</translation>
    </message>
    <message>
        <source>Writing the documents…</source>
        <translation>Escribiendo los documentos…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Writing document %1 of %2…</source>
        <translation>Escribiendo el documento %1 de %2…</translation>
    </message>
    <message>
        <source>; cancelled</source>
        <translation>; cancelado</translation>
    </message>
    <message>
        <source>Export One &amp;File Per…</source>
        <translation>Exportar un &amp;archivo por valor…</translation>
    </message>
    <message>
        <source>Documents written to %1: %2</source>
        <translation>Documentos escritos en %1: %2</translation>
    </message>
    <message>
        <source>; failed: %1 (see manifest.jsonl)</source>
        <translation>; con error: %1 (ver manifest.jsonl)</translation>
    </message>
</context>
<context>
    <name>quillstone::studio::DataPanel</name>
    <message>
        <source>Open JSON/CSV…</source>
        <translation>Abrir JSON/CSV…</translation>
    </message>
    <message>
        <source>Read rows from a JSON or CSV file</source>
        <translation>Leer filas de un archivo JSON o CSV</translation>
    </message>
    <message>
        <source>Query a database…</source>
        <translation>Consultar una base de datos…</translation>
    </message>
    <message>
        <source>Read rows from a database query</source>
        <translation>Leer filas de una consulta a una base de datos</translation>
    </message>
    <message>
        <source>New report</source>
        <translation>Nuevo informe</translation>
    </message>
    <message>
        <source>Lay out a list report for these rows</source>
        <translation>Diseñar un informe de lista para estas filas</translation>
    </message>
    <message>
        <source>Forget the rows</source>
        <translation>Olvidar las filas</translation>
    </message>
    <message>
        <source>No data yet. Open a rows file to preview the report with data.</source>
        <translation>Todavía no hay datos. Abra un archivo de filas para ver el informe con datos en la vista previa.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; rows, %2 columns, from %3</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; filas, %2 columnas, de %3</translation>
    </message>
    <message>
        <source> (the first %1 shown)</source>
        <translation> (se muestran las %1 primeras)</translation>
    </message>
    <message>
        <source>%1: numbers, totalled as [SUM:%1]</source>
        <translation>%1: números, sumados como [SUM:%1]</translation>
    </message>
    <message>
        <source>%1: text</source>
        <translation>%1: texto</translation>
    </message>
    <message>
        <source>Double-click a column, or drag it onto the data field, to insert a column bound to it between the columns there, with its heading</source>
        <translation>Haga doble clic en una columna, o arrástrela al campo de datos, para insertar allí entre las columnas una columna vinculada a ella, con su encabezado</translation>
    </message>
    <message>
        <source>Add a set…</source>
        <translation>Añadir un conjunto…</translation>
    </message>
    <message>
        <source>Read a second set of rows from a JSON or CSV file, for a detail field&apos;s lines</source>
        <translation>Leer un segundo conjunto de filas de un archivo JSON o CSV, para las líneas de un campo de detalle</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt;: a query per master row, from %2</source>
        <translation>&lt;b&gt;%1&lt;/b&gt;: una consulta por fila maestra, de %2</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt;: %2 rows from %3</source>
        <translation>&lt;b&gt;%1&lt;/b&gt;: %2 filas de %3</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt;: not read, from %2</source>
        <translation>&lt;b&gt;%1&lt;/b&gt;: no leído, de %2</translation>
    </message>
    <message>
        <source>Named sets:</source>
        <translation>Conjuntos con nombre:</translation>
    </message>
</context>
<context>
    <name>quillstone::studio::DialogPrompts</name>
    <message>
        <source>Unsaved changes</source>
        <translation>Cambios sin guardar</translation>
    </message>
    <message>
        <source>Save the changes to “%1”?</source>
        <translation>¿Guardar los cambios de «%1»?</translation>
    </message>
    <message>
        <source>Your changes are lost if you do not save them.</source>
        <translation>Sus cambios se perderán si no los guarda.</translation>
    </message>
    <message>
        <source>Choose a colour</source>
        <translation>Elegir un color</translation>
    </message>
    <message>
        <source>Choose a font</source>
        <translation>Elegir una fuente</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>No printer is installed on this computer.</source>
        <translation>No hay ninguna impresora instalada en este equipo.</translation>
    </message>
    <message>
        <source>Query a database</source>
        <translation>Consultar una base de datos</translation>
    </message>
    <message>
        <source>sqlite:/path/to/orders.db   or   postgresql://user@host:5432/database</source>
        <translation>sqlite:/ruta/a/orders.db   o   postgresql://usuario@host:5432/base</translation>
    </message>
    <message>
        <source>Values are bound to the :name placeholders, one name=value a line. A server&apos;s password comes from PGPASSWORD or a password file; it is never asked for or kept here.</source>
        <translation>Los valores se vinculan a los marcadores :nombre, un nombre=valor por línea. La contraseña de un servidor procede de PGPASSWORD o de un archivo de contraseñas; aquí nunca se pide ni se guarda.</translation>
    </message>
    <message>
        <source>Database:</source>
        <translation>Base de datos:</translation>
    </message>
    <message>
        <source>Query:</source>
        <translation>Consulta:</translation>
    </message>
    <message>
        <source>Parameters:</source>
        <translation>Parámetros:</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Ejecutar</translation>
    </message>
    <message>
        <source>Group by:</source>
        <translation>Agrupar por:</translation>
    </message>
    <message>
        <source>Group the rows</source>
        <translation>Agrupar las filas</translation>
    </message>
    <message>
        <source>1: the outermost group</source>
        <translation>1: el grupo más externo</translation>
    </message>
    <message>
        <source>2: inside a group of level 1</source>
        <translation>2: dentro de un grupo de nivel 1</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Nivel:</translation>
    </message>
    <message>
        <source>A new group starts where the column&apos;s value changes from one row to the next: sort the rows by it at their source.</source>
        <translation>Un grupo nuevo empieza donde el valor de la columna cambia de una fila a la siguiente: ordene las filas por ella en su origen.</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Choose a font: %1 (not installed; drawn with %2)</source>
        <translation>Elegir una fuente: %1 (no instalada; se dibuja con %2)</translation>
    </message>
    <message>
        <source>Print one run of pages at a time (such as 2-4), not a list.</source>
        <translation>Imprima un solo tramo de páginas a la vez (por ejemplo 2-4), no una lista.</translation>
    </message>
</context>
<context>
    <name>quillstone::studio::FieldPicker</name>
    <message>
        <source>Insert a field</source>
        <translation>Insertar un campo</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>Shows</source>
        <translation>Muestra</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insertar</translation>
    </message>
    <message>
        <source>Choose a field to insert at the cursor of the caption.</source>
        <translation>Elija un campo para insertarlo en el cursor del texto.</translation>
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
        <translation>, negrita</translation>
    </message>
    <message>
        <source>, italic</source>
        <translation>, cursiva</translation>
    </message>
    <message>
        <source>, underlined</source>
        <translation>, subrayado</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Elegir…</translation>
    </message>
    <message>
        <source>(nothing)</source>
        <translation>(nada)</translation>
    </message>
    <message>
        <source>Choose a picture</source>
        <translation>Elegir una imagen</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.gif *.bmp);;All files (*)</source>
        <translation>Imágenes (*.png *.jpg *.jpeg *.gif *.bmp);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Propiedad</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>%1 “%2”</source>
        <translation>%1 «%2»</translation>
    </message>
    <message>
        <source>%1 elements</source>
        <translation>%1 elementos</translation>
    </message>
    <message>
        <source>No report</source>
        <translation>Ningún informe</translation>
    </message>
    <message>
        <source>several values</source>
        <translation>varios valores</translation>
    </message>
    <message>
        <source>%1 (not installed; drawn with %2)</source>
        <translation>%1 (no instalada; se dibuja con %2)</translation>
    </message>
    <message>
        <source>Insert a field…</source>
        <translation>Insertar un campo…</translation>
    </message>
</context>
<context>
    <name>quillstone::studio::ReportFromDataDialog</name>
    <message>
        <source>Landscape</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>New report from data</source>
        <translation>Nuevo informe a partir de datos</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Título:</translation>
    </message>
    <message>
        <source>Paper:</source>
        <translation>Papel:</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Columna</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>Dinero</translation>
    </message>
    <message>
        <source>Example</source>
        <translation>Ejemplo</translation>
    </message>
    <message>
        <source>A total in the summary and a subtotal in each group</source>
        <translation>Un total en el resumen y un subtotal en cada grupo</translation>
    </message>
    <message>
        <source>Two decimals, thousands separated</source>
        <translation>Dos decimales, miles separados</translation>
    </message>
    <message>
        <source>Not a column of numbers</source>
        <translation>No es una columna de números</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Columnas:</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(ninguno)</translation>
    </message>
    <message>
        <source>Group by:</source>
        <translation>Agrupar por:</translation>
    </message>
    <message>
        <source>Then by:</source>
        <translation>Luego por:</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crear</translation>
    </message>
    <message>
        <source>Groups start where a value changes from one row to the next: the rows must arrive sorted by these columns (in a query, ORDER BY them).</source>
        <translation>Los grupos empiezan donde un valor cambia de una fila a la siguiente: las filas deben llegar ordenadas por estas columnas (en una consulta, con ORDER BY).</translation>
    </message>
    <message>
        <source>Under each row, its lines from the set %1 (linked by %2)</source>
        <translation>Bajo cada fila, sus líneas del conjunto %1 (enlazadas por %2)</translation>
    </message>
</context>
<context>
    <name>quillstone::studio::StudioWindow</name>
    <message>
        <source>Reports (*.qsr *.qsl);;Report files (*.qsr);;Layouts (*.qsl);;All files (*)</source>
        <translation>Informes (*.qsr *.qsl);;Archivos de informe (*.qsr);;Diseños (*.qsl);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Rows (*.json *.csv *.tsv *.txt);;JSON (*.json);;CSV (*.csv *.tsv *.txt);;All files (*)</source>
        <translation>Filas (*.json *.csv *.tsv *.txt);;JSON (*.json);;CSV (*.csv *.tsv *.txt);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Align &amp;Left Edges</source>
        <translation>Alinear bordes &amp;izquierdos</translation>
    </message>
    <message>
        <source>Align &amp;Right Edges</source>
        <translation>Alinear bordes &amp;derechos</translation>
    </message>
    <message>
        <source>Align &amp;Top Edges</source>
        <translation>Alinear bordes &amp;superiores</translation>
    </message>
    <message>
        <source>Align &amp;Bottom Edges</source>
        <translation>Alinear bordes i&amp;nferiores</translation>
    </message>
    <message>
        <source>Centre &amp;Across the Page</source>
        <translation>Centrar en &amp;horizontal en la página</translation>
    </message>
    <message>
        <source>Centre &amp;Down the Page</source>
        <translation>Centrar en &amp;vertical en la página</translation>
    </message>
    <message>
        <source>Same &amp;Width as the First</source>
        <translation>Mismo &amp;ancho que el primero</translation>
    </message>
    <message>
        <source>Same &amp;Height as the First</source>
        <translation>Misma a&amp;ltura que el primero</translation>
    </message>
    <message>
        <source>Same Width as the W&amp;idest</source>
        <translation>Mismo ancho que el más an&amp;cho</translation>
    </message>
    <message>
        <source>Same Width as the &amp;Narrowest</source>
        <translation>Mismo ancho que el más est&amp;recho</translation>
    </message>
    <message>
        <source>Same Height as the T&amp;allest</source>
        <translation>Misma altura que el más al&amp;to</translation>
    </message>
    <message>
        <source>Same Height as the &amp;Lowest</source>
        <translation>Misma altura que el más &amp;bajo</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Páginas</translation>
    </message>
    <message>
        <source>The settings were not read (%1): this session starts from the defaults.</source>
        <translation>No se leyó la configuración (%1): esta sesión empieza con los valores predeterminados.</translation>
    </message>
    <message>
        <source>a part of the layout could not be read</source>
        <translation>no se pudo leer una parte del diseño</translation>
    </message>
    <message>
        <source>a picture could not be read</source>
        <translation>no se pudo leer una imagen</translation>
    </message>
    <message>
        <source>the page could not be drawn</source>
        <translation>no se pudo dibujar la página</translation>
    </message>
    <message>
        <source>The report</source>
        <translation>El informe</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Informe</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>Start an empty report</source>
        <translation>Empezar un informe vacío</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Abrir…</translation>
    </message>
    <message>
        <source>Open a report file or a layout</source>
        <translation>Abrir un archivo de informe o un diseño</translation>
    </message>
    <message>
        <source>Open a report</source>
        <translation>Abrir un informe</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save the report file</source>
        <translation>Guardar el archivo de informe</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Guardar &amp;como…</translation>
    </message>
    <message>
        <source>Save the report under another name</source>
        <translation>Guardar el informe con otro nombre</translation>
    </message>
    <message>
        <source>Report.qsr</source>
        <translation>Informe.qsr</translation>
    </message>
    <message>
        <source>Save the report as</source>
        <translation>Guardar el informe como</translation>
    </message>
    <message>
        <source>Report files (*.qsr)</source>
        <translation>Archivos de informe (*.qsr)</translation>
    </message>
    <message>
        <source>&amp;Export PDF…</source>
        <translation>&amp;Exportar PDF…</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Write every page to a PDF file</source>
        <translation>Escribir todas las páginas en un archivo PDF</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Exportar PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Export &amp;Spreadsheet…</source>
        <translation>Exportar &amp;hoja de cálculo…</translation>
    </message>
    <message>
        <source>Write the rows to an Excel workbook or a CSV file</source>
        <translation>Escribir las filas en un libro de Excel o un archivo CSV</translation>
    </message>
    <message>
        <source>Export spreadsheet</source>
        <translation>Exportar hoja de cálculo</translation>
    </message>
    <message>
        <source>Excel workbooks (*.xlsx);;CSV files (*.csv)</source>
        <translation>Libros de Excel (*.xlsx);;Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Imprimir…</translation>
    </message>
    <message>
        <source>Print the report</source>
        <translation>Imprimir el informe</translation>
    </message>
    <message>
        <source>New Report from &amp;Data…</source>
        <translation>Nuevo informe a partir de &amp;datos…</translation>
    </message>
    <message>
        <source>New report from data</source>
        <translation>Nuevo informe a partir de datos</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Cortar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>C&amp;opiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>data field</source>
        <translation>área de datos</translation>
    </message>
    <message>
        <source>summary</source>
        <translation>resumen</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>A report has one %1, and the clipboard holds another: nothing was pasted. Copy the elements inside it instead.</source>
        <translation>Un informe tiene un solo elemento «%1» y el portapapeles contiene otro: no se ha pegado nada. Copie en su lugar los elementos que contiene.</translation>
    </message>
    <message>
        <source>The clipboard holds no report elements to paste.</source>
        <translation>El portapapeles no contiene elementos de informe que pegar.</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>Delete the selected elements</source>
        <translation>Eliminar los elementos seleccionados</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Seleccionar &amp;todo</translation>
    </message>
    <message>
        <source>Bring to &amp;Front</source>
        <translation>Traer al &amp;frente</translation>
    </message>
    <message>
        <source>Ctrl+]</source>
        <translation>Ctrl+]</translation>
    </message>
    <message>
        <source>Send to &amp;Back</source>
        <translation>Enviar al &amp;fondo</translation>
    </message>
    <message>
        <source>Ctrl+[</source>
        <translation>Ctrl+[</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Acercar</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>A&amp;lejar</translation>
    </message>
    <message>
        <source>&amp;Fit Page</source>
        <translation>&amp;Ajustar página</translation>
    </message>
    <message>
        <source>Ctrl+0</source>
        <translation>Ctrl+0</translation>
    </message>
    <message>
        <source>Show &amp;Grid</source>
        <translation>Mostrar &amp;cuadrícula</translation>
    </message>
    <message>
        <source>Ctrl+&apos;</source>
        <translation>Ctrl+&apos;</translation>
    </message>
    <message>
        <source>&amp;Snap to Grid</source>
        <translation>&amp;Ajustar a la cuadrícula</translation>
    </message>
    <message>
        <source>Ctrl+Shift+&apos;</source>
        <translation>Ctrl+Shift+&apos;</translation>
    </message>
    <message>
        <source>&amp;Design</source>
        <translation>&amp;Diseño</translation>
    </message>
    <message>
        <source>F4</source>
        <translation>F4</translation>
    </message>
    <message>
        <source>Lay out the report</source>
        <translation>Diseñar el informe</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>&amp;Vista previa</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>See the pages filled with the rows</source>
        <translation>Ver las páginas rellenas con las filas</translation>
    </message>
    <message>
        <source>&amp;First Page</source>
        <translation>&amp;Primera página</translation>
    </message>
    <message>
        <source>Ctrl+Home</source>
        <translation>Ctrl+Home</translation>
    </message>
    <message>
        <source>&amp;Previous Page</source>
        <translation>Página &amp;anterior</translation>
    </message>
    <message>
        <source>Ctrl+PgUp</source>
        <translation>Ctrl+PgUp</translation>
    </message>
    <message>
        <source>&amp;Next Page</source>
        <translation>Página &amp;siguiente</translation>
    </message>
    <message>
        <source>Ctrl+PgDown</source>
        <translation>Ctrl+PgDown</translation>
    </message>
    <message>
        <source>&amp;Last Page</source>
        <translation>&amp;Última página</translation>
    </message>
    <message>
        <source>Ctrl+End</source>
        <translation>Ctrl+End</translation>
    </message>
    <message>
        <source>&amp;Open JSON/CSV…</source>
        <translation>&amp;Abrir JSON/CSV…</translation>
    </message>
    <message>
        <source>Ctrl+Shift+O</source>
        <translation>Ctrl+Shift+O</translation>
    </message>
    <message>
        <source>Open rows</source>
        <translation>Abrir filas</translation>
    </message>
    <message>
        <source>&amp;Query a Database…</source>
        <translation>&amp;Consultar una base de datos…</translation>
    </message>
    <message>
        <source>Read rows from an SQLite file or a PostgreSQL server</source>
        <translation>Leer filas de un archivo SQLite o de un servidor PostgreSQL</translation>
    </message>
    <message>
        <source>&amp;Comma (tab for .tsv)</source>
        <translation>&amp;Coma (tabulador para .tsv)</translation>
    </message>
    <message>
        <source>&amp;Semicolon</source>
        <translation>&amp;Punto y coma</translation>
    </message>
    <message>
        <source>&amp;Tab</source>
        <translation>&amp;Tabulador</translation>
    </message>
    <message>
        <source>&amp;Forget the Rows</source>
        <translation>&amp;Olvidar las filas</translation>
    </message>
    <message>
        <source>Layout &amp;Key…</source>
        <translation>&amp;Clave de diseño…</translation>
    </message>
    <message>
        <source>The key report files are saved and opened with</source>
        <translation>La clave con la que se guardan y abren los archivos de informe</translation>
    </message>
    <message>
        <source>Layout key</source>
        <translation>Clave de diseño</translation>
    </message>
    <message>
        <source>Report files are saved with this key and opened with it. It only hides the layout from casual reading; it is not encryption.
Key (empty: plain text):</source>
        <translation>Los archivos de informe se guardan y se abren con esta clave. Solo oculta el diseño a una lectura casual; no es un cifrado.
Clave (vacía: texto sin cifrar):</translation>
    </message>
    <message>
        <source>&amp;About Quillstone Studio</source>
        <translation>&amp;Acerca de Quillstone Studio</translation>
    </message>
    <message>
        <source>About Quillstone Studio</source>
        <translation>Acerca de Quillstone Studio</translation>
    </message>
    <message>
        <source>&lt;b&gt;Quillstone Studio&lt;/b&gt;&lt;p&gt;Lay out report pages, fill them with rows from a file and print them or write them as PDF.&lt;/p&gt;</source>
        <translation>&lt;b&gt;Quillstone Studio&lt;/b&gt;&lt;p&gt;Diseñe páginas de informe, rellénelas con filas de un archivo e imprímalas o escríbalas como PDF.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Abrir &amp;reciente</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>F&amp;ormat</source>
        <translation>F&amp;ormato</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>&amp;Sistema</translation>
    </message>
    <message>
        <source>&amp;Data</source>
        <translation>&amp;Datos</translation>
    </message>
    <message>
        <source>CSV &amp;Separator</source>
        <translation>&amp;Separador CSV</translation>
    </message>
    <message>
        <source>&amp;Report</source>
        <translation>&amp;Informe</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Align</source>
        <translation>&amp;Alinear</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Principal</translation>
    </message>
    <message>
        <source>Arrange</source>
        <translation>Organizar</translation>
    </message>
    <message>
        <source>  Page </source>
        <translation>  Página </translation>
    </message>
    <message>
        <source>Toolbox</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Esquema</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>“%1” cannot be renamed to “%2”: another element has that name, the name is empty or holds &lt; or &gt;, or it is the page.</source>
        <translation>«%1» no se puede renombrar como «%2»: otro elemento tiene ese nombre, el nombre está vacío o contiene &lt; o &gt;, o es la página.</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Datos</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Untitled report</source>
        <translation>Informe sin título</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>“%1” could not be opened: %2.</source>
        <translation>No se pudo abrir «%1»: %2.</translation>
    </message>
    <message>
        <source>Opened %1</source>
        <translation>Abierto %1</translation>
    </message>
    <message>
        <source>“%1” is open without some of its pictures: %2.</source>
        <translation>«%1» está abierto sin algunas de sus imágenes: %2.</translation>
    </message>
    <message>
        <source>Save the report</source>
        <translation>Guardar el informe</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>“%1” could not be saved: %2.</source>
        <translation>No se pudo guardar «%1»: %2.</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Guardado %1</translation>
    </message>
    <message>
        <source>(no recent reports)</source>
        <translation>(no hay informes recientes)</translation>
    </message>
    <message>
        <source>The rows could not be read: %1.</source>
        <translation>No se pudieron leer las filas: %1.</translation>
    </message>
    <message>
        <source>The query gave no rows: %1.</source>
        <translation>La consulta no devolvió filas: %1.</translation>
    </message>
    <message>
        <source>Laid out %1 columns. Preview (F5) shows them filled.</source>
        <translation>Se han diseñado %1 columnas. La vista previa (F5) las muestra rellenas.</translation>
    </message>
    <message>
        <source>Draw a data field first: the columns go into its rows.</source>
        <translation>Dibuje primero un área de datos: las columnas van en sus filas.</translation>
    </message>
    <message>
        <source>Add a column</source>
        <translation>Añadir una columna</translation>
    </message>
    <message>
        <source>Preparing the preview…</source>
        <translation>Preparando la vista previa…</translation>
    </message>
    <message>
        <source> of %1  </source>
        <translation> de %1  </translation>
    </message>
    <message>
        <source>page %v of %m</source>
        <translation>página %v de %m</translation>
    </message>
    <message>
        <source>Writing the PDF</source>
        <translation>Escribiendo el PDF</translation>
    </message>
    <message>
        <source>The PDF was not written: cancelled.</source>
        <translation>No se escribió el PDF: cancelado.</translation>
    </message>
    <message>
        <source>“%1” could not be written: the folder is missing or cannot be written to, or the disk is full.</source>
        <translation>No se pudo escribir «%1»: la carpeta no existe o no admite escritura, o el disco está lleno.</translation>
    </message>
    <message>
        <source>Wrote %1</source>
        <translation>Escrito %1</translation>
    </message>
    <message>
        <source>Writing the rows</source>
        <translation>Escribiendo las filas</translation>
    </message>
    <message>
        <source>The rows were not written: cancelled.</source>
        <translation>No se escribieron las filas: cancelado.</translation>
    </message>
    <message>
        <source>“%1” could not be written: %2.</source>
        <translation>No se pudo escribir «%1»: %2.</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Impresión</translation>
    </message>
    <message>
        <source>Printing cancelled.</source>
        <translation>Impresión cancelada.</translation>
    </message>
    <message>
        <source>the report</source>
        <translation>el informe</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Printing %1 on “%2” failed (printer error %3): the printer could not be opened or the print system refused the job.</source>
        <translation>Falló la impresión de %1 en «%2» (error de impresora %3): no se pudo abrir la impresora o el sistema de impresión rechazó el trabajo.</translation>
    </message>
    <message>
        <source>Sent %1 pages to %2</source>
        <translation>%1 páginas enviadas a %2</translation>
    </message>
    <message>
        <source>A report has one %1; select the one there is to change it.</source>
        <translation>Un informe tiene un solo elemento «%1»; seleccione el que hay para cambiarlo.</translation>
    </message>
    <message>
        <source>Drag on the page to draw the %1. Esc cancels.</source>
        <translation>Arrastre sobre la página para dibujar el elemento «%1». Esc cancela.</translation>
    </message>
    <message>
        <source>Choose the picture</source>
        <translation>Elegir la imagen</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.gif *.bmp);;All files (*)</source>
        <translation>Imágenes (*.png *.jpg *.jpeg *.gif *.bmp);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>“%1” is not a picture that can be read (PNG, JPEG, GIF or BMP).</source>
        <translation>«%1» no es una imagen legible (PNG, JPEG, GIF o BMP).</translation>
    </message>
    <message>
        <source>“%1” cannot be renamed to “%2”: another element has that name, or the name is empty or holds &lt; or &gt;.</source>
        <translation>«%1» no se puede renombrar como «%2»: otro elemento tiene ese nombre, o el nombre está vacío o contiene &lt; o &gt;.</translation>
    </message>
    <message>
        <source>%1 selected</source>
        <translation>%1 seleccionados</translation>
    </message>
    <message>
        <source>Draw a data field first: a group gathers its rows.</source>
        <translation>Dibuje primero un área de datos: un grupo reúne sus filas.</translation>
    </message>
    <message>
        <source>There is no column to group by: add a column to the data field or open rows first.</source>
        <translation>No hay ninguna columna para agrupar: añada una columna al área de datos o abra filas primero.</translation>
    </message>
    <message>
        <source>Level %1 already groups by %2: change its bands in the Properties dock, or delete them first.</source>
        <translation>El nivel %1 ya agrupa por %2: cambie sus bandas en el panel Propiedades o elimínelas primero.</translation>
    </message>
    <message>
        <source>Subtotal</source>
        <translation>Subtotal</translation>
    </message>
    <message>
        <source>%1 rows</source>
        <translation>%1 filas</translation>
    </message>
    <message>
        <source>The data field&apos;s position cannot be read: set its Left, Top, Right and Bottom in the Properties dock first.</source>
        <translation>No se puede leer la posición del área de datos: fije primero Izquierda, Arriba, Derecha y Abajo en el panel Propiedades.</translation>
    </message>
    <message>
        <source>Grouped by %1: the header shows its value, the footer its subtotals. Preview (F5) shows them filled.</source>
        <translation>Agrupado por %1: el encabezado muestra su valor y el pie sus subtotales. La vista previa (F5) los muestra rellenos.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Close the report</source>
        <translation>Cerrar el informe</translation>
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
        <translation>Ahora fuera de la página: %1</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Página</translation>
    </message>
    <message>
        <source>Elements now lie outside the page, where they are not printed. Bring them inside the page?</source>
        <translation>Hay elementos fuera de la página, donde no se imprimen. ¿Traerlos dentro de la página?</translation>
    </message>
    <message>
        <source>Brought inside the page: %1</source>
        <translation>Traídos dentro de la página: %1</translation>
    </message>
    <message>
        <source>The report&apos;s rows file %1 is missing; it opened without rows.</source>
        <translation>Falta el archivo de filas %1 del informe; se abrió sin filas.</translation>
    </message>
    <message>
        <source>The report&apos;s rows could not be read: %1.</source>
        <translation>No se pudieron leer las filas del informe: %1.</translation>
    </message>
    <message>
        <source>Run the report&apos;s query</source>
        <translation>Ejecutar la consulta del informe</translation>
    </message>
    <message>
        <source>This report reads its rows from a database. Run its query now?</source>
        <translation>Este informe lee sus filas de una base de datos. ¿Ejecutar su consulta ahora?</translation>
    </message>
    <message>
        <source>The report&apos;s query was not run; it opened without rows.</source>
        <translation>La consulta del informe no se ejecutó; se abrió sin filas.</translation>
    </message>
    <message>
        <source>The report&apos;s query gave no rows: %1.</source>
        <translation>La consulta del informe no dio filas: %1.</translation>
    </message>
    <message>
        <source>Nothing was made: draw inside the page.</source>
        <translation>No se creó nada: dibuje dentro de la página.</translation>
    </message>
    <message>
        <source>“%1” is outlined in red: %2.</source>
        <translation>«%1» está recuadrado en rojo: %2.</translation>
    </message>
    <message>
        <source>Nothing was printed: the chosen pages are not in the report (pages 1 to %1).</source>
        <translation>No se imprimió nada: las páginas elegidas no están en el informe (páginas 1 a %1).</translation>
    </message>
    <message>
        <source>Lay out a list report for the loaded rows (without rows, open them first)</source>
        <translation>Diseñar un informe de lista para las filas cargadas (sin filas, ábralas primero)</translation>
    </message>
    <message>
        <source>&amp;Narrow Every Column</source>
        <translation>&amp;Estrechar todas las columnas</translation>
    </message>
    <message>
        <source>A column inserted into a full row makes room by narrowing every column of the row</source>
        <translation>Una columna insertada en una fila llena hace sitio estrechando todas las columnas de la fila</translation>
    </message>
    <message>
        <source>&amp;Move the Columns On</source>
        <translation>&amp;Desplazar las columnas</translation>
    </message>
    <message>
        <source>A column inserted into a full row pushes the columns right of it past the margin</source>
        <translation>Una columna insertada en una fila llena empuja las columnas a su derecha más allá del margen</translation>
    </message>
    <message>
        <source>&amp;Page Setup…</source>
        <translation>Configurar &amp;página…</translation>
    </message>
    <message>
        <source>The paper, its orientation and the margins</source>
        <translation>El papel, su orientación y los márgenes</translation>
    </message>
    <message>
        <source>&amp;Data Connection…</source>
        <translation>Conexión de &amp;datos…</translation>
    </message>
    <message>
        <source>Where the report&apos;s rows come from: a file or a query</source>
        <translation>De dónde vienen las filas del informe: un archivo o una consulta</translation>
    </message>
    <message>
        <source>&amp;Group the Rows…</source>
        <translation>&amp;Agrupar las filas…</translation>
    </message>
    <message>
        <source>Add a group header and footer by a column</source>
        <translation>Añadir un encabezado y un pie de grupo según una columna</translation>
    </message>
    <message>
        <source>&amp;Locale…</source>
        <translation>&amp;Configuración regional…</translation>
    </message>
    <message>
        <source>How the report writes numbers and dates</source>
        <translation>Cómo escribe el informe los números y las fechas</translation>
    </message>
    <message>
        <source>Document &amp;Information…</source>
        <translation>&amp;Información del documento…</translation>
    </message>
    <message>
        <source>The title, author, subject and keywords of the PDF</source>
        <translation>El título, el autor, el asunto y las palabras clave del PDF</translation>
    </message>
    <message>
        <source>When a &amp;Row Is Full</source>
        <translation>Cuando una &amp;fila está llena</translation>
    </message>
    <message>
        <source>A report from data is laid out for rows, and none are loaded yet. Open a rows file now?</source>
        <translation>Un informe a partir de datos se diseña para unas filas, y aún no hay ninguna cargada. ¿Abrir ahora un archivo de filas?</translation>
    </message>
    <message>
        <source>A database query: Data ▸ Query a Database…</source>
        <translation>Una consulta de base de datos: Datos ▸ Consultar una base de datos…</translation>
    </message>
    <message>
        <source>The studio speaks the chosen language now and from its next start.</source>
        <translation>El estudio habla el idioma elegido desde ahora y en su próximo inicio.</translation>
    </message>
    <message>
        <source>Drop a column on the data field or on the headings above it.</source>
        <translation>Suelte una columna sobre el campo de datos o sobre los encabezados de encima.</translation>
    </message>
    <message>
        <source>The data field&apos;s row has no room for another column, even with every column narrowed: make the page wider or remove a column first.</source>
        <translation>La fila del campo de datos no tiene sitio para otra columna, ni siquiera estrechando todas: haga la página más ancha o quite antes una columna.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Close the gap? The columns right of the deleted one move left, with their headings and totals.</source>
        <translation>¿Cerrar el hueco? Las columnas a la derecha de la eliminada se desplazan a la izquierda, con sus encabezados y totales.</translation>
    </message>
    <message>
        <source>&amp;Add a Named Set…</source>
        <translation>&amp;Añadir un conjunto con nombre…</translation>
    </message>
    <message>
        <source>Read a second set of rows for a detail field&apos;s lines</source>
        <translation>Leer un segundo conjunto de filas para las líneas de un campo de detalle</translation>
    </message>
    <message>
        <source>Add a named set</source>
        <translation>Añadir un conjunto con nombre</translation>
    </message>
    <message>
        <source>The name a detail field&apos;s DETAILSET gives this set (letters, digits and _):</source>
        <translation>El nombre que el DETAILSET de un campo de detalle da a este conjunto (letras, dígitos y _):</translation>
    </message>
    <message>
        <source>“%1” is no name for a set: use letters, digits and _.</source>
        <translation>«%1» no es un nombre de conjunto: use letras, dígitos y _.</translation>
    </message>
    <message>
        <source>the set %1&apos;s file %2 is missing</source>
        <translation>falta el archivo %2 del conjunto %1</translation>
    </message>
    <message>
        <source>the set %1 could not be read: %2</source>
        <translation>no se pudo leer el conjunto %1: %2</translation>
    </message>
    <message>
        <source>This report reads the set %1 from a database. Run its query now?</source>
        <translation>Este informe lee el conjunto %1 de una base de datos. ¿Ejecutar su consulta ahora?</translation>
    </message>
    <message>
        <source>the set %1&apos;s query was not run</source>
        <translation>la consulta del conjunto %1 no se ejecutó</translation>
    </message>
    <message>
        <source>the set %1&apos;s query gave no rows: %2</source>
        <translation>la consulta del conjunto %1 no dio filas: %2</translation>
    </message>
    <message>
        <source>The report opened without some of its sets: %1.</source>
        <translation>El informe se abrió sin algunos de sus conjuntos: %1.</translation>
    </message>
</context>
<context>
    <name>quillstone::studio::Toolbox</name>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>selection</source>
        <translation>selección</translation>
    </message>
    <message>
        <source>Select, move and resize elements</source>
        <translation>Seleccionar, mover y cambiar el tamaño de los elementos</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>text</source>
        <translation>texto</translation>
    </message>
    <message>
        <source>Draw a text: a caption, [PAGE], [DATE] or a {calculation}</source>
        <translation>Dibujar un texto: un rótulo, [PAGE], [DATE] o un {cálculo}</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Cuadro</translation>
    </message>
    <message>
        <source>box</source>
        <translation>cuadro</translation>
    </message>
    <message>
        <source>Draw a box: a frame or a coloured area</source>
        <translation>Dibujar un cuadro: un marco o un área de color</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>image</source>
        <translation>imagen</translation>
    </message>
    <message>
        <source>Draw an image and choose its picture file</source>
        <translation>Dibujar una imagen y elegir su archivo</translation>
    </message>
    <message>
        <source>Data field</source>
        <translation>Área de datos</translation>
    </message>
    <message>
        <source>data field</source>
        <translation>área de datos</translation>
    </message>
    <message>
        <source>Draw the area that repeats once per data row</source>
        <translation>Dibujar el área que se repite una vez por fila de datos</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Columna</translation>
    </message>
    <message>
        <source>column</source>
        <translation>columna</translation>
    </message>
    <message>
        <source>Draw a column inside the data field; it shows one data key per row</source>
        <translation>Dibujar una columna dentro del área de datos; muestra una clave de datos por fila</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <source>summary</source>
        <translation>resumen</translation>
    </message>
    <message>
        <source>Draw the summary printed after the last row (totals)</source>
        <translation>Dibujar el resumen que se imprime tras la última fila (totales)</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>Código de barras</translation>
    </message>
    <message>
        <source>barcode</source>
        <translation>código de barras</translation>
    </message>
    <message>
        <source>Draw a barcode</source>
        <translation>Dibujar un código de barras</translation>
    </message>
    <message>
        <source>Choose a tool, then drag on the page.</source>
        <translation>Elija una herramienta y arrastre sobre la página.</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>group</source>
        <translation>grupo</translation>
    </message>
    <message>
        <source>Group the rows by a column: a header with its value and a footer with the subtotals</source>
        <translation>Agrupar las filas por una columna: un encabezado con su valor y un pie con los subtotales</translation>
    </message>
</context>
</TS>
