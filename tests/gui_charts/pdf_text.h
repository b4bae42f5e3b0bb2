// The text of a PDF file as pdftotext extracts it (empty when it cannot).
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

namespace gorvane::test {

inline QString pdfText(const QString& path) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!process.waitForFinished(30000)) return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Pages of the extracted text (pdftotext ends each with a form feed).
inline int pdfPages(const QString& text) { return static_cast<int>(text.count(QChar('\f'))); }

}  // namespace gorvane::test
