<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_EG">
<context>
    <name>BandPlan</name>
    <message>
        <source>group band %1 has no GROUPKEY and is not printed</source>
        <translation>شريط المجموعة %1 ليس له GROUPKEY ولا يُطبع</translation>
    </message>
    <message>
        <source>group band %1 is not printed: a report groups at most %2 levels deep</source>
        <translation>شريط المجموعة %1 لا يُطبع: يجمّع التقرير %2 مستويات على الأكثر</translation>
    </message>
    <message>
        <source>group band %1 is not printed: level %2 already has a header</source>
        <translation>شريط المجموعة %1 لا يُطبع: للمستوى %2 رأس بالفعل</translation>
    </message>
    <message>
        <source>group band %1 is not printed: level %2 already has a footer</source>
        <translation>شريط المجموعة %1 لا يُطبع: للمستوى %2 تذييل بالفعل</translation>
    </message>
    <message>
        <source>detail field %1 is not printed: a row holds one detail field</source>
        <translation>لا يُطبع حقل التفاصيل %1: يحمل الصف حقل تفاصيل واحدًا</translation>
    </message>
    <message>
        <source>band %1 is not printed: detail field %2 already has a header</source>
        <translation>لا يُطبع الشريط %1: لحقل التفاصيل %2 رأس بالفعل</translation>
    </message>
    <message>
        <source>band %1 is not printed: detail field %2 already has a footer</source>
        <translation>لا يُطبع الشريط %1: لحقل التفاصيل %2 تذييل بالفعل</translation>
    </message>
</context>
<context>
    <name>BarCode</name>
    <message>
        <source>%1 cannot encode the character &apos;%2&apos;</source>
        <translation>لا يستطيع %1 ترميز المحرف «%2»</translation>
    </message>
    <message>
        <source>%1 cannot encode the caption</source>
        <translation>لا يستطيع %1 ترميز التسمية</translation>
    </message>
    <message>
        <source>the barcode would be larger than the picture limit</source>
        <translation>سيتجاوز الرمز الشريطي الحجم الأقصى للصورة</translation>
    </message>
    <message>
        <source>nothing to encode</source>
        <translation>لا يوجد ما يُرمَّز</translation>
    </message>
    <message>
        <source>unknown barcode type %1</source>
        <translation>نوع الرمز الشريطي %1 غير معروف</translation>
    </message>
    <message>
        <source>no canvas to draw on</source>
        <translation>لا توجد مساحة يُرسم عليها</translation>
    </message>
    <message>
        <source>out of memory for the barcode picture</source>
        <translation>الذاكرة لا تكفي لصورة الرمز الشريطي</translation>
    </message>
    <message>
        <source>the data cannot be encoded</source>
        <translation>يتعذّر ترميز البيانات</translation>
    </message>
    <message>
        <source>EAN-13 takes 12 digits, or 13 with the check digit</source>
        <translation>يقبل رمز EAN-13 اثني عشر رقمًا، أو ثلاثة عشر مع رقم التحقق</translation>
    </message>
    <message>
        <source>UPC-A takes 11 digits, or 12 with the check digit</source>
        <translation>يقبل رمز UPC-A أحد عشر رقمًا، أو اثني عشر مع رقم التحقق</translation>
    </message>
    <message>
        <source>error-correction level %1: %2 takes 1 to %3 (0 for its default)</source>
        <translation>مستوى تصحيح الأخطاء %1: يقبل %2 من 1 إلى %3 (و0 لمستواه الافتراضي)</translation>
    </message>
    <message>
        <source>the data is too long for %1</source>
        <translation>البيانات أطول مما يتسع له %1</translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>الذاكرة غير كافية</translation>
    </message>
