// "Save as Bitmap File" on the recording surface: the proposed name, the
// dialog's checks, and the order of redraws, titles and the image write.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ancestry_family.h"
#include "charts/ancestry/ancestry_bitmap.h"
#include "charts/ancestry/ancestry_screen.h"
#include "interfaces/palette.h"
#include "support/recording_surface.h"
#include "support/scripted_prompter.h"

using namespace gorvane;
using namespace gorvane::test;

namespace {

class FailingSave : public RecordingSurface {
public:
    bool saveImage(const std::string& path) override {
        RecordingSurface::saveImage(path);
        return false;
    }
};

struct BitmapRun {
    FailingSave picture;
    ScriptedPrompter prompter;
    std::vector<int> redrawBackgrounds;
    std::string fileLine;

    BitmapOutcome save(const FamilyBuilder& b, int subject) {
        picture.width = 150;
        picture.height = 60;
        picture.setFontSize(kAncestryPictureFontSize);
        AncestryBitmapRun run{b.db, prompter, picture, subject, [this] { redrawBackgrounds.push_back(picture.backColour()); },
                              [this](const std::string& line) { fileLine = line; }};
        return saveAncestryBitmap(run);
    }
};

std::string tempPath(const std::string& name) {
    return (std::filesystem::temp_directory_path() / ("gorvane-bitmap-" + name)).string();
}

}  // namespace

TEST(AncestryBitmap, ProposedNames) {
    FamilyBuilder b;
    struct Case {
        const char* forenames;
        const char* surname;
        const char* proposed;
    };
    for (const Case& c : {Case{"Kit", "Smith", "Kit Smith.bmp"}, Case{"Al", "Bo", "Al Bo.bmp"},
                          Case{"A", "B", "family.BMP"}, Case{"", "", "family.BMP"}}) {
        const int id = b.man(c.forenames, c.surname);
        EXPECT_EQ(proposedBitmapName(b[id], "family.ged"), c.proposed) << c.forenames;
    }
}

TEST(AncestryBitmap, RedrawnOnWhiteWithTitlesThenGreenAgain) {
    SmallAncestry f;
    ScriptedPrompter prompter;
    const std::string path = tempPath("order.bmp");
    std::filesystem::remove(path);
    prompter.saveAnswers.push_back(path);
    RecordingSurface picture;
    picture.width = 150;
    picture.height = 60;
    picture.setFontSize(kAncestryPictureFontSize);
    std::vector<int> backgrounds;
    std::string fileLine;
    AncestryBitmapRun save{f.b.db, prompter, picture, f.kit, [&] { backgrounds.push_back(picture.backColour()); },
                           [&](const std::string& line) { fileLine = line; }};
    ASSERT_EQ(saveAncestryBitmap(save), BitmapOutcome::Saved);

    EXPECT_EQ(backgrounds, (std::vector<int>{kWhite, kAncestryPictureBackground}));
    EXPECT_EQ(picture.backColour(), kAncestryPictureBackground);
    std::vector<std::string> texts;
    for (const DrawOp& o : picture.texts()) texts.push_back(o.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"Ancestry chart for ... Kit Smith", "Produced using Gorvane v4.10",
                                               "Data from file family.ged updated 14-Jun-24"}));
    const std::vector<DrawOp> lines = picture.texts();
    EXPECT_DOUBLE_EQ(lines[0].y, 0);
    EXPECT_DOUBLE_EQ(lines[1].y, 0.825);
    EXPECT_DOUBLE_EQ(lines[2].x, 0);
    EXPECT_DOUBLE_EQ(lines[2].y, 60 - 0.825);
    ASSERT_EQ(picture.ops.back().kind, DrawOpKind::SaveImage);
    EXPECT_EQ(picture.ops.back().text, path);
    EXPECT_EQ(fileLine, "Gedcom format file family.ged now in memory");
    EXPECT_EQ(prompter.prompts.front(), "Chart is being processed for saving as bitmap file on disc");
    EXPECT_EQ(prompter.lastPrompt(), "Saving of bitmap file complete ... please select from the menu or toolbar");
    ASSERT_EQ(prompter.saveRequests.size(), 1u);
    EXPECT_EQ(prompter.saveRequests[0].initialName, "Kit Smith.bmp");
    EXPECT_EQ(prompter.busyDepth, 0);
}

TEST(AncestryBitmap, UntitledRefusedExtensionAddedOverwriteAsked) {
    SmallAncestry f;
    const std::string existing = tempPath("exists.bmp");
    std::ofstream(existing) << "old";
    const std::string untitled = tempPath("Untitled-chart.bmp");
    const std::string bare = tempPath("no-extension");
    std::filesystem::remove(bare + ".bmp");

    RecordingSurface picture;
    ScriptedPrompter prompter;
    prompter.saveAnswers = {untitled, existing, bare};
    prompter.messageAnswers = {MessageAnswer::Ok, MessageAnswer::No};
    AncestryBitmapRun save{f.b.db, prompter, picture, f.kit, {}, {}};
    ASSERT_EQ(saveAncestryBitmap(save), BitmapOutcome::Saved);
    ASSERT_EQ(prompter.messages.size(), 2u);
    EXPECT_EQ(prompter.messages[0].text, "Please choose a different name for your file");
    EXPECT_EQ(prompter.messages[0].caption, "'Untitled' file");
    EXPECT_EQ(prompter.messages[1].text, "File already exists, O.K. to overwrite? ");
    EXPECT_EQ(prompter.messages[1].caption, "Overwrite warning");
    EXPECT_EQ(prompter.messages[1].defaultAnswer, MessageAnswer::No);
    EXPECT_EQ(picture.ops.back().text, bare + ".bmp");
    std::filesystem::remove(existing);
}

TEST(AncestryBitmap, CancelledDialogSavesNothingAndSaysSo) {
    SmallAncestry f;
    RecordingSurface picture;
    ScriptedPrompter prompter;
    int redraws = 0;
    AncestryBitmapRun save{f.b.db, prompter, picture, f.kit, [&] { ++redraws; }, {}};
    EXPECT_EQ(saveAncestryBitmap(save), BitmapOutcome::Cancelled);
    EXPECT_EQ(redraws, 0);
    EXPECT_TRUE(picture.ops.empty());
    EXPECT_EQ(prompter.lastPrompt(), "Saving Cancelled  ... please select from the menu or toolbar");
    // The user's own Cancel: no warning box after it.
    EXPECT_TRUE(prompter.messages.empty());
}

TEST(AncestryBitmap, AFailedWriteSaysSoAndTheGreenComesBack) {
    SmallAncestry f;
    BitmapRun run;
    const std::string path = tempPath("fails.bmp");
    std::filesystem::remove(path);
    run.prompter.saveAnswers.push_back(path);
    EXPECT_EQ(run.save(f.b, f.kit), BitmapOutcome::Failed);
    EXPECT_EQ(run.redrawBackgrounds, (std::vector<int>{kWhite, kAncestryPictureBackground}));
    EXPECT_EQ(run.picture.backColour(), kAncestryPictureBackground);
    EXPECT_TRUE(run.fileLine.empty());
    const std::string reason = "The file " + path + " could not be written";
    EXPECT_EQ(run.prompter.lastPrompt(), "Saving Cancelled " + reason + " ... please select from the menu or toolbar");
    ASSERT_EQ(run.prompter.messages.size(), 1u);
    EXPECT_EQ(run.prompter.messages[0].text, "Saving Cancelled ... " + reason + " ...  Your chart has NOT been saved to disk");
    EXPECT_EQ(run.prompter.busyDepth, 0);
}
