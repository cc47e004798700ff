/*
 * Exercises how the control saves a document (BuildFile) and loads it, either from a report file
 * through SetReportFile and then InitialiseReportFile or from bare layout text through
 * LoadProjectFile. readContainer parses a written container independently of the library, so the
 * tests can check its entries byte for byte, and dump flattens a document to text so two documents
 * compare as strings. The ReportFileTest fixture installs a message handler in SetUp that collects
 * every shown message and restores the previous one in TearDown, and makes pictures and files
 * inside a temporary directory. The tests cover round trips under several build codes, embedded
 * and path-based pictures, refused values, bad and oversized inputs, and translated error texts.
 */
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLocale>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "designer/Quillstone.h"
#include "files/FileLimits.h"
#include "files/ImageCollection.h"
#include "files/PictureKey.h"
#include "files/ReportLayout.h"
#include "files/noxPacker.h"
#include "platform/MessageHook.h"
#include "render/DataItemCollection.h"
#include "settings/EncryptClass.h"
#include "support/RecordingEvents.h"

using namespace quillstone;

namespace {

// One container entry: the file name it was stored from, the name it is known by, its type (1 for
// the layout, 2 for a picture in these tests) and its raw bytes.
struct Entry {
    std::string fileName, name;
    int32_t type = 0;
    std::string data;
};

// Reads a container by hand, independently of the library's reader.
std::vector<Entry> readContainer(const QString& path, std::string* identifier = nullptr) {
    // EXPECT rather than ASSERT, because gtest's fatal assertions only work in functions returning
    // void.
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray raw = f.readAll();
    const std::string b(raw.constData(), static_cast<size_t>(raw.size()));
    size_t pos = 0;
    // 16-bit little-endian: the bytes 0x07 0x00 give 7.
    auto u16 = [&] {
        const size_t v = static_cast<unsigned char>(b.at(pos)) | (static_cast<unsigned char>(b.at(pos + 1)) << 8);
        pos += 2;
        return v;
    };
    // A text is a 16-bit length followed by that many bytes with no terminator, so 0x07 0x00 then
    // "SYSTEM3" reads as "SYSTEM3".
    auto text = [&] {
        const size_t n = u16();
        std::string s = b.substr(pos, n);
        pos += n;
        return s;
    };
    // 32-bit little-endian, built from the highest byte down: the bytes 01 00 00 00 give 1.
    auto i32 = [&] {
        uint32_t v = 0;
        for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b.at(pos + static_cast<size_t>(i)));
        pos += 4;
        return static_cast<int32_t>(v);
    };
    // The header is the identifier text followed by the check text.
    const std::string id = text();
    if (identifier) *identifier = id;
    EXPECT_EQ(text(), "") << "report files carry an empty check text";
    std::vector<Entry> out;
    // Entries run to the end of the file; each gives its file name, then its data size, then name
    // and type, then the data, so the size is read before the name it belongs to.
    while (pos < b.size()) {
        Entry e;
        e.fileName = text();
        const int32_t size = i32();
        e.name = text();
        e.type = i32();
        e.data = b.substr(pos, static_cast<size_t>(size));
        pos += static_cast<size_t>(size);
        out.push_back(e);
    }
    return out;
}

// The document of a control as text: element keys and their properties in order.
std::string dump(const Quillstone& q) {
    // A control with no element collection dumps as an empty string.
    std::string out;
    if (!q.GetElementItems()) return out;
    for (const auto& e : *q.GetElementItems()) {
        // One line per element, as "[KEY] NAME=VALUE; ...": a page element with WIDTH 794 gives
        // "[MAINLAYOUT] WIDTH=794;" after any properties before it.
        out += "[" + e->Key() + "]";
        if (e->Properties() && e->Properties()->Count())
            for (const auto& p : *e->Properties()->GetItems()) out += " " + p->Key() + "=" + p->Value() + ";";
        out += "\n";
    }
    return out;
}

class ReportFileTest : public ::testing::Test {
protected:
    // ASSERT stops the test here when the temporary directory could not be made; "pics" receives
    // every picture the fixture writes.
    void SetUp() override {
        ASSERT_TRUE(m_root.isValid());
        QDir(m_root.path()).mkpath("pics");
        // The previous handler is kept so TearDown can put it back; until then every shown message
        // lands in messages.
        m_old = setMessageHandler(MessageHandler{[this](const std::string& t) { messages.push_back(t); }, nullptr});
    }
    void TearDown() override { setMessageHandler(m_old); }
    std::string path(const QString& rel) const { return m_root.filePath(rel).toStdString(); }
    // Saves a red w×h picture under "pics" in the given format and returns its full path.
    std::string picture(const QString& name, int w, int h, const char* format = "PNG") {
        QImage img(w, h, QImage::Format_RGB32);
        img.fill(Qt::red);
        EXPECT_TRUE(img.save(m_root.filePath("pics/" + name), format));
        return path("pics/" + name);
    }
    // X1 is set to 10 so a test can see that an element whose picture fails still loads its other
    // properties.
    void addImageElement(Quillstone& q, const std::string& key, const std::string& imagePath) {
        q.AddItem(key);
        auto e = q.EditItem(key);
        e->SetProperty("TYPE", "3");
        e->SetProperty("X1", "10");
        e->SetProperty("IMAGEPATH", imagePath);
    }
    // The build code is set before the report file, so the read uses it; the control is returned
    // even when loading fails, which the EXPECT reports.
    std::unique_ptr<Quillstone> load(const std::string& file,
                                     const std::string& buildCode = Quillstone::DefaultBuildCode()) {
        auto q = std::make_unique<Quillstone>();
        q->SetBuildCode(buildCode);
        q->SetReportFile(file);
        EXPECT_TRUE(q->InitialiseReportFile());
        return q;
    }