</context>
<context>
    <name>DataFile</name>
    <message>
        <source>tab</source>
        <translation>الجدولة</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>تعذّرت قراءة %1: %2</translation>
    </message>
    <message>
        <source>no header line naming the columns</source>
        <translation>لا يوجد سطر عناوين يسمّي الأعمدة</translation>
    </message>
    <message>
        <source>column %1 has no name in the header</source>
        <translation>العمود %1 بلا اسم في سطر العناوين</translation>
    </message>
    <message>
        <source>column &quot;%1&quot; appears twice in the header</source>
        <translation>العمود &quot;%1&quot; مذكور مرتين في سطر العناوين</translation>
    </message>
    <message>
        <source>the header has more than %1 columns</source>
        <translation>في سطر العناوين أكثر من %1 عمودًا</translation>
    </message>
    <message>
        <source>the row has more fields than the header&apos;s %1</source>
        <translation>في الصف حقول أكثر من حقول سطر العناوين وعددها %1</translation>
    </message>
    <message>
        <source>the row is longer than %1</source>
        <translation>الصف أطول من %1</translation>
    </message>
    <message>
        <source>a field is longer than %1</source>
        <translation>أحد الحقول أطول من %1</translation>
    </message>
    <message>
        <source>unterminated quoted field (the quote opens here)</source>
        <translation>حقل بين علامتي تنصيص لم يُغلق (تبدأ علامة التنصيص هنا)</translation>
    </message>
    <message>
        <source>expected the separator %1 or the end of the line after a closing quote</source>
        <translation>كان المتوقع بعد علامة التنصيص الختامية الفاصل %1 أو نهاية السطر</translation>
    </message>
    <message>
        <source>text that is not UTF-8 (save the file as UTF-8)</source>
        <translation>نص ليس بترميز UTF-8 (احفظ الملف بترميز UTF-8)</translation>
    </message>
    <message>
        <source>the end of the file</source>
        <translation>نهاية الملف</translation>
    </message>
    <message>
        <source>byte 0x%1</source>
        <translation>البايت 0x%1</translation>
    </message>
    <message>
        <source>expected an array of rows, found an object</source>
        <translation>كان المتوقع مصفوفة من الصفوف، ووُجد كائن</translation>
    </message>
    <message>
        <source>bad JSON: expected an array of rows, found %1</source>
        <translation>JSON غير صالح: كان المتوقع مصفوفة من الصفوف، ووُجد %1</translation>
    </message>
    <message>
        <source>bad JSON: expected &apos;,&apos; or &apos;]&apos; after a row, found %1</source>
        <translation>JSON غير صالح: كان المتوقع &apos;,&apos; أو &apos;]&apos; بعد صف، ووُجد %1</translation>
    </message>
    <message>
        <source>row %1 is not an object</source>
        <translation>الصف %1 ليس كائنًا</translation>
    </message>
    <message>
        <source>bad JSON: expected a row, found %1</source>
        <translation>JSON غير صالح: كان المتوقع صف، ووُجد %1</translation>
    </message>
    <message>
        <source>bad JSON: unexpected %1 after the rows</source>
        <translation>JSON غير صالح: %1 غير متوقع بعد الصفوف</translation>
    </message>
    <message>
        <source>bad JSON: expected &apos;:&apos; after a key, found %1</source>
        <translation>JSON غير صالح: كان المتوقع &apos;:&apos; بعد مفتاح، ووُجد %1</translation>
    </message>
    <message>
        <source>bad JSON: expected a column key, found %1</source>
        <translation>JSON غير صالح: كان المتوقع مفتاح عمود، ووُجد %1</translation>
    </message>
    <message>
        <source>bad JSON: expected &apos;,&apos; or &apos;}&apos; in a row, found %1</source>
        <translation>JSON غير صالح: كان المتوقع &apos;,&apos; أو &apos;}&apos; في صف، ووُجد %1</translation>
    </message>
    <message>
        <source>row %1 has more than %2 cells</source>
        <translation>في الصف %1 أكثر من %2 خلية</translation>
    </message>
    <message>
        <source>bad JSON: expected a key, found %1</source>
        <translation>JSON غير صالح: كان المتوقع مفتاح، ووُجد %1</translation>
    </message>
    <message>
        <source>bad JSON: expected &apos;,&apos; or &apos;}&apos; in a cell, found %1</source>
        <translation>JSON غير صالح: كان المتوقع &apos;,&apos; أو &apos;}&apos; في خلية، ووُجد %1</translation>
    </message>
    <message>
        <source>bad JSON: expected a value, found %1</source>
        <translation>JSON غير صالح: كان المتوقع قيمة، ووُجد %1</translation>
    </message>
    <message>
        <source>bad backColor &quot;%1&quot; in row %2 (a number or &quot;#RRGGBB&quot;)</source>
        <translation>قيمة backColor غير صالحة &quot;%1&quot; في الصف %2 (رقم أو &quot;#RRGGBB&quot;)</translation>
    </message>
    <message>
        <source>bad backColor in row %1: not a 32-bit colour value</source>
        <translation>قيمة backColor غير صالحة في الصف %1: ليست قيمة لون من 32 بت</translation>
    </message>
    <message>
        <source>row %1 is longer than %2</source>
        <translation>الصف %1 أطول من %2</translation>
    </message>
    <message>
        <source>bad JSON: unterminated string</source>
        <translation>JSON غير صالح: سلسلة نصية لم تُغلق</translation>
    </message>
    <message>
        <source>a string is longer than %1</source>
        <translation>إحدى السلاسل النصية أطول من %1</translation>
    </message>
    <message>
        <source>bad JSON: control character %1 in a string</source>
        <translation>JSON غير صالح: محرف تحكم %1 في سلسلة نصية</translation>
    </message>
    <message>
        <source>bad JSON: bad \u escape in a string</source>
        <translation>JSON غير صالح: تهريب \u غير صالح في سلسلة نصية</translation>
    </message>
    <message>
        <source>bad JSON: bad escape \%1 in a string</source>
        <translation>JSON غير صالح: تهريب \%1 غير صالح في سلسلة نصية</translation>
    </message>
    <message>
        <source>bad JSON: bad escape in a string</source>
        <translation>JSON غير صالح: تهريب غير صالح في سلسلة نصية</translation>
    </message>
    <message>
        <source>bad JSON: text that is not UTF-8 in a string</source>
        <translation>JSON غير صالح: نص ليس بترميز UTF-8 في سلسلة نصية</translation>
    </message>
    <message>
        <source>bad JSON: expected a digit, found %1</source>
        <translation>JSON غير صالح: كان المتوقع رقم، ووُجد %1</translation>
    </message>
    <message>
        <source>bad JSON: expected a digit after &apos;.&apos;, found %1</source>
        <translation>JSON غير صالح: كان المتوقع رقم بعد &apos;.&apos;، ووُجد %1</translation>
    </message>
    <message>
        <source>bad JSON: expected a digit in the exponent, found %1</source>
        <translation>JSON غير صالح: كان المتوقع رقم في الأس، ووُجد %1</translation>
    </message>
    <message>
        <source>a number is longer than %1</source>
        <translation>أحد الأرقام أطول من %1</translation>
    </message>
    <message>
        <source>bad JSON: number %1 is out of range</source>
        <translation>JSON غير صالح: الرقم %1 خارج النطاق</translation>
    </message>
    <message>
        <source>bad JSON: bad number %1</source>
        <translation>JSON غير صالح: رقم غير صالح %1</translation>
    </message>
    <message>
        <source>bad JSON: unknown word (expected true, false or null)</source>
        <translation>JSON غير صالح: كلمة غير معروفة (المتوقع true أو false أو null)</translation>
    </message>
    <message>
        <source>bad JSON: values nested too deeply</source>
        <translation>JSON غير صالح: القيم متداخلة بعمق زائد</translation>
    </message>
    <message>
        <source>bad JSON: expected &apos;,&apos; or &apos;}&apos;, found %1</source>
        <translation>JSON غير صالح: كان المتوقع &apos;,&apos; أو &apos;}&apos;، ووُجد %1</translation>
    </message>
    <message>
        <source>bad JSON: expected &apos;,&apos; or &apos;]&apos;, found %1</source>
        <translation>JSON غير صالح: كان المتوقع &apos;,&apos; أو &apos;]&apos;، ووُجد %1</translation>
    </message>
    <message>
        <source>cannot tell the kind of data in %1 (use a .json or .csv file)</source>
        <translation>تعذّر تمييز نوع البيانات في %1 (استخدم ملف ‎.json أو ‎.csv)</translation>
    </message>
    <message>
        <source>unknown data format for %1</source>
        <translation>تنسيق بيانات غير معروف لـ %1</translation>
    </message>
    <message>
        <source>the CSV separator is a comma, a semicolon or a tab</source>
        <translation>فاصل CSV فاصلة أو فاصلة منقوطة أو جدولة</translation>
    </message>
    <message>
        <source>%1: the rows have more than %2 different column keys (row %3)</source>
        <translation>%1: في الصفوف أكثر من %2 مفتاح عمود مختلف (الصف %3)</translation>
    </message>
    <message>
        <source>the layout has no page element</source>
        <translation>لا يحتوي التخطيط على عنصر صفحة</translation>
    </message>
    <message>
        <source>a report keeps a rows file or a database query, not both</source>
        <translation>يحفظ التقرير ملف صفوف أو استعلام قاعدة بيانات، لا كليهما</translation>
    </message>
    <message>
        <source>read error</source>
        <translation>خطأ في القراءة</translation>
    </message>
    <message>
        <source>a report keeps at most %1 named sets</source>
        <translation>يحفظ التقرير %1 مجموعة مسماة على الأكثر</translation>
    </message>
    <message>
        <source>a named set needs a name</source>
        <translation>تحتاج المجموعة المسماة إلى اسم</translation>
    </message>
    <message>
        <source>two sets are named %1</source>
        <translation>مجموعتان باسم %1</translation>
    </message>
    <message>
        <source>the set %1 keeps a rows file or a database query, not both</source>
        <translation>تحفظ المجموعة %1 ملف صفوف أو استعلام قاعدة بيانات، لا كليهما</translation>
    </message>
    <message>
        <source>a nested array is longer than %1</source>
        <translation>مصفوفة متداخلة أطول من %1</translation>
    </message>
