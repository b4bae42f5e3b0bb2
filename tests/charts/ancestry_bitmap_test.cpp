// "Save as Bitmap File" on the recording surface: the proposed name, the
// dialog's checks, the size question, where the title, chart and footer go
// (inside the margins), and the order of the drawing, the image write and
// the green background's return.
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

// Behaves like the recording surface, so the image write still shows up as the last recorded op,
// but reports the write as failed; this drives the Failed outcome without touching the disk's real
// behaviour.
class FailingSave : public RecordingSurface {
public:
    bool saveImage(const std::string& path) override {
        RecordingSurface::saveImage(path);
        return false;
    }
};

// One call of the prepare hook: the bitmap size and fit it was asked for, and the picture's
// background colour at the moment of the call.
struct Prepared {
    double width = 0;
    double height = 0;
    BitmapFit fit = BitmapFit::GrowToFit;
    int background = -1;
};

// Templated on the surface so the same run can use either the plain recording surface or
// FailingSave.
template <class Surface>
struct BitmapRun {
    Surface picture;
    ScriptedPrompter prompter;
    std::vector<int> redrawBackgrounds;
    std::vector<Prepared> prepared;
    std::string fileLine;

    // The picture starts on the green chart background, so the tests can see it switched to white
    // for the bitmap and switched back afterwards; the three hooks only record what they were
    // given.
    BitmapOutcome save(const FamilyBuilder& b, int subject) {
        picture.setBackColour(kAncestryPictureBackground);
        AncestryBitmapRun run{b.db,
                              b.params,
                              prompter,
                              picture,
                              subject,
                              150,
                              60,
                              [this](double w, double h, BitmapFit fit) {
                                  // The background is read inside the hook, so it shows the colour
                                  // in force while the bitmap is being prepared, not the colour
                                  // after the save.
                                  prepared.push_back({w, h, fit, picture.backColour()});
                              },
                              [this] { redrawBackgrounds.push_back(picture.backColour()); },
                              [this](const std::string& line) { fileLine = line; }};
        return saveAncestryBitmap(run);
    }
};

// Every test file lives in the system temp folder under one shared prefix; tests remove what they
// create where they can.
std::string tempPath(const std::string& name) {
    return (std::filesystem::temp_directory_path() / ("gorvane-bitmap-" + name)).string();
}

}  // namespace

// A name such as Kit Smith proposes "Kit Smith.bmp", while the very short and the empty names fall
// back to the data file's base name with ".BMP".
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