    QTemporaryDir m_root;
    MessageHandler m_old;
    std::vector<std::string> messages;
};

// The exact layout text of a document holding only the page element: CRLF line ends, blank lines
// around each block, seven lines in all.
const std::string kSmallest =
    "<ELEMENTS>\r\n\r\n<CONTROL>\r\n<NAME>MAINLAYOUT</NAME>\r\n</CONTROL>\r\n\r\n</ELEMENTS>\r\n";

TEST_F(ReportFileTest, SmallestDocumentIsOneProjectEntryOfSevenLines) {
    Quillstone q;
    test::RecordingEvents status;
    q.SetEventSink(&status);
    // An empty build code stores the layout as plain text, so it can be compared with kSmallest.
    q.SetBuildCode("");
    ASSERT_TRUE(q.BuildFile(path("plain.rpt")));
    EXPECT_EQ(status.statuses, (std::vector<int32_t>{0, 100, 200, 300, 400, 500}));
    std::string id;
    auto entries = readContainer(m_root.filePath("plain.rpt"), &id);
    // The identifier every report file carries, which the loader also checks.
    EXPECT_EQ(id, "SYSTEM3");
    ASSERT_EQ(entries.size(), 1u);
    // The layout is stored as "_file1.FF" under the name "PROJECT" with type 1.
    EXPECT_EQ(entries[0].fileName, "_file1.FF");
    EXPECT_EQ(entries[0].name, "PROJECT");
    EXPECT_EQ(entries[0].type, 1);
    EXPECT_EQ(entries[0].data, kSmallest);

    // With the default key the entry holds the enciphered text, which decodes to the same lines.
    Quillstone coded;
    // A new control starts with "Q" as its build code, the value DefaultBuildCode gives.
    EXPECT_EQ(coded.BuildCode(), "Q");
    ASSERT_TRUE(coded.BuildFile(path("coded.rpt")));
    entries = readContainer(m_root.filePath("coded.rpt"));
    ASSERT_EQ(entries.size(), 1u);
    // The enciphered text holds none of the plain tag names.
    EXPECT_EQ(entries[0].data.find("ELEMENTS"), std::string::npos);
    ASSERT_GE(entries[0].data.size(), 2u);
    // The last CRLF stays plain; DecodeString returns the text without it, so it is appended again
    // before comparing.
    EXPECT_EQ(entries[0].data.substr(entries[0].data.size() - 2), "\r\n");
    EncryptClass cipher;
    EXPECT_EQ(cipher.DecodeString(entries[0].data, "Q") + "\r\n", kSmallest);
}

TEST_F(ReportFileTest, SaveThenLoadGivesTheSameDocument) {
    // Plain text, the default key and another key must all round-trip.
    for (const std::string code : {std::string(), Quillstone::DefaultBuildCode(), std::string("another key")}) {
        SCOPED_TRACE("BuildCode '" + code + "'");
        Quillstone q;
        q.SetBuildCode(code);
        q.EditItem("MAINLAYOUT")->SetProperty("WIDTH", "794");
        for (int i = 0; i < 5; ++i) {
            const std::string key = "Text" + std::to_string(i);
            q.AddItem(key);
            auto e = q.EditItem(key);
            e->SetProperty("TYPE", "1");
            e->SetProperty("Y1", std::to_string(i * 20));
            // Caption 2 holds tag-like text and a CRLF inside a value; "</X>" is not its own
            // closing tag, so it is no reason to refuse the save.
            e->SetProperty("CAPTION", i == 2 ? "a <b> and\r\na line break, </X> too" : "Caption " + std::to_string(i));
            // An empty value must come back as an empty property, not vanish.
            e->SetProperty("EMPTY", "");
            // Multi-byte UTF-8 text must come back byte for byte.
            e->SetProperty("UNICODE", "\xCE\xA9 \xE2\x82\xAC caf\xC3\xA9 \xC3\x83\xC2\xA9");
        }
        const std::string before = dump(q);
        ASSERT_TRUE(q.BuildFile(path("r.rpt")));
        auto loaded = load(path("r.rpt"), code);
        EXPECT_EQ(dump(*loaded), before);
        EXPECT_TRUE(messages.empty());
    }
}