</context>
<context>
    <name>Database</name>
    <message>
        <source>the password file %1 is not a plain file</source>
        <translation>ملف كلمات المرور %1 ليس ملفًا عاديًا</translation>
    </message>
    <message>
        <source>the password file %1 was not read: others may read it (chmod 600 it)</source>
        <translation>لم يُقرأ ملف كلمات المرور %1: يستطيع آخرون قراءته (نفّذ chmod 600 عليه)</translation>
    </message>
    <message>
        <source>cannot connect: out of memory</source>
        <translation>تعذّر الاتصال: نفدت الذاكرة</translation>
    </message>
    <message>
        <source>cannot connect: %1</source>
        <translation>تعذّر الاتصال: %1</translation>
    </message>
    <message>
        <source>cannot connect: %1 (%2)</source>
        <translation>تعذّر الاتصال: %1 (%2)</translation>
    </message>
    <message>
        <source>the query returns no rows (a report reads a SELECT)</source>
        <translation>لا يعيد الاستعلام أي صفوف (يقرأ التقرير استعلام SELECT)</translation>
    </message>
    <message>
        <source>%1-wal holds changes that are not in the database file yet, and reading them would make %1-shm beside it; open the database once with the program that writes it (or sqlite3) to fold them in</source>
        <translation>يحتوي %1-wal على تغييرات لم تدخل ملف قاعدة البيانات بعد، وقراءتها ستُنشئ %1-shm بجانبه؛ افتح قاعدة البيانات مرة واحدة بالبرنامج الذي يكتبها (أو sqlite3) لدمجها</translation>
    </message>
    <message>
        <source>the query would use a transaction; a report&apos;s query only reads</source>
        <translation>سيستخدم الاستعلام معاملة؛ استعلام التقرير للقراءة فقط</translation>
    </message>
    <message>
        <source>the query would use a statement that is not a SELECT; a report&apos;s query only reads</source>
        <translation>سيستخدم الاستعلام عبارة ليست SELECT؛ استعلام التقرير للقراءة فقط</translation>
    </message>
    <message>
        <source>the query would use %1; a report&apos;s query only reads</source>
        <translation>سيستخدم الاستعلام %1؛ استعلام التقرير للقراءة فقط</translation>
    </message>
    <message>
        <source>the query is empty</source>
        <translation>الاستعلام فارغ</translation>
    </message>
    <message>
        <source>the query holds more than one statement; a report reads one SELECT</source>
        <translation>يحتوي الاستعلام على أكثر من عبارة؛ يقرأ التقرير عبارة SELECT واحدة</translation>
    </message>
    <message>
        <source>the query would write; a report&apos;s query only reads</source>
        <translation>سيكتب الاستعلام؛ استعلام التقرير للقراءة فقط</translation>
    </message>
    <message>
        <source>the query would use the function %1(); a report&apos;s query only reads</source>
        <translation>سيستخدم الاستعلام الدالة %1()؛ استعلام التقرير للقراءة فقط</translation>
    </message>
    <message>
        <source>the query would use PRAGMA %1; a report&apos;s query only reads</source>
        <translation>سيستخدم الاستعلام PRAGMA %1؛ استعلام التقرير للقراءة فقط</translation>
    </message>
    <message>
        <source>the query has a parameter %1 (name them :name)</source>
        <translation>في الاستعلام معامل %1 (سمِّ المعاملات بالشكل :name)</translation>
    </message>
    <message>
        <source>no value for the parameter %1</source>
        <translation>لا قيمة للمعامل %1</translation>
    </message>
    <message>
        <source>the query has no parameter :%1</source>
        <translation>لا يوجد في الاستعلام معامل :%1</translation>
    </message>
    <message>
        <source>a value in column &quot;%1&quot; is longer than %2</source>
        <translation>قيمة في العمود &quot;%1&quot; أطول من %2</translation>
    </message>
    <message>
        <source>a row is longer than %1</source>
        <translation>أحد الصفوف أطول من %1</translation>
    </message>
    <message>
        <source>the query returns %1 columns; a report reads at most %2</source>
        <translation>يعيد الاستعلام %1 عمودًا؛ يقرأ التقرير %2 عمودًا على الأكثر</translation>
    </message>
    <message>
        <source>the query ran longer than %1 second and was stopped</source>
        <translation>استغرق الاستعلام أكثر من %1 ثانية فأوقف</translation>
    </message>
    <message>
        <source>the query ran longer than %1 seconds and was stopped</source>
        <translation>استغرق الاستعلام أكثر من %1 ثانية فأوقف</translation>
    </message>
    <message>
        <source>no such file: %1</source>
        <translation>لا يوجد ملف: %1</translation>
    </message>
    <message>
        <source>%1 is not a database file</source>
        <translation>%1 ليس ملف قاعدة بيانات</translation>
    </message>
    <message>
        <source>%1: the query has no parameter :%2</source>
        <translation>%1: لا يوجد في الاستعلام معامل :%2</translation>
    </message>
    <message>
        <source>%1: the parameter :%2 is given twice</source>
        <translation>%1: المعامل :%2 مذكور مرتين</translation>
    </message>
    <message>
        <source>%1: no value for the parameter :%2</source>
        <translation>%1: لا قيمة للمعامل :%2</translation>
    </message>
    <message>
        <source>%1: the query returns two columns named &quot;%2&quot;; name one of them with AS</source>
        <translation>%1: يعيد الاستعلام عمودين باسم &quot;%2&quot;؛ سمِّ أحدهما باستخدام AS</translation>
    </message>
    <message>
        <source>bad host in the database URL</source>
        <translation>مضيف غير صالح في عنوان URL لقاعدة البيانات</translation>
    </message>
    <message>
        <source>bad port &apos;%1&apos; in the database URL</source>
        <translation>منفذ غير صالح &apos;%1&apos; في عنوان URL لقاعدة البيانات</translation>
    </message>
    <message>
        <source>bad database name in the database URL</source>
        <translation>اسم قاعدة بيانات غير صالح في عنوان URL لقاعدة البيانات</translation>
    </message>
    <message>
        <source>bad user name in the database URL</source>
        <translation>اسم مستخدم غير صالح في عنوان URL لقاعدة البيانات</translation>
    </message>
    <message>
        <source>bad option &apos;%1&apos; in the database URL</source>
        <translation>خيار غير صالح &apos;%1&apos; في عنوان URL لقاعدة البيانات</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; in the database URL</source>
        <translation>خيار غير معروف &apos;%1&apos; في عنوان URL لقاعدة البيانات</translation>
    </message>
    <message>
        <source>the option &apos;%1&apos; in the database URL holds blanks, quotes or &apos;;&apos;</source>
        <translation>الخيار &apos;%1&apos; في عنوان URL لقاعدة البيانات يحتوي على مسافات أو علامات تنصيص أو &apos;;&apos;</translation>
    </message>
    <message>
        <source>no file in the database URL (%1)</source>
        <translation>لا يوجد ملف في عنوان URL لقاعدة البيانات (%1)</translation>
    </message>
    <message>
        <source>not a database URL; use %1</source>
        <translation>ليس عنوان URL لقاعدة بيانات؛ استخدم %1</translation>
    </message>
    <message>
        <source>unknown kind of database &apos;%1&apos;; use %2</source>
        <translation>نوع قاعدة بيانات غير معروف &apos;%1&apos;؛ استخدم %2</translation>
    </message>
    <message>
        <source>a password does not go into the database URL: set PGPASSWORD or use a password file (~/.pgpass, PGPASSFILE)</source>
        <translation>لا توضع كلمة المرور في عنوان URL لقاعدة البيانات: عيّن PGPASSWORD أو استخدم ملف كلمات مرور (~/.pgpass أو PGPASSFILE)</translation>
    </message>
    <message>
        <source>cannot connect: the PostgreSQL client library %1 cannot be loaded (%2)</source>
        <translation>تعذّر الاتصال: لا يمكن تحميل مكتبة عميل PostgreSQL %1 (%2)</translation>
    </message>
    <message>
        <source>no value for the parameter :%1</source>
        <translation>لا قيمة للمعامل ‎:%1</translation>
    </message>
    <message>
        <source>%1: the master rows have no column %2 for the parameter :%2</source>
        <translation>%1: لا عمود %2 في الصفوف الرئيسية للمعامل ‎:%2</translation>
    </message>
