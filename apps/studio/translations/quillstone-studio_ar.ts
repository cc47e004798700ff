<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>DataRows</name>
    <message>
        <source>the parameter “%1” is not name=value</source>
        <translation>المعامل «%1» ليس على الصيغة اسم=قيمة</translation>
    </message>
</context>
<context>
    <name>Document</name>
    <message>
        <source>the file does not exist</source>
        <translation>الملف غير موجود</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>تعذّرت قراءة الملف</translation>
    </message>
    <message>
        <source>it holds no layout that can be read (the file is damaged, is not a report, or was saved with another layout key)</source>
        <translation>لا يحتوي على تخطيط يمكن قراءته (الملف تالف، أو ليس تقريرًا، أو حُفظ بمفتاح تخطيط آخر)</translation>
    </message>
    <message>
        <source>the folder %1 does not exist</source>
        <translation>المجلد ‎%1‎ غير موجود</translation>
    </message>
    <message>
        <source>the report file could not be written (an element name or value holds text that a report file cannot keep)</source>
        <translation>تعذّرت كتابة ملف التقرير (اسم عنصر أو قيمته تحتوي على نص لا يمكن لملف التقرير حفظه)</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written to</source>
        <translation>لا يمكن الكتابة في المجلد ‎%1‎</translation>
    </message>
    <message>
        <source>the report file could not be written (%1)</source>
        <translation>تعذّرت كتابة ملف التقرير (%1)</translation>
    </message>
</context>
<context>
    <name>FieldCatalog</name>
    <message>
        <source>Number of this page</source>
        <translation>رقم هذه الصفحة</translation>
    </message>
    <message>
        <source>Number of pages of the report</source>
        <translation>عدد صفحات التقرير</translation>
    </message>
    <message>
        <source>Number of this page in its group</source>
        <translation>رقم هذه الصفحة في مجموعتها</translation>
    </message>
    <message>
        <source>Number of pages of this group</source>
        <translation>عدد صفحات هذه المجموعة</translation>
    </message>
    <message>
        <source>Today&apos;s date</source>
        <translation>تاريخ اليوم</translation>
    </message>
    <message>
        <source>The time of day</source>
        <translation>الوقت الحالي</translation>
    </message>
    <message>
        <source>The year</source>
        <translation>السنة</translation>
    </message>
    <message>
        <source>Week of the year</source>
        <translation>أسبوع السنة</translation>
    </message>
    <message>
        <source>The hour (0-23)</source>
        <translation>الساعة (0-23)</translation>
    </message>
    <message>
        <source>The minute</source>
        <translation>الدقيقة</translation>
    </message>
    <message>
        <source>The second</source>
        <translation>الثانية</translation>
    </message>
    <message>
        <source>Line break</source>
        <translation>فاصل أسطر</translation>
    </message>
    <message>
        <source>Line feed</source>
        <translation>تغذية سطر</translation>
    </message>
    <message>
        <source>Carriage return</source>
        <translation>إرجاع العربة</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>جدولة</translation>
    </message>
    <message>
        <source>Sum of %1 (in a group band: the group&apos;s)</source>
        <translation>مجموع %1 (في شريط مجموعة: مجموع المجموعة)</translation>
    </message>
    <message>
        <source>Average of %1 (in a group band: the group&apos;s)</source>
        <translation>متوسط %1 (في شريط مجموعة: متوسط المجموعة)</translation>
    </message>
    <message>
        <source>Smallest %1 (in a group band: the group&apos;s)</source>
        <translation>أصغر %1 (في شريط مجموعة: أصغر قيمة في المجموعة)</translation>
    </message>
    <message>
        <source>Largest %1 (in a group band: the group&apos;s)</source>
        <translation>أكبر %1 (في شريط مجموعة: أكبر قيمة في المجموعة)</translation>
    </message>
    <message>
        <source>Rows with a value in %1 (in a group band: the group&apos;s)</source>
        <translation>الصفوف التي فيها قيمة في %1 (في شريط مجموعة: صفوف المجموعة)</translation>
    </message>
    <message>
        <source>Sum of %1 on this page</source>
        <translation>مجموع %1 في هذه الصفحة</translation>
    </message>
    <message>
        <source>Sum of %1 up to this page (carried forward)</source>
        <translation>مجموع %1 حتى هذه الصفحة (المرحّل)</translation>
    </message>
    <message>
        <source>%1 of a number, in a calculation</source>
        <translation>%1 لعدد، في عملية حسابية</translation>
    </message>
    <message>
        <source>Total of %1</source>
        <translation>إجمالي %1</translation>
    </message>
    <message>
        <source>Filled in when the report is drawn</source>
        <translation>يُملأ عند رسم التقرير</translation>
    </message>
    <message>
        <source>Page numbers</source>
        <translation>أرقام الصفحات</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>التاريخ والوقت</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>الإجماليات</translation>
    </message>
    <message>
        <source>Texts of the application</source>
        <translation>نصوص التطبيق</translation>
    </message>
    <message>
        <source>Currently “%1”</source>
        <translation>حاليًا «%1»</translation>
    </message>
    <message>
        <source>Line breaks and tabs</source>
        <translation>فواصل الأسطر والجدولة</translation>
    </message>
    <message>
        <source>Calculations</source>
        <translation>العمليات الحسابية</translation>
    </message>
    <message>
        <source>The text shown. In the preview and on paper:
[PAGE], [DATE], [SUM:AMOUNT] and the other names in square brackets are filled in;
a caption that is a calculation in braces, such as {[SUM:AMOUNT]*1.2}, shows its result.
The … button lists every field.</source>
        <translation>النص المعروض. في المعاينة وعلى الورق:
تُملأ [PAGE] و[DATE] و[SUM:AMOUNT] وسائر الأسماء بين قوسين معقوفين؛
والنص الذي هو عملية حسابية بين قوسين متعرجين، مثل {[SUM:AMOUNT]*1.2}، يعرض نتيجتها.
الزر … يسرد كل الحقول.</translation>
    </message>
    <message>
        <source>Counts of text columns</source>
        <translation>أعداد أعمدة النصوص</translation>
    </message>
