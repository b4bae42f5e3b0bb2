// The three QuickTutor lessons.
#include "platform/quick_tutor.h"

namespace gorvane {

namespace {

// One entry of kLessons; lesson n is stored at index n - 1.
struct Lesson {
    const char* title;
    // Shown in the tutor's text browser after the escaped title, so it must be valid HTML with its
    // own entities such as &gt;.
    const char* text;  // HTML
};

// clang-format off
const Lesson kLessons[kLessonCount] = {
{"1 Opening a file and finding people",
"<p>This lesson shows how to open a family file and find the people in it. Keep this window open "
"beside Gorvane and try each step as you read.</p>"
"<ol>"
"<li><b>Open a file.</b> Choose <i>File &gt; Open Gedcom file ...</i> (Ctrl+O) or click the "
"<i>open</i> icon, and pick a GEDCOM file (*.ged). Files from most genealogy programs can be read. "
"While the file loads, the prompt line under the toolbar shows the progress.</li>"
"<li><b>The lists.</b> When the file is loaded, everybody in it is listed alphabetically by surname. "
"The short list above it shows the <i>root</i> people: the earliest couples of each line of the family. "
"Click the <i>1-9</i> icon to list people by ID number, and the <i>A-Z</i> icon to go back to "
"alphabetic order.</li>"
"<li><b>Find a person.</b> In the alphabetic list, scroll to the surname. Each line shows the "
"name, a birth (b) or death (d) date and the ID number.</li>"
"<li><b>Look at a person.</b> Double-click a name (or select it and press Enter) to open the "
"Individual form with all that is known about the person. Press <i>Cancel</i> to close it.</li>"
"<li><b>Do something with a person.</b> Click a name once: a menu offers the person's family tree, "
"descendants chart, ancestry chart, relationship search and more.</li>"
"<li><b>Follow the prompt line.</b> Whenever a command needs a person, the prompt line tells you "
"to click on a name. Press <i>Cancel</i> or Escape to give up a command that is waiting for names.</li>"
"</ol>"
"<p>Next: lesson 2, entering people and families.</p>"},

{"2 Entering people and families",
"<p>This lesson shows how to type in people and join them into families.</p>"
"<ol>"
"<li><b>Start a file.</b> <i>File &gt; Create New Gedcom file</i> (Ctrl+N) starts an empty file and "
"opens the Individual form for person number 1. To add people to an open file use <i>Actions &gt; Add "
"New Individual</i> (Ctrl+Ins) or the <i>add person</i> icon.</li>"
"<li><b>Type a person.</b> Fill in the forenames, surname, dates, places and notes, choose Male or "
"Female, and press <i>O.K.</i> The person is stored and an empty form for the next person appears, so "
"you can type a whole family one after another. Press <i>Cancel</i> when you have finished. The "
"<i>R</i> buttons repeat the last surname, address or place you typed.</li>"
"<li><b>Add a marriage.</b> With a person on the Individual form, press <i>Add Marriage</i> and choose "
"the partner from the list, or press <i>Partner NOT listed - enter person's details now</i> to type the "
"partner in. The Family form of the new couple then opens: add the marriage date and place.</li>"
"<li><b>Add children.</b> On the Family form press <i>Add Child</i> and choose the child from the "
"list, or enter the child's details at once. Add the children in order of birth; <i>Re-order "
"Children</i> puts them right later.</li>"
"<li><b>Move around the family.</b> <i>Show Parents</i> on the Individual form and <i>Show Details</i> "
"on the Family form take you up and down the generations; a double-click on a marriage or a child "
"opens it.</li>"
"<li><b>Link people already in the file.</b> <i>Actions &gt; Make Family Group</i> (Ctrl+G): click the "
"two partners, then the children, and press <i>Complete</i>.</li>"
"<li><b>Save.</b> <i>File &gt; Save Gedcom file ...</i> (Ctrl+S). Dates are put into a standard form "
"as the file is saved; you are asked about any date that cannot be read.</li>"
"</ol>"
"<p>Next: lesson 3, charts, printing and relationships.</p>"},

{"3 Charts, printing and relationships",
"<p>This lesson shows how to see and print your family as charts, and how to find relationships.</p>"
"<ol>"
"<li><b>A family tree.</b> Click the <i>traditional tree</i> icon (or use the Actions menu), then click "
"a name. The person's descendants appear one generation per row, couples side by side. <i>Close "
"Tree</i> returns to the list.</li>"
"<li><b>Other charts.</b> The <i>compact chart</i> icon shows the descendants as an indented outline "
"that can also be saved as a text file; the <i>ancestry chart</i> icon shows the person's parents, "
"grandparents and earlier generations, and can be saved as a picture. Double-click a chart icon to "
"show the last chart again.</li>"
"<li><b>Printing.</b> <i>Print Tree</i> or <i>Print Chart</i> prints the chart on the screen; the "
"Actions menu also sends charts straight to the printer. Choose the printer with <i>Settings &gt; "
"Printer Setup ...</i>, and margins, font and colours with <i>Settings &gt; Page Setup ...</i>. "
"<i>Cancel Print</i> stops a printout.</li>"
"<li><b>What charts show.</b> <i>Settings &gt; Tree Definition ...</i> chooses dates, places, notes, "
"ID numbers, the number of generations and the marriage symbol. Click a name and choose "
"<i>Highlight individual on printout</i> to make a person stand out, or <i>Hide individual's "
"descendants</i> to end a branch.</li>"
"<li><b>Relationships.</b> Click the <i>relationship</i> icon (Ctrl+R), then click two names: "
"Gorvane tells you how the two are related, by blood or by marriage.</li>"
"<li><b>Lists on paper.</b> <i>Actions &gt; Print index list</i> prints everybody in alphabetic "
"order; <i>Produce address list</i> shows, prints or saves addresses and telephone numbers. The "
"<i>Print</i> button of the Individual form prints a page about one person.</li>"
"</ol>"
"<p>The Help menu of each window explains more; F1 opens its first topic.</p>"},
};
// clang-format on

bool valid(int lesson) { return lesson >= 1 && lesson <= kLessonCount; }

}  // namespace

// Builds one menu item per lesson, in lesson order from 1 to kLessonCount, for addQuickTutorMenu.
std::vector<TutorMenuItem> quickTutorMenuItems() {
    std::vector<TutorMenuItem> items;
    // The "&" in front of the title makes its first character, the lesson digit, the item's
    // accelerator, so "1 Opening a file ..." is chosen with 1.
    for (int lesson = 1; lesson <= kLessonCount; ++lesson)
        items.push_back({QStringLiteral("&") + lessonTitle(lesson), lesson});
    return items;
}

// Numbers outside 1..kLessonCount give an empty string and are never used as an index; a valid
// number n reads kLessons[n - 1].
QString lessonTitle(int lesson) { return valid(lesson) ? QString::fromUtf8(kLessons[lesson - 1].title) : QString(); }

// Checked in the same way as lessonTitle; the HTML is converted from the UTF-8 literal on each
// call.
QString lessonText(int lesson) { return valid(lesson) ? QString::fromUtf8(kLessons[lesson - 1].text) : QString(); }

}  // namespace gorvane
