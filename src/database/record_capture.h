// The records an edit touches, as they were before it touched them. While a
// capture is attached to the tables, every record reached for writing
// (Database::person and Database::family on tables that are not const, and
// a kept record forgotten through the tables) is copied here the first time,
// with its kept lines. The editing layer attaches one for each edit.
#pragma once

#include <cstdint>
#include <vector>

#include "database/tables.h"

namespace gorvane {

struct PersonImage {
    int id = 0;
    Individual record;
    KeptLines::Ref kept;
};

struct FamilyImage {
    int number = 0;
    Family record;
    KeptLines::Ref kept;
};

// Some records of the tables and the counters, as they were at one moment.
struct TablesImage {
    int16_t maxindividual = 0;
    int16_t maxfamily = 0;
    std::vector<PersonImage> people;
    std::vector<FamilyImage> families;
};

class RecordCapture {
public:
    explicit RecordCapture(const Database& db);
    void person(const Database& db, int id);
    void family(const Database& db, int f);
    // The images taken so far, and the counters as they were at the start.
    const TablesImage& before() const { return before_; }
    TablesImage takeBefore() { return std::move(before_); }

private:
    TablesImage before_;
    std::vector<bool> seenPeople_;
    std::vector<bool> seenFamilies_;
};

// The same images taken now: the records `before` names, as they are.
TablesImage imageNow(const Database& db, const TablesImage& before);
// Writes the images into the tables (growing them as far as it takes) and
// sets the counters. Nothing is captured meanwhile.
void writeImage(Database& db, const TablesImage& image);
// Drops every record whose two images are the same.
void dropUnchanged(TablesImage& before, TablesImage& after);

bool sameRecord(const Individual& a, const Individual& b);
bool sameRecord(const Family& a, const Family& b);

}  // namespace gorvane
