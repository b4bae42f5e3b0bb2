// The listings in a real main window: the details page and the index list
// printed to PDF and read back with pdftotext, and the address list on the
// screen, printed, saved as text and closed.
#include <gtest/gtest.h>

#include <QFile>
#include <QPushButton>
#include <QTest>

#include "listings_window.h"
#include "support/hebrew_family.h"
#include "listings/list_lines.h"
#include "mainwindow/column_list.h"
#include "mainwindow/list_views.h"
#include "mainwindow/listings/address_commands.h"

using namespace gorvane;
using namespace gorvane::test;

TEST(ListingsWindow, DetailsPagePrintsThePersonTheParentsAndTheFamilies) {
    ListingsWindow w;
    // The print job asks for confirmation before it prints. The queued Ok answers that question,
    // and the prompter records the message so its caption can be checked once printing is done.
    w.prompter.messageAnswers.push_back(MessageAnswer::Ok);
    // nextPdf queues this path as the prompter's next save answer, so the print job writes its PDF
    // here. The offscreen platform has no printer to send it to.
    const QString pdf = w.nextPdf(QStringLiteral("details.pdf"));
    w.commands->printDetails(1);
    // If the file is missing, the window's prompt line is streamed into the failure message.
    ASSERT_TRUE(QFile::exists(pdf)) << w.prompt();
    EXPECT_EQ(w.prompter.messages.at(0).caption, "Confirm Print");
    const QString text = pdfText(pdf);
    // The footer date matches exactly because ListingsWindow fixes AppState::today to return
    // "15-Jun-24". Each phrase is checked on its own, so a failure names the missing phrase and
    // prints the whole extracted text after it.
    for (const char* wanted : {"Information Page for Individual Number [1]", "Thomas Edward ASHDOWN",
                               "included in file sample-family.ged", "Wheelwright", "12 Mar 1843",
                               "Elmstead Parva, Suffolk", "Parents:", "Partners & Children", "partner 1",
                               "Mary Ann CROSSLEY [2]", "child 1", "Wheelwright and carpenter",
                               "File sample-family.ged updated 14-Jun-24", "Printed on 15-Jun-24 using Gorvane v4.10"}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(wanted))) << wanted << "\n" << text.toStdString();
    }
}

TEST(ListingsWindow, DetailsPageHoldsTheHebrewNamesAsLetters) {
    // An older file whose Hebrew names were held in a font's codes.
    QTemporaryDir folder;
    // folder is declared before w, so it is destroyed after the window that holds its file open.
    ListingsWindow w(writeHebrewCodesFamily(folder.path().toStdString()));
    w.prompter.messageAnswers.push_back(MessageAnswer::Ok);
    const QString pdf = w.nextPdf(QStringLiteral("details.pdf"));
    w.commands->printDetails(3);  // David: his own name, his parents' and his child's
    ASSERT_TRUE(QFile::exists(pdf)) << w.prompt();
    // pdftotext marks right-to-left text with embedding marks.
    const QString text = pdfText(pdf).remove(QRegularExpression(QStringLiteral("[\\x{202A}-\\x{202E}]")));
    // The embedding marks are stripped first, so each of these right-to-left names must appear in
    // the text as one unbroken run of letters.
    for (const std::string& wanted : {std::string("Religious/Foreign Name"), std::string("\u05D3\u05D5\u05D3"),
                                      kZeev, std::string("\u05DE\u05E8\u05D9\u05DD")}) {
        EXPECT_TRUE(text.contains(QString::fromStdString(wanted))) << wanted << "\n" << text.toStdString();
    }
    EXPECT_FALSE(text.contains(QStringLiteral("P}T"))) << text.toStdString();
}

// The command is reached through its menu action rather than called directly, so the caption with
// its & marker is checked together with the printout.
TEST(ListingsWindow, IndexListPrintsEveryoneAlphabeticallyWithColumns) {
    ListingsWindow w;
    QAction* index = w.window->menuAction(MenuPlace::PrintIndexList);
    ASSERT_NE(index, nullptr);
    EXPECT_EQ(index->text(), QStringLiteral("Print index &list"));
    // Yes answers the question the index print asks before it starts.
    w.prompter.messageAnswers.push_back(MessageAnswer::Yes);
    const QString pdf = w.nextPdf(QStringLiteral("index.pdf"));
    index->trigger();
    ASSERT_TRUE(QFile::exists(pdf)) << w.prompt();
    EXPECT_EQ(w.prompt(), "Print processing complete ....  Please select from menu or toolbar");
    const QString text = pdfText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("Index listing for file sample-family.ged")));
    // Because pdftotext keeps the layout, the column gaps come out as runs of spaces. Matching
    // them with \s+ accepts any column width.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("id no\\.\\s+Name\\s+Born\\s+Died")).match(text).hasMatch()) << text.toStdString();
    // The \b stops the 1 from matching the end of a longer id such as 21. The row must hold the
    // id, name, birth date and death date in that order.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("\\b1\\s+Thomas Edward ASHDOWN\\s+12 Mar 1843\\s+4 Nov 1908"))
                    .match(text)
                    .hasMatch())
        << text.toStdString();
    // The alphabetic order is checked by where the first ASHDOWN and the first CROSSLEY fall in
    // the text.
    EXPECT_LT(text.indexOf(QStringLiteral("ASHDOWN")), text.indexOf(QStringLiteral("CROSSLEY")));
    EXPECT_TRUE(text.contains(QStringLiteral("Printed on 15-Jun-24 using Gorvane v4.10")));
}