// One full save: the size question is asked once, the chart is prepared on white, redrawn once on
// green, and the image write is the very last op.
TEST(AncestryBitmap, TitlesChartAndFooterOnWhiteThenTheGreenComesBack) {
    SmallAncestry f;
    f.b[f.bob].tagflags = kTagHighlight;
    BitmapRun<RecordingSurface> run;
    const std::string path = tempPath("order.bmp");
    std::filesystem::remove(path);
    run.prompter.saveAnswers.push_back(path);
    ASSERT_EQ(run.save(f.b, f.kit), BitmapOutcome::Saved);

    ASSERT_EQ(run.prompter.choices.size(), 1u);
    EXPECT_EQ(run.prompter.choices[0].caption, "Size of the bitmap");
    EXPECT_EQ(run.prompter.choices[0].choices,
              (std::vector<std::string>{"Make the bitmap as large as the chart",
                                        "Scale the chart to fit a page-sized bitmap"}));
    ASSERT_EQ(run.prepared.size(), 1u);
    EXPECT_EQ(run.prepared[0].fit, BitmapFit::GrowToFit);
    EXPECT_EQ(run.prepared[0].background, kWhite);
    EXPECT_EQ(run.redrawBackgrounds, std::vector<int>{kAncestryPictureBackground});
    EXPECT_EQ(run.picture.backColour(), kAncestryPictureBackground);

    const std::vector<DrawOp> texts = run.picture.texts();
    ASSERT_GE(texts.size(), 4u);
    EXPECT_EQ(texts.front().text, "Ancestry chart for ... Kit Smith");
    EXPECT_DOUBLE_EQ(texts.front().x, kAncestryMarginX);
    EXPECT_DOUBLE_EQ(texts.front().y, kAncestryMarginY);
    EXPECT_EQ(texts[1].text, "Produced using Gorvane v4.10");
    // The second title line sits 0.825 below the first; the same 0.825 is used below as each
    // text's height.
    EXPECT_DOUBLE_EQ(texts[1].y, kAncestryMarginY + 0.825);
    EXPECT_EQ(texts.back().text, "Data from file family.ged updated 14-Jun-24");
    // Everything inside the margins of the bitmap the picture was given.
    const double width = run.prepared[0].width;
    const double height = run.prepared[0].height;
    bool sawBob = false;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const DrawOp& o = texts[i];
        EXPECT_GE(o.x, kAncestryMarginX) << o.text;
        EXPECT_GE(o.y, kAncestryMarginY) << o.text;
        // Text width is estimated here as 8.25/12 per character; the 1e-9 allows for rounding in
        // the double arithmetic.
        EXPECT_LE(o.x + o.text.size() * 8.25 / 12, width - kAncestryMarginX + 1e-9) << o.text;
        EXPECT_LE(o.y + 0.825, height - kAncestryMarginY + 1e-9) << o.text;
        if (o.text == "Bob Smith") {
            sawBob = true;
            // Bob carries the highlight tag on screen, yet is drawn in plain black on the saved
            // bitmap.
            EXPECT_EQ(o.colour, kBlack);  // no highlighting on the saved picture
        }
        if (i > 0) {
            // Every text after the first starts no higher than the second title line, so no chart
            // name overlaps the titles.
            EXPECT_GT(o.y, texts[1].y - 1e-9) << o.text;  // nothing among the titles
        }
    }
    EXPECT_TRUE(sawBob);
    // Every chart line starts below the bottom of the second title line.
    for (const DrawOp& o : run.picture.lines()) EXPECT_GT(std::min(o.y, o.y2), texts[1].y + 0.825);
    EXPECT_GT(texts.back().y, run.picture.lines().back().y);  // the footer below the chart

    // Being last, the image write comes after all drawing, so the file holds the finished picture.
    ASSERT_EQ(run.picture.ops.back().kind, DrawOpKind::SaveImage);
    EXPECT_EQ(run.picture.ops.back().text, path);
    EXPECT_EQ(run.fileLine, "Gedcom format file family.ged now in memory");
    EXPECT_EQ(run.prompter.prompts.front(), "Chart is being processed for saving as bitmap file on disc");
    EXPECT_EQ(run.prompter.lastPrompt(), "Saving of bitmap file complete ... please select from the menu or toolbar");
    ASSERT_EQ(run.prompter.saveRequests.size(), 1u);
    EXPECT_EQ(run.prompter.saveRequests[0].initialName, "Kit Smith.bmp");
    // A busy depth of zero means each busy state begun during the save was ended.
    EXPECT_EQ(run.prompter.busyDepth, 0);
}

// A long name in the fourth generation makes the bitmap wider than the 150 passed in: the width
// ends up exactly at the rightmost text's end plus one margin.
TEST(AncestryBitmap, TheBitmapGrowsToHoldALongNameInTheLastColumn) {
    FullAncestry family(4);
    family.b[family.ids.at(16)].forenames = "Bartholomew Maximus";
    family.b[family.ids.at(16)].surname = "Fitzwilliam-Montgomerie";
    BitmapRun<RecordingSurface> run;
    run.prompter.saveAnswers.push_back(tempPath("long.bmp"));
    ASSERT_EQ(run.save(family.b, family.subject), BitmapOutcome::Saved);
    ASSERT_EQ(run.prepared.size(), 1u);
    EXPECT_GT(run.prepared[0].width, 150);
    double right = 0;
    for (const DrawOp& o : run.picture.texts()) right = std::max(right, o.x + o.text.size() * 8.25 / 12);
    EXPECT_DOUBLE_EQ(run.prepared[0].width, right + kAncestryMarginX);
    std::filesystem::remove(tempPath("long.bmp"));
}

