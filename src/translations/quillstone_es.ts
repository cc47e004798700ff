<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>BandPlan</name>
    <message>
        <source>group band %1 has no GROUPKEY and is not printed</source>
        <translation>la banda de grupo %1 no tiene GROUPKEY y no se imprime</translation>
    </message>
    <message>
        <source>group band %1 is not printed: a report groups at most %2 levels deep</source>
        <translation>la banda de grupo %1 no se imprime: un informe agrupa como máximo %2 niveles</translation>
    </message>
    <message>
        <source>group band %1 is not printed: level %2 already has a header</source>
        <translation>la banda de grupo %1 no se imprime: el nivel %2 ya tiene un encabezado</translation>
    </message>
    <message>
        <source>group band %1 is not printed: level %2 already has a footer</source>
        <translation>la banda de grupo %1 no se imprime: el nivel %2 ya tiene un pie</translation>
    </message>
    <message>
        <source>detail field %1 is not printed: a row holds one detail field</source>
        <translation>el campo de detalle %1 no se imprime: una fila contiene un solo campo de detalle</translation>
    </message>
    <message>
        <source>band %1 is not printed: detail field %2 already has a header</source>
        <translation>la banda %1 no se imprime: el campo de detalle %2 ya tiene un encabezado</translation>
    </message>
    <message>
        <source>band %1 is not printed: detail field %2 already has a footer</source>
        <translation>la banda %1 no se imprime: el campo de detalle %2 ya tiene un pie</translation>
    </message>
</context>
<context>
    <name>BarCode</name>
    <message>
        <source>%1 cannot encode the character &apos;%2&apos;</source>
        <translation>%1 no puede codificar el carácter «%2»</translation>
    </message>
    <message>
        <source>%1 cannot encode the caption</source>
        <translation>%1 no puede codificar el texto</translation>
    </message>
    <message>
        <source>the barcode would be larger than the picture limit</source>
        <translation>el código de barras superaría el tamaño máximo de una imagen</translation>
    </message>
    <message>
        <source>nothing to encode</source>
        <translation>nada que codificar</translation>
    </message>
    <message>
        <source>unknown barcode type %1</source>
        <translation>tipo de código de barras %1 desconocido</translation>
    </message>
    <message>
        <source>no canvas to draw on</source>
        <translation>no hay ningún lienzo en el que dibujar</translation>
    </message>
    <message>
        <source>out of memory for the barcode picture</source>
        <translation>memoria insuficiente para la imagen del código de barras</translation>
    </message>
    <message>
        <source>the data cannot be encoded</source>
        <translation>los datos no se pueden codificar</translation>
    </message>
    <message>
        <source>EAN-13 takes 12 digits, or 13 with the check digit</source>
        <translation>EAN-13 admite 12 dígitos, o 13 con el dígito de control</translation>
    </message>
    <message>
        <source>UPC-A takes 11 digits, or 12 with the check digit</source>
        <translation>UPC-A admite 11 dígitos, o 12 con el dígito de control</translation>
    </message>
    <message>
        <source>error-correction level %1: %2 takes 1 to %3 (0 for its default)</source>
        <translation>nivel de corrección de errores %1: %2 admite de 1 a %3 (0 para su valor predeterminado)</translation>
    </message>
    <message>
        <source>the data is too long for %1</source>
        <translation>los datos son demasiado largos para %1</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>memoria insuficiente</translation>
    </message>