</context>
<context>
    <name>ElementPainters</name>
    <message>
        <source>barcode of column %1 is not drawn: %2</source>
        <translation>لا يُرسم الرمز الشريطي للعمود %1: %2</translation>
    </message>
    <message>
        <source>barcode %1 is not drawn: %2</source>
        <translation>لا يُرسم الرمز الشريطي %1: %2</translation>
    </message>
    <message>
        <source>picture %1 is missing: the report holds no picture of that key</source>
        <translation>الصورة %1 مفقودة: لا يحتوي التقرير على صورة بهذا المفتاح</translation>
    </message>
</context>
<context>
    <name>FlowLayout</name>
    <message>
        <source>row %1 does not fit in the data area of %2 and is cut at its bottom edge</source>
        <translation>الصف %1 لا يتسع في منطقة بيانات %2 ويُقص عند حافتها السفلى</translation>
    </message>
    <message>
        <source>%1 rows do not fit in the data area of %2 and are cut at its bottom edge (the first is row %3)</source>
        <translation>%1 من الصفوف لا تتسع في منطقة بيانات %2 وتُقص عند حافتها السفلى (أولها الصف %3)</translation>
    </message>
    <message>
        <source>group band %1 does not fit in the data area of %2 and is cut at its bottom edge</source>
        <translation>شريط المجموعة %1 لا يتسع في منطقة بيانات %2 ويُقص عند حافتها السفلية</translation>
    </message>
    <message>
        <source>master row %1 has more than %2 lines in %3; the rest are left out</source>
        <translation>للصف الرئيسي %1 أكثر من %2 بندًا في %3؛ ويُترك الباقي</translation>
    </message>
    <message>
        <source>%1 lines of %2 belong to no master row and are left out (the master rows and the lines must both be sorted by %3)</source>
        <translation>%1 بندًا من %2 لا تنتمي إلى أي صف رئيسي وتُترك (يجب فرز الصفوف الرئيسية والبنود كليهما حسب %3)</translation>
    </message>
    <message>
        <source>%1 lines of %2 do not fit in the data area of %3 and are cut at its bottom edge</source>
        <translation>%1 بندًا من %2 لا تتسع لها منطقة بيانات %3 وتُقطع عند حافتها السفلى</translation>
    </message>
