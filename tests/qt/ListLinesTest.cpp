#include <QApplication>
#include <QListWidget>

#include <gtest/gtest.h>

#include "ProgramWindows.h"
#include "toolkit/ListLines.h"

namespace velkaro::toolkit::qt::test {
namespace {

// Gives a list more lines than it can show, through what the list lists.
void overfill(ProgramWindow& program, Control& list) {
    const std::string folder = list.Path().ends_with('\\') ? list.Path() : list.Path() + "\\";
    for (int i = 0; i < 40; ++i) {
        const std::string name = "LINE" + std::to_string(100 + i);
        switch (list.kind()) {
            case ControlKind::ListBox:
                list.AddItem(name);
                break;
            case ControlKind::FileList:
                program.machine().writeFile(folder + name + ".TXT", "");
                break;
            default:
                program.machine().makeFolder(folder + name);
                break;
        }
    }
    if (list.kind() != ControlKind::ListBox) {
        list.Refresh();
    }
}

// The lines the widget shows whole, from its top.
int linesShown(QListWidget& lines) {
    lines.scrollToTop();
    QApplication::processEvents();
    int shown = 0;
    for (int row = 0; row < lines.count(); ++row) {
        if (lines.viewport()->rect().contains(lines.visualItemRect(lines.item(row)))) {
            ++shown;
        }
    }
    return shown;
}

// PageUp and PageDown go by the lines the model reckons a list shows: the window must show
// just as many, on every list of every form.
TEST(ListLines, EveryListShowsTheLinesTheModelPagesBy) {
    int checked = 0;
    for (const std::string& name : ProgramWindow::formNames()) {
        SCOPED_TRACE(name);
        ProgramWindow program(name);
        for (const auto& control : program.form().controls()) {
            auto* lines = qobject_cast<QListWidget*>(program.view().widget(*control));
            if (lines == nullptr || !lines->isVisibleTo(&program.window())) {
                continue;
            }
            SCOPED_TRACE(control->name());
            overfill(program, *control);
            ASSERT_GT(lines->count(), visibleLines(*control));
            EXPECT_EQ(linesShown(*lines), visibleLines(*control));
            ++checked;
        }
    }
    EXPECT_EQ(checked, 4);  // the editor's list, the search results, the files and the folders
}

}  // namespace
}  // namespace velkaro::toolkit::qt::test