</context>
<context>
    <name>DataFile</name>
    <message>
        <source>tab</source>
        <translation>tabulador</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>no se puede leer %1: %2</translation>
    </message>
    <message>
        <source>no header line naming the columns</source>
        <translation>no hay una línea de encabezado que nombre las columnas</translation>
    </message>
    <message>
        <source>column %1 has no name in the header</source>
        <translation>la columna %1 no tiene nombre en el encabezado</translation>
    </message>
    <message>
        <source>column &quot;%1&quot; appears twice in the header</source>
        <translation>la columna «%1» aparece dos veces en el encabezado</translation>
    </message>
    <message>
        <source>the header has more than %1 columns</source>
        <translation>el encabezado tiene más de %1 columnas</translation>
    </message>
    <message>
        <source>the row has more fields than the header&apos;s %1</source>
        <translation>la fila tiene más campos que los %1 del encabezado</translation>
    </message>
    <message>
        <source>the row is longer than %1</source>
        <translation>la fila ocupa más de %1</translation>
    </message>
    <message>
        <source>a field is longer than %1</source>
        <translation>un campo ocupa más de %1</translation>
    </message>
    <message>
        <source>unterminated quoted field (the quote opens here)</source>
        <translation>campo entre comillas sin cerrar (la comilla se abre aquí)</translation>
    </message>
    <message>
        <source>expected the separator %1 or the end of the line after a closing quote</source>
        <translation>se esperaba el separador %1 o el final de la línea tras una comilla de cierre</translation>
    </message>
    <message>
        <source>text that is not UTF-8 (save the file as UTF-8)</source>
        <translation>texto que no está en UTF-8 (guarde el archivo como UTF-8)</translation>
    </message>
    <message>
        <source>the end of the file</source>
        <translation>el final del archivo</translation>
    </message>
    <message>
        <source>byte 0x%1</source>
        <translation>el byte 0x%1</translation>
    </message>
    <message>
        <source>expected an array of rows, found an object</source>
        <translation>se esperaba una matriz de filas y se encontró un objeto</translation>
    </message>
    <message>
        <source>bad JSON: expected an array of rows, found %1</source>
        <translation>JSON no válido: se esperaba una matriz de filas, se encontró %1</translation>
    </message>
    <message>
        <source>bad JSON: expected &apos;,&apos; or &apos;]&apos; after a row, found %1</source>
        <translation>JSON no válido: se esperaba &apos;,&apos; o &apos;]&apos; después de una fila, se encontró %1</translation>
    </message>
    <message>
        <source>row %1 is not an object</source>
        <translation>la fila %1 no es un objeto</translation>
    </message>
    <message>
        <source>bad JSON: expected a row, found %1</source>
        <translation>JSON no válido: se esperaba una fila, se encontró %1</translation>
    </message>
    <message>
        <source>bad JSON: unexpected %1 after the rows</source>
        <translation>JSON no válido: %1 inesperado después de las filas</translation>
    </message>
    <message>
        <source>bad JSON: expected &apos;:&apos; after a key, found %1</source>
        <translation>JSON no válido: se esperaba &apos;:&apos; después de una clave, se encontró %1</translation>
    </message>
    <message>
        <source>bad JSON: expected a column key, found %1</source>
        <translation>JSON no válido: se esperaba una clave de columna, se encontró %1</translation>
    </message>
    <message>
        <source>bad JSON: expected &apos;,&apos; or &apos;}&apos; in a row, found %1</source>
        <translation>JSON no válido: se esperaba &apos;,&apos; o &apos;}&apos; en una fila, se encontró %1</translation>
    </message>
    <message>
        <source>row %1 has more than %2 cells</source>
        <translation>la fila %1 tiene más de %2 celdas</translation>
    </message>
    <message>
        <source>bad JSON: expected a key, found %1</source>
        <translation>JSON no válido: se esperaba una clave, se encontró %1</translation>
    </message>
    <message>
        <source>bad JSON: expected &apos;,&apos; or &apos;}&apos; in a cell, found %1</source>
        <translation>JSON no válido: se esperaba &apos;,&apos; o &apos;}&apos; en una celda, se encontró %1</translation>
    </message>
    <message>
        <source>bad JSON: expected a value, found %1</source>
        <translation>JSON no válido: se esperaba un valor, se encontró %1</translation>
    </message>
    <message>
        <source>bad backColor &quot;%1&quot; in row %2 (a number or &quot;#RRGGBB&quot;)</source>
        <translation>backColor «%1» no válido en la fila %2 (un número o &quot;#RRGGBB&quot;)</translation>
    </message>
    <message>
        <source>bad backColor in row %1: not a 32-bit colour value</source>
        <translation>backColor no válido en la fila %1: no es un valor de color de 32 bits</translation>
    </message>
    <message>
        <source>row %1 is longer than %2</source>
        <translation>la fila %1 ocupa más de %2</translation>
    </message>
    <message>
        <source>bad JSON: unterminated string</source>
        <translation>JSON no válido: cadena sin cerrar</translation>
    </message>
    <message>
        <source>a string is longer than %1</source>
        <translation>una cadena ocupa más de %1</translation>
    </message>
    <message>
        <source>bad JSON: control character %1 in a string</source>
        <translation>JSON no válido: carácter de control %1 en una cadena</translation>
    </message>
    <message>
        <source>bad JSON: bad \u escape in a string</source>
        <translation>JSON no válido: escape \u no válido en una cadena</translation>
    </message>
    <message>
        <source>bad JSON: bad escape \%1 in a string</source>
        <translation>JSON no válido: escape \%1 no válido en una cadena</translation>
    </message>
    <message>
        <source>bad JSON: bad escape in a string</source>
        <translation>JSON no válido: escape no válido en una cadena</translation>
    </message>
    <message>
        <source>bad JSON: text that is not UTF-8 in a string</source>
        <translation>JSON no válido: texto que no está en UTF-8 en una cadena</translation>
    </message>
    <message>
        <source>bad JSON: expected a digit, found %1</source>
        <translation>JSON no válido: se esperaba un dígito, se encontró %1</translation>
    </message>
    <message>
        <source>bad JSON: expected a digit after &apos;.&apos;, found %1</source>
        <translation>JSON no válido: se esperaba un dígito después de &apos;.&apos;, se encontró %1</translation>
    </message>
    <message>
        <source>bad JSON: expected a digit in the exponent, found %1</source>
        <translation>JSON no válido: se esperaba un dígito en el exponente, se encontró %1</translation>
    </message>
    <message>
        <source>a number is longer than %1</source>
        <translation>un número ocupa más de %1</translation>
    </message>
    <message>
        <source>bad JSON: number %1 is out of range</source>
        <translation>JSON no válido: el número %1 está fuera de rango</translation>
    </message>
    <message>
        <source>bad JSON: bad number %1</source>
        <translation>JSON no válido: número no válido %1</translation>
    </message>
    <message>
        <source>bad JSON: unknown word (expected true, false or null)</source>
        <translation>JSON no válido: palabra desconocida (se esperaba true, false o null)</translation>
    </message>
    <message>
        <source>bad JSON: values nested too deeply</source>
        <translation>JSON no válido: valores anidados a demasiada profundidad</translation>
    </message>
    <message>
        <source>bad JSON: expected &apos;,&apos; or &apos;}&apos;, found %1</source>
        <translation>JSON no válido: se esperaba &apos;,&apos; o &apos;}&apos;, se encontró %1</translation>
    </message>
    <message>
        <source>bad JSON: expected &apos;,&apos; or &apos;]&apos;, found %1</source>
        <translation>JSON no válido: se esperaba &apos;,&apos; o &apos;]&apos;, se encontró %1</translation>
    </message>
    <message>
        <source>cannot tell the kind of data in %1 (use a .json or .csv file)</source>
        <translation>no se reconoce el tipo de datos de %1 (use un archivo .json o .csv)</translation>
    </message>
    <message>
        <source>unknown data format for %1</source>
        <translation>formato de datos desconocido para %1</translation>
    </message>
    <message>
        <source>the CSV separator is a comma, a semicolon or a tab</source>
        <translation>el separador CSV es una coma, un punto y coma o un tabulador</translation>
    </message>
    <message>
        <source>%1: the rows have more than %2 different column keys (row %3)</source>
        <translation>%1: las filas tienen más de %2 claves de columna distintas (fila %3)</translation>
    </message>
    <message>
        <source>the layout has no page element</source>
        <translation>el diseño no tiene elemento de página</translation>
    </message>
    <message>
        <source>a report keeps a rows file or a database query, not both</source>
        <translation>un informe guarda un archivo de filas o una consulta de base de datos, no ambos</translation>
    </message>
    <message>
        <source>read error</source>
        <translation>error de lectura</translation>
    </message>
    <message>
        <source>a report keeps at most %1 named sets</source>
        <translation>un informe guarda como máximo %1 conjuntos con nombre</translation>
    </message>
    <message>
        <source>a named set needs a name</source>
        <translation>un conjunto con nombre necesita un nombre</translation>
    </message>
    <message>
        <source>two sets are named %1</source>
        <translation>dos conjuntos se llaman %1</translation>
    </message>
    <message>
        <source>the set %1 keeps a rows file or a database query, not both</source>
        <translation>el conjunto %1 guarda un archivo de filas o una consulta de base de datos, no ambos</translation>
    </message>
    <message>
        <source>a nested array is longer than %1</source>
        <translation>una matriz anidada es más larga que %1</translation>
    </message>