TEST_F(ReportFileTest, AnotherBuildCodeLoadsNoElements) {
    Quillstone q;
    q.SetBuildCode("right");
    q.AddItem("Box1");
    ASSERT_TRUE(q.BuildFile(path("r.rpt")));
    // The empty code reads the enciphered text as plain text, and that fails like a wrong key.
    for (const std::string code : {std::string("wrong"), std::string()}) {
        Quillstone loaded;
        loaded.SetBuildCode(code);
        loaded.SetReportFile(path("r.rpt"));
        EXPECT_FALSE(loaded.InitialiseReportFile()) << "no layout read is no success";
        EXPECT_FALSE(loaded.ElementExist("Box1"));
    }
    // The right code still reads the same file.
    EXPECT_TRUE(load(path("r.rpt"), "right")->ElementExist("Box1"));
}

TEST_F(ReportFileTest, EmbeddedPicturesShareOneEntryPerPath) {
    // Img1 and Img3 share this file; Img2 uses a BMP so two formats are embedded.
    const std::string shared = picture("shared.png", 100, 50);
    const std::string other = picture("other.bmp", 8, 4, "BMP");
    Quillstone q;
    q.EditItem("MAINLAYOUT")->SetProperty("INCIMAGE", "1");
    addImageElement(q, "Img1", shared);
    addImageElement(q, "Img2", other);
    addImageElement(q, "Img3", shared);
    ASSERT_TRUE(q.BuildFile(path("r.rpt")));

    auto entries = readContainer(m_root.filePath("r.rpt"));
    // One entry per distinct path plus the layout: three, not four.
    ASSERT_EQ(entries.size(), 3u);
    // The pictures come first, in the order the elements first name them, and the layout last.
    EXPECT_EQ(entries[2].name, "PROJECT");
    const QRegularExpression keyForm("^GUID\\{\\d+\\}$");
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(entries[i].type, 2);
        EXPECT_TRUE(keyForm.match(QString::fromStdString(entries[i].name)).hasMatch()) << entries[i].name;
        // The file name ends in ".jpg" whatever the format, while the bytes stay those of the
        // source file.
        EXPECT_EQ(entries[i].fileName, entries[i].name + ".jpg");
    }
    QFile source(QString::fromStdString(shared));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    EXPECT_EQ(entries[0].data, source.readAll().toStdString()) << "picture bytes are copied unchanged";

    // The document now names the pictures by key.
    auto img1 = q.EditItem("Img1"), img2 = q.EditItem("Img2"), img3 = q.EditItem("Img3");
    // After the save both properties hold the entry name, so the document no longer depends on the
    // picture's path.
    EXPECT_EQ(img1->GetProperty("IMAGEPATH"), entries[0].name);
    EXPECT_EQ(img1->GetProperty("IMAGEKEY"), entries[0].name);
    EXPECT_EQ(img3->GetProperty("IMAGEKEY"), entries[0].name);
    EXPECT_EQ(img2->GetProperty("IMAGEKEY"), entries[1].name);

    auto loaded = load(path("r.rpt"));
    EXPECT_EQ(dump(*loaded), dump(q));
    const ImageInfo info = loaded->GetImage(entries[0].name);
    ASSERT_TRUE(info.Picture);
    EXPECT_EQ(info.Width, 100);
    EXPECT_EQ(info.Height, 50);
    EXPECT_TRUE(loaded->GetImage(entries[1].name).Picture);
    // Two pictures, one per embedded entry, although three elements use them.
    EXPECT_EQ(loaded->Images()->Count(), 2);

    // Saving the loaded report again keeps its pictures although their files are gone.
    ASSERT_TRUE(loaded->BuildFile(path("again.rpt")));
    auto again = load(path("again.rpt"));
    const ImageInfo kept = again->GetImage(again->EditItem("Img1")->GetProperty("IMAGEKEY"));
    ASSERT_TRUE(kept.Picture);
    EXPECT_EQ(kept.Width, 100);
}

TEST_F(ReportFileTest, PicturesKeptByPathAreReadFromDisk) {
    const std::string shared = picture("shared.png", 30, 20);
    Quillstone q;
    addImageElement(q, "Img1", shared);
    addImageElement(q, "Img2", shared);
    addImageElement(q, "Gone", path("pics/missing.png"));
    ASSERT_TRUE(q.BuildFile(path("r.rpt")));
    // Without INCIMAGE "1" only the layout entry is written and the elements keep their paths.
    EXPECT_EQ(readContainer(m_root.filePath("r.rpt")).size(), 1u) << "no picture entries without INCIMAGE 1";
    EXPECT_EQ(q.EditItem("Img1")->GetProperty("IMAGEPATH"), shared);

    auto loaded = load(path("r.rpt"));
    auto img1 = loaded->EditItem("Img1"), img2 = loaded->EditItem("Img2"), gone = loaded->EditItem("Gone");
    EXPECT_EQ(img1->GetProperty("IMAGEPATH"), shared);
    // On load the key is derived from the path text by pathPictureKey, so both elements naming the
    // same path share a key and the store holds one picture.
    EXPECT_EQ(img1->GetProperty("IMAGEKEY"), pathPictureKey(shared));
    EXPECT_EQ(img2->GetProperty("IMAGEKEY"), img1->GetProperty("IMAGEKEY"));
    EXPECT_EQ(loaded->Images()->Count(), 1);
    EXPECT_EQ(loaded->GetImage(pathPictureKey(shared)).Width, 30);
    EXPECT_EQ(gone->GetProperty("X1"), "10") << "the element itself loads whole";
    // The default "?" comes back, so neither property holds a value after the load.
    EXPECT_EQ(gone->GetProperty("IMAGEPATH", "?"), "?") << "an unloadable picture empties path and key";
    EXPECT_EQ(gone->GetProperty("IMAGEKEY", "?"), "?");
}

