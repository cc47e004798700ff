#include <QRegularExpression>
#include <gtest/gtest.h>

#include "designer/Quillstone.h"
#include "files/ImageCollection.h"
#include "files/PictureKey.h"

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

} // namespace