</context>
<context>
    <name>Database</name>
    <message>
        <source>the password file %1 is not a plain file</source>
        <translation>el archivo de contraseñas %1 no es un archivo normal</translation>
    </message>
    <message>
        <source>the password file %1 was not read: others may read it (chmod 600 it)</source>
        <translation>el archivo de contraseñas %1 no se leyó: otros pueden leerlo (aplique chmod 600)</translation>
    </message>
    <message>
        <source>cannot connect: out of memory</source>
        <translation>no se puede conectar: memoria agotada</translation>
    </message>
    <message>
        <source>cannot connect: %1</source>
        <translation>no se puede conectar: %1</translation>
    </message>
    <message>
        <source>cannot connect: %1 (%2)</source>
        <translation>no se puede conectar: %1 (%2)</translation>
    </message>
    <message>
        <source>the query returns no rows (a report reads a SELECT)</source>
        <translation>la consulta no devuelve filas (un informe lee un SELECT)</translation>
    </message>
    <message>
        <source>%1-wal holds changes that are not in the database file yet, and reading them would make %1-shm beside it; open the database once with the program that writes it (or sqlite3) to fold them in</source>
        <translation>%1-wal contiene cambios que aún no están en el archivo de la base de datos, y leerlos crearía %1-shm a su lado; abra la base de datos una vez con el programa que la escribe (o sqlite3) para incorporarlos</translation>
    </message>
    <message>
        <source>the query would use a transaction; a report&apos;s query only reads</source>
        <translation>la consulta usaría una transacción; la consulta de un informe solo lee</translation>
    </message>
    <message>
        <source>the query would use a statement that is not a SELECT; a report&apos;s query only reads</source>
        <translation>la consulta usaría una instrucción que no es un SELECT; la consulta de un informe solo lee</translation>
    </message>
    <message>
        <source>the query would use %1; a report&apos;s query only reads</source>
        <translation>la consulta usaría %1; la consulta de un informe solo lee</translation>
    </message>
    <message>
        <source>the query is empty</source>
        <translation>la consulta está vacía</translation>
    </message>
    <message>
        <source>the query holds more than one statement; a report reads one SELECT</source>
        <translation>la consulta contiene más de una instrucción; un informe lee un único SELECT</translation>
    </message>
    <message>
        <source>the query would write; a report&apos;s query only reads</source>
        <translation>la consulta escribiría; la consulta de un informe solo lee</translation>
    </message>
    <message>
        <source>the query would use the function %1(); a report&apos;s query only reads</source>
        <translation>la consulta usaría la función %1(); la consulta de un informe solo lee</translation>
    </message>
    <message>
        <source>the query would use PRAGMA %1; a report&apos;s query only reads</source>
        <translation>la consulta usaría PRAGMA %1; la consulta de un informe solo lee</translation>
    </message>
    <message>
        <source>the query has a parameter %1 (name them :name)</source>
        <translation>la consulta tiene un parámetro %1 (nómbrelos :nombre)</translation>
    </message>
    <message>
        <source>no value for the parameter %1</source>
        <translation>no hay valor para el parámetro %1</translation>
    </message>
    <message>
        <source>the query has no parameter :%1</source>
        <translation>la consulta no tiene el parámetro :%1</translation>
    </message>
    <message>
        <source>a value in column &quot;%1&quot; is longer than %2</source>
        <translation>un valor de la columna «%1» ocupa más de %2</translation>
    </message>
    <message>
        <source>a row is longer than %1</source>
        <translation>una fila ocupa más de %1</translation>
    </message>
    <message>
        <source>the query returns %1 columns; a report reads at most %2</source>
        <translation>la consulta devuelve %1 columnas; un informe lee como máximo %2</translation>
    </message>
    <message>
        <source>the query ran longer than %1 second and was stopped</source>
        <translation>la consulta duró más de %1 segundo y se detuvo</translation>
    </message>
    <message>
        <source>the query ran longer than %1 seconds and was stopped</source>
        <translation>la consulta duró más de %1 segundos y se detuvo</translation>
    </message>
    <message>
        <source>no such file: %1</source>
        <translation>no existe el archivo: %1</translation>
    </message>
    <message>
        <source>%1 is not a database file</source>
        <translation>%1 no es un archivo de base de datos</translation>
    </message>
    <message>
        <source>%1: the query has no parameter :%2</source>
        <translation>%1: la consulta no tiene el parámetro :%2</translation>
    </message>
    <message>
        <source>%1: the parameter :%2 is given twice</source>
        <translation>%1: el parámetro :%2 se da dos veces</translation>
    </message>
    <message>
        <source>%1: no value for the parameter :%2</source>
        <translation>%1: no hay valor para el parámetro :%2</translation>
    </message>
    <message>
        <source>%1: the query returns two columns named &quot;%2&quot;; name one of them with AS</source>
        <translation>%1: la consulta devuelve dos columnas llamadas «%2»; cambie el nombre de una de ellas con AS</translation>
    </message>
    <message>
        <source>bad host in the database URL</source>
        <translation>host no válido en la URL de la base de datos</translation>
    </message>
    <message>
        <source>bad port &apos;%1&apos; in the database URL</source>
        <translation>puerto &apos;%1&apos; no válido en la URL de la base de datos</translation>
    </message>
    <message>
        <source>bad database name in the database URL</source>
        <translation>nombre de base de datos no válido en la URL de la base de datos</translation>
    </message>
    <message>
        <source>bad user name in the database URL</source>
        <translation>nombre de usuario no válido en la URL de la base de datos</translation>
    </message>
    <message>
        <source>bad option &apos;%1&apos; in the database URL</source>
        <translation>opción &apos;%1&apos; no válida en la URL de la base de datos</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; in the database URL</source>
        <translation>opción &apos;%1&apos; desconocida en la URL de la base de datos</translation>
    </message>
    <message>
        <source>the option &apos;%1&apos; in the database URL holds blanks, quotes or &apos;;&apos;</source>
        <translation>la opción &apos;%1&apos; de la URL de la base de datos contiene espacios, comillas o &apos;;&apos;</translation>
    </message>
    <message>
        <source>no file in the database URL (%1)</source>
        <translation>no hay archivo en la URL de la base de datos (%1)</translation>
    </message>
    <message>
        <source>not a database URL; use %1</source>
        <translation>no es una URL de base de datos; use %1</translation>
    </message>
    <message>
        <source>unknown kind of database &apos;%1&apos;; use %2</source>
        <translation>tipo de base de datos &apos;%1&apos; desconocido; use %2</translation>
    </message>
    <message>
        <source>a password does not go into the database URL: set PGPASSWORD or use a password file (~/.pgpass, PGPASSFILE)</source>
        <translation>una contraseña no va en la URL de la base de datos: defina PGPASSWORD o use un archivo de contraseñas (~/.pgpass, PGPASSFILE)</translation>
    </message>
    <message>
        <source>cannot connect: the PostgreSQL client library %1 cannot be loaded (%2)</source>
        <translation>no se puede conectar: no se puede cargar la biblioteca cliente de PostgreSQL %1 (%2)</translation>
    </message>
    <message>
        <source>no value for the parameter :%1</source>
        <translation>ningún valor para el parámetro :%1</translation>
    </message>
    <message>
        <source>%1: the master rows have no column %2 for the parameter :%2</source>
        <translation>%1: las filas maestras no tienen la columna %2 para el parámetro :%2</translation>
    </message>
