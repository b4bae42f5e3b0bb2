// The "Export" dialog: what it proposes, and what each choice asks of the
// export; and the File menu's item.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QMenu>
#include <QRadioButton>

#include "gui_support/window_harness.h"
#include "mainwindow/export/export_dialog.h"
#include "mainwindow/export/export_menu_command.h"

using namespace gorvane;
using namespace gorvane::test;

namespace {

// The defaults propose a copy that can be shared: living people excluded and private records left
// out. Notes and media are kept, and version 7 output is not chosen.
TEST(ExportDialog, ProposesACopyWithoutTheLivingOrPrivateRecords) {
    ExportDialog dialog;
    const ShareOptions options = dialog.options();
    EXPECT_EQ(options.living, LivingPeople::Exclude);
    EXPECT_TRUE(options.leaveOutPrivate);
    EXPECT_FALSE(options.leaveOutNotes);
    EXPECT_FALSE(options.leaveOutMedia);
    EXPECT_FALSE(dialog.gedcom7());
}

// Each control maps onto one field: living as names only, private records kept, notes and media
// left out, and version 7. Checking the full option afterwards changes living to Full.
TEST(ExportDialog, EachChoiceIsPassedOn) {
    ExportDialog dialog;
    dialog.livingNames()->setChecked(true);
    dialog.leaveOutPrivate()->setChecked(false);
    dialog.leaveOutNotes()->setChecked(true);
    dialog.leaveOutMedia()->setChecked(true);
    dialog.version7()->setChecked(true);
    ShareOptions options = dialog.options();
    EXPECT_EQ(options.living, LivingPeople::NamesOnly);
    EXPECT_FALSE(options.leaveOutPrivate);
    EXPECT_TRUE(options.leaveOutNotes);
    EXPECT_TRUE(options.leaveOutMedia);
    EXPECT_TRUE(dialog.gedcom7());
    dialog.livingFull()->setChecked(true);
    EXPECT_EQ(dialog.options().living, LivingPeople::Full);
}

// Building an ExportMenuCommand adds the "Ex&port ..." item. The item stays disabled until a file
// is in memory.
TEST(ExportMenu, TheItemWaitsForAFileInMemory) {
    WindowHarness h;
    ExportMenuCommand command(*h.window);
    QAction* item = h.action(MenuPlace::ExportFile);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text().toStdString(), "Ex&port ...");
    EXPECT_FALSE(item->isEnabled());
    h.open(smallFamily());
    EXPECT_TRUE(item->isEnabled());
}

}  // namespace
