/*
 * Takes the day-month order from the positions of the first 'd' and 'M' in a locale's short date
 * format.
 */
#include "platform/date_order.h"

namespace gorvane {

DateOrder dateOrderOf(const QLocale& locale) {
    const QString format = locale.dateFormat(QLocale::ShortFormat);
    const qsizetype day = format.indexOf(QLatin1Char('d'));
    const qsizetype month = format.indexOf(QLatin1Char('M'));
    // Either letter missing gives MonthFirst.
    if (day >= 0 && month >= 0 && day < month) return DateOrder::DayFirst;
    return DateOrder::MonthFirst;
}

DateOrder systemDateOrder() { return dateOrderOf(QLocale::system()); }

}  // namespace gorvane
