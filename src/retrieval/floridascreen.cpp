#include "floridascreen.h"

namespace HistoryWindow {

DateParts cut(const QString &text)
{
    // After the first "/", then after the first "/" of what is left: the year. Where a
    // slash is missing the cut starts at position 0, the whole text.
    const QString afterMonth = text.mid(text.indexOf(u'/') + 1);
    return {text.mid(0, 2), text.mid(3, 2), afterMonth.mid(afterMonth.indexOf(u'/') + 1)};
}

QString write(QDate date)
{
    // QDate::toString(format) writes in the C locale: ASCII digits, the slashes as given.
    return date.toString(QStringLiteral("MM/dd/yyyy"));
}

} // namespace HistoryWindow