// A value holding its own closing tag in any case, or the closing tag of a block or of the layout,
// makes the save fail before any file is written.
TEST_F(ReportFileTest, ValueHoldingItsClosingTagIsRefused) {
    for (const std::string value : {"x</CAPTION>y", "x</caption>", "</CONTROL>", "a</ELEMENTS>"}) {
        SCOPED_TRACE(value);
        Quillstone q;
        q.AddItem("T");
        q.EditItem("T")->SetProperty("CAPTION", value);
        EXPECT_FALSE(q.BuildFile(path("bad.rpt")));
        EXPECT_FALSE(QFile::exists(m_root.filePath("bad.rpt")));
    }
    Quillstone q;
    q.AddItem("T");
    // The save is refused for this property name as well.
    q.EditItem("T")->SetProperty("CONTROL", "1"); // a property that would end its element's block
    EXPECT_FALSE(q.BuildFile(path("bad.rpt")));
}

TEST_F(ReportFileTest, LoadingTwiceKeepsOneElementPerNameWithTheSecondValues) {
    Quillstone q;
    q.AddItem("T");
    q.EditItem("T")->SetProperty("CAPTION", "first");
    ASSERT_TRUE(q.BuildFile(path("one.rpt")));
    q.EditItem("T")->SetProperty("CAPTION", "second");
    ASSERT_TRUE(q.BuildFile(path("two.rpt")));
    // A second load into the same control updates T in place: the count of 2 is the page element
    // and T.
    auto loaded = load(path("one.rpt"));
    loaded->SetReportFile(path("two.rpt"));
    ASSERT_TRUE(loaded->InitialiseReportFile());
    EXPECT_EQ(loaded->GetElementItems()->Count(), 2);
    EXPECT_EQ(loaded->EditItem("T")->GetProperty("CAPTION"), "second");
}