</context>
<context>
    <name>ImageCollection</name>
    <message>
        <source>picture %1 is not shown: the report&apos;s pictures would take more than %2 million pixels</source>
        <translation>الصورة %1 لا تُعرض: ستتجاوز صور التقرير %2 مليون بكسل</translation>
    </message>
</context>
<context>
    <name>InputFile</name>
    <message>
        <source>no such file: %1</source>
        <translation>لا يوجد ملف: %1</translation>
    </message>
    <message>
        <source>%1 is a link to nothing</source>
        <translation>%1 رابط لا يشير إلى شيء</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file</source>
        <translation>%1 مجلد وليس ملفًا</translation>
    </message>
    <message>
        <source>%1 is not a regular file</source>
        <translation>%1 ليس ملفًا عاديًا</translation>
    </message>
    <message>
        <source>%1 is larger than %2</source>
        <translation>%1 أكبر من %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>تعذّرت قراءة %1: %2</translation>
    </message>
</context>
<context>
    <name>Quillstone</name>
    <message>
        <source>it is not wholly inside the page margins, where a printer may cut it off</source>
        <translation>لا يقع بالكامل داخل هوامش الصفحة، حيث قد تقصّه الطابعة</translation>
    </message>
    <message>
        <source>it is not wholly inside the first row of its data field &apos;%1&apos;, which each row repeats</source>
        <translation>لا يقع بالكامل داخل الصف الأول من حقل البيانات &apos;%1&apos; الذي يتكرر في كل صف</translation>
    </message>
    <message>
        <source>it is not wholly inside &apos;%1&apos;, to which it belongs</source>
        <translation>لا يقع بالكامل داخل &apos;%1&apos; الذي ينتمي إليه</translation>
    </message>
    <message>
        <source>its text needs a box %1 high but the box is %2 high, so the text is cut; make the box taller or the font smaller</source>
        <translation>يحتاج نصه إلى إطار بارتفاع %1 لكن ارتفاع الإطار %2، لذا يُقص النص؛ اجعل الإطار أطول أو الخط أصغر</translation>
    </message>
