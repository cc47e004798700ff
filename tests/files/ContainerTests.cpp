/*
 * Checks the checksum calculator, the text save and read helpers and the container packer by
 * building container bytes by hand (two-byte length-prefixed strings and little-endian 32-bit
 * integers) and comparing them with what the packer writes and reads back. Each fixture test works
 * in a fresh temporary root with src, out and tmp folders and with TMPDIR pointed at tmp, so
 * temporary copies left by extraction become visible. An extraction reports its outcome through
 * its count argument, which the tests expect to be -1 whenever a container is refused. The
 * disk-full test forks, so that its file-size limit binds only the child.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "files/clsApi.h"
#include "files/clsCRC.h"
#include "files/noxPacker.h"
#include "platform/MessageHook.h"
#include "platform/TextFile.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

using namespace quillstone;

namespace {

// A file that cannot be opened yields a marker text rather than an empty string, so it never
// matches an expected empty content.
std::string readBytes(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return std::string("<missing>");
    const QByteArray b = f.readAll();
    return std::string(b.constData(), static_cast<size_t>(b.size()));
}

// The ASSERT returns only from this helper, not from the test; Truncate makes a shorter content
// fully replace a longer one.
void writeBytes(const QString& path, const std::string& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

// Two-byte little-endian length, then the bytes: "SYSTEM3" becomes 0x07 0x00 plus seven letters,
// nine bytes in all; lengths above 65535 lose their high bits.
std::string counted(const std::string& s) {
    std::string out;
    out += static_cast<char>(s.size() & 0xFF);
    out += static_cast<char>((s.size() >> 8) & 0xFF);
    return out + s;
}
// Lowest byte first; going through uint32_t makes negatives come out as two's complement, so -4
// gives FC FF FF FF.
std::string int32le(int32_t v) {
    std::string out;
    for (int i = 0; i < 4; ++i) out += static_cast<char>((static_cast<uint32_t>(v) >> (8 * i)) & 0xFF);
    return out;
}
// An entry header in container order: file name, data size, entry name, type; the entry's data
// follows it. record("a.jpg", 9, "GUID{1}", 2) is 7 + 4 + 9 + 4 = 24 bytes.
std::string record(const std::string& fileName, int32_t size, const std::string& name, int32_t type) {
    return counted(fileName) + int32le(size) + counted(name) + int32le(type);
}

// Every test works in its own folder, with the system temporary folder pointed inside it so
// that leftover temporary copies can be seen.
class ContainerTest : public ::testing::Test {
protected:
    // The previous TMPDIR is kept so TearDown can put it back for later tests.
    void SetUp() override {
        ASSERT_TRUE(m_root.isValid());
        QDir(m_root.path()).mkpath("src");
        QDir(m_root.path()).mkpath("out");
        QDir(m_root.path()).mkpath("tmp");
        m_oldTmp = qgetenv("TMPDIR");
        qputenv("TMPDIR", path("tmp").toUtf8());
    }
    void TearDown() override { qputenv("TMPDIR", m_oldTmp); }
    QString path(const QString& rel) const { return m_root.filePath(rel); }
    std::string spath(const QString& rel) const { return path(rel).toStdString(); }
    // Hidden entries are included and the list is sorted by name, so dot-files count and
    // comparisons with fixed lists are stable.
    QStringList entries(const QString& rel) const {
        return QDir(path(rel)).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden, QDir::Name);
    }
    // Extracts with an empty check text and no overwrite question; the returned count is what the
    // packer reported.
    int32_t extract(const std::string& bytes, const std::string& id = "SYSTEM3", bool write = true) {
        writeBytes(path("c.bin"), bytes);
        noxPacker p;
        p.SetIdentifier(id);
        int32_t count = 0;
        p.ExtractFiles(spath("c.bin"), spath("out"), write, "", false, count);
        return count;
    }

    QTemporaryDir m_root;
    QByteArray m_oldTmp;
};

TEST(Checksum, KnownValues) {
    clsCRC crc;
    // Algorithm 1 is checked against the CRC-32 check value of "123456789" and algorithm 0 against
    // 0x31C3, the CRC-16/XMODEM check value; both give 0 for empty input.
    crc.SetAlgorithm(1);
    EXPECT_EQ(crc.CalculateString(""), 0);
    EXPECT_EQ(crc.CalculateString("123456789"), -873187034); // 0xCBF43926 as a signed value
    crc.SetAlgorithm(0);
    EXPECT_EQ(crc.CalculateString(""), 0);
    EXPECT_EQ(crc.CalculateString("123456789"), 0x31C3);
    // Feeding in pieces gives the same value as one call.
    crc.Clear();
    // After Clear, successive AddString calls continue one running value rather than restarting.
    crc.AddString("1234");
    crc.AddString("56789");
    EXPECT_EQ(crc.Value(), 0x31C3);
}

TEST_F(ContainerTest, ChecksumOfFileEqualsChecksumOfItsBytes) {
    writeBytes(path("f"), "123456789");
    clsCRC crc;
    // A calculator with no algorithm set gives the same value here as algorithm 1 on the same
    // bytes.
    EXPECT_EQ(crc.CalculateFile(spath("f")), -873187034);
}

TEST_F(ContainerTest, SaveFileAddsLineEndAndTruncates) {
    clsApi api;
    // The second, shorter save must leave no tail of the first, and each save ends the text with
    // CRLF.
    ASSERT_TRUE(api.apiSaveFile(spath("t.txt"), "a much longer first text"));
    ASSERT_TRUE(api.apiSaveFile(spath("t.txt"), "short"));
    EXPECT_EQ(readBytes(path("t.txt")), "short\r\n");
    EXPECT_EQ(api.ApiReadFile(spath("t.txt")), "short\r\n");
    EXPECT_FALSE(api.apiSaveFile(spath("no/such/folder/t.txt"), "x"));
}

TEST_F(ContainerTest, TextsRoundTripWhateverTheirCharacters) {
    struct Case {
        const char* name;
        std::string text;
        std::string bytes; // empty: not checked
    } cases[] = {
        {"Western text is stored as Windows-1252", "caf\xC3\xA9 \xE2\x82\xAC", "caf\xE9 \x80\r\n"},
        {"Greek is stored as UTF-8", "\xCE\xA9mega", "\xCE\xA9mega\r\n"},
        {"1252 bytes that would read as UTF-8 are stored as UTF-8", "\xC3\x83\xC2\xA9", ""},
    };
    // The first two cases check the bytes on disk: Western text fits Windows-1252 (é becomes E9, €
    // becomes 80), Greek does not and stays UTF-8. In the third, the 1252 form of the text would
    // be C3 A9, which itself reads as UTF-8 é, so it must be stored as UTF-8 to read back
    // unchanged.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        clsApi api;
        ASSERT_TRUE(api.apiSaveFile(spath("t.txt"), c.text));
        if (!c.bytes.empty()) EXPECT_EQ(readBytes(path("t.txt")), c.bytes);
        EXPECT_EQ(api.ApiReadFile(spath("t.txt")), c.text + "\r\n");
    }
}

TEST_F(ContainerTest, PacksAndUnpacksFilesWithNamesAndTypes) {
    writeBytes(path("src/a.jpg"), std::string("\0\1\2binary", 9));
    writeBytes(path("src/_file1.FF"), "layout");
    noxPacker p;
    p.SetIdentifier("SYSTEM3");
    p.AddFile(spath("src/a.jpg"), "GUID{1}", 2);
    p.AddFile(spath("src/missing.jpg"), "GUID{2}", 2); // unreadable: left out silently
    p.AddFile(spath("src/_file1.FF"), "PROJECT", 1);
    bool ok = false;
    const int32_t length = p.CreateFile(spath("c.bin"), "", ok);
    ASSERT_TRUE(ok);
    // An empty check text is stored as a bare zero length; then each readable file follows in the
    // order added, as its record and its data: 9 + 2 + 24 + 9 + 28 + 6 = 78 bytes.
    const std::string expected = counted("SYSTEM3") + counted("") + record("a.jpg", 9, "GUID{1}", 2) +
                                 std::string("\0\1\2binary", 9) + record("_file1.FF", 6, "PROJECT", 1) + "layout";
    EXPECT_EQ(readBytes(path("c.bin")), expected);
    EXPECT_EQ(length, static_cast<int32_t>(expected.size()));

    noxPacker q;
    q.SetIdentifier("SYSTEM3");
    int32_t count = 0;
    q.ExtractFiles(spath("c.bin"), spath("out"), true, "47", false, count); // empty check opens with any
    EXPECT_EQ(count, 2);
    EXPECT_EQ(entries("out"), QStringList({"_file1.FF", "a.jpg"}));
    EXPECT_EQ(readBytes(path("out/a.jpg")), std::string("\0\1\2binary", 9));
    // The lookup matches both entry name and type, so the right name with another type finds
    // nothing.
    EXPECT_EQ(q.ExtractFileName("PROJECT", 1), "_file1.FF");
    EXPECT_EQ(q.ExtractFileName("PROJECT", 2), "");
    ASSERT_TRUE(q.FilesExtracted());
    EXPECT_EQ(q.FilesExtracted()->size(), 2u);
    EXPECT_TRUE(entries("tmp").isEmpty()) << "the temporary copy is removed";
}

TEST_F(ContainerTest, CheckTextAndIdentifierRules) {
    writeBytes(path("src/f.txt"), "x");
    noxPacker p;
    p.SetIdentifier("SYSTEM3");
    p.AddFile(spath("src/f.txt"), "F", 1);
    bool ok = false;
    p.CreateFile(spath("locked.bin"), "secret", ok);
    ASSERT_TRUE(ok);
    struct Case {
        const char* name;
        std::string id, check;
        int32_t count;
    } cases[] = {
        {"the right check text opens", "SYSTEM3", "secret", 1},
        {"a wrong check text fails after the one retry", "SYSTEM3", "47", -1},
        {"the identifier is compared with letter case", "system3", "secret", -1},
        {"another identifier", "SYSTEM", "secret", -1},
    };
    // Each case uses a new packer, so nothing left from a failed attempt carries into the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        noxPacker q;
        q.SetIdentifier(c.id);
        int32_t count = 0;
        q.ExtractFiles(spath("locked.bin"), spath("out"), true, c.check, false, count);
        EXPECT_EQ(count, c.count);
    }
    // A missing target folder and a missing container both report -1, and neither leaves a
    // temporary copy.
    int32_t count = 0;
    noxPacker q;
    q.SetIdentifier("SYSTEM3");
    q.ExtractFiles(spath("locked.bin"), spath("no-such-folder"), true, "secret", false, count);
    EXPECT_EQ(count, -1);
    q.ExtractFiles(spath("no-such.bin"), spath("out"), true, "secret", false, count);
    EXPECT_EQ(count, -1);
    EXPECT_TRUE(entries("tmp").isEmpty());
}

TEST_F(ContainerTest, WithoutWriteNothingIsWrittenButEntriesAreListed) {
    const std::string bytes = counted("SYSTEM3") + counted("") + record("x.FF", 1, "PROJECT", 1) + "z";
    writeBytes(path("c.bin"), bytes);
    noxPacker p;
    p.SetIdentifier("SYSTEM3");
    // Starting at -5 shows that the count is set even when nothing is written.
    int32_t count = -5;
    p.ExtractFiles(spath("c.bin"), spath("out"), false, "", false, count);
    EXPECT_EQ(count, 0);
    EXPECT_TRUE(entries("out").isEmpty());
    // With writing off, no list of extracted files exists, yet the entry table is still read, so
    // name lookups work.
    EXPECT_FALSE(p.FilesExtracted());
    EXPECT_EQ(p.ExtractFileName("PROJECT", 1), "x.FF");
}

TEST_F(ContainerTest, OverwriteQuestionAndTruncation) {
    writeBytes(path("out/x.txt"), "an old and much longer content");
    const std::string bytes = counted("SYSTEM3") + counted("") + record("x.txt", 3, "X", 1) + "new";
    writeBytes(path("c.bin"), bytes);
    std::vector<std::string> asked;
    bool answer = false;
    // Only the question callback is given; it records title and text and returns the current
    // answer. The previous process-wide handler is kept and put back at the end.
    auto old = setMessageHandler(MessageHandler{nullptr, [&](const std::string& text, const std::string& title) {
                                                    asked.push_back(title + "|" + text);
                                                    return answer;
                                                }});
    noxPacker p;
    p.SetIdentifier("SYSTEM3");
    int32_t count = 0;
    p.ExtractFiles(spath("c.bin"), spath("out"), true, "", true, count);
    // A declined overwrite counts nothing and leaves the existing file untouched.
    EXPECT_EQ(count, 0);
    EXPECT_EQ(readBytes(path("out/x.txt")), "an old and much longer content");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0],
              "Overwrite existing file?|File with this name 'x.txt' is already in use. Overwrite existing file?");
    answer = true;
    p.ExtractFiles(spath("c.bin"), spath("out"), true, "", true, count);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(readBytes(path("out/x.txt")), "new") << "no tail of the older file is left";
    setMessageHandler(old);
}

TEST_F(ContainerTest, CreatingOverALongerContainerLeavesNoTail) {
    writeBytes(path("c.bin"), std::string(1000, 'Z'));
    noxPacker p;
    p.SetIdentifier("SYSTEM3");
    bool ok = false;
    const int32_t length = p.CreateFile(spath("c.bin"), "", ok);
    ASSERT_TRUE(ok);
    // With no files added, only the header is written: 9 bytes for the identifier plus 2 for the
    // empty check text.
    EXPECT_EQ(length, 11);
    EXPECT_EQ(readBytes(path("c.bin")), counted("SYSTEM3") + counted(""));
}

// Each hostile name is either reduced to its last component or skipped, and the entry after it
// must still be extracted, so a bad name does not end the list.
TEST_F(ContainerTest, HostileEntryNamesStayInsideTheFolder) {
    struct Case {
        const char* name;
        std::string entryName;
        QStringList written;
    } cases[] = {
        {"parent folder", "../x", {"x"}},
        {"absolute path", "/tmp/x", {"x"}},
        {"backslash parents", "a\\..\\..\\x", {"x"}},
        {"only dots", "..", {}},
        {"trailing separator", "dir/", {}},
        {"control character", std::string("a\nb"), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(path("out")).removeRecursively();
        QDir(m_root.path()).mkpath("out/inner");
        const std::string bytes = counted("SYSTEM3") + counted("") + record(c.entryName, 2, "N", 2) + "ok" +
                                  record("after.txt", 1, "A", 1) + "a";
        writeBytes(path("c.bin"), bytes);
        noxPacker p;
        p.SetIdentifier("SYSTEM3");
        int32_t count = 0;
        p.ExtractFiles(spath("c.bin"), spath("out/inner"), true, "", false, count);
        QStringList expected = c.written;
        expected << "after.txt";
        expected.sort();
        EXPECT_EQ(entries("out/inner"), expected);
        EXPECT_EQ(count, expected.size());
        // Nothing may appear beside the target folder or in the test root, which would mean a name
        // escaped upward.
        EXPECT_EQ(entries("out"), QStringList({"inner"}));
        EXPECT_EQ(entries(""), QStringList({"c.bin", "out", "src", "tmp"}));
    }
}

// Any truncated or inconsistent record refuses the whole container with -1, even after a good
// entry; only a zero-length file name ends the list normally, so bytes after it are ignored.
TEST_F(ContainerTest, MalformedContainersAreRefused) {
    const std::string head = counted("SYSTEM3") + counted("");
    const std::string good = record("a.txt", 2, "A", 1) + "aa";
    struct Case {
        const char* name;
        std::string bytes;
        int32_t count;
    } cases[] = {
        {"no entries", head, 0},
        {"empty file name ends the list", head + good + counted("") + "garbage", 1},
        {"record cut inside the name", head + good + counted("long-name.txt").substr(0, 5), -1},
        {"record cut before the type", head + good + record("b.txt", 1, "B", 1).substr(0, 16), -1},
        {"data shorter than its size", head + good + record("b.txt", 10, "B", 1) + "short", -1},
        {"huge size", head + record("b.txt", 0x7FFFFFFF, "B", 1) + "x", -1},
        {"negative size", head + record("b.txt", -4, "B", 1) + "xxxx", -1},
        {"header cut", counted("SYSTEM3").substr(0, 5), -1},
        {"check text cut", counted("SYSTEM3") + "\x05", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(path("out")).removeRecursively();
        QDir(m_root.path()).mkpath("out");
        EXPECT_EQ(extract(c.bytes), c.count);
        // Refused containers must not leave their temporary copy behind either.
        EXPECT_TRUE(entries("tmp").isEmpty()) << "the temporary copy is removed";
    }
}

} // namespace

// A disk that fills part-way through a save (a file-size limit stands in for it) fails the save
// and leaves the older file as it was: a truncated container or layout is never called saved.
TEST_F(ContainerTest, ASaveTheDiskCutsShortFailsAndKeepsTheOlderFile) {
    writeBytes(path("big.bin"), std::string(10 * 1024, 'p')); // small writes wait in a buffer
    writeBytes(path("c.bin"), "older container");
    writeBytes(path("layout.txt"), "older layout");
    // The file-size limit is set only in the child, so the parent can still read the files
    // afterwards.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // With SIGXFSZ ignored, a write past the limit fails with an error instead of killing the
        // process.
        std::signal(SIGXFSZ, SIG_IGN);
        // 4 KiB against 10 KiB of content, so each save is cut short part-way.
        const struct rlimit limit = {4 * 1024, 4 * 1024};
        setrlimit(RLIMIT_FSIZE, &limit);
        noxPacker p;
        p.SetIdentifier("SYSTEM3");
        p.AddFile(spath("big.bin"), "P", 2);
        bool ok = true;
        const int32_t length = p.CreateFile(spath("c.bin"), "", ok);
        const bool textSaved = saveTextFile(spath("layout.txt"), std::string(10 * 1024, 't'));
        // Bit 1 is set if the container was reported saved, bit 2 if the text was; _exit skips the
        // test framework's exit handlers in the child.
        _exit((ok || length >= 0 ? 1 : 0) | (textSaved ? 2 : 0));
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status) & 1, 0) << "the container was reported as saved";
    EXPECT_EQ(WEXITSTATUS(status) & 2, 0) << "the layout text was reported as saved";
    // Both older files must keep their full former contents, so a failed save never replaced them.
    EXPECT_EQ(readBytes(path("c.bin")), "older container");
    EXPECT_EQ(readBytes(path("layout.txt")), "older layout");
}
