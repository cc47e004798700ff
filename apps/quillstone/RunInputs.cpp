/*
 * Records each input of a run by the device and inode that stat reports. It then answers whether
 * an output path, a known file identity, or any existing page picture of a prefix is one of those
 * inputs. add and addDatabase fill the list. The clash methods look up a match through find and
 * turn it into the one-line reason that reason builds.
 */
#include "RunInputs.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <sys/stat.h>

#include <quillstone/platform/ShownText.h>

namespace quillstone::cli {

void RunInputs::add(const std::string& path) {
    struct stat st {};
    if (path.empty() || stat(path.c_str(), &st) != 0) return;
    m_inputs.push_back({st.st_dev, st.st_ino, path});
}

void RunInputs::addDatabase(const std::string& url) {
    if (url.rfind("sqlite:", 0) != 0) return;
    std::string path = url.substr(7);
    if (path.rfind("//", 0) == 0) path = path.substr(2);
    // The bare file and its -wal, -shm and -journal companions; add skips those that do not exist.
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) add(path + suffix);
}

const RunInputs::Input* RunInputs::find(const std::string& path) const {
    // stat follows links: a symbolic link to an input is that input, and a hard link shares its
    // inode.
    struct stat st {};
    if (stat(path.c_str(), &st) != 0) return nullptr;
    return find(st.st_dev, st.st_ino);
}

// A linear scan that returns the first input of that identity, so an input added twice is reported
// by its first path.
const RunInputs::Input* RunInputs::find(dev_t device, ino_t inode) const {
    for (const Input& input : m_inputs)
        if (input.device == device && input.inode == inode) return &input;
    return nullptr;
}

std::string RunInputs::reason(const std::string& option, const std::string& output, const Input& input) {
    return option + " " + shownText(output, 200) + " is the same file as the input " + shownText(input.path, 200) +
           "; writing it would destroy that input";
}

std::string RunInputs::clash(const std::string& option, const std::string& output) const {
    const Input* input = find(output);
    return input ? reason(option, output, *input) : std::string();
}

std::string RunInputs::clash(const std::string& option, const std::string& output, dev_t device, ino_t inode) const {
    const Input* input = find(device, inode);
    return input ? reason(option, output, *input) : std::string();
}

std::string RunInputs::clashPages(const std::string& prefix) const {
    const QFileInfo info(QString::fromStdString(prefix));
    const QDir folder = info.absoluteDir();
    // The prefix's file name is escaped so that dots in it are taken literally: for the prefix
    // out/r.v, r.v-12.png matches and rxv-12.png does not.
    const QRegularExpression page("^" + QRegularExpression::escape(info.fileName()) + "-[0-9]+\\.png$");
    for (const QString& name :
         folder.entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot)) {
        if (!page.match(name).hasMatch()) continue;
        const std::string why = clash("--png", folder.filePath(name).toStdString());
        if (!why.empty()) return why;
    }
    return std::string();
}

} // namespace quillstone::cli
