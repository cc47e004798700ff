#include <QApplication>
#include <cstdio>
#include <quillstone.h>
#include <string>
#include <vector>

using namespace quillstone;

struct HostEvents : QuillstoneEvents {
    std::vector<std::string> seen;
    void ElementCreating(qsComponent&, std::string& name) override {
        seen.push_back("Creating");
        name = "Text";
    }
    void ElementDeleting(std::string& key, int16_t& cancel) override {
        seen.push_back("Deleting " + key);
        cancel = key == "Keep" ? 1 : 0;
    }
    void ElementDeleted(std::string& key) override { seen.push_back("Deleted " + key); }
    void ElementActivate(std::string& key) override { seen.push_back("Activate " + key); }
    void DocumentFocus() override { seen.push_back("DocumentFocus"); }
    void ReportIsDirty() override { seen.push_back("Dirty"); }
    void RenderStart() override { seen.push_back("RenderStart"); }
    void RenderEnd() override { seen.push_back("RenderEnd"); }
};

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Quillstone control;
    HostEvents events;
    control.SetEventSink(&events);
    control.SetState(rs_Design);
    control.EditItem("MAINLAYOUT")->SetProperty("WIDTH", "794");
    events.seen.clear();
    const std::string name = control.getAvailableName(qsl_text);
    control.AddItem(name);
    control.EditItem(name)->SetProperty("CAPTION", "Hello");
    control.AddItem("Keep");
    control.ElementSetFocus(name);
    control.EditItems("BOLD", "1");
    control.SetSelection("Keep");
    control.Delete();
    const std::vector<std::string> expected = {"Creating",       "Activate Text1", "Dirty",
                                               "Deleting Text1", "Deleted Text1",  "Deleting Keep",
                                               "Deleted Keep",   "RenderStart",    "RenderEnd"};
    if (events.seen != expected || control.GetElementItems()->Count() != 2) {
        for (const auto& s : events.seen) std::fprintf(stderr, "event: %s\n", s.c_str());
        std::fprintf(stderr, "host: unexpected events\n");
        return 1;
    }
    std::printf("host: ok\n");
    return 0;
}
