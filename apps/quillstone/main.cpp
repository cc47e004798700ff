#include <QApplication>
#include <cstdio>
#include <iostream>

#include "quillstone.h"

using namespace quillstone;

namespace {
void buildSample(Quillstone& q) {
    auto page = q.EditItem("MAINLAYOUT");
    page->SetProperty("WIDTH", "794");
    page->SetProperty("HEIGHT", "1123");
    page->SetProperty("MARGINLEFT", "40");
    page->SetProperty("MARGINTOP", "40");
    page->SetProperty("MARGINRIGHT", "40");
    page->SetProperty("MARGINBOTTOM", "40");
    q.AddItem("Title");
    auto title = q.EditItem("Title");
    title->SetProperty("X1", "40");
    title->SetProperty("Y1", "40");
    title->SetProperty("X2", "754");
    title->SetProperty("Y2", "80");
    title->SetProperty("TYPE", "1");
    title->SetProperty("CAPTION", "Quarterly sales");
}

void printElements(Quillstone& q) {
    auto list = q.GetElementItems();
    if (!list) return;
    for (const auto& e : *list) {
        std::cout << e->Key() << "\n";
        if (auto props = e->Properties())
            for (const auto& p : *props->GetItems()) std::cout << "  " << p->Key() << " = " << p->Value() << "\n";
    }
}
} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Quillstone q;
    buildSample(q);
    printElements(q);
    return 0;
}
