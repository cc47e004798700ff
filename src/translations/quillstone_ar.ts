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
</context>
<context>
    <name>RenderEngine</name>
    <message>
        <source>rows per page of %1 cut to %2: a page holds at most %3 row copies</source>
        <translation>قُلِّص عدد الصفوف في الصفحة لـ %1 إلى %2: تتسع الصفحة لـ %3 نسخة صف على الأكثر</translation>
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
</context>
</TS>
