// A file too big for one list: the range dialogs over the window, and the
// list they leave on the screen.
#include <QDir>
#include <QFile>
#include <QScrollBar>

#include "support/generated_family.h"
#include "gui_support/window_harness.h"

namespace gorvane::test {
namespace {

// A generated family file of `people` people in a temporary folder.
class LargeFile {
public:
    explicit LargeFile(int people) {
        path = dir.filePath(QStringLiteral("large.ged")).toStdString();
        QFile file(QString::fromStdString(path));
        if (file.open(QIODevice::WriteOnly)) file.write(QByteArray::fromStdString(generatedFamilyGedcom(people)));
    }
    QTemporaryDir dir;
    std::string path;
};

TEST(LargeFile, TheFileLineNamesTheNewFileWhileTheRangeIsAsked) {
    LargeFile large(17000);
    WindowHarness h;
    std::vector<std::string> fileLines;
    h.prompter.whileChoosing = [&](const ChoiceRequest&) { fileLines.push_back(h.fileLine()); };
    h.prompter.choiceAnswers = {0};
    h.open(large.path);
    ASSERT_EQ(h.prompter.choices.size(), 1u);
    EXPECT_EQ(h.prompter.choices[0].caption, "Large File");
    EXPECT_EQ(fileLines, std::vector<std::string>{"Gedcom format file large.ged now in memory"});
}

TEST(LargeFile, TheChosenRangeOpensAtItsFirstEntry) {
    LargeFile large(17000);
    WindowHarness h;
    h.prompter.choiceAnswers = {0};
    h.open(large.path);
    ColumnList* list = h.list(NameSource::AlphaList);
    // Looked through sideways to a later column, then another range is chosen.
    QApplication::processEvents();
    list->horizontalScrollBar()->setValue(list->horizontalScrollBar()->maximum());
    list->setCurrentRow(list->count() - 1);
    h.prompter.choiceAnswers = {2};  // "R to Z"
    h.clickIcon(ToolIcon::AlphaList);
    QApplication::processEvents();
    ASSERT_GT(list->count(), 0);
    EXPECT_EQ(list->horizontalScrollBar()->value(), 0);
    EXPECT_EQ(list->indexAt(QPoint(2, 2)).row(), 0);
}

}  // namespace
}  // namespace gorvane::test