</context>
<context>
    <name>ElementPainters</name>
    <message>
        <source>barcode of column %1 is not drawn: %2</source>
        <translation>el código de barras de la columna %1 no se dibuja: %2</translation>
    </message>
    <message>
        <source>barcode %1 is not drawn: %2</source>
        <translation>el código de barras %1 no se dibuja: %2</translation>
    </message>
    <message>
        <source>picture %1 is missing: the report holds no picture of that key</source>
        <translation>falta la imagen %1: el informe no contiene ninguna imagen con esa clave</translation>
    </message>
</context>
<context>
    <name>FlowLayout</name>
    <message>
        <source>row %1 does not fit in the data area of %2 and is cut at its bottom edge</source>
        <translation>la fila %1 no cabe en el área de datos de %2 y se corta en su borde inferior</translation>
    </message>
    <message>
        <source>%1 rows do not fit in the data area of %2 and are cut at its bottom edge (the first is row %3)</source>
        <translation>%1 filas no caben en el área de datos de %2 y se cortan en su borde inferior (la primera es la fila %3)</translation>
    </message>
    <message>
        <source>group band %1 does not fit in the data area of %2 and is cut at its bottom edge</source>
        <translation>la banda de grupo %1 no cabe en el área de datos de %2 y se corta en su borde inferior</translation>
    </message>
    <message>
        <source>master row %1 has more than %2 lines in %3; the rest are left out</source>
        <translation>la fila maestra %1 tiene más de %2 líneas en %3; el resto se omite</translation>
    </message>
    <message>
        <source>%1 lines of %2 belong to no master row and are left out (the master rows and the lines must both be sorted by %3)</source>
        <translation>%1 líneas de %2 no pertenecen a ninguna fila maestra y se omiten (las filas maestras y las líneas deben ordenarse ambas por %3)</translation>
    </message>
    <message>
        <source>%1 lines of %2 do not fit in the data area of %3 and are cut at its bottom edge</source>
        <translation>%1 líneas de %2 no caben en el área de datos de %3 y se cortan en su borde inferior</translation>
    </message>