</context>
<context>
    <name>RenderEngine</name>
    <message>
        <source>rows per page of %1 cut to %2: a page holds at most %3 row copies</source>
        <translation>قُلِّص عدد الصفوف في الصفحة لـ %1 إلى %2: تتسع الصفحة لـ %3 نسخة صف على الأكثر</translation>
    </message>
    <message>
        <source>the text of %1 is taller than its box and is cut at its edge</source>
        <translation>نص %1 أطول من إطاره ويُقص عند حافته</translation>
    </message>
    <message>
        <source>detail field %1 reads the set %2 without a DETAILLINK (MASTERCOLUMN=LINECOLUMN): its master rows print without lines</source>
        <translation>يقرأ حقل التفاصيل %1 المجموعة %2 دون DETAILLINK (MASTERCOLUMN=LINECOLUMN): تُطبع صفوفه الرئيسية دون بنود</translation>
    </message>
    <message>
        <source>detail field %1 names no DETAILSET: its master rows print without lines</source>
        <translation>لا يسمي حقل التفاصيل %1 أي DETAILSET: تُطبع صفوفه الرئيسية دون بنود</translation>
    </message>
</context>
<context>
    <name>ReplacedFile</name>
    <message>
        <source>cannot write in %1: %2</source>
        <translation>تعذّرت الكتابة في %1: %2</translation>
    </message>
    <message>
        <source>cannot replace %1: %2</source>
        <translation>تعذّر استبدال %1: %2</translation>
    </message>
