/*
 * Tests FieldText, a text value that keeps up to seven bytes in place and longer text on the heap,
 * or inside a TextSlab when it is set through assignIn or appendIn. The tests check reading,
 * assigning, copying and moving across the short and long forms. They also cover appending, taking
 * its own text as input, shortening with resize, and comparing and joining with ordinary strings.
 * The last group checks that any text copied or moved out of a slab owns its bytes and outlives
 * the slab, also when whole Database tables are copied or moved out of a load.
 */
#include "database/field_text.h"

#include <memory>

#include "database/tables.h"
#include "database/text_slab.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace gorvane {
namespace {

// Lengths on both sides of the seven bytes kept in place.
const std::vector<std::string> kTexts = {"", "M", "1705", "HAYWARD", "WRENFIELD", "Boston, Lincolnshire",
                                         std::string(300, 'x')};

TEST(FieldText, HoldsWhatItWasGivenAtEveryLength) {
    for (const std::string& text : kTexts) {
        FieldText field(text);
        EXPECT_EQ(field.view(), text);
        EXPECT_EQ(field.size(), text.size());
        EXPECT_EQ(field.empty(), text.empty());
        EXPECT_EQ(field.str(), text);
        // A text uses the heap exactly when it is longer than seven bytes: "HAYWARD" at seven
        // stays in place, and "WRENFIELD" at nine does not.
        EXPECT_EQ(field.heapBytes() > 0, text.size() > 7) << text;
    }
}

TEST(FieldText, AssignsAcrossTheShortAndLongForms) {
    // All 49 ordered pairs of the sample texts, so every change between the in-place and heap
    // forms is tried in both directions.
    for (const std::string& first : kTexts) {
        for (const std::string& second : kTexts) {
            FieldText field(first);
            field = second;
            EXPECT_EQ(field, second) << first << " then " << second;
            FieldText copy(field);
            FieldText moved(std::move(copy));
            EXPECT_EQ(moved, second);
            EXPECT_TRUE(copy.empty());  // NOLINT: a moved-from field is empty
        }
    }
}

TEST(FieldText, AppendsLineByLineAcrossTheShortAndLongForms) {
    FieldText note;
    std::string expected;
    for (int i = 0; i < 200; ++i) {
        const std::string line = "line " + std::to_string(i);
        if (!note.empty()) {
            note += ' ';
            expected += ' ';
        }
        note += line;
        expected += line;
        ASSERT_EQ(note.view(), expected);
    }
}

TEST(FieldText, TakesItsOwnTextAsInput) {
    for (const std::string& text : kTexts) {
        FieldText field(text);
        // The field appends itself, so its own bytes must be read before it grows.
        field += field;
        EXPECT_EQ(field, text + text);
        if (!text.empty()) {
            // The view points into the field's own text while that text is replaced.
            field = field.view().substr(1);
            EXPECT_EQ(field, (text + text).substr(1));
        }
        FieldText grown(text);
        grown += std::string_view(grown);
        EXPECT_EQ(grown, text + text);
    }
}

TEST(FieldText, ShortensWithResize) {
    FieldText long_text("Boston, Lincolnshire   ");
    long_text.resize(20);
    EXPECT_EQ(long_text, "Boston, Lincolnshire");
    long_text.resize(6);
    EXPECT_EQ(long_text, "Boston");
    // Cut back to six bytes, the text returns to the in-place form.
    EXPECT_EQ(long_text.heapBytes(), 0u);
    long_text.resize(40);  // never lengthens
    EXPECT_EQ(long_text, "Boston");
    long_text.resize(0);
    EXPECT_TRUE(long_text.empty());
}

TEST(FieldText, ComparesAndJoinsLikeText) {
    const FieldText surname("HAYWARD");
    EXPECT_TRUE(surname == "HAYWARD");
    EXPECT_TRUE(surname == std::string("HAYWARD"));
    EXPECT_TRUE(surname != std::string_view("Hayward"));
    EXPECT_LT(FieldText("ABBOT"), FieldText("HAYWARD"));
    EXPECT_LT(surname, std::string_view("WRENFIELD"));
    EXPECT_EQ("Mr " + surname, "Mr HAYWARD");
    EXPECT_EQ(surname + ", Peter", "HAYWARD, Peter");
    const std::string asString = surname;
    EXPECT_EQ(asString, "HAYWARD");
}

// Text kept in a load's slab never leaves it: anything taken out of the
// tables, by copy or by move, owns its text, and outlives the slab.
TEST(FieldText, TextInASlabIsCopiedOutOfIt) {
    FieldText copied;
    FieldText moved;
    FieldText shortened;
    {
        TextSlab slab;
        FieldText place;
        place.assignIn(slab, "Boston, Lincolnshire");
        EXPECT_EQ(place, "Boston, Lincolnshire");
        copied = place;
        moved = std::move(place);
        FieldText changed;
        changed.assignIn(slab, "Cambridge, Cambridgeshire");
        // Appending with += to text that sits in a slab must still give the joined text.
        changed += ", England";
        EXPECT_EQ(changed, "Cambridge, Cambridgeshire, England");
        changed.assignIn(slab, "Ely, Cambridgeshire");
        changed.resize(3);
        EXPECT_EQ(changed, "Ely");
        shortened.assignIn(slab, "Little Harlow, Essex");
        shortened.resize(13);
        FieldText local;
        local.assignIn(slab, "M");
        // A one-byte text set in a slab is still kept in place.
        EXPECT_EQ(local.heapBytes(), 0u);
    }
    EXPECT_EQ(copied, "Boston, Lincolnshire");
    EXPECT_EQ(moved, "Boston, Lincolnshire");
    EXPECT_EQ(shortened, "Little Harlow");
}

TEST(FieldText, ANoteReadLineByLineGrowsInItsSlab) {
    TextSlab slab;
    FieldText note;
    FieldText other;
    std::string expected;
    for (int i = 0; i < 300; ++i) {
        const std::string line = "line " + std::to_string(i) + " ";
        note.appendIn(slab, line);
        expected += line;
        if (i % 50 == 0) other.assignIn(slab, "a text taken in between");  // the note moves on
        ASSERT_EQ(note.view(), expected);
    }
    // The note is appended to itself inside the slab.
    note.appendIn(slab, note);
    EXPECT_EQ(note.view(), expected + expected);
    EXPECT_EQ(other, "a text taken in between");
    // 3 << 20 is 3,145,728 bytes, a bound on how much the slab may hold after the note has had to
    // move on again and again.
    EXPECT_LT(slab.bytesHeld(), std::size_t{3} << 20);
}

TEST(FieldText, TablesCopiedFromALoadOutliveIt) {
    Database copy;
    Individual person;
    {
        auto loaded = std::make_unique<Database>();
        // Tables where person(1) exists, with its birthplace then set in this load's slab.
        loaded->createEmpty(1, 0);
        loaded->person(1).birthplace.assignIn(loaded->textSlab(), "Boston, Lincolnshire");
        copy = *loaded;
        // The person is moved out of the load, so its birthplace must leave the slab along with
        // it.
        person = std::move(loaded->person(1));
        Database moved = std::move(*loaded);
        EXPECT_EQ(moved.person(1).birthplace, "Boston, Lincolnshire");
    }
    EXPECT_EQ(copy.person(1).birthplace, "Boston, Lincolnshire");
    EXPECT_FALSE(copy.texts.exists());  // the copy owns its texts
    EXPECT_EQ(person.birthplace, "Boston, Lincolnshire");
    // Copied over tables whose texts were in a slab.
    Database loaded;
    loaded.createEmpty(1, 0);
    loaded.person(1).surname.assignIn(loaded.textSlab(), "WRENFIELD");
    // The copy is assigned over tables whose surname sat in their own slab; afterwards they hold
    // only the copy's texts, with an empty surname.
    loaded = copy;
    EXPECT_EQ(loaded.person(1).birthplace, "Boston, Lincolnshire");
    EXPECT_EQ(loaded.person(1).surname, "");
}

}  // namespace
}  // namespace gorvane