</context>
<context>
    <name>ImageCollection</name>
    <message>
        <source>picture %1 is not shown: the report&apos;s pictures would take more than %2 million pixels</source>
        <translation>la imagen %1 no se muestra: las imágenes del informe ocuparían más de %2 millones de píxeles</translation>
    </message>
</context>
<context>
    <name>InputFile</name>
    <message>
        <source>no such file: %1</source>
        <translation>no existe el archivo: %1</translation>
    </message>
    <message>
        <source>%1 is a link to nothing</source>
        <translation>%1 es un enlace que no apunta a nada</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file</source>
        <translation>%1 es una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 no es un archivo normal</translation>
    </message>
    <message>
        <source>%1 is larger than %2</source>
        <translation>%1 es mayor que %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>no se puede leer %1: %2</translation>
    </message>
</context>
<context>
    <name>Quillstone</name>
    <message>
        <source>it is not wholly inside the page margins, where a printer may cut it off</source>
        <translation>no está del todo dentro de los márgenes de la página, donde una impresora puede cortarlo</translation>
    </message>
    <message>
        <source>it is not wholly inside the first row of its data field &apos;%1&apos;, which each row repeats</source>
        <translation>no está del todo dentro de la primera fila de su campo de datos &apos;%1&apos;, que cada fila repite</translation>
    </message>
    <message>
        <source>it is not wholly inside &apos;%1&apos;, to which it belongs</source>
        <translation>no está del todo dentro de &apos;%1&apos;, al que pertenece</translation>
    </message>
    <message>
        <source>its text needs a box %1 high but the box is %2 high, so the text is cut; make the box taller or the font smaller</source>
        <translation>su texto necesita un cuadro de %1 de alto, pero el cuadro mide %2, así que el texto se corta; haga el cuadro más alto o la letra más pequeña</translation>
    </message>
