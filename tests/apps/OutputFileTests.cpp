// The program's outputs go in place together or not at all.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "OutputFile.h"

using quillstone::cli::OutputFile;

namespace {

QByteArray contentOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
}

// Writes to the path the OutputFile reports, not to its target. The ASSERT only returns from this
// helper, not from the test.
void fill(const OutputFile& out, const QByteArray& data) {
    QFile f(QString::fromStdString(out.path()));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(data);
}

// A failed open is recorded as a test failure, but the object is still returned so the test can go
// on.
std::unique_ptr<OutputFile> opened(const QString& target) {
    auto out = std::make_unique<OutputFile>(target.toStdString());
    std::string error;
    EXPECT_TRUE(out->open(error)) << error;
    return out;
}

// Hidden ".*.part" files in the folder; these must not remain once a commit has finished or been
// rolled back.
QStringList partFiles(const QTemporaryDir& dir) {
    return QDir(dir.path()).entryList({".*.part"}, QDir::Files | QDir::Hidden);
}

} // namespace

TEST(OutputFiles, AllGoInPlaceOrNone) {
    QTemporaryDir dir;
    const QString existing = dir.filePath("a.pdf"), fresh = dir.filePath("b.png"), third = dir.filePath("c.png");
    {
        QFile f(existing);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old a");
    }
    {
        // The outputs are destroyed at the end of this block, before the leftover check that
        // follows it.
        auto a = opened(existing), b = opened(fresh), c = opened(third);
        fill(*a, "new a");
        fill(*b, "new b");
        fill(*c, "new c");
        // Something that is not a file takes the last target's place before the outputs go in.
        ASSERT_TRUE(QDir().mkdir(third));
        std::string error;
        // The commit fails on c.png, where a folder now stands. It must still restore a.pdf's old
        // bytes and remove b.png, which did not exist before.
        EXPECT_FALSE(OutputFile::commitAll({a.get(), b.get(), c.get()}, error));
        EXPECT_NE(error.find("c.png"), std::string::npos) << error;
        EXPECT_EQ(contentOf(existing), "old a") << "the overwritten file gets its old content back";
        EXPECT_FALSE(QFile::exists(fresh)) << "a file the run made is taken away";
    }
    EXPECT_TRUE(partFiles(dir).isEmpty()) << partFiles(dir).join(' ').toStdString();
    // The folder is removed so that it is not left in the temporary folder. The second round does
    // not use c.png.
    ASSERT_TRUE(QDir().rmdir(third));
    {
        auto a = opened(existing), b = opened(fresh);
        fill(*a, "new a");
        fill(*b, "new b");
        std::string error;
        // With nothing in the way, both outputs take their targets' places in one commit.
        EXPECT_TRUE(OutputFile::commitAll({a.get(), b.get()}, error)) << error;
    }
    EXPECT_EQ(contentOf(existing), "new a");
    EXPECT_EQ(contentOf(fresh), "new b");
    EXPECT_TRUE(partFiles(dir).isEmpty()) << "the old content does not stay behind";
}
