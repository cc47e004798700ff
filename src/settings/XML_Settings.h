#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <quillstone/model/ValueCollection.h>
#include <quillstone/platform/Export.h>

namespace quillstone {

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"
/// Progress of XML_Settings::ExtractBlock: the length of the block being walked, then positions.
///
/// \code
/// struct Walk : XML_SettingsEvents {
///     void StartProgress(int32_t& Total) override { bar.setMaximum(Total); }
///     void Progress(int32_t& Position) override { bar.setValue(Position); }
/// };
/// Walk walk;
/// settings.SetEventSink(&walk);
/// \endcode
class QS_EXPORT XML_SettingsEvents {
public:
    virtual ~XML_SettingsEvents() = default;
    virtual void StartProgress(int32_t& Total) {}
    virtual void Progress(int32_t& Position) {}
};
#pragma GCC diagnostic pop

/// One tagged text in memory: "<NAME>" ... "</NAME>" blocks, found without regard to case, with
/// no attributes, escaping or nesting awareness: a block runs from its opening tag to the first
/// matching closing tag after it. Report layouts are taken apart with it, and it can keep a
/// settings file with a list of recently used files.
///
/// \code
/// XML_Settings settings;
/// settings.SetFileName(QDir::home().filePath(".myapp-recent.xml").toStdString());
/// settings.UpdateRecent("/srv/reports/orders.qsr");
/// for (const auto& path : settings.ExtractRecent()) recentMenu->addAction(QString::fromStdString(path));
/// \endcode
class QS_EXPORT XML_Settings {
public:
    void SetEventSink(XML_SettingsEvents* sink) { m_events = sink; }

    // Setting the file name reads the whole file into the contents.
    const std::string& FileName() const { return m_fileName; }
    void SetFileName(const std::string& path);
    void SetContents(const std::string& text);
    const std::string& GetContents() const { return m_contents; }
    // Removes empty lines and writes the contents to FileName(); true on success.
    bool Save();

    // The inner texts of the blocks inside the first block called name, in document order (each
    // item unkeyed, its Tag the child's tag name); null when there is no such block.
    ValueCollectionPtr ExtractBlock(const std::string& name);
    // Tag name (upper case) to inner text for each block in text, empty blocks included; a
    // repeated tag keeps its first value.
    ValueCollectionPtr SplitBlock(const std::string& text);
    static std::string RemoveEmptyLines(const std::string& text);
    // Replaces the block called name, or adds it, with text as its content.
    void InsertGroup(const std::string& text, const std::string& name);

    // Recent files: the newest first, each path once; saved at once.
    void UpdateRecent(const std::string& path);
    // The recent files in order; one empty text when there are none.
    std::vector<std::string> ExtractRecent();

    // Length of the inner text of the block last taken by ExtractBlock.
    int32_t MaxElements() const { return m_maxElements; }

private:
    XML_SettingsEvents* m_events = nullptr;
    std::string m_fileName;
    std::string m_contents;
    std::string m_upper; // the contents with letters upper-cased, byte for byte
    int32_t m_maxElements = 0;
};

} // namespace quillstone