</context>
<context>
    <name>ReportDocument</name>
    <message>
        <source>stopped by the host</source>
        <translation>أوقفه البرنامج المضيف</translation>
    </message>
    <message>
        <source>the pages could not be drawn</source>
        <translation>تعذّر رسم الصفحات</translation>
    </message>
    <message>
        <source>printing on &apos;%1&apos; failed</source>
        <translation>فشلت الطباعة على «%1»</translation>
    </message>
    <message>
        <source>no printer is named &apos;%1&apos;</source>
        <translation>لا توجد طابعة باسم «%1»</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>تعذّرت كتابة %1: %2</translation>
    </message>
    <message>
        <source>no page of the report is in the page range</source>
        <translation>لا توجد صفحة من التقرير في نطاق الصفحات</translation>
    </message>
</context>
<context>
    <name>ReportFile</name>
    <message>
        <source>a report file cannot keep %1</source>
        <translation>لا يمكن لملف التقرير أن يحفظ %1</translation>
    </message>
    <message>
        <source>no working folder for the report file</source>
        <translation>لا يوجد مجلد عمل لملف التقرير</translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <translation>تعذّرت كتابة %1</translation>
    </message>
    <message>
        <source>cannot write the working file of the layout in %1</source>
        <translation>تعذّرت كتابة ملف العمل الخاص بالتخطيط في %1</translation>
    </message>
    <message>
        <source>no working folder to unpack %1</source>
        <translation>لا يوجد مجلد عمل لفك حزمة %1</translation>
    </message>
    <message>
        <source>%1 is not a report file, or it is damaged</source>
        <translation>%1 ليس ملف تقرير، أو أنه تالف</translation>
    </message>
    <message>
        <source>the layout text of %1 is larger than %2</source>
        <translation>نص التخطيط في %1 أكبر من %2</translation>
    </message>
    <message>
        <source>part of the layout text of %1 could not be read</source>
        <translation>تعذّرت قراءة جزء من نص التخطيط في %1</translation>
    </message>
    <message>
        <source>%1 holds no layout that can be read (saved with another layout key?)</source>
        <translation>%1 لا يحتوي على تخطيط يمكن قراءته (هل حُفظ بمفتاح تخطيط آخر؟)</translation>
    </message>
    <message>
        <source>%1 holds no layout</source>
        <translation>%1 لا يحتوي على تخطيط</translation>
    </message>
    <message>
        <source>part of the layout text could not be read</source>
        <translation>تعذّرت قراءة جزء من نص التخطيط</translation>
    </message>
    <message>
        <source>the text holds no layout</source>
        <translation>لا يحتوي النص على تخطيط</translation>
    </message>