</context>
<context>
    <name>PropertyCatalog</name>
    <message>
        <source>Left</source>
        <translation>يسار</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>وسط</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>يمين</translation>
    </message>
    <message>
        <source>Start (right for right-to-left text)</source>
        <translation>البداية (يمين للنص من اليمين إلى اليسار)</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>أعلى</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>وسط</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>أسفل</translation>
    </message>
    <message>
        <source>Every page</source>
        <translation>كل صفحة</translation>
    </message>
    <message>
        <source>First page only</source>
        <translation>الصفحة الأولى فقط</translation>
    </message>
    <message>
        <source>Last page only</source>
        <translation>الصفحة الأخيرة فقط</translation>
    </message>
    <message>
        <source>Middle pages only</source>
        <translation>الصفحات الوسطى فقط</translation>
    </message>
    <message>
        <source>As written</source>
        <translation>كما هو مكتوب</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>رقم</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>عملة</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>تاريخ</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>وقت</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>مخصّص</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>افتراضي</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>طولي</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>عرضي</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>عنصر</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>النوع</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>الموضع</translation>
    </message>
    <message>
        <source>On paper</source>
        <translation>على الورق</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>الطباعة</translation>
    </message>
    <message>
        <source>Print on</source>
        <translation>اطبع على</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>مقفل</translation>
    </message>
    <message>
        <source>Hidden while designing</source>
        <translation>مخفي أثناء التصميم</translation>
    </message>
    <message>
        <source>Belongs to</source>
        <translation>ينتمي إلى</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>البيانات</translation>
    </message>
    <message>
        <source>Data column</source>
        <translation>عمود البيانات</translation>
    </message>
    <message>
        <source>Column heading (spreadsheet)</source>
        <translation>عنوان العمود (جدول البيانات)</translation>
    </message>
    <message>
        <source>Left border</source>
        <translation>الحد الأيسر</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>الحدود</translation>
    </message>
    <message>
        <source>Top border</source>
        <translation>الحد العلوي</translation>
    </message>
    <message>
        <source>Right border</source>
        <translation>الحد الأيمن</translation>
    </message>
    <message>
        <source>Bottom border</source>
        <translation>الحد السفلي</translation>
    </message>
    <message>
        <source>Border width</source>
        <translation>سماكة الحد</translation>
    </message>
    <message>
        <source>Border colour</source>
        <translation>لون الحد</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>المحاذاة</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>المظهر</translation>
    </message>
    <message>
        <source>Vertical alignment</source>
        <translation>المحاذاة الرأسية</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>التسمية</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>نص</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>الخط</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>حجم الخط</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>عريض</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>مائل</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>تسطير</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>لون النص</translation>
    </message>
    <message>
        <source>Upper case</source>
        <translation>أحرف كبيرة</translation>
    </message>
    <message>
        <source>Lower case</source>
        <translation>أحرف صغيرة</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>التنسيق</translation>
    </message>
    <message>
        <source>Format text</source>
        <translation>نص التنسيق</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>الخلفية</translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation>لون الخلفية</translation>
    </message>
    <message>
        <source>Grow to the text</source>
        <translation>التمدد مع النص</translation>
    </message>
    <message>
        <source>Widen to the text</source>
        <translation>التوسيع حسب النص</translation>
    </message>
    <message>
        <source>Filled</source>
        <translation>مملوء</translation>
    </message>
    <message>
        <source>Fill colour</source>
        <translation>لون التعبئة</translation>
    </message>
    <message>
        <source>Picture file</source>
        <translation>ملف الصورة</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>صورة</translation>
    </message>
    <message>
        <source>Fit to the box</source>
        <translation>ملاءمة الإطار</translation>
    </message>
    <message>
        <source>Clip to the box</source>
        <translation>القص عند الإطار</translation>
    </message>
    <message>
        <source>Row height</source>
        <translation>ارتفاع الصف</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>الصفوف</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>رمز شريطي</translation>
    </message>
    <message>
        <source>Symbology</source>
        <translation>نوع الرمز</translation>
    </message>
    <message>
        <source>Bar height</source>
        <translation>ارتفاع الأشرطة</translation>
    </message>
    <message>
        <source>Text under the bars</source>
        <translation>نص تحت الأشرطة</translation>
    </message>
    <message>
        <source>Wider spaces for printers</source>
        <translation>مسافات أعرض للطابعات</translation>
    </message>
    <message>
        <source>Error correction</source>
        <translation>تصحيح الأخطاء</translation>
    </message>
    <message>
        <source>Quiet zone</source>
        <translation>المنطقة الهادئة</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>الورق</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>الصفحة</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>الاتجاه</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>العرض</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>الارتفاع</translation>
    </message>
    <message>
        <source>Left margin</source>
        <translation>الهامش الأيسر</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>الهوامش</translation>
    </message>
    <message>
        <source>Top margin</source>
        <translation>الهامش العلوي</translation>
    </message>
    <message>
        <source>Right margin</source>
        <translation>الهامش الأيمن</translation>
    </message>
    <message>
        <source>Bottom margin</source>
        <translation>الهامش السفلي</translation>
    </message>
    <message>
        <source>Keep pictures in the report file</source>
        <translation>حفظ الصور داخل ملف التقرير</translation>
    </message>
    <message>
        <source>Report file</source>
        <translation>ملف التقرير</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>العنوان</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>المستند</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>المؤلف</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>الموضوع</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>الكلمات المفتاحية</translation>
    </message>
    <message>
        <source>Locale of numbers and dates (de_DE, en_US, ...)</source>
        <translation>إعدادات الأرقام والتواريخ المحلية (de_DE، en_US، ...)</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>إطار</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>صورة</translation>
    </message>
    <message>
        <source>Data field</source>
        <translation>حقل البيانات</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>الملخص</translation>
    </message>
    <message>
        <source>none</source>
        <translation>لا شيء</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>مجموعة</translation>
    </message>
    <message>
        <source>Group by column</source>
        <translation>التجميع حسب العمود</translation>
    </message>
    <message>
        <source>Level (1 = outermost)</source>
        <translation>المستوى (1 = الأبعد)</translation>
    </message>
    <message>
        <source>New page per group</source>
        <translation>صفحة جديدة لكل مجموعة</translation>
    </message>
    <message>
        <source>Repeat on each page</source>
        <translation>التكرار في كل صفحة</translation>
    </message>
    <message>
        <source>Keep with first row</source>
        <translation>الإبقاء مع الصف الأول</translation>
    </message>
    <message>
        <source>Own page numbers</source>
        <translation>ترقيم صفحات خاص</translation>
    </message>
    <message>
        <source>Row grows with the text</source>
        <translation>يتمدد الصف مع النص</translation>
    </message>
    <message>
        <source>Every second row</source>
        <translation>كل صف ثانٍ</translation>
    </message>
    <message>
        <source>Group header</source>
        <translation>رأس المجموعة</translation>
    </message>
    <message>
        <source>Group footer</source>
        <translation>تذييل المجموعة</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>ReportFromData</name>
    <message>
        <source>Total</source>
        <translation>الإجمالي</translation>
    </message>
    <message>
        <source>Page [PAGE] / [MAXPAGES]</source>
        <translation>صفحة [PAGE] / [MAXPAGES]</translation>
    </message>
    <message>
        <source>Subtotal</source>
        <translation>المجموع الفرعي</translation>
    </message>
    <message>
        <source>%1 rows</source>
        <translation>%1 صفوف</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Quillstone Studio, the report designer.</source>
        <translation>Quillstone Studio، مصمّم التقارير.</translation>
    </message>
    <message>
        <source>A report file (.qsr) or layout (.qsl) to open.</source>
        <translation>ملف تقرير (.qsr) أو تخطيط (.qsl) لفتحه.</translation>
    </message>
    <message>
        <source>Rows to fill the report with (a JSON or CSV file).</source>
        <translation>الصفوف التي يُملأ بها التقرير (ملف JSON أو CSV).</translation>
    </message>
    <message>
        <source>Write a picture of the window to FILE (PNG) once it is shown, then quit.</source>
        <translation>اكتب صورة للنافذة في FILE ‏(PNG) عند ظهورها ثم اخرج.</translation>
    </message>
    <message>
        <source>Start in the preview.</source>
        <translation>البدء في المعاينة.</translation>
    </message>
    <message>
        <source>Select the element KEY at the start.</source>
        <translation>تحديد العنصر KEY عند البدء.</translation>
    </message>
    <message>
        <source>Show page N in the preview.</source>
        <translation>عرض الصفحة N في المعاينة.</translation>
    </message>
    <message>
        <source>one report at a time</source>
        <translation>تقرير واحد في كل مرة</translation>
    </message>
    <message>
        <source>cannot write %1</source>
        <translation>تعذّرت كتابة ‎%1‎</translation>
    </message>
