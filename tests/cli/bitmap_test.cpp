// `gorvane-cli bitmap`, run as a user runs it, and the BMP file read back:
// the ancestry chart of the sample's deepest person, grown to fit or on a
// page, leaves a margin of white on every side.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "charts/ancestry/ancestry_tables.h"
#include "cli/run_program.h"
#include "files/commands/open_command.h"
#include "files/gedcom/gedcom_reader.h"
#include "support/test_paths.h"

namespace gorvane::test {
namespace {

#if GORVANE_WITH_QT

// The path of the command-line program comes from the GORVANE_CLI_PATH macro supplied at build
// time.
const std::string kCli = GORVANE_CLI_PATH;

// An uncompressed 24- or 32-bit BMP file's pixels.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;  // 0xRRGGBB, top row first

    // Pixels are stored row by row; at does no bounds check.
    uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// Reads `bytes` bytes at `at` as a little-endian number, taking the highest byte first so that the
// earliest ends lowest: 0x36 0x00 0x00 0x00 gives 54.
uint32_t little(const std::string& b, std::size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<uint8_t>(b[at + static_cast<std::size_t>(i)]);
    return v;
}

Bitmap readBmp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::string b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Bitmap bmp;
    // 54 bytes is the 14-byte file header plus the 40-byte information header; a shorter file or
    // one not starting with "BM" gives width 0.
    if (b.size() < 54 || b.compare(0, 2, "BM") != 0) return bmp;
    // Standard BMP header fields: pixel data offset at 10, width at 18, height at 22, bits per
    // pixel at 28.
    const uint32_t offset = little(b, 10, 4);
    bmp.width = static_cast<int32_t>(little(b, 18, 4));
    const int32_t height = static_cast<int32_t>(little(b, 22, 4));
    const int bits = static_cast<int>(little(b, 28, 2));
    if ((bits != 24 && bits != 32) || bmp.width <= 0 || height == 0) return Bitmap{};
    // A negative height means rows are stored top first, a positive one bottom first.
    bmp.height = height < 0 ? -height : height;
    // Rows are padded to a multiple of 4 bytes: width 5 at 24 bits gives (120 + 31) / 32 * 4 = 16
    // bytes, 15 used and one pad.
    const std::size_t stride = (static_cast<std::size_t>(bits) * bmp.width + 31) / 32 * 4;
    // A file too short to hold every row gives an empty Bitmap rather than a partial read.
    if (b.size() < offset + stride * bmp.height) return Bitmap{};
    bmp.pixels.resize(static_cast<std::size_t>(bmp.width) * bmp.height);
    for (int y = 0; y < bmp.height; ++y) {
        // For bottom-first files screen row y is stored at height-1-y, so pixels always starts
        // with the top row.
        const std::size_t row = offset + stride * static_cast<std::size_t>(height < 0 ? y : bmp.height - 1 - y);
        for (int x = 0; x < bmp.width; ++x) {
            const std::size_t p = row + static_cast<std::size_t>(x) * (bits / 8);
            // The bytes B, G, R read little-endian give 0xRRGGBB; in 32-bit files the fourth byte
            // is skipped.
            bmp.pixels[static_cast<std::size_t>(y) * bmp.width + x] = little(b, p, 3);  // B, G, R
        }
    }
    return bmp;
}

// The person with the most generations of ancestors, and of those the one
// with the most ancestors.
int deepestPerson(const std::string& file) {
    std::string bytes;
    Database db;
    db.createEmpty(1, 0);
    // Any read failure gives 0, which the test rejects with its first assertion.
    if (!readWholeFile(file, bytes) || !readGedcom(bytes, db, ReadOptions{}).loaded) return 0;
    int deepest = 0;
    // Starting at {-1, -1} lets even a person without ancestors be chosen; pairs compare
    // generations first, then counts, and ties keep the lower id.
    std::pair<int, int> most{-1, -1};
    for (int id = 1; id <= db.maxindividual; ++id) {
        AncestryTables tables;
        collectAncestors(db, id, tables);
        std::pair<int, int> found{0, 0};
        for (int n = 1; n <= kAncestryPositions; ++n) {
            // Table entries below 1 are empty positions.
            if (tables.at(n) < 1) continue;
            found.first = std::max(found.first, ancestryGeneration(n));
            ++found.second;
        }
        if (found > most) {
            most = found;
            deepest = id;
        }
    }
    return deepest;
}

TEST(CliBitmap, TheDeepestPersonsChartLeavesAMarginOfBackgroundOnEverySide) {
    const std::string sample = samplePath("sample-family.ged");
    const int deepest = deepestPerson(sample);
    ASSERT_GT(deepest, 0);
    // Two runs: fitted to the chart, and with --page.
    for (const char* option : {"", " --page"}) {
        const std::filesystem::path out =
            std::filesystem::temp_directory_path() / ("gorvane-cli-bitmap-test" + std::string(option[0] ? "-page" : "") + ".bmp");
        std::filesystem::remove(out);
        // The offscreen platform lets Qt draw without a display; error output is discarded.
        const ProgramRun run = runProgram("QT_QPA_PLATFORM=offscreen " + quoted(kCli) + " bitmap " + quoted(sample) + " " +
                                          std::to_string(deepest) + " " + quoted(out.string()) + option + " 2>/dev/null");
        ASSERT_EQ(run.status, 0) << option << run.out;
        const Bitmap bmp = readBmp(out.string());
        ASSERT_GT(bmp.width, 0) << option;
        if (option[0]) {
            EXPECT_EQ(std::max(bmp.width, bmp.height), 1122) << "an A4 page on its side";
        }
        // A band of white all round; the chart itself inside it.
        constexpr int kBand = 8;
        constexpr uint32_t kWhite = 0xFFFFFF;
        int drawn = 0;
        for (int y = 0; y < bmp.height; ++y) {
            for (int x = 0; x < bmp.width; ++x) {
                // Every pixel within 8 of any edge must be white; the first one that is not stops
                // the test.
                const bool edge = x < kBand || y < kBand || x >= bmp.width - kBand || y >= bmp.height - kBand;
                if (edge) {
                    ASSERT_EQ(bmp.at(x, y), kWhite) << option << " at " << x << "," << y;
                } else if (bmp.at(x, y) != kWhite) {
                    ++drawn;
                }
            }
        }
        // More than 2000 non-white inner pixels shows that a chart was actually drawn.
        EXPECT_GT(drawn, 2000) << option;
        std::filesystem::remove(out);
    }
}

#endif

}  // namespace
}  // namespace gorvane::test
