// The font service's lookups and the regional date order.
#include <gtest/gtest.h>

#include <QFontDatabase>

#include "platform/date_order.h"
#include "platform/qt_font_service.h"

namespace gorvane {
namespace {

// An installed family as the user knows it (without a "[foundry]" suffix).
QString anInstalledFamily() {
    const QStringList families = QFontDatabase::families();
    // QFontDatabase can list a family as "Name [Foundry]"; section up to the first " [" gives
    // "Name", and a name without that suffix comes back whole. An empty database gives an empty
    // string, which the tests below read as "no fonts installed".
    return families.isEmpty() ? QString() : families.front().section(QStringLiteral(" ["), 0, 0);
}

// The screen lookup must ignore letter case and surrounding spaces, and must turn down both an
// unknown name and an empty one.
TEST(QtFontService, FindsAScreenFontInAnyLetterCase) {
    const QString family = anInstalledFamily();
    if (family.isEmpty()) GTEST_SKIP() << "no fonts installed";
    // The lambda is the printer-presence question the service is built with; here a printer is
    // always reported.
    QtFontService fonts([] { return true; });
    EXPECT_TRUE(fonts.screenHasFont(family.toUpper().toStdString()));
    EXPECT_TRUE(fonts.screenHasFont(family.toLower().toStdString()));
    // Two leading spaces and one trailing space, so the name is only found if the lookup trims
    // both ends.
    EXPECT_TRUE(fonts.screenHasFont(("  " + family + " ").toStdString()));
    EXPECT_FALSE(fonts.screenHasFont("No Such Font Anywhere 12345"));
    EXPECT_FALSE(fonts.screenHasFont(""));
    // matchFamily is static, and for a lower-case query it must give back the spelling the font
    // database lists.
    EXPECT_EQ(QtFontService::matchFamily(family.toLower()), family);
}

TEST(QtFontService, SettingThePrinterFontUsesTheInstalledSpelling) {
    const QString family = anInstalledFamily();
    if (family.isEmpty()) GTEST_SKIP() << "no fonts installed";
    QtFontService fonts([] { return true; });
    // With a printer present there is already a non-empty printer font before any call to
    // setPrinterFont.
    ASSERT_TRUE(fonts.printerFontName().has_value());
    EXPECT_FALSE(fonts.printerFontName()->empty());
    // The name is set in upper case, yet the next line expects the installed spelling to be
    // stored.
    EXPECT_TRUE(fonts.setPrinterFont(family.toUpper().toStdString()));
    EXPECT_EQ(fonts.printerFontName(), std::optional<std::string>(family.toStdString()));

    // A font the printer lacks leaves the current one in place.
    EXPECT_FALSE(fonts.setPrinterFont("Not-installed-anywhere"));
    // The failed set above must leave the name that the earlier upper-case set stored.
    EXPECT_EQ(fonts.printerFontName(), std::optional<std::string>(family.toStdString()));
}

TEST(QtFontService, WithoutAPrinterThePrinterQuestionsAnswerNoPrinter) {
    // There is no skip here: setPrinterFont must fail without a printer even when the family is
    // empty, and only the screen check needs a real family.
    const QString family = anInstalledFamily();
    QtFontService fonts([] { return false; });
    EXPECT_FALSE(fonts.printerAvailable());
    EXPECT_EQ(fonts.printerFontName(), std::nullopt);
    EXPECT_FALSE(fonts.setPrinterFont(family.toStdString()));
    // The screen still answers.
    if (!family.isEmpty()) {
        EXPECT_TRUE(fonts.screenHasFont(family.toStdString()));
    }
    // The main window's font name must be non-empty even when the printer probe answers false.
    EXPECT_FALSE(fonts.mainWindowFontName().empty());
}

// With no Hebrew-capable family the answer is nullopt. Otherwise it must be a family that lists
// the Hebrew writing system and that the screen lookup finds.
TEST(QtFontService, HebrewNamesGoInAFontThatHasTheLetters) {
    QtFontService fonts([] { return false; });
    const std::optional<std::string> hebrew = fonts.hebrewFontName();
    if (QFontDatabase::families(QFontDatabase::Hebrew).isEmpty()) {
        EXPECT_EQ(hebrew, std::nullopt);
        return;
    }
    ASSERT_TRUE(hebrew.has_value());
    // Whenever DejaVu Sans is installed it is the required choice, over any other Hebrew-capable
    // family.
    if (QFontDatabase::hasFamily(QStringLiteral("DejaVu Sans"))) EXPECT_EQ(*hebrew, "DejaVu Sans");
    EXPECT_TRUE(QFontDatabase::writingSystems(QString::fromStdString(*hebrew)).contains(QFontDatabase::Hebrew));
    EXPECT_TRUE(fonts.screenHasFont(*hebrew));
}

TEST(QtFontService, ListsEveryFamilyOnceInAlphabeticOrder) {
    const QStringList names = QtFontService::fontNames();
    // A strictly negative case-insensitive comparison between each pair of neighbours proves both
    // the order and that no name repeats, even in a different letter case.
    for (qsizetype i = 1; i < names.size(); ++i) {
        EXPECT_LT(names[i - 1].compare(names[i], Qt::CaseInsensitive), 0) << names[i - 1].toStdString();
    }
    // An empty list is only accepted when the database itself lists no family.
    if (!anInstalledFamily().isEmpty()) {
        EXPECT_FALSE(names.isEmpty());
    }
}

// One locale, and the date order its short date format should give.
struct OrderCase {
    QLocale::Language language;
    QLocale::Territory territory;
    DateOrder expected;
};

TEST(DateOrder, FollowsTheLocalesShortDateFormat) {
    // The year-first formats are expected as MonthFirst, so only whether the month comes before
    // the day decides the order.
    const std::vector<OrderCase> cases = {
        {QLocale::English, QLocale::UnitedKingdom, DateOrder::DayFirst},
        {QLocale::English, QLocale::UnitedStates, DateOrder::MonthFirst},
        {QLocale::English, QLocale::Australia, DateOrder::DayFirst},
        {QLocale::German, QLocale::Germany, DateOrder::DayFirst},
        {QLocale::French, QLocale::France, DateOrder::DayFirst},
        {QLocale::Hebrew, QLocale::Israel, DateOrder::DayFirst},
        {QLocale::Japanese, QLocale::Japan, DateOrder::MonthFirst},  // year, month, day
        {QLocale::Chinese, QLocale::China, DateOrder::MonthFirst},
    };
    for (const auto& c : cases) {
        const QLocale locale(c.language, c.territory);
        // On a failure the trace shows the locale's name and the short format it actually gave.
        SCOPED_TRACE(locale.name().toStdString() + " " + locale.dateFormat(QLocale::ShortFormat).toStdString());
        EXPECT_EQ(dateOrderOf(locale), c.expected);
    }
}

TEST(DateOrder, SystemOrderIsTheSystemLocales) {
    // systemDateOrder must agree with dateOrderOf applied to the system locale.
    EXPECT_EQ(systemDateOrder(), dateOrderOf(QLocale::system()));
}

}  // namespace
}  // namespace gorvane