</context>
<context>
    <name>quillstone::studio::BurstExportDialog</name>
    <message>
        <source>There are no rows to export.</source>
        <translation>لا توجد صفوف للتصدير.</translation>
    </message>
    <message>
        <source>The rows have no column “%1”.</source>
        <translation>لا يوجد في الصفوف عمود «%1».</translation>
    </message>
    <message>
        <source>The folder “%1” cannot be made.</source>
        <translation>لا يمكن إنشاء المجلد «%1».</translation>
    </message>
    <message>
        <source>The manifest “%1” could not be written.</source>
        <translation>تعذّرت كتابة ملف البيان «%1».</translation>
    </message>
    <message>
        <source>&amp;PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>E&amp;xcel workbook</source>
        <translation>مصنف Excel</translation>
    </message>
    <message>
        <source>Export One File Per Value</source>
        <translation>تصدير ملف لكل قيمة</translation>
    </message>
    <message>
        <source>&amp;Browse…</source>
        <translation>استعراض…</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>مجلد الإخراج</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <source>One document for each run of equal values of a column of the rows, named by the value; a manifest.jsonl beside them records each one.</source>
        <translation>مستند لكل تتابع من القيم المتساوية في عمود من الصفوف، يُسمّى بالقيمة؛ ويسجّل ملف manifest.jsonl بجانبها كل مستند.</translation>
    </message>
    <message>
        <source>&amp;Column:</source>
        <translation>العمود:</translation>
    </message>
    <message>
        <source>&amp;Folder:</source>
        <translation>المجلد:</translation>
    </message>
    <message>
        <source>Files:</source>
        <translation>الملفات:</translation>
    </message>
    <message>
        <source>Write one document for each value of a column of the rows</source>
        <translation>كتابة مستند لكل قيمة من قيم عمود في الصفوف</translation>
    </message>
    <message>
        <source>Load rows first: the documents are cut from them.</source>
        <translation>حمّل الصفوف أولًا: فالمستندات تُقتطع منها.</translation>
    </message>
    <message>
        <source>Writing the documents…</source>
        <translation>جارٍ كتابة المستندات…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Writing document %1 of %2…</source>
        <translation>جارٍ كتابة المستند %1 من %2…</translation>
    </message>
    <message>
        <source>; cancelled</source>
        <translation>؛ أُلغي</translation>
    </message>
    <message>
        <source>Export One &amp;File Per…</source>
        <translation>تصدير ملف لكل قيمة…</translation>
    </message>
    <message>
        <source>Documents written to %1: %2</source>
        <translation>المستندات المكتوبة في %1: %2</translation>
    </message>
    <message>
        <source>; failed: %1 (see manifest.jsonl)</source>
        <translation>؛ الفاشلة: %1 (انظر manifest.jsonl)</translation>
    </message>
</context>
<context>
    <name>quillstone::studio::DataPanel</name>
    <message>
        <source>Open JSON/CSV…</source>
        <translation>فتح JSON/CSV…</translation>
    </message>
    <message>
        <source>Read rows from a JSON or CSV file</source>
        <translation>قراءة الصفوف من ملف JSON أو CSV</translation>
    </message>
    <message>
        <source>Query a database…</source>
        <translation>استعلام قاعدة بيانات…</translation>
    </message>
    <message>
        <source>Read rows from a database query</source>
        <translation>قراءة الصفوف من استعلام قاعدة بيانات</translation>
    </message>
    <message>
        <source>New report</source>
        <translation>تقرير جديد</translation>
    </message>
    <message>
        <source>Lay out a list report for these rows</source>
        <translation>إنشاء تقرير قائمة لهذه الصفوف</translation>
    </message>
    <message>
        <source>Forget the rows</source>
        <translation>تجاهل الصفوف</translation>
    </message>
    <message>
        <source>No data yet. Open a rows file to preview the report with data.</source>
        <translation>لا توجد بيانات بعد. افتح ملف صفوف لمعاينة التقرير مع البيانات.</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt; rows, %2 columns, from %3</source>
        <translation>&lt;b&gt;%1&lt;/b&gt; صفًا، %2 عمودًا، من %3</translation>
    </message>
    <message>
        <source> (the first %1 shown)</source>
        <translation> (تُعرض أول %1)</translation>
    </message>
    <message>
        <source>%1: numbers, totalled as [SUM:%1]</source>
        <translation>%1: أرقام، مجموعها [SUM:%1]</translation>
    </message>
    <message>
        <source>%1: text</source>
        <translation>%1: نص</translation>
    </message>
    <message>
        <source>Double-click a column, or drag it onto the data field, to insert a column bound to it between the columns there, with its heading</source>
        <translation>انقر نقرًا مزدوجًا على عمود، أو اسحبه إلى حقل البيانات، لإدراج عمود مرتبط به بين الأعمدة هناك مع عنوانه</translation>
    </message>
    <message>
        <source>Add a set…</source>
        <translation>إضافة مجموعة…</translation>
    </message>
    <message>
        <source>Read a second set of rows from a JSON or CSV file, for a detail field&apos;s lines</source>
        <translation>قراءة مجموعة ثانية من الصفوف من ملف JSON أو CSV لبنود حقل التفاصيل</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt;: a query per master row, from %2</source>
        <translation>&lt;b&gt;%1&lt;/b&gt;: استعلام لكل صف رئيسي، من %2</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt;: %2 rows from %3</source>
        <translation>&lt;b&gt;%1&lt;/b&gt;: %2 صفًا من %3</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt;: not read, from %2</source>
        <translation>&lt;b&gt;%1&lt;/b&gt;: لم تُقرأ، من %2</translation>
    </message>
    <message>
        <source>Named sets:</source>
        <translation>المجموعات المسماة:</translation>
    </message>