</context>
<context>
    <name>RowGroups</name>
    <message>
        <source>the rows could not be counted: %1</source>
        <translation>تعذّر عدّ الصفوف: %1</translation>
    </message>
    <message>
        <source>the rows could not be read: %1</source>
        <translation>تعذّرت قراءة الصفوف: %1</translation>
    </message>
    <message>
        <source>the rows ended after %1 of %2</source>
        <translation>انتهت الصفوف بعد %1 من %2</translation>
    </message>
</context>
<context>
    <name>SpooledRows</name>
    <message>
        <source>cannot keep the rows of %1 in a temporary file: %2</source>
        <translation>تعذّر حفظ صفوف %1 في ملف مؤقت: %2</translation>
    </message>
    <message>
        <source>cannot make a temporary file for the rows of %1 in %2: %3</source>
        <translation>تعذّر إنشاء ملف مؤقت لصفوف %1 في %2: %3</translation>
    </message>
    <message>
        <source>cannot read back the rows of %1: %2</source>
        <translation>تعذّرت إعادة قراءة صفوف %1: %2</translation>
    </message>
    <message>
        <source>the kept rows of %1 are damaged</source>
        <translation>صفوف %1 المحفوظة تالفة</translation>
    </message>
</context>
<context>
    <name>TableExport</name>
    <message>
        <source>the layout has no data field with a column bound to the data</source>
        <translation>لا يحتوي التخطيط على حقل بيانات فيه عمود مرتبط بالبيانات</translation>
    </message>
    <message>
        <source>the row source gave no rows from row %1</source>
        <translation>لم يُعطِ مصدر الصفوف أي صفوف بدءًا من الصف %1</translation>
    </message>
    <message>
        <source>cannot create the spreadsheet</source>
        <translation>تعذّر إنشاء جدول البيانات</translation>
    </message>
    <message>
        <source>cannot create the file: %1</source>
        <translation>تعذّر إنشاء الملف: %1</translation>
    </message>
    <message>
        <source>cannot write: %1</source>
        <translation>تعذّرت الكتابة: %1</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>أُوقف</translation>
    </message>
    <message>
        <source>the workbook&apos;s properties: %1</source>
        <translation>خصائص المصنف: %1</translation>
    </message>
    <message>
        <source>cannot add the sheet %1</source>
        <translation>تعذّرت إضافة الورقة %1</translation>
    </message>
    <message>
        <source>a column width: %1</source>
        <translation>عرض عمود: %1</translation>
    </message>
    <message>
        <source>the header row: %1</source>
        <translation>صف العناوين: %1</translation>
    </message>
    <message>
        <source>an outline level: %1</source>
        <translation>مستوى تجميع: %1</translation>
    </message>
    <message>
        <source>a cell: %1</source>
        <translation>خلية: %1</translation>
    </message>
    <message>
        <source>the spreadsheet: %1</source>
        <translation>جدول البيانات: %1</translation>
    </message>
    <message>
        <source>column %1 holds text that is not UTF-8: the spreadsheet shows U+FFFD in its place</source>
        <translation>العمود %1 يحتوي على نص ليس بترميز UTF-8: يعرض جدول البيانات U+FFFD مكانه</translation>
    </message>
    <message>
        <source>a text of column %1 is longer than the 32,767 characters a spreadsheet cell holds: it is cut there (the CSV copy keeps it whole)</source>
        <translation>نص في العمود %1 أطول من 32,767 حرفًا تتسع لها خلية جدول البيانات: يُقطع هناك (تحتفظ نسخة CSV به كاملًا)</translation>
    </message>
    <message>
        <source>the number format of column %1 is longer than the %2 bytes a spreadsheet format takes here: its cells show the plain format %3</source>
        <translation>تنسيق الأرقام للعمود %1 أطول من %2 بايت يقبلها تنسيق جدول البيانات هنا: تعرض خلاياه التنسيق البسيط %3</translation>
    </message>
</context>
<context>
    <name>ValueFormatter</name>
    <message>
        <source>the layout&apos;s LOCALE %1 is no locale known here: its numbers and dates are formatted as in a layout without one</source>
        <translation>إعداد LOCALE %1 للتخطيط ليس إعدادًا محليًا معروفًا هنا: تُنسَّق أرقامه وتواريخه كما في تخطيط بدونه</translation>
    </message>
    <message>
        <source>a format pattern of %1 characters is longer than the %2 a pattern may have: it is not used, and values are formatted as without it</source>
        <translation>نمط تنسيق من %1 حرفًا أطول من %2 المسموح بها للنمط: لا يُستخدم، وتُنسَّق القيم كما لو لم يكن موجودًا</translation>
    </message>
</context>
</TS>