</context>
<context>
    <name>RenderEngine</name>
    <message>
        <source>rows per page of %1 cut to %2: a page holds at most %3 row copies</source>
        <translation>filas por página de %1 reducidas a %2: una página admite como máximo %3 copias de fila</translation>
    </message>
    <message>
        <source>the text of %1 is taller than its box and is cut at its edge</source>
        <translation>el texto de %1 es más alto que su cuadro y se corta en su borde</translation>
    </message>
    <message>
        <source>detail field %1 reads the set %2 without a DETAILLINK (MASTERCOLUMN=LINECOLUMN): its master rows print without lines</source>
        <translation>el campo de detalle %1 lee el conjunto %2 sin DETAILLINK (MASTERCOLUMN=LINECOLUMN): sus filas maestras se imprimen sin líneas</translation>
    </message>
    <message>
        <source>detail field %1 names no DETAILSET: its master rows print without lines</source>
        <translation>el campo de detalle %1 no nombra ningún DETAILSET: sus filas maestras se imprimen sin líneas</translation>
    </message>
</context>
<context>
    <name>ReplacedFile</name>
    <message>
        <source>cannot write in %1: %2</source>
        <translation>no se puede escribir en %1: %2</translation>
    </message>
    <message>
        <source>cannot replace %1: %2</source>
        <translation>no se puede reemplazar %1: %2</translation>
    </message>
