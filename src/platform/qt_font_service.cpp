#include "platform/qt_font_service.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QPrinterInfo>
#include <algorithm>

namespace gorvane {

namespace {

QString fromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).trimmed();
}

// The font database names a family "Name [Foundry]" when two foundries
// offer it; the user knows it by its name alone.
QString withoutFoundry(const QString& family) {
    const qsizetype bracket = family.indexOf(QStringLiteral(" ["));
    return bracket < 0 ? family : family.left(bracket);
}

}  // namespace

QtFontService::QtFontService(std::function<bool()> printerProbe) : printerProbe_(std::move(printerProbe)) {
    if (!printerProbe_) printerProbe_ = [] { return !QPrinterInfo::availablePrinterNames().isEmpty(); };
}

bool QtFontService::printerAvailable() { return printerProbe_(); }

std::optional<std::string> QtFontService::printerFontName() {
    if (!printerAvailable()) return std::nullopt;
    // Until a font is chosen the printer draws in the program's general font.
    if (printerFont_.isEmpty())
        printerFont_ = withoutFoundry(QFontInfo(QFontDatabase::systemFont(QFontDatabase::GeneralFont)).family());
    return printerFont_.toStdString();
}

bool QtFontService::setPrinterFont(std::string_view name) {
    if (!printerAvailable()) return false;
    const QString family = matchFamily(fromView(name));
    if (family.isEmpty()) return false;
    printerFont_ = family;
    return true;
}

// The family actually drawn, not an alias such as "Sans Serif", so that the
// name can be looked up again later.
std::string QtFontService::mainWindowFontName() {
    return withoutFoundry(QFontInfo(QApplication::font()).family()).toStdString();
}

bool QtFontService::screenHasFont(std::string_view name) { return !matchFamily(fromView(name)).isEmpty(); }

std::optional<std::string> QtFontService::hebrewFontName() {
    const QStringList families = QFontDatabase::families(QFontDatabase::Hebrew);
    if (families.isEmpty()) return std::nullopt;
    const QString preferred = QString::fromUtf8(kPreferredHebrewFont.data(), kPreferredHebrewFont.size());
    for (const QString& family : families) {
        if (withoutFoundry(family) == preferred) return preferred.toStdString();
    }
    return withoutFoundry(families.front()).toStdString();
}

QString QtFontService::matchFamily(const QString& name) {
    const QString wanted = name.trimmed();
    if (wanted.isEmpty()) return {};
    for (const QString& family : QFontDatabase::families()) {
        const QString plain = withoutFoundry(family);
        if (plain.compare(wanted, Qt::CaseInsensitive) == 0 || family.compare(wanted, Qt::CaseInsensitive) == 0)
            return plain;
    }
    return {};
}

QStringList QtFontService::fontNames() {
    QStringList names;
    for (const QString& family : QFontDatabase::families()) {
        const QString plain = withoutFoundry(family);
        if (!names.contains(plain)) names.append(plain);
    }
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return names;
}

}  // namespace gorvane
