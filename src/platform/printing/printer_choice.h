// The printer the charts and printouts use, as printer setup left it: the
// printer's name (empty for the system's default printer) and the paper
// and orientation chosen. The application owns one.
#pragma once

#include <QPageLayout>
#include <QPageSize>
#include <QString>

namespace gorvane {

struct PrinterChoice {
    QString printerName;
    QPageLayout layout{QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()};
    bool layoutChosen = false;  // false: the printer's own paper and orientation
};

}  // namespace gorvane