</context>
<context>
    <name>quillstone::studio::DialogPrompts</name>
    <message>
        <source>Unsaved changes</source>
        <translation>تغييرات غير محفوظة</translation>
    </message>
    <message>
        <source>Save the changes to “%1”?</source>
        <translation>هل تريد حفظ التغييرات في «%1»؟</translation>
    </message>
    <message>
        <source>Your changes are lost if you do not save them.</source>
        <translation>ستفقد تغييراتك إذا لم تحفظها.</translation>
    </message>
    <message>
        <source>Choose a colour</source>
        <translation>اختر لونًا</translation>
    </message>
    <message>
        <source>Choose a font</source>
        <translation>اختر خطًا</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>طباعة</translation>
    </message>
    <message>
        <source>No printer is installed on this computer.</source>
        <translation>لا توجد طابعة مثبتة على هذا الحاسوب.</translation>
    </message>
    <message>
        <source>Query a database</source>
        <translation>استعلام قاعدة بيانات</translation>
    </message>
    <message>
        <source>sqlite:/path/to/orders.db   or   postgresql://user@host:5432/database</source>
        <translation>sqlite:/path/to/orders.db   أو   postgresql://user@host:5432/database</translation>
    </message>
    <message>
        <source>Values are bound to the :name placeholders, one name=value a line. A server&apos;s password comes from PGPASSWORD or a password file; it is never asked for or kept here.</source>
        <translation>تُربط القيم بالعناصر النائبة ‎:name‎، قيمة واحدة name=value في كل سطر. تأتي كلمة مرور الخادم من PGPASSWORD أو من ملف كلمات المرور؛ ولا تُطلب هنا ولا تُحفظ أبدًا.</translation>
    </message>
    <message>
        <source>Database:</source>
        <translation>قاعدة البيانات:</translation>
    </message>
    <message>
        <source>Query:</source>
        <translation>الاستعلام:</translation>
    </message>
    <message>
        <source>Parameters:</source>
        <translation>المعاملات:</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>تنفيذ</translation>
    </message>
    <message>
        <source>Group by:</source>
        <translation>التجميع حسب:</translation>
    </message>
    <message>
        <source>Group the rows</source>
        <translation>تجميع الصفوف</translation>
    </message>
    <message>
        <source>1: the outermost group</source>
        <translation>1: المجموعة الأبعد</translation>
    </message>
    <message>
        <source>2: inside a group of level 1</source>
        <translation>2: داخل مجموعة من المستوى 1</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>المستوى:</translation>
    </message>
    <message>
        <source>A new group starts where the column&apos;s value changes from one row to the next: sort the rows by it at their source.</source>
        <translation>تبدأ مجموعة جديدة حيث تتغير قيمة العمود من صف إلى الصف التالي: رتّب الصفوف حسبه في مصدرها.</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>مجموعة</translation>
    </message>
    <message>
        <source>Choose a font: %1 (not installed; drawn with %2)</source>
        <translation>اختيار خط: %1 (غير مثبت؛ يُرسم بـ %2)</translation>
    </message>
    <message>
        <source>Print one run of pages at a time (such as 2-4), not a list.</source>
        <translation>اطبع نطاقًا واحدًا من الصفحات في كل مرة (مثل 2-4)، لا قائمة.</translation>
    </message>
</context>
<context>
    <name>quillstone::studio::FieldPicker</name>
    <message>
        <source>Insert a field</source>
        <translation>إدراج حقل</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>بحث</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>الحقل</translation>
    </message>
    <message>
        <source>Shows</source>
        <translation>يعرض</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>إدراج</translation>
    </message>
    <message>
        <source>Choose a field to insert at the cursor of the caption.</source>
        <translation>اختر حقلًا لإدراجه عند مؤشر النص.</translation>
    </message>
</context>
<context>
    <name>quillstone::studio::PropertyPanel</name>
    <message>
        <source>%1, %2 pt</source>
        <translation>%1، %2 نقطة</translation>
    </message>
    <message>
        <source>, bold</source>
        <translation>، عريض</translation>
    </message>
    <message>
        <source>, italic</source>
        <translation>، مائل</translation>
    </message>
    <message>
        <source>, underlined</source>
        <translation>، مسطّر</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>اختيار…</translation>
    </message>
    <message>
        <source>(nothing)</source>
        <translation>(لا شيء)</translation>
    </message>
    <message>
        <source>Choose a picture</source>
        <translation>اختر صورة</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.gif *.bmp);;All files (*)</source>
        <translation>الصور (*.png *.jpg *.jpeg *.gif *.bmp);;كل الملفات (*)</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>الخاصية</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>القيمة</translation>
    </message>
    <message>
        <source>%1 “%2”</source>
        <translation>%1 «%2»</translation>
    </message>
    <message>
        <source>%1 elements</source>
        <translation>%1 عناصر</translation>
    </message>
    <message>
        <source>No report</source>
        <translation>لا يوجد تقرير</translation>
    </message>
    <message>
        <source>several values</source>
        <translation>قيم متعددة</translation>
    </message>
    <message>
        <source>%1 (not installed; drawn with %2)</source>
        <translation>%1 (غير مثبّت؛ يُرسم بالخط %2)</translation>
    </message>
    <message>
        <source>Insert a field…</source>
        <translation>إدراج حقل…</translation>
    </message>
</context>
<context>
    <name>quillstone::studio::ReportFromDataDialog</name>
    <message>
        <source>Landscape</source>
        <translation>أفقي</translation>
    </message>
    <message>
        <source>New report from data</source>
        <translation>تقرير جديد من البيانات</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>العنوان:</translation>
    </message>
    <message>
        <source>Paper:</source>
        <translation>الورق:</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>العمود</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>الإجمالي</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>مبلغ مالي</translation>
    </message>
    <message>
        <source>Example</source>
        <translation>مثال</translation>
    </message>
    <message>
        <source>A total in the summary and a subtotal in each group</source>
        <translation>إجمالي في الملخص وإجمالي فرعي في كل مجموعة</translation>
    </message>
    <message>
        <source>Two decimals, thousands separated</source>
        <translation>منزلتان عشريتان، مع فاصل الآلاف</translation>
    </message>
    <message>
        <source>Not a column of numbers</source>
        <translation>ليس عمود أرقام</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>الأعمدة:</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(لا شيء)</translation>
    </message>
    <message>
        <source>Group by:</source>
        <translation>التجميع حسب:</translation>
    </message>
    <message>
        <source>Then by:</source>
        <translation>ثم حسب:</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>إنشاء</translation>
    </message>
    <message>
        <source>Groups start where a value changes from one row to the next: the rows must arrive sorted by these columns (in a query, ORDER BY them).</source>
        <translation>تبدأ المجموعات حيث تتغير قيمة من صف إلى الصف التالي: يجب أن تصل الصفوف مرتبة حسب هذه الأعمدة (في الاستعلام، باستخدام ORDER BY).</translation>
    </message>
    <message>
        <source>Under each row, its lines from the set %1 (linked by %2)</source>
        <translation>تحت كل صف، بنوده من المجموعة %1 (مرتبطة بـ %2)</translation>
    </message>