TEST(AncestryBitmap, ScaleToPageIsPassedOnToThePicture) {
    SmallAncestry f;
    BitmapRun<RecordingSurface> run;
    run.prompter.saveAnswers.push_back(tempPath("page.bmp"));
    // Answer 1 picks the second choice, "Scale the chart to fit a page-sized bitmap".
    run.prompter.choiceAnswers.push_back(1);
    ASSERT_EQ(run.save(f.b, f.kit), BitmapOutcome::Saved);
    ASSERT_EQ(run.prepared.size(), 1u);
    EXPECT_EQ(run.prepared[0].fit, BitmapFit::ScaleToPage);
    std::filesystem::remove(tempPath("page.bmp"));
}

// The three save answers are used in turn: the "Untitled" name is refused after an OK box, the
// existing file's overwrite question is answered No so the dialog comes back, and the bare name is
// saved with ".bmp" added.
TEST(AncestryBitmap, UntitledRefusedExtensionAddedOverwriteAsked) {
    SmallAncestry f;
    const std::string existing = tempPath("exists.bmp");
    std::ofstream(existing) << "old";
    const std::string untitled = tempPath("Untitled-chart.bmp");
    const std::string bare = tempPath("no-extension");
    std::filesystem::remove(bare + ".bmp");

    BitmapRun<RecordingSurface> run;
    ScriptedPrompter& prompter = run.prompter;
    prompter.saveAnswers = {untitled, existing, bare};
    prompter.messageAnswers = {MessageAnswer::Ok, MessageAnswer::No};
    ASSERT_EQ(run.save(f.b, f.kit), BitmapOutcome::Saved);
    ASSERT_EQ(prompter.messages.size(), 2u);
    EXPECT_EQ(prompter.messages[0].text, "Please choose a different name for your file");
    EXPECT_EQ(prompter.messages[0].caption, "'Untitled' file");
    EXPECT_EQ(prompter.messages[1].text, "File already exists, O.K. to overwrite? ");
    EXPECT_EQ(prompter.messages[1].caption, "Overwrite warning");
    EXPECT_EQ(prompter.messages[1].defaultAnswer, MessageAnswer::No);
    // The written path shows the extension was appended to the name without one.
    EXPECT_EQ(run.picture.ops.back().text, bare + ".bmp");
    std::filesystem::remove(existing);
}

// No save answer is queued, so the file dialog comes back cancelled before anything is asked,
// prepared or drawn.
TEST(AncestryBitmap, CancelledDialogSavesNothingAndSaysSo) {
    SmallAncestry f;
    BitmapRun<RecordingSurface> run;
    ScriptedPrompter& prompter = run.prompter;
    EXPECT_EQ(run.save(f.b, f.kit), BitmapOutcome::Cancelled);
    EXPECT_TRUE(run.redrawBackgrounds.empty());
    EXPECT_TRUE(run.prepared.empty());
    EXPECT_TRUE(prompter.choices.empty());
    EXPECT_TRUE(run.picture.ops.empty());
    EXPECT_EQ(prompter.lastPrompt(), "Saving Cancelled  ... please select from the menu or toolbar");
    // The user's own Cancel: no warning box after it.
    EXPECT_TRUE(prompter.messages.empty());
}

// When the write fails the green background still comes back, the file line is left untouched, and
// the reason appears both in the prompt and in the one warning box.
TEST(AncestryBitmap, AFailedWriteSaysSoAndTheGreenComesBack) {
    SmallAncestry f;
    BitmapRun<FailingSave> run;
    const std::string path = tempPath("fails.bmp");
    std::filesystem::remove(path);
    run.prompter.saveAnswers.push_back(path);
    EXPECT_EQ(run.save(f.b, f.kit), BitmapOutcome::Failed);
    EXPECT_EQ(run.redrawBackgrounds, std::vector<int>{kAncestryPictureBackground});
    EXPECT_EQ(run.picture.backColour(), kAncestryPictureBackground);
    EXPECT_TRUE(run.fileLine.empty());
    const std::string reason = "The file " + path + " could not be written";
    EXPECT_EQ(run.prompter.lastPrompt(), "Saving Cancelled " + reason + " ... please select from the menu or toolbar");
    ASSERT_EQ(run.prompter.messages.size(), 1u);
    // The warning text repeats the reason and says plainly that the chart was not saved.
    EXPECT_EQ(run.prompter.messages[0].text, "Saving Cancelled ... " + reason + " ...  Your chart has NOT been saved to disk");
    EXPECT_EQ(run.prompter.busyDepth, 0);
}
