/*
 * Tests ReportFileStore, which writes a layout and its picture store to a report file and reads
 * one back without a control. Each store is built on an element-collection pointer and an
 * image-store pointer, which may start null: a successful read or applyLayoutText creates the
 * layout and the picture store in them, and a failed read leaves them as they were. Writer and
 * reader must be given the same build code, and the writer reports its progress through the status
 * handler.
 */
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "files/ImageCollection.h"
#include "files/ReportFileStore.h"
#include "files/ReportLayout.h"
#include "model/DocumentCommands.h"
#include "support/TestSupport.h"

using namespace quillstone;

// The reader and writer work on a layout and a picture store alone, without a control.
TEST(ReportFileStore, WritesAndReadsADocumentWithEmbeddedPictures) {
    QTemporaryDir dir;
    const std::string picture = dir.filePath("logo.png").toStdString();
    ASSERT_TRUE(test::whiteImage(8, 4).save(QString::fromStdString(picture)));
    ElementCollectionPtr elements = newLayout();
    // The picture store begins null, yet the write still embeds the logo, since the reader below
    // finds it under the key the write sets.
    std::shared_ptr<ImageCollection> images;
    // "INCIMAGE" set to "1" on the page element makes the writer embed the pictures in the file.
    elements->Item(kMainLayout)->SetProperty("INCIMAGE", "1");
    auto logo = addElement(elements, "Logo");
    logo->SetProperty("TYPE", "3");
    logo->SetProperty("IMAGEPATH", picture);
    addElement(elements, "Title")->SetProperty("CAPTION", "Sales");

    ReportFileStore writer(elements, images);
    // The reader below must be given the same build code to read the layout back.
    writer.setBuildCode("key");
    std::vector<int32_t> progress;
    writer.setStatusHandler([&](int32_t id) { progress.push_back(id); });
    const std::string file = dir.filePath("r.qsr").toStdString();
    ASSERT_TRUE(writer.write(file));
    // Six status ids, one every hundred from 0 to 500, in that order.
    EXPECT_EQ(progress, (std::vector<int32_t>{0, 100, 200, 300, 400, 500}));
    // The write rewrites the element: "IMAGEKEY" is read only after it, and holds the key the
    // picture was embedded under.
    const std::string key = logo->GetProperty("IMAGEKEY");
    // rfind from position 0 tests the prefix only, so 0 means the key starts with "GUID{".
    EXPECT_EQ(key.rfind("GUID{", 0), 0u) << key;

    ElementCollectionPtr loaded;
    std::shared_ptr<ImageCollection> loadedImages;
    // Both pointers start null; a successful read fills both.
    ReportFileStore reader(loaded, loadedImages);
    reader.setBuildCode("key");
    ASSERT_TRUE(reader.read(file));
    ASSERT_TRUE(loaded && loadedImages);
    // Equal layout texts mean every element and property came back, in order.
    EXPECT_EQ(buildLayoutText(*loaded), buildLayoutText(*elements));
    ASSERT_TRUE(loadedImages->Lookup(key));
    // 8 is the width of the white picture saved above, so the embedded bytes decode to that
    // picture.
    EXPECT_EQ(loadedImages->Lookup(key)->Width(), 8);

    // A file that is not a report file reads nothing and leaves the document as it was.
    ElementCollectionPtr none;
    // The reader is handed the PNG itself, which is no container.
    ReportFileStore other(none, loadedImages);
    EXPECT_FALSE(other.read(picture));
    EXPECT_FALSE(none);
}

TEST(ReportFileStore, LayoutTextNeedsANameBeforeValues) {
    ElementCollectionPtr elements;
    std::shared_ptr<ImageCollection> images;
    ReportFileStore store(elements, images);
    EXPECT_TRUE(
        store.applyLayoutText("<ELEMENTS><CONTROL><NAME>A</NAME><CAPTION>x</CAPTION></CONTROL></ELEMENTS>", true));
    ASSERT_TRUE(elements);
    // The count is 2 because the layout starts with its page element.
    EXPECT_EQ(elements->Count(), 2); // the page element, then A
    EXPECT_EQ(elements->Item("A")->GetProperty("CAPTION"), "x");
    // A value before any name stops loading; what was read stays.
    ElementCollectionPtr other;
    ReportFileStore second(other, images);
    // CAPTION comes before any NAME, so it has no element to go to: the call fails and B, named
    // after it, is never made.
    EXPECT_FALSE(
        second.applyLayoutText("<ELEMENTS><CONTROL><CAPTION>y</CAPTION><NAME>B</NAME></CONTROL></ELEMENTS>", true));
    EXPECT_FALSE(other && other->Exist("B"));
}

// A picture path that cannot be loaded empties "IMAGEPATH" and "IMAGEKEY", also when a picture is
// already stored under that key; a path that loads keeps both.
TEST(ReportFileStore, AnUnloadablePicturePathClearsPathAndKeyWhateverTheStoreHolds) {
    QTemporaryDir dir;
    const std::string good = dir.filePath("good.png").toStdString();
    ASSERT_TRUE(test::whiteImage(6, 3).save(QString::fromStdString(good)));
    const struct {
        const char* why;
        std::string path;
        bool kept;
    } cases[] = {
        {"a missing file", dir.filePath("missing.png").toStdString(), false},
        {"a file that is no picture", dir.filePath("r.qsr").toStdString(), false},
        {"a picture file", good, true},
    };
    {
        // Written before the loop: r.qsr exists but holds plain text, so it is a file that is no
        // picture.
        QFile notPicture(dir.filePath("r.qsr"));
        ASSERT_TRUE(notPicture.open(QIODevice::WriteOnly));
        notPicture.write("not a picture");
    }
    for (const auto& c : cases) {
        ElementCollectionPtr elements;
        auto images = std::make_shared<ImageCollection>();
        // A picture already sits under GUID{1}, so a failing path must not be masked by finding
        // that key in the store.
        images->Add(std::make_shared<Picture>(test::whiteImage(2, 2)), "GUID{1}", "GUID{1}");
        ReportFileStore store(elements, images);
        ASSERT_TRUE(store.applyLayoutText("<ELEMENTS><CONTROL><NAME>Img</NAME><TYPE>3</TYPE><IMAGEPATH>" + c.path +
                                              "</IMAGEPATH><IMAGEKEY>GUID{1}</IMAGEKEY></CONTROL></ELEMENTS>",
                                          true));
        auto img = elements->Item("Img");
        // An empty string is expected for both properties in the two failing cases.
        EXPECT_EQ(img->GetProperty("IMAGEPATH"), c.kept ? c.path : "") << c.why;
        EXPECT_EQ(img->GetProperty("IMAGEKEY"), c.kept ? "GUID{1}" : "") << c.why;
    }
}
