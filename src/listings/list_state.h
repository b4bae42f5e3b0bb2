// What the background person lists remember between builds: which list was
// built last and the large-file partitions with their range choices. The
// application owns one ListState; a new file or an open calls
// resetForNewDatabase().
#pragma once

#include <cstddef>

namespace gorvane {

// A person list "overflows" when it would hold more lines than this; the
// large-file partitions then take over.
constexpr std::size_t kListCapacity = 16000;

// Values of `currentlist`.
constexpr int kIdOrderList = 2;
constexpr int kAlphabeticList = 3;

enum class AlphabeticPartition { None, Large, VeryLarge };

struct ListState {
    // Which person list was built last: kIdOrderList, kAlphabeticList, or 0
    // before the first build.
    int currentlist = 0;

    AlphabeticPartition alphabeticpartition = AlphabeticPartition::None;
    int largechoice = 0;      // 0 "first", 1 "middle", 2 "last"
    int verylargechoice = 0;  // 0 "one" .. 6 "seven"

    bool idpartition = false;
    int idrangechoice = 0;  // 0 "one" (1-2000) .. 6 "seven" (over 12000)
    // The part chosen when the chosen range was itself too big for the list
    // and was offered in parts ("12001 - 24000", "over 24000").
    int idpartchoice = 0;

    // View › "Show &unused ID numbers" cleared: the ID-order list leaves out
    // the numbers that hold no person. Kept for the whole run.
    bool hideunusedids = false;

    // Partitions back to none and the ID range to the first; the alphabetic
    // range choices are kept for the whole run as the preselected answers.
    void resetForNewDatabase() {
        alphabeticpartition = AlphabeticPartition::None;
        idpartition = false;
        idrangechoice = 0;
        idpartchoice = 0;
    }
};

}  // namespace gorvane