</context>
<context>
    <name>quillstone::studio::StudioWindow</name>
    <message>
        <source>Reports (*.qsr *.qsl);;Report files (*.qsr);;Layouts (*.qsl);;All files (*)</source>
        <translation>التقارير (*.qsr *.qsl);;ملفات التقارير (*.qsr);;التخطيطات (*.qsl);;كل الملفات (*)</translation>
    </message>
    <message>
        <source>Rows (*.json *.csv *.tsv *.txt);;JSON (*.json);;CSV (*.csv *.tsv *.txt);;All files (*)</source>
        <translation>الصفوف (*.json *.csv *.tsv *.txt);;JSON (*.json);;CSV (*.csv *.tsv *.txt);;كل الملفات (*)</translation>
    </message>
    <message>
        <source>Align &amp;Left Edges</source>
        <translation>محاذاة الحواف اليسرى</translation>
    </message>
    <message>
        <source>Align &amp;Right Edges</source>
        <translation>محاذاة الحواف اليمنى</translation>
    </message>
    <message>
        <source>Align &amp;Top Edges</source>
        <translation>محاذاة الحواف العليا</translation>
    </message>
    <message>
        <source>Align &amp;Bottom Edges</source>
        <translation>محاذاة الحواف السفلى</translation>
    </message>
    <message>
        <source>Centre &amp;Across the Page</source>
        <translation>توسيط أفقي في الصفحة</translation>
    </message>
    <message>
        <source>Centre &amp;Down the Page</source>
        <translation>توسيط رأسي في الصفحة</translation>
    </message>
    <message>
        <source>Same &amp;Width as the First</source>
        <translation>نفس عرض الأول</translation>
    </message>
    <message>
        <source>Same &amp;Height as the First</source>
        <translation>نفس ارتفاع الأول</translation>
    </message>
    <message>
        <source>Same Width as the W&amp;idest</source>
        <translation>نفس عرض الأعرض</translation>
    </message>
    <message>
        <source>Same Width as the &amp;Narrowest</source>
        <translation>نفس عرض الأضيق</translation>
    </message>
    <message>
        <source>Same Height as the T&amp;allest</source>
        <translation>نفس ارتفاع الأطول</translation>
    </message>
    <message>
        <source>Same Height as the &amp;Lowest</source>
        <translation>نفس ارتفاع الأقصر</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>الصفحات</translation>
    </message>
    <message>
        <source>The settings were not read (%1): this session starts from the defaults.</source>
        <translation>لم تُقرأ الإعدادات (%1): تبدأ هذه الجلسة بالقيم الافتراضية.</translation>
    </message>
    <message>
        <source>a part of the layout could not be read</source>
        <translation>تعذّرت قراءة جزء من التخطيط</translation>
    </message>
    <message>
        <source>a picture could not be read</source>
        <translation>تعذّرت قراءة صورة</translation>
    </message>
    <message>
        <source>the page could not be drawn</source>
        <translation>تعذّر رسم الصفحة</translation>
    </message>
    <message>
        <source>The report</source>
        <translation>التقرير</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>التقرير</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>جديد</translation>
    </message>
    <message>
        <source>Start an empty report</source>
        <translation>بدء تقرير فارغ</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>فتح…</translation>
    </message>
    <message>
        <source>Open a report file or a layout</source>
        <translation>فتح ملف تقرير أو تخطيط</translation>
    </message>
    <message>
        <source>Open a report</source>
        <translation>فتح تقرير</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Save the report file</source>
        <translation>حفظ ملف التقرير</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>حفظ باسم…</translation>
    </message>
    <message>
        <source>Save the report under another name</source>
        <translation>حفظ التقرير باسم آخر</translation>
    </message>
    <message>
        <source>Report.qsr</source>
        <translation>تقرير.qsr</translation>
    </message>
    <message>
        <source>Save the report as</source>
        <translation>حفظ التقرير باسم</translation>
    </message>
    <message>
        <source>Report files (*.qsr)</source>
        <translation>ملفات التقارير (*.qsr)</translation>
    </message>
    <message>
        <source>&amp;Export PDF…</source>
        <translation>تصدير PDF…</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Write every page to a PDF file</source>
        <translation>كتابة كل الصفحات في ملف PDF</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>تصدير PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>ملفات PDF ‏(*.pdf)</translation>
    </message>
    <message>
        <source>Export &amp;Spreadsheet…</source>
        <translation>تصدير جدول بيانات…</translation>
    </message>
    <message>
        <source>Write the rows to an Excel workbook or a CSV file</source>
        <translation>كتابة الصفوف في مصنف Excel أو ملف CSV</translation>
    </message>
    <message>
        <source>Export spreadsheet</source>
        <translation>تصدير جدول بيانات</translation>
    </message>
    <message>
        <source>Excel workbooks (*.xlsx);;CSV files (*.csv)</source>
        <translation>مصنفات Excel ‏(*.xlsx);;ملفات CSV ‏(*.csv)</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>طباعة…</translation>
    </message>
    <message>
        <source>Print the report</source>
        <translation>طباعة التقرير</translation>
    </message>
    <message>
        <source>New Report from &amp;Data…</source>
        <translation>تقرير جديد من البيانات…</translation>
    </message>
    <message>
        <source>New report from data</source>
        <translation>تقرير جديد من البيانات</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>تراجع</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>إعادة</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>قص</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>لصق</translation>
    </message>
    <message>
        <source>data field</source>
        <translation>حقل بيانات</translation>
    </message>
    <message>
        <source>summary</source>
        <translation>ملخص</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>لصق</translation>
    </message>
    <message>
        <source>A report has one %1, and the clipboard holds another: nothing was pasted. Copy the elements inside it instead.</source>
        <translation>للتقرير عنصر «%1» واحد فقط، والحافظة تحتوي على آخر: لم يُلصق شيء. انسخ العناصر التي بداخله بدلًا من ذلك.</translation>
    </message>
    <message>
        <source>The clipboard holds no report elements to paste.</source>
        <translation>لا تحتوي الحافظة على عناصر تقرير للصقها.</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Delete the selected elements</source>
        <translation>حذف العناصر المحددة</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>تحديد الكل</translation>
    </message>
    <message>
        <source>Bring to &amp;Front</source>
        <translation>إحضار إلى الأمام</translation>
    </message>
    <message>
        <source>Ctrl+]</source>
        <translation>Ctrl+]</translation>
    </message>
    <message>
        <source>Send to &amp;Back</source>
        <translation>إرسال إلى الخلف</translation>
    </message>
    <message>
        <source>Ctrl+[</source>
        <translation>Ctrl+[</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>تكبير</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>تصغير</translation>
    </message>
    <message>
        <source>&amp;Fit Page</source>
        <translation>ملاءمة الصفحة</translation>
    </message>
    <message>
        <source>Ctrl+0</source>
        <translation>Ctrl+0</translation>
    </message>
    <message>
        <source>Show &amp;Grid</source>
        <translation>إظهار الشبكة</translation>
    </message>
    <message>
        <source>Ctrl+&apos;</source>
        <translation>Ctrl+&apos;</translation>
    </message>
    <message>
        <source>&amp;Snap to Grid</source>
        <translation>الالتصاق بالشبكة</translation>
    </message>
    <message>
        <source>Ctrl+Shift+&apos;</source>
        <translation>Ctrl+Shift+&apos;</translation>
    </message>
    <message>
        <source>&amp;Design</source>
        <translation>التصميم</translation>
    </message>
    <message>
        <source>F4</source>
        <translation>F4</translation>
    </message>
    <message>
        <source>Lay out the report</source>
        <translation>تصميم التقرير</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>المعاينة</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>See the pages filled with the rows</source>
        <translation>عرض الصفحات مملوءة بالصفوف</translation>
    </message>
    <message>
        <source>&amp;First Page</source>
        <translation>الصفحة الأولى</translation>
    </message>
    <message>
        <source>Ctrl+Home</source>
        <translation>Ctrl+Home</translation>
    </message>
    <message>
        <source>&amp;Previous Page</source>
        <translation>الصفحة السابقة</translation>
    </message>
    <message>
        <source>Ctrl+PgUp</source>
        <translation>Ctrl+PgUp</translation>
    </message>
    <message>
        <source>&amp;Next Page</source>
        <translation>الصفحة التالية</translation>
    </message>
    <message>
        <source>Ctrl+PgDown</source>
        <translation>Ctrl+PgDown</translation>
    </message>
    <message>
        <source>&amp;Last Page</source>
        <translation>الصفحة الأخيرة</translation>
    </message>
    <message>
        <source>Ctrl+End</source>
        <translation>Ctrl+End</translation>
    </message>
    <message>
        <source>&amp;Open JSON/CSV…</source>
        <translation>فتح JSON/CSV…</translation>
    </message>
    <message>
        <source>Ctrl+Shift+O</source>
        <translation>Ctrl+Shift+O</translation>
    </message>
    <message>
        <source>Open rows</source>
        <translation>فتح الصفوف</translation>
    </message>
    <message>
        <source>&amp;Query a Database…</source>
        <translation>استعلام قاعدة بيانات…</translation>
    </message>
    <message>
        <source>Read rows from an SQLite file or a PostgreSQL server</source>
        <translation>قراءة الصفوف من ملف SQLite أو خادم PostgreSQL</translation>
    </message>
    <message>
        <source>&amp;Comma (tab for .tsv)</source>
        <translation>فاصلة (جدولة لملفات ‎.tsv)</translation>
    </message>
    <message>
        <source>&amp;Semicolon</source>
        <translation>فاصلة منقوطة</translation>
    </message>
    <message>
        <source>&amp;Tab</source>
        <translation>جدولة</translation>
    </message>
    <message>
        <source>&amp;Forget the Rows</source>
        <translation>تجاهل الصفوف</translation>
    </message>
    <message>
        <source>Layout &amp;Key…</source>
        <translation>مفتاح التخطيط…</translation>
    </message>
    <message>
        <source>The key report files are saved and opened with</source>
        <translation>المفتاح الذي تُحفظ به ملفات التقارير وتُفتح</translation>
    </message>
    <message>
        <source>Layout key</source>
        <translation>مفتاح التخطيط</translation>
    </message>
    <message>
        <source>Report files are saved with this key and opened with it. It only hides the layout from casual reading; it is not encryption.
Key (empty: plain text):</source>
        <translation>تُحفظ ملفات التقارير بهذا المفتاح وتُفتح به. إنه يخفي التخطيط عن القراءة العابرة فقط؛ وليس تشفيرًا.
المفتاح (فارغ: نص عادي):</translation>
    </message>
    <message>
        <source>&amp;About Quillstone Studio</source>
        <translation>حول Quillstone Studio</translation>
    </message>
    <message>
        <source>About Quillstone Studio</source>
        <translation>حول Quillstone Studio</translation>
    </message>
    <message>
        <source>&lt;b&gt;Quillstone Studio&lt;/b&gt;&lt;p&gt;Lay out report pages, fill them with rows from a file and print them or write them as PDF.&lt;/p&gt;</source>
        <translation>&lt;b&gt;Quillstone Studio&lt;/b&gt;&lt;p&gt;صمّم صفحات التقارير واملأها بصفوف من ملف ثم اطبعها أو اكتبها بصيغة PDF.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ملف</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>فتح ملف حديث</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>تحرير</translation>
    </message>
    <message>
        <source>F&amp;ormat</source>
        <translation>تنسيق</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>عرض</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>تكبير/تصغير</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>لغة النظام</translation>
    </message>
    <message>
        <source>&amp;Data</source>
        <translation>البيانات</translation>
    </message>
    <message>
        <source>CSV &amp;Separator</source>
        <translation>فاصل CSV</translation>
    </message>
    <message>
        <source>&amp;Report</source>
        <translation>التقرير</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>مساعدة</translation>
    </message>
    <message>
        <source>&amp;Align</source>
        <translation>محاذاة</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>الرئيسي</translation>
    </message>
    <message>
        <source>Arrange</source>
        <translation>الترتيب</translation>
    </message>
    <message>
        <source>  Page </source>
        <translation>  صفحة </translation>
    </message>
    <message>
        <source>Toolbox</source>
        <translation>الأدوات</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>المخطط</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>إعادة التسمية</translation>
    </message>
    <message>
        <source>“%1” cannot be renamed to “%2”: another element has that name, the name is empty or holds &lt; or &gt;, or it is the page.</source>
        <translation>لا يمكن إعادة تسمية «%1» إلى «%2»: يحمل عنصر آخر هذا الاسم، أو الاسم فارغ أو يحتوي على &lt; أو &gt;، أو أنه الصفحة.</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>الخصائص</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>البيانات</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Untitled report</source>
        <translation>تقرير بلا عنوان</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>فتح</translation>
    </message>
    <message>
        <source>“%1” could not be opened: %2.</source>
        <translation>تعذّر فتح «%1»: %2.</translation>
    </message>
    <message>
        <source>Opened %1</source>
        <translation>فُتح ‎%1‎</translation>
    </message>
    <message>
        <source>“%1” is open without some of its pictures: %2.</source>
        <translation>«%1» مفتوح دون بعض صوره: %2.</translation>
    </message>
    <message>
        <source>Save the report</source>
        <translation>حفظ التقرير</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>“%1” could not be saved: %2.</source>
        <translation>تعذّر حفظ «%1»: %2.</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>حُفظ ‎%1‎</translation>
    </message>
    <message>
        <source>(no recent reports)</source>
        <translation>(لا توجد تقارير حديثة)</translation>
    </message>
    <message>
        <source>The rows could not be read: %1.</source>
        <translation>تعذّرت قراءة الصفوف: %1.</translation>
    </message>
    <message>
        <source>The query gave no rows: %1.</source>
        <translation>لم يُرجع الاستعلام أي صفوف: %1.</translation>
    </message>
    <message>
        <source>Laid out %1 columns. Preview (F5) shows them filled.</source>
        <translation>تم تخطيط %1 أعمدة. تعرضها المعاينة (F5) مملوءة.</translation>
    </message>
    <message>
        <source>Draw a data field first: the columns go into its rows.</source>
        <translation>ارسم حقل بيانات أولًا: توضع الأعمدة في صفوفه.</translation>
    </message>
    <message>
        <source>Add a column</source>
        <translation>إضافة عمود</translation>
    </message>
    <message>
        <source>Preparing the preview…</source>
        <translation>جارٍ تحضير المعاينة…</translation>
    </message>
    <message>
        <source> of %1  </source>
        <translation> من %1  </translation>
    </message>
    <message>
        <source>page %v of %m</source>
        <translation>الصفحة %v من %m</translation>
    </message>
    <message>
        <source>Writing the PDF</source>
        <translation>جارٍ كتابة PDF</translation>
    </message>
    <message>
        <source>The PDF was not written: cancelled.</source>
        <translation>لم يُكتب ملف PDF: أُلغي.</translation>
    </message>
    <message>
        <source>“%1” could not be written: the folder is missing or cannot be written to, or the disk is full.</source>
        <translation>تعذّرت كتابة «%1»: المجلد غير موجود أو لا يمكن الكتابة فيه، أو القرص ممتلئ.</translation>
    </message>
    <message>
        <source>Wrote %1</source>
        <translation>كُتب ‎%1‎</translation>
    </message>
    <message>
        <source>Writing the rows</source>
        <translation>جارٍ كتابة الصفوف</translation>
    </message>
    <message>
        <source>The rows were not written: cancelled.</source>
        <translation>لم تُكتب الصفوف: أُلغي.</translation>
    </message>
    <message>
        <source>“%1” could not be written: %2.</source>
        <translation>تعذّرت كتابة «%1»: %2.</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>الطباعة</translation>
    </message>
    <message>
        <source>Printing cancelled.</source>
        <translation>أُلغيت الطباعة.</translation>
    </message>
    <message>
        <source>the report</source>
        <translation>التقرير</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>طباعة</translation>
    </message>
    <message>
        <source>Printing %1 on “%2” failed (printer error %3): the printer could not be opened or the print system refused the job.</source>
        <translation>فشلت طباعة %1 على «%2» (خطأ الطابعة %3): تعذّر فتح الطابعة أو رفض نظام الطباعة المهمة.</translation>
    </message>
    <message>
        <source>Sent %1 pages to %2</source>
        <translation>أُرسلت %1 صفحات إلى %2</translation>
    </message>
    <message>
        <source>A report has one %1; select the one there is to change it.</source>
        <translation>للتقرير عنصر «%1» واحد فقط؛ حدّد الموجود لتغييره.</translation>
    </message>
    <message>
        <source>Drag on the page to draw the %1. Esc cancels.</source>
        <translation>اسحب على الصفحة لرسم «%1». يلغي Esc ذلك.</translation>
    </message>
    <message>
        <source>Choose the picture</source>
        <translation>اختر الصورة</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.gif *.bmp);;All files (*)</source>
        <translation>الصور (*.png *.jpg *.jpeg *.gif *.bmp);;كل الملفات (*)</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>صورة</translation>
    </message>
    <message>
        <source>“%1” is not a picture that can be read (PNG, JPEG, GIF or BMP).</source>
        <translation>«%1» ليست صورة يمكن قراءتها (PNG أو JPEG أو GIF أو BMP).</translation>
    </message>
    <message>
        <source>“%1” cannot be renamed to “%2”: another element has that name, or the name is empty or holds &lt; or &gt;.</source>
        <translation>لا يمكن إعادة تسمية «%1» إلى «%2»: يحمل عنصر آخر هذا الاسم، أو الاسم فارغ أو يحتوي على &lt; أو &gt;.</translation>
    </message>
    <message>
        <source>%1 selected</source>
        <translation>%1 محددة</translation>
    </message>
    <message>
        <source>Draw a data field first: a group gathers its rows.</source>
        <translation>ارسم حقل بيانات أولاً: المجموعة تجمع صفوفه.</translation>
    </message>
    <message>
        <source>There is no column to group by: add a column to the data field or open rows first.</source>
        <translation>لا يوجد عمود للتجميع حسبه: أضف عموداً إلى حقل البيانات أو افتح صفوفاً أولاً.</translation>
    </message>
    <message>
        <source>Level %1 already groups by %2: change its bands in the Properties dock, or delete them first.</source>
        <translation>المستوى %1 يجمّع بالفعل حسب %2: غيّر أشرطته في لوحة الخصائص أو احذفها أولاً.</translation>
    </message>
    <message>
        <source>Subtotal</source>
        <translation>المجموع الفرعي</translation>
    </message>
    <message>
        <source>%1 rows</source>
        <translation>%1 صفوف</translation>
    </message>
    <message>
        <source>The data field&apos;s position cannot be read: set its Left, Top, Right and Bottom in the Properties dock first.</source>
        <translation>تعذّرت قراءة موضع حقل البيانات: اضبط اليسار والأعلى واليمين والأسفل في لوحة الخصائص أولاً.</translation>
    </message>
    <message>
        <source>Grouped by %1: the header shows its value, the footer its subtotals. Preview (F5) shows them filled.</source>
        <translation>مُجمَّع حسب %1: يعرض الرأس قيمته والتذييل مجاميعه الفرعية. تعرضها المعاينة (F5) مملوءة.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>إ&amp;غلاق</translation>
    </message>
    <message>
        <source>Close the report</source>
        <translation>إغلاق التقرير</translation>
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
        <translation>صار خارج الصفحة الآن: %1</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>الصفحة</translation>
    </message>
    <message>
        <source>Elements now lie outside the page, where they are not printed. Bring them inside the page?</source>
        <translation>أصبحت بعض العناصر خارج الصفحة حيث لا تُطبع. هل تريد إعادتها إلى داخل الصفحة؟</translation>
    </message>
    <message>
        <source>Brought inside the page: %1</source>
        <translation>أُعيد إلى داخل الصفحة: %1</translation>
    </message>
    <message>
        <source>The report&apos;s rows file %1 is missing; it opened without rows.</source>
        <translation>ملف صفوف التقرير %1 مفقود؛ فُتح التقرير بلا صفوف.</translation>
    </message>
    <message>
        <source>The report&apos;s rows could not be read: %1.</source>
        <translation>تعذّرت قراءة صفوف التقرير: %1.</translation>
    </message>
    <message>
        <source>Run the report&apos;s query</source>
        <translation>تشغيل استعلام التقرير</translation>
    </message>
    <message>
        <source>This report reads its rows from a database. Run its query now?</source>
        <translation>يقرأ هذا التقرير صفوفه من قاعدة بيانات. أتشغّل استعلامه الآن؟</translation>
    </message>
    <message>
        <source>The report&apos;s query was not run; it opened without rows.</source>
        <translation>لم يُشغَّل استعلام التقرير؛ فُتح التقرير بلا صفوف.</translation>
    </message>
    <message>
        <source>The report&apos;s query gave no rows: %1.</source>
        <translation>لم يُعطِ استعلام التقرير أي صفوف: %1.</translation>
    </message>
    <message>
        <source>Nothing was made: draw inside the page.</source>
        <translation>لم يُنشأ شيء: ارسم داخل الصفحة.</translation>
    </message>
    <message>
        <source>“%1” is outlined in red: %2.</source>
        <translation>«%1» محاط بإطار أحمر: %2.</translation>
    </message>
    <message>
        <source>Nothing was printed: the chosen pages are not in the report (pages 1 to %1).</source>
        <translation>لم تتم طباعة شيء: الصفحات المختارة ليست في التقرير (الصفحات 1 إلى %1).</translation>
    </message>
    <message>
        <source>Lay out a list report for the loaded rows (without rows, open them first)</source>
        <translation>تخطيط تقرير قائمة للصفوف المحمّلة (دون صفوف، افتحها أولًا)</translation>
    </message>
    <message>
        <source>&amp;Narrow Every Column</source>
        <translation>&amp;تضييق كل الأعمدة</translation>
    </message>
    <message>
        <source>A column inserted into a full row makes room by narrowing every column of the row</source>
        <translation>العمود المُدرج في صف ممتلئ يُفسح مكانًا بتضييق كل أعمدة الصف</translation>
    </message>
    <message>
        <source>&amp;Move the Columns On</source>
        <translation>&amp;دفع الأعمدة</translation>
    </message>
    <message>
        <source>A column inserted into a full row pushes the columns right of it past the margin</source>
        <translation>العمود المُدرج في صف ممتلئ يدفع الأعمدة التي على يمينه إلى ما بعد الهامش</translation>
    </message>
    <message>
        <source>&amp;Page Setup…</source>
        <translation>إعداد ال&amp;صفحة…</translation>
    </message>
    <message>
        <source>The paper, its orientation and the margins</source>
        <translation>الورق واتجاهه والهوامش</translation>
    </message>
    <message>
        <source>&amp;Data Connection…</source>
        <translation>اتصال ال&amp;بيانات…</translation>
    </message>
    <message>
        <source>Where the report&apos;s rows come from: a file or a query</source>
        <translation>مصدر صفوف التقرير: ملف أو استعلام</translation>
    </message>
    <message>
        <source>&amp;Group the Rows…</source>
        <translation>&amp;تجميع الصفوف…</translation>
    </message>
    <message>
        <source>Add a group header and footer by a column</source>
        <translation>إضافة رأس وتذييل مجموعة حسب عمود</translation>
    </message>
    <message>
        <source>&amp;Locale…</source>
        <translation>الإ&amp;عدادات المحلية…</translation>
    </message>
    <message>
        <source>How the report writes numbers and dates</source>
        <translation>كيف يكتب التقرير الأرقام والتواريخ</translation>
    </message>
    <message>
        <source>Document &amp;Information…</source>
        <translation>&amp;معلومات المستند…</translation>
    </message>
    <message>
        <source>The title, author, subject and keywords of the PDF</source>
        <translation>عنوان ملف PDF ومؤلفه وموضوعه وكلماته المفتاحية</translation>
    </message>
    <message>
        <source>When a &amp;Row Is Full</source>
        <translation>عندما يمتلئ ال&amp;صف</translation>
    </message>
    <message>
        <source>A report from data is laid out for rows, and none are loaded yet. Open a rows file now?</source>
        <translation>يُخطَّط التقرير من البيانات لصفوف، ولم يُحمَّل أي منها بعد. هل تريد فتح ملف صفوف الآن؟</translation>
    </message>
    <message>
        <source>A database query: Data ▸ Query a Database…</source>
        <translation>استعلام قاعدة بيانات: البيانات ▸ الاستعلام من قاعدة بيانات…</translation>
    </message>
    <message>
        <source>The studio speaks the chosen language now and from its next start.</source>
        <translation>يتحدث الاستوديو اللغة المختارة الآن ومن التشغيل التالي.</translation>
    </message>
    <message>
        <source>Drop a column on the data field or on the headings above it.</source>
        <translation>أفلت العمود على حقل البيانات أو على العناوين فوقه.</translation>
    </message>
    <message>
        <source>The data field&apos;s row has no room for another column, even with every column narrowed: make the page wider or remove a column first.</source>
        <translation>لا يتسع صف حقل البيانات لعمود آخر حتى مع تضييق كل الأعمدة: وسّع الصفحة أو احذف عمودًا أولًا.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Close the gap? The columns right of the deleted one move left, with their headings and totals.</source>
        <translation>هل تريد سدّ الفراغ؟ تنتقل الأعمدة التي على يمين المحذوف إلى اليسار مع عناوينها ومجاميعها.</translation>
    </message>
    <message>
        <source>&amp;Add a Named Set…</source>
        <translation>إ&amp;ضافة مجموعة مسماة…</translation>
    </message>
    <message>
        <source>Read a second set of rows for a detail field&apos;s lines</source>
        <translation>قراءة مجموعة ثانية من الصفوف لبنود حقل التفاصيل</translation>
    </message>
    <message>
        <source>Add a named set</source>
        <translation>إضافة مجموعة مسماة</translation>
    </message>
    <message>
        <source>The name a detail field&apos;s DETAILSET gives this set (letters, digits and _):</source>
        <translation>الاسم الذي يعطيه DETAILSET لحقل التفاصيل لهذه المجموعة (حروف وأرقام و_):</translation>
    </message>
    <message>
        <source>“%1” is no name for a set: use letters, digits and _.</source>
        <translation>«%1» ليس اسمًا لمجموعة: استخدم الحروف والأرقام و_.</translation>
    </message>
    <message>
        <source>the set %1&apos;s file %2 is missing</source>
        <translation>ملف المجموعة %1 ‏%2 مفقود</translation>
    </message>
    <message>
        <source>the set %1 could not be read: %2</source>
        <translation>تعذرت قراءة المجموعة %1: %2</translation>
    </message>
    <message>
        <source>This report reads the set %1 from a database. Run its query now?</source>
        <translation>يقرأ هذا التقرير المجموعة %1 من قاعدة بيانات. أتشغيل استعلامها الآن؟</translation>
    </message>
    <message>
        <source>the set %1&apos;s query was not run</source>
        <translation>لم يُشغَّل استعلام المجموعة %1</translation>
    </message>
    <message>
        <source>the set %1&apos;s query gave no rows: %2</source>
        <translation>لم يُعطِ استعلام المجموعة %1 صفوفًا: %2</translation>
    </message>
    <message>
        <source>The report opened without some of its sets: %1.</source>
        <translation>فُتح التقرير دون بعض مجموعاته: %1.</translation>
    </message>
</context>
<context>
    <name>quillstone::studio::Toolbox</name>
    <message>
        <source>Select</source>
        <translation>تحديد</translation>
    </message>
    <message>
        <source>selection</source>
        <translation>تحديد</translation>
    </message>
    <message>
        <source>Select, move and resize elements</source>
        <translation>تحديد العناصر ونقلها وتغيير حجمها</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>نص</translation>
    </message>
    <message>
        <source>text</source>
        <translation>نص</translation>
    </message>
    <message>
        <source>Draw a text: a caption, [PAGE], [DATE] or a {calculation}</source>
        <translation>رسم نص: تسمية أو [PAGE] أو [DATE] أو {عملية حسابية}</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>إطار</translation>
    </message>
    <message>
        <source>box</source>
        <translation>إطار</translation>
    </message>
    <message>
        <source>Draw a box: a frame or a coloured area</source>
        <translation>رسم إطار: حدود أو مساحة ملوّنة</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>صورة</translation>
    </message>
    <message>
        <source>image</source>
        <translation>صورة</translation>
    </message>
    <message>
        <source>Draw an image and choose its picture file</source>
        <translation>رسم صورة واختيار ملفها</translation>
    </message>
    <message>
        <source>Data field</source>
        <translation>حقل البيانات</translation>
    </message>
    <message>
        <source>data field</source>
        <translation>حقل بيانات</translation>
    </message>
    <message>
        <source>Draw the area that repeats once per data row</source>
        <translation>رسم المنطقة التي تتكرر مرة لكل صف بيانات</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>عمود</translation>
    </message>
    <message>
        <source>column</source>
        <translation>عمود</translation>
    </message>
    <message>
        <source>Draw a column inside the data field; it shows one data key per row</source>
        <translation>رسم عمود داخل حقل البيانات؛ يعرض مفتاح بيانات واحدًا في كل صف</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>الملخص</translation>
    </message>
    <message>
        <source>summary</source>
        <translation>ملخص</translation>
    </message>
    <message>
        <source>Draw the summary printed after the last row (totals)</source>
        <translation>رسم الملخص المطبوع بعد الصف الأخير (الإجماليات)</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>رمز شريطي</translation>
    </message>
    <message>
        <source>barcode</source>
        <translation>رمز شريطي</translation>
    </message>
    <message>
        <source>Draw a barcode</source>
        <translation>رسم رمز شريطي</translation>
    </message>
    <message>
        <source>Choose a tool, then drag on the page.</source>
        <translation>اختر أداة ثم اسحب على الصفحة.</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>مجموعة</translation>
    </message>
    <message>
        <source>group</source>
        <translation>مجموعة</translation>
    </message>
    <message>
        <source>Group the rows by a column: a header with its value and a footer with the subtotals</source>
        <translation>تجميع الصفوف حسب عمود: رأس بقيمته وتذييل بالمجاميع الفرعية</translation>
    </message>
</context>
</TS>