TEST(ListingsWindow, AddressListOnTheScreenPicksNamesAndCloses) {
    ListingsWindow w;
    AddressCommands& a = w.commands->addresses();
    // submenuItem compares captions exactly, so the & marker has to be part of the caption given.
    QAction* display = w.submenuItem(MenuPlace::AddressList, QStringLiteral("Display on &screen"));
    ASSERT_NE(display, nullptr);
    display->trigger();
    ASSERT_TRUE(a.view()->isVisible());
    const std::vector<std::string> lines = a.lines();
    ASSERT_GE(lines.size(), 4u);
    // The line count must be even. The list is expected to hold a name line and an indented
    // address line for each entry, like the one searched for below.
    EXPECT_EQ(lines.size() % 2, 0u);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "     21 Cliff Road, Felixstowe, Suffolk IP11 9QB"), lines.end());
    EXPECT_EQ(w.prompt(), "Address listing complete ... Click on a name or select from menu or toolbar");
    EXPECT_TRUE(a.closeButton()->isVisible());
    EXPECT_TRUE(a.saveButton()->isVisible());
    EXPECT_TRUE(a.printAddressesButton()->isVisible());
    // While the address list is on the screen, the alphabetic person list is hidden. Closing the
    // address list brings a person list back.
    EXPECT_FALSE(w.window->lists().alphaListShown());

    // A click on a name line picks its person.
    QTest::mouseClick(a.view()->viewport(), Qt::LeftButton, {}, a.view()->visualItemRect(a.view()->item(0)).center());
    // The click lands on the centre of the first row, which is a name line. The picked person must
    // be the id read from the brackets of that line.
    EXPECT_EQ(w.state.currentperson, idAfterBracket(lines[0]));

    // Saved as text.
    const QString txt = w.dir.filePath(QStringLiteral("addresses"));
    // The answer has no extension, and the file is then opened with ".txt" added. This shows that
    // saving adds the extension itself.
    w.prompter.saveAnswers.push_back(txt.toStdString());
    a.saveButton()->click();
    QFile file(txt + QStringLiteral(".txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The saved text starts with a title line and then the first list line as shown on screen.
    // Each line ends in CR LF.
    EXPECT_TRUE(bytes.startsWith("Address listing for file sample-family.ged\r\n" + QByteArray::fromStdString(lines[0]) + "\r\n"));
    // Saving the list as text leaves the file line still naming the GEDCOM file in memory.
    EXPECT_EQ(w.window->fileLineText().toStdString(), "Gedcom format file sample-family.ged now in memory");

    a.closeButton()->click();
    EXPECT_FALSE(a.view()->isVisible());
    EXPECT_FALSE(a.closeButton()->isVisible());
    EXPECT_FALSE(a.printAddressesButton()->isVisible());
    EXPECT_TRUE(w.window->lists().anyPersonListShown());
}

// display() is called directly rather than through the menu, so the list and its print button are
// on the screen before the button is clicked.
TEST(ListingsWindow, AddressesPrintFromTheButton) {
    ListingsWindow w;
    AddressCommands& a = w.commands->addresses();
    a.display();
    w.prompter.messageAnswers.push_back(MessageAnswer::Yes);
    const QString pdf = w.nextPdf(QStringLiteral("addresses.pdf"));
    a.printAddressesButton()->click();
    ASSERT_TRUE(QFile::exists(pdf)) << w.prompt();
    const QString text = pdfText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("Address listing for file sample-family.ged")));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("id no\\.\\s+Name\\s+Address\\s+Phone")).match(text).hasMatch());
    // The name, address and phone must all sit on one printed line, separated only by spaces.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("Margaret ASHDOWN\\s+21 Cliff Road, Felixstowe, Suffolk IP11 9QB\\s+01632 960772"))
                    .match(text)
                    .hasMatch())
        << text.toStdString();
}

// This file has no address information, so display() only shows the message. The address view
// stays hidden and a person list stays on the screen.
TEST(ListingsWindow, AFileWithoutAddressesSaysSoAndClosesTheList) {
    ListingsWindow w(dataPath("gui_mainwindow/small-family.ged"));
    w.commands->addresses().display();
    ASSERT_FALSE(w.prompter.messages.empty());
    EXPECT_EQ(w.prompter.messages.back().text, "Your file does not include any address information!");
    EXPECT_EQ(w.prompter.messages.back().caption, "No addresses to display");
    EXPECT_FALSE(w.commands->addresses().view()->isVisible());
    EXPECT_TRUE(w.window->lists().anyPersonListShown());
}