</context>
<context>
    <name>ReportDocument</name>
    <message>
        <source>stopped by the host</source>
        <translation>detenido por la aplicación anfitriona</translation>
    </message>
    <message>
        <source>the pages could not be drawn</source>
        <translation>no se pudieron dibujar las páginas</translation>
    </message>
    <message>
        <source>printing on &apos;%1&apos; failed</source>
        <translation>falló la impresión en «%1»</translation>
    </message>
    <message>
        <source>no printer is named &apos;%1&apos;</source>
        <translation>ninguna impresora se llama «%1»</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>no se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>no page of the report is in the page range</source>
        <translation>ninguna página del informe está en el intervalo de páginas</translation>
    </message>
</context>
<context>
    <name>ReportFile</name>
    <message>
        <source>a report file cannot keep %1</source>
        <translation>un archivo de informe no puede guardar %1</translation>
    </message>
    <message>
        <source>no working folder for the report file</source>
        <translation>no hay carpeta de trabajo para el archivo de informe</translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <translation>no se puede escribir %1</translation>
    </message>
    <message>
        <source>cannot write the working file of the layout in %1</source>
        <translation>no se puede escribir el archivo de trabajo del diseño en %1</translation>
    </message>
    <message>
        <source>no working folder to unpack %1</source>
        <translation>no hay carpeta de trabajo para desempaquetar %1</translation>
    </message>
    <message>
        <source>%1 is not a report file, or it is damaged</source>
        <translation>%1 no es un archivo de informe o está dañado</translation>
    </message>
    <message>
        <source>the layout text of %1 is larger than %2</source>
        <translation>el texto del diseño de %1 es mayor que %2</translation>
    </message>
    <message>
        <source>part of the layout text of %1 could not be read</source>
        <translation>no se pudo leer parte del texto del diseño de %1</translation>
    </message>
    <message>
        <source>%1 holds no layout that can be read (saved with another layout key?)</source>
        <translation>%1 no contiene ningún diseño legible (¿guardado con otra clave de diseño?)</translation>
    </message>
    <message>
        <source>%1 holds no layout</source>
        <translation>%1 no contiene ningún diseño</translation>
    </message>
    <message>
        <source>part of the layout text could not be read</source>
        <translation>no se pudo leer parte del texto del diseño</translation>
    </message>
    <message>
        <source>the text holds no layout</source>
        <translation>el texto no contiene ningún diseño</translation>
    </message>
</context>
<context>
    <name>RowGroups</name>
    <message>
        <source>the rows could not be counted: %1</source>
        <translation>no se pudieron contar las filas: %1</translation>
    </message>
    <message>
        <source>the rows could not be read: %1</source>
        <translation>no se pudieron leer las filas: %1</translation>
    </message>
    <message>
        <source>the rows ended after %1 of %2</source>
        <translation>las filas terminaron después de %1 de %2</translation>
    </message>