TEST_F(ReportFileTest, BadInputs) {
    auto writeFile = [&](const QString& name, const std::string& bytes) {
        QFile f(m_root.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes.data(), static_cast<qint64>(bytes.size()));
    };
    // A bare layout text whose value comes before any NAME: LoadProjectFile says false and shows no
    // message (the "err" box belongs to the report file's loader, below).
    writeFile("bad.FF", "<ELEMENTS><CONTROL><X1>1</X1></CONTROL></ELEMENTS>");
    Quillstone q;
    EXPECT_FALSE(q.LoadProjectFile(path("bad.FF")));
    EXPECT_TRUE(messages.empty());
    // Bytes that hold no layout are no layout file, and the control says so.
    writeFile("noise.FF", std::string("\x8f\x03\xe2<\x00ELEMENT\xff", 12));
    EXPECT_FALSE(q.LoadProjectFile(path("noise.FF")));
    ASSERT_TRUE(q.getLastError());
    // The reason is kept as an error object whose number tells its kind.
    EXPECT_EQ(q.getLastError()->Number(), qerr_BadFileFormat);

    // In a report file the same fault fails the load too: the message "err" is shown, the elements
    // read before and after the bad block stay, and the bad block's values go nowhere.

    Quillstone plain;
    plain.SetBuildCode("");
    plain.AddItem("Keep");
    ASSERT_TRUE(plain.BuildFile(path("ok.rpt")));
    // Swap the layout for one that fails after its first element, keeping the container format.
    {
        QFile f(m_root.filePath("ok.rpt"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        std::string bytes = f.readAll().toStdString();
        // Early, then a block with an empty NAME and X1 1, then Late, then a block with no NAME
        // that sets X1 to 2.
        const std::string bad = "<ELEMENTS><CONTROL><NAME>Early</NAME></CONTROL><CONTROL>"
                                "<NAME></NAME><X1>1</X1></CONTROL><CONTROL><NAME>Late</NAME></CONTROL>"
                                "<CONTROL><X1>2</X1></CONTROL></ELEMENTS>";
        // The header is the 2-byte length and the 7 bytes of "SYSTEM3", then the 2-byte length of
        // the empty check text: 11 bytes.
        const size_t header = 2 + 7 + 2;
        // The first entry's file name: a 2-byte length and the 9 bytes of "_file1.FF", kept as
        // written.
        std::string rec = bytes.substr(header, 2 + 9);
        std::string out = bytes.substr(0, header) + rec;
        const uint32_t n = static_cast<uint32_t>(bad.size());
        // The new data size, as four little-endian bytes.
        for (int i = 0; i < 4; ++i) out += static_cast<char>((n >> (8 * i)) & 0xFF);
        // The name "PROJECT" with its 2-byte length and type 1 as four bytes, given with an
        // explicit length because of the zero bytes, then the layout as plain text since the file
        // was written with an empty code.
        out += std::string("\x07\x00PROJECT\x01\x00\x00\x00", 13) + bad;
        writeFile("err.rpt", out);
    }
    Quillstone reader;
    reader.SetBuildCode("");
    reader.SetReportFile(path("err.rpt"));
    EXPECT_FALSE(reader.InitialiseReportFile());
    // Exactly one message is shown for the whole load.
    EXPECT_EQ(messages, std::vector<std::string>{"err"});
    EXPECT_TRUE(reader.ElementExist("Early"));
    ASSERT_TRUE(reader.ElementExist("Late")) << "one bad block loses nothing after it";
    EXPECT_EQ(reader.EditItem("Late")->GetProperty("X1"), "2") << "a block without a name goes on with the last";
    EXPECT_EQ(reader.EditItem("Early")->GetProperty("X1"), "") << "the bad block's values go nowhere";

    // Not a container, a missing file, no name, a sound container under another identifier: false
    // and no document.
    writeFile("text.rpt", "just some text");
    {
        QFile f(m_root.filePath("ok.rpt"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        std::string bytes = f.readAll().toStdString();
        // The identifier text starts at offset 2, after its 2-byte length.
        ASSERT_EQ(bytes.substr(2, 7), "SYSTEM3");
        // Offset 8 is the identifier's last character, so the file now carries "SYSTEM4" and is
        // otherwise unchanged.
        bytes[8] = '4';
        writeFile("other.rpt", bytes);
    }
    for (const std::string file : {path("text.rpt"), path("missing.rpt"), std::string(), path("other.rpt")}) {
        SCOPED_TRACE(file);
        Quillstone r;
        r.SetReportFile(file);
        EXPECT_FALSE(r.InitialiseReportFile());
        // No element collection is created: the failed load makes no document.
        EXPECT_FALSE(r.GetElementItems());
    }
}

// An element whose "NAME" was emptied is written under its key, so the file loads back whole.
TEST_F(ReportFileTest, AnEmptiedNameIsWrittenUnderTheKey) {
    Quillstone q;
    for (const char* key : {"A", "B", "C"}) q.AddItem(key);
    // B's key stays "B" while its NAME property is emptied.
    q.EditItem("B")->SetProperty("NAME", "");
    q.EditItem("B")->SetProperty("CAPTION", "kept");
    ASSERT_TRUE(q.BuildFile(path("r.rpt")));
    auto loaded = load(path("r.rpt"));
    EXPECT_TRUE(messages.empty());
    std::vector<std::string> keys;
    for (const auto& e : *loaded->GetElementItems()) keys.push_back(e->Key());
    // The elements come back in their saved order, B among them.
    ASSERT_EQ(keys, (std::vector<std::string>{"MAINLAYOUT", "A", "B", "C"}));
    EXPECT_EQ(loaded->EditItem("B")->GetProperty("CAPTION"), "kept");
    // An element with no key either could not load back: the save fails and writes nothing.
    ASSERT_NE(q.GetElementItems()->Add(""), nullptr);
    EXPECT_FALSE(q.BuildFile(path("nameless.rpt")));
    EXPECT_FALSE(QFile::exists(m_root.filePath("nameless.rpt")));
}

// A report file holds the design elements only: saving in the preview writes no row or summary
// copies, and gives the same layout text as saving after the preview.
TEST_F(ReportFileTest, SavingInThePreviewWritesTheDesignElementsOnly) {
    Quillstone q;
    q.SetBuildCode("");
    q.SetState(rs_Design);
    // Each element ends at Y2 10 unless changed, and gets a DATASOURCE only when one is given.
    auto addTyped = [&](const char* key, const char* type, const char* source) {
        q.AddItem(key);
        auto e = q.EditItem(key);
        e->SetProperty("TYPE", type);
        e->SetProperty("Y2", "10");
        if (*source) e->SetProperty("DATASOURCE", source);
        return e;
    };
    // DF (TYPE 4) is the data field the rows fill, Col (TYPE 1) is bound to it and shows the
    // "name" value, and Sum is TYPE 5.
    auto df = addTyped("DF", "4", "");
    df->SetProperty("Y2", "100");
    df->SetProperty("DATAFIELDHEIGHT", "10");
    addTyped("Col", "1", "DF")->SetProperty("DATAKEY", "name");
    addTyped("Sum", "5", "");
    // Three rows, each with the value "value" under "name".
    std::vector<std::shared_ptr<DataItemCollection>> rows;
    for (int i = 0; i < 3; ++i) {
        auto row = std::make_shared<DataItemCollection>();
        row->Add("name", "value");
        rows.push_back(row);
    }
    q.AddDataItems(rows);
    q.SetState(rs_Preview);
    // Refreshing in preview adds copies to the element collection, so it grows past the four
    // design elements.
    q.Refresh();
    ASSERT_GT(q.GetElementItems()->Count(), 4) << "the preview made its copies";
    ASSERT_TRUE(q.BuildFile(path("preview.rpt")));
    q.SetState(rs_Design);
    ASSERT_TRUE(q.BuildFile(path("design.rpt")));
    const auto inPreview = readContainer(m_root.filePath("preview.rpt"));
    const auto inDesign = readContainer(m_root.filePath("design.rpt"));
    ASSERT_EQ(inPreview.size(), 1u);
    // Both saves give the same layout text, byte for byte.
    EXPECT_EQ(inPreview[0].data, inDesign[0].data);

    auto loaded = load(path("preview.rpt"), "");
    std::vector<std::string> keys;
    for (const auto& e : *loaded->GetElementItems()) keys.push_back(e->Key());
    // Only the four design elements load back.
    EXPECT_EQ(keys, (std::vector<std::string>{"MAINLAYOUT", "DF", "Col", "Sum"}));
}

// Every save embeds the picture again, also when the host set only "IMAGEPATH": after the first
// save that path holds a picture key.
TEST_F(ReportFileTest, EveryOfThreeSavesEmbedsThePicture) {
    const std::string logo = picture("logo.png", 24, 12);
    Quillstone q;
    q.EditItem("MAINLAYOUT")->SetProperty("INCIMAGE", "1");
    addImageElement(q, "Logo", logo);
    // After the first save "IMAGEPATH" holds a picture key, so the second and third saves must
    // find the picture under that key.
    for (int save = 1; save <= 3; ++save) {
        SCOPED_TRACE("save " + std::to_string(save));
        const std::string file = path(QString("r%1.rpt").arg(save));
        ASSERT_TRUE(q.BuildFile(file));
        auto loaded = load(file);
        const ImageInfo info = loaded->GetImage(loaded->EditItem("Logo")->GetProperty("IMAGEKEY"));
        ASSERT_TRUE(info.Picture);
        EXPECT_EQ(info.Width, 24);
        EXPECT_EQ(info.Height, 12);
    }
}

TEST_F(ReportFileTest, WorkingFilesAreRemoved) {
    QDir(m_root.path()).mkpath("work");
    const std::string pic = picture("p.png", 4, 4);
    Quillstone q;
    // The working files must land in the folder and be removed whether or not the path ends in a
    // separator.
    q.SetTempFolder(path("work")); // without a trailing separator
    q.EditItem("MAINLAYOUT")->SetProperty("INCIMAGE", "1");
    addImageElement(q, "Img", pic);
    ASSERT_TRUE(q.BuildFile(path("r.rpt")));
    // Saving leaves nothing behind in the working folder.
    EXPECT_TRUE(QDir(m_root.filePath("work")).isEmpty());
    q.Clear();
    q.SetReportFile(path("r.rpt"));
    ASSERT_TRUE(q.InitialiseReportFile());
    // Loading leaves nothing behind either.
    EXPECT_TRUE(QDir(m_root.filePath("work")).isEmpty());
    EXPECT_TRUE(q.ElementExist("Img"));
    // Three entries in the root: nothing else was written beside the report.
    EXPECT_EQ(QDir(m_root.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size(), 3) << "pics, work, r.rpt";
}

// Loading sets stored values as they stand: a summary field whose "DATASOURCE" comes after its
// "TYPE" and geometry is not aligned to its data field, so the order of properties in a block
// cannot move an element, and load → save → load gives the same document.
TEST_F(ReportFileTest, PropertyOrderInsideABlockMovesNothing) {
    // The page element, the data field DF spanning Y1 100 to Y2 1000, then the start of the SUM
    // block.
    const std::string head = "<ELEMENTS>\r\n\r\n<CONTROL>\r\n<NAME>MAINLAYOUT</NAME>\r\n</CONTROL>\r\n\r\n"
                             "<CONTROL>\r\n<NAME>DF</NAME>\r\n<TYPE>4</TYPE>\r\n<X1>0</X1>\r\n<Y1>100</Y1>\r\n"
                             "<X2>400</X2>\r\n<Y2>1000</Y2>\r\n</CONTROL>\r\n\r\n<CONTROL>\r\n<NAME>SUM</NAME>\r\n";
    // SUM's geometry: Y1 1000 to Y2 1064.
    const std::string box = "<X1>0</X1>\r\n<Y1>1000</Y1>\r\n<X2>400</X2>\r\n<Y2>1064</Y2>\r\n";
    const std::string type = "<TYPE>5</TYPE>\r\n", source = "<DATASOURCE>DF</DATASOURCE>\r\n";
    // TOTAL (TYPE 1) sits inside SUM at Y1 1010 and names SUM as its DATASOURCE.
    const std::string member = "</CONTROL>\r\n\r\n<CONTROL>\r\n<NAME>TOTAL</NAME>\r\n<TYPE>1</TYPE>\r\n"
                               "<X1>10</X1>\r\n<Y1>1010</Y1>\r\n<X2>90</X2>\r\n<Y2>1030</Y2>\r\n"
                               "<DATASOURCE>SUM</DATASOURCE>\r\n</CONTROL>\r\n\r\n</ELEMENTS>\r\n";
    // Three orders of SUM's properties: geometry, TYPE, DATASOURCE; geometry, DATASOURCE, TYPE;
    // and TYPE, geometry, DATASOURCE.
    for (const std::string& block : {box + type + source, box + source + type, type + box + source}) {
        SCOPED_TRACE(block);
        QFile f(m_root.filePath("order.FF"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QByteArray::fromStdString(head + block + member));
        f.close();
        Quillstone q;
        ASSERT_TRUE(q.LoadProjectFile(path("order.FF")));
        auto sum = q.EditItem("SUM");
        // SUM keeps its stored 1000 to 1064 in every order.
        EXPECT_EQ(sum->Y1(), 1000);
        EXPECT_EQ(sum->Y2(), 1064);
        EXPECT_EQ(q.EditItem("TOTAL")->Y1(), 1010) << "members stay where they were stored";
        ASSERT_TRUE(q.BuildFile(path("order.rpt")));
        auto again = load(path("order.rpt"));
        EXPECT_EQ(dump(*again), dump(q));
    }
    // A block that gives values to the element named before it and then names the next one: both
    // take the picture step, as they do when loaded from the two blocks they are saved as.
    QFile f(m_root.filePath("two.FF"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // TYPE and IMAGEKEY come before NAME in the second block, so they go to A, the element named
    // last; B is then named with no values.
    f.write("<ELEMENTS><CONTROL><NAME>A</NAME></CONTROL>"
            "<CONTROL><TYPE>3</TYPE><IMAGEKEY>K</IMAGEKEY><NAME>B</NAME></CONTROL></ELEMENTS>");
    f.close();
    Quillstone q;
    ASSERT_TRUE(q.LoadProjectFile(path("two.FF")));
    EXPECT_EQ(q.EditItem("A")->GetProperty("IMAGEKEY"), "") << "no picture file: path and key are emptied";
    ASSERT_TRUE(q.BuildFile(path("two.rpt")));
    EXPECT_EQ(dump(*load(path("two.rpt"))), dump(q));
}

// Pictures read by path: one decoding per file whatever spelling of the path names it, each
// element keeping its own key.
TEST_F(ReportFileTest, APictureFileIsDecodedOncePerFile) {
    const std::string file = picture("one.png", 40, 30);
    ASSERT_TRUE(QFile::link(QString::fromStdString(file), m_root.filePath("pics/alias.png")));
    const std::string root = m_root.path().toStdString();
    // Five spellings of one file: the plain path, a "." segment, a doubled separator, a ".."
    // segment and a symbolic link.
    const std::string spellings[] = {file, root + "/./pics/one.png", root + "/pics//one.png",
                                     root + "/pics/../pics/one.png", root + "/pics/alias.png"};
    Quillstone author;
    int n = 0;
    for (const auto& spelling : spellings) addImageElement(author, "Img" + std::to_string(n++), spelling);
    const QString layout = m_root.filePath("pictures.FF");
    {
        QFile f(layout);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Written as bare layout text so LoadProjectFile reads the pictures by path.
        f.write(QByteArray::fromStdString(buildLayoutText(*author.GetElementItems())));
    }
    Quillstone q;
    ASSERT_TRUE(q.LoadProjectFile(layout.toStdString()));
    ASSERT_NE(q.Images(), nullptr);
    // Each spelling is different path text and so gets its own key, but all five decode once.
    EXPECT_EQ(q.Images()->Count(), 5) << "one key per spelling";
    EXPECT_EQ(q.Images()->DecodedPixels(), 40 * 30) << "one decoding";
    const auto first = q.GetImage(q.EditItem("Img0")->GetProperty("IMAGEKEY")).Picture;
    ASSERT_NE(first, nullptr);
    for (int i = 1; i < 5; ++i)
        EXPECT_EQ(q.GetImage(q.EditItem("Img" + std::to_string(i))->GetProperty("IMAGEKEY")).Picture, first) << i;
}

// Pictures embedded in a report file wait undecoded until an element shows them; an entry that
// no element uses is never decoded.
TEST_F(ReportFileTest, EmbeddedPicturesAreDecodedWhenFirstShown) {
    // A container made by hand: a used picture, an unused one, and the layout.
    QDir(m_root.path()).mkpath("pack");
    // Saves a blue PNG under "pack" with a name in the form of an embedded entry and returns its
    // path.
    const auto entry = [&](const QString& name, int w, int h) {
        QImage img(w, h, QImage::Format_RGB32);
        img.fill(Qt::blue);
        EXPECT_TRUE(img.save(m_root.filePath("pack/" + name), "PNG"));
        return path("pack/" + name);
    };
    const std::string used = entry("GUID{1}.jpg", 20, 10), unused = entry("GUID{2}.jpg", 300, 200);
    Quillstone author;
    author.SetBuildCode("");
    // Both properties hold "GUID{1}", the form a saved report gives an embedded picture.
    addImageElement(author, "Img", "GUID{1}");
    author.EditItem("Img")->SetProperty("IMAGEKEY", "GUID{1}");
    const std::string layout = path("pack/_file1.FF");
    {
        QFile f(QString::fromStdString(layout));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray::fromStdString(buildLayoutText(*author.GetElementItems())));
    }
    // noxPacker builds the container by hand: two pictures of type 2 and the layout of type 1
    // under the report identifier.
    noxPacker packer;
    packer.SetIdentifier("SYSTEM3");
    packer.AddFile(used, "GUID{1}", 2);
    packer.AddFile(unused, "GUID{2}", 2);
    packer.AddFile(layout, "PROJECT", 1);
    bool ok = false;
    // CreateFile returns a value greater than zero here, which the test takes as success.
    ASSERT_GT(packer.CreateFile(path("lazy.rpt"), "", ok), 0);

    auto q = load(path("lazy.rpt"), "");
    ASSERT_NE(q->Images(), nullptr);
    EXPECT_EQ(q->Images()->Count(), 2);
    EXPECT_EQ(q->Images()->DecodedPixels(), 0) << "nothing decoded by loading";
    // Going to preview and back to design shows the elements, which decodes GUID{1} alone: 20 × 10
    // pixels.
    q->SetState(rs_Preview);
    q->SetState(rs_Design);
    EXPECT_EQ(q->Images()->DecodedPixels(), 20 * 10) << "only the picture an element shows";
    // The unused entry is decoded only now, on request.
    EXPECT_EQ(q->GetImage("GUID{2}").Width, 300) << "the other still decodes when asked for";
}

// Report files and layout texts beyond their limits, and files that are not regular files, are
// not read (a sparse file takes no disk, so the sizes cost nothing).
TEST_F(ReportFileTest, OversizedOrSpecialFilesAreNotRead) {
    // Each file starts with a valid layout and is then extended to the size, so only the size or
    // the kind of file can make a load fail.
    const auto sparse = [&](const QString& name, qint64 size) {
        QFile f(m_root.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        EXPECT_TRUE(f.write(QByteArray::fromStdString(kSmallest)) > 0);
        EXPECT_TRUE(f.resize(size));
        return f.fileName().toStdString();
    };
    Quillstone plain;
    plain.SetBuildCode("");
    plain.AddItem("Keep");
    ASSERT_TRUE(plain.BuildFile(path("big.rpt")));
    // The report file is grown one byte past its limit.
    QFile(m_root.filePath("big.rpt")).resize(kMaxReportFileBytes + 1);
    const std::string bigLayout = sparse("big.FF", kMaxLayoutTextBytes + 1);
    const std::string fitting = sparse("fits.FF", kMaxLayoutTextBytes);
    // A named pipe, which is no regular file.
    ASSERT_EQ(mkfifo(path("pipe").c_str(), 0600), 0);

    Quillstone q;
    EXPECT_TRUE(q.LoadProjectFile(fitting)) << "a file at the limit is read";
    // /dev/zero is a device that never ends.
    for (const std::string& file : {bigLayout, path("pipe"), std::string("/dev/zero")}) {
        SCOPED_TRACE(file);
        Quillstone r;
        EXPECT_FALSE(r.LoadProjectFile(file));
    }
    for (const std::string& file : {path("big.rpt"), path("pipe"), std::string("/dev/zero")}) {
        SCOPED_TRACE(file);
        Quillstone r;
        r.SetReportFile(file);
        EXPECT_FALSE(r.InitialiseReportFile());
        EXPECT_FALSE(r.ElementExist("Keep"));
    }
}

} // namespace

// The reasons a load or save gives are the library's own texts: in German with the library's
// German catalogue installed, in English as before without it, and of the same kind either way.
TEST(ReportFileReasons, SpeakTheLanguageOfTheInstalledCatalogue) {
    QTemporaryDir dir;
    const std::string missing = dir.filePath("none.qsr").toStdString();
    const QString damaged = dir.filePath("damaged.qsr");
    {
        QFile f(damaged);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a container");
    }
    struct Reasons {
        std::string missing, damaged;
        int32_t missingCode = 0;
    };
    // Runs the two failing loads in a fresh control each call and keeps each error's text, and the
    // number of the missing-file error.
    const auto reasons = [&] {
        Quillstone q;
        Reasons r;
        q.SetReportFile(missing);
        EXPECT_FALSE(q.InitialiseReportFile());
        if (auto e = q.getLastError()) {
            r.missing = e->what();
            r.missingCode = e->Number();
        }
        // The temporary folder is set, with a trailing separator, before the damaged file is read.
        q.SetTempFolder(dir.path().toStdString() + "/");
        q.SetReportFile(damaged.toStdString());
        EXPECT_FALSE(q.InitialiseReportFile());
        if (auto e = q.getLastError()) r.damaged = e->what();
        return r;
    };
    const Reasons english = reasons();
    EXPECT_EQ(english.missing, "no such file: " + missing);
    EXPECT_EQ(english.damaged, damaged.toStdString() + " is not a report file, or it is damaged");

    QTranslator german;
    // Loads the German catalogue named from the "quillstone" prefix out of the build's
    // translations folder; the test stops if it is not there.
    ASSERT_TRUE(german.load(QLocale(QLocale::German), "quillstone", "_", QS_BINARY_DIR "/translations"));
    QCoreApplication::installTranslator(&german);
    const Reasons translated = reasons();
    // Removed before the checks so the run below and later tests see the English texts again.
    QCoreApplication::removeTranslator(&german);
    EXPECT_EQ(translated.missing, "Datei nicht gefunden: " + missing);
    EXPECT_EQ(translated.damaged, damaged.toStdString() + " ist keine Berichtsdatei oder ist beschädigt");
    // The error number is the same in both languages.
    EXPECT_EQ(translated.missingCode, qerr_FileNotFound) << "the kind does not depend on the language";

    // With the catalogue removed the English texts return, so the text is chosen at each load
    // rather than once.
    const Reasons again = reasons();
    EXPECT_EQ(again.missing, english.missing);
    EXPECT_EQ(again.damaged, english.damaged);
}
