#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

#include "designer/Quillstone.h"
#include "files/FileLimits.h"
#include "files/ImageCollection.h"
#include "files/PictureKey.h"
#include "support/TestSupport.h"

using namespace quillstone;

namespace {

PicturePtr makePicture(int w, int h) { return std::make_shared<Picture>(QImage(w, h, QImage::Format_RGB32)); }

TEST(ImageStore, FirstPictureUnderAKeyStays) {
    Quillstone q;
    auto p1 = makePicture(100, 50), p2 = makePicture(7, 7);
    EXPECT_FALSE(q.RemoveImage("A")) << "no store yet";
    EXPECT_TRUE(q.AddImage("A", p1));
    EXPECT_TRUE(q.AddImage("a", p2));
    const ImageInfo info = q.GetImage("A");
    EXPECT_EQ(info.Picture, p1);
    EXPECT_EQ(info.Width, 100) << "pixels at 96 dpi";
    EXPECT_EQ(info.Height, 50);
    EXPECT_EQ(q.Images()->Count(), 1);

    const ImageInfo none = q.GetImage("B");
    EXPECT_FALSE(none.Picture);
    EXPECT_EQ(none.Width, 0);
    EXPECT_TRUE(q.RemoveImage("b")) << "an absent key is no error";
    EXPECT_TRUE(q.RemoveImage("a"));
    EXPECT_FALSE(q.GetImage("A").Picture);
}

TEST(ImageStore, ClearKeepsPicturesOnlyWhenAsked) {
    Quillstone q;
    q.AddImage("A", makePicture(2, 2));
    q.Clear(false);
    EXPECT_TRUE(q.GetImage("A").Picture);
    q.Clear(true);
    EXPECT_FALSE(q.GetImage("A").Picture);
}

TEST(PictureKeys, Forms) {
    const QRegularExpression made("^GUID\\{(1[0-2]|[1-9])\\d{1,2}\\d{4}\\d{1,2}\\d{1,2}\\d{1,2}\\d+\\}$");
    const std::string a = newPictureKey(), b = newPictureKey();
    EXPECT_TRUE(made.match(QString::fromStdString(a)).hasMatch()) << a;
    EXPECT_NE(a, b) << "the counter makes every key new";
    // Keys of pictures loaded by path: the signed CRC-32 of the path text.
    EXPECT_EQ(pathPictureKey("123456789"), "GUID{-873187034}");
    EXPECT_EQ(pathPictureKey(""), "GUID{0}");
    EXPECT_TRUE(isPictureKey("guid{1}"));
    EXPECT_FALSE(isPictureKey("GUI"));
}

// The pictures one document decodes from files stay within the budget: past it a picture is
// refused before it is decoded, with one message, and a file already decoded is shared.
// One-bit pictures keep the test small: 30 million pixels take under 4 MB each.
TEST(ImageStore, DecodingStopsAtTheDocumentBudget) {
    QTemporaryDir dir;
    const int64_t each = 5000LL * 6000;
    const int fitting = static_cast<int>(kMaxDocumentPicturePixels / each);
    ASSERT_GE(fitting, 1);
    QImage mono(5000, 6000, QImage::Format_Mono);
    mono.fill(1);
    ASSERT_TRUE(mono.save(dir.filePath("0.png"), "PNG"));
    for (int i = 1; i <= fitting + 1; ++i)
        ASSERT_TRUE(QFile::copy(dir.filePath("0.png"), dir.filePath(QString("%1.png").arg(i))));
    const auto file = [&](int i) { return dir.filePath(QString("%1.png").arg(i)).toStdString(); };
    QFile bytes(dir.filePath("0.png"));
    ASSERT_TRUE(bytes.open(QIODevice::ReadOnly));
    const std::string encoded = bytes.readAll().toStdString();

    test::MessageLog log;
    ImageCollection store;
    std::vector<PicturePtr> kept;
    for (int i = 0; i < fitting; ++i) {
        kept.push_back(store.LoadFile(file(i)));
        ASSERT_NE(kept.back(), nullptr) << i;
    }
    EXPECT_EQ(store.DecodedPixels(), fitting * each);
    EXPECT_EQ(store.LoadFile(file(0)), kept[0]) << "decoded before: shared, not counted again";
    EXPECT_TRUE(log.texts.empty());
    EXPECT_EQ(store.LoadFile(file(fitting)), nullptr) << "past the budget";
    EXPECT_EQ(store.LoadFile(file(fitting + 1)), nullptr);
    ASSERT_TRUE(store.AddEncoded(encoded, "GUID{9}"));
    EXPECT_EQ(store.Lookup("GUID{9}"), nullptr) << "an embedded picture counts the same";
    EXPECT_EQ(store.DecodedPixels(), fitting * each);
    ASSERT_EQ(log.texts.size(), 1u) << "one message, not one per picture";
    EXPECT_NE(log.texts[0].find("is not shown"), std::string::npos) << log.texts[0];
    // A new document starts with the whole budget.
    store.Clear();
    EXPECT_NE(store.LoadFile(file(fitting)), nullptr);
    EXPECT_FALSE(store.AddEncoded("not a picture", "GUID{10}"));
}

// A file is one picture by its identity: hard and symbolic links and other spellings of its path
// share one decoded picture, counted once, also when it is decoded again after being let go.
TEST(ImageStore, APictureFileIsDecodedAndCountedOnceWhateverNamesIt) {
    QTemporaryDir dir;
    QImage picture(400, 300, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    ASSERT_TRUE(picture.save(dir.filePath("a.png"), "PNG"));
    ASSERT_EQ(
        ::link(dir.filePath("a.png").toLocal8Bit().constData(), dir.filePath("hard.png").toLocal8Bit().constData()), 0);
    ASSERT_TRUE(QFile::link(dir.filePath("hard.png"), dir.filePath("soft.png")));
    ImageCollection store;
    PicturePtr first = store.LoadFile(dir.filePath("a.png").toStdString());
    ASSERT_NE(first, nullptr);
    for (const char* name : {"hard.png", "soft.png", "./a.png"})
        EXPECT_EQ(store.LoadFile(dir.filePath(name).toStdString()), first) << name;
    EXPECT_EQ(store.DecodedPixels(), 400 * 300);
    first.reset(); // nothing holds it: it is decoded again when asked for, not counted again
    ASSERT_NE(store.LoadFile(dir.filePath("hard.png").toStdString()), nullptr);
    EXPECT_EQ(store.DecodedPixels(), 400 * 300);
}

} // namespace