</context>
<context>
    <name>SpooledRows</name>
    <message>
        <source>cannot keep the rows of %1 in a temporary file: %2</source>
        <translation>no se pueden guardar las filas de %1 en un archivo temporal: %2</translation>
    </message>
    <message>
        <source>cannot make a temporary file for the rows of %1 in %2: %3</source>
        <translation>no se puede crear un archivo temporal para las filas de %1 en %2: %3</translation>
    </message>
    <message>
        <source>cannot read back the rows of %1: %2</source>
        <translation>no se pueden volver a leer las filas de %1: %2</translation>
    </message>
    <message>
        <source>the kept rows of %1 are damaged</source>
        <translation>las filas guardadas de %1 están dañadas</translation>
    </message>
</context>
<context>
    <name>TableExport</name>
    <message>
        <source>the layout has no data field with a column bound to the data</source>
        <translation>el diseño no tiene un área de datos con una columna vinculada a los datos</translation>
    </message>
    <message>
        <source>the row source gave no rows from row %1</source>
        <translation>el origen de filas no entregó ninguna fila a partir de la fila %1</translation>
    </message>
    <message>
        <source>cannot create the spreadsheet</source>
        <translation>no se puede crear la hoja de cálculo</translation>
    </message>
    <message>
        <source>cannot create the file: %1</source>
        <translation>no se puede crear el archivo: %1</translation>
    </message>
    <message>
        <source>cannot write: %1</source>
        <translation>no se puede escribir: %1</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>detenido</translation>
    </message>
    <message>
        <source>the workbook&apos;s properties: %1</source>
        <translation>las propiedades del libro: %1</translation>
    </message>
    <message>
        <source>cannot add the sheet %1</source>
        <translation>no se puede añadir la hoja %1</translation>
    </message>
    <message>
        <source>a column width: %1</source>
        <translation>un ancho de columna: %1</translation>
    </message>
    <message>
        <source>the header row: %1</source>
        <translation>la fila de encabezado: %1</translation>
    </message>
    <message>
        <source>an outline level: %1</source>
        <translation>un nivel de esquema: %1</translation>
    </message>
    <message>
        <source>a cell: %1</source>
        <translation>una celda: %1</translation>
    </message>
    <message>
        <source>the spreadsheet: %1</source>
        <translation>la hoja de cálculo: %1</translation>
    </message>
    <message>
        <source>column %1 holds text that is not UTF-8: the spreadsheet shows U+FFFD in its place</source>
        <translation>la columna %1 contiene texto que no es UTF-8: la hoja de cálculo muestra U+FFFD en su lugar</translation>
    </message>
    <message>
        <source>a text of column %1 is longer than the 32,767 characters a spreadsheet cell holds: it is cut there (the CSV copy keeps it whole)</source>
        <translation>un texto de la columna %1 supera los 32.767 caracteres que admite una celda de hoja de cálculo: se corta ahí (la copia CSV lo conserva entero)</translation>
    </message>
    <message>
        <source>the number format of column %1 is longer than the %2 bytes a spreadsheet format takes here: its cells show the plain format %3</source>
        <translation>el formato numérico de la columna %1 supera los %2 bytes que admite aquí un formato de hoja de cálculo: sus celdas muestran el formato simple %3</translation>
    </message>
</context>
<context>
    <name>ValueFormatter</name>
    <message>
        <source>the layout&apos;s LOCALE %1 is no locale known here: its numbers and dates are formatted as in a layout without one</source>
        <translation>la LOCALE %1 del diseño no es una configuración regional conocida aquí: sus números y fechas se formatean como en un diseño sin LOCALE</translation>
    </message>
    <message>
        <source>a format pattern of %1 characters is longer than the %2 a pattern may have: it is not used, and values are formatted as without it</source>
        <translation>un patrón de formato de %1 caracteres supera los %2 que puede tener un patrón: no se usa, y los valores se formatean como sin él</translation>
    </message>
</context>
</TS>
