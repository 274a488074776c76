/*
 * Turns a written date into a QDate by trying three anchored patterns in turn on the trimmed text.
 * The first pattern that matches decides: its captures go to valid(), and a refusal there is
 * final, with no later pattern tried. parseUsDate() reports failure as an empty optional, which
 * readUsDate() turns into a ReadFailure.
 */
#include "usdate.h"

#include "markercursor.h"
#include "text.h"

#include <QLocale>
#include <QRegularExpression>

using namespace Qt::Literals::StringLiterals;

namespace {

std::optional<int> monthNumber(QStringView name)
{
    static const QLocale us(QLocale::English, QLocale::UnitedStates);
    for (int month = 1; month <= 12; ++month) {
        if (name.compare(us.monthName(month, QLocale::LongFormat), Qt::CaseInsensitive) == 0
            || name.compare(us.monthName(month, QLocale::ShortFormat), Qt::CaseInsensitive) == 0)
            return month;
    }
    // The loop covers the locale's full and short names; this four-letter form is accepted besides
    // them.
    if (name.compare("Sept"_L1, Qt::CaseInsensitive) == 0)
        return 9;
    return std::nullopt;
}

std::optional<QDate> valid(int year, int month, int day)
{
    const QDate date(year, month, day);
    // The patterns check only the number of digits, so 2/30/2026 gets this far and is refused
    // here.
    if (!date.isValid())
        return std::nullopt;
    return date;
}

} // namespace

std::optional<QDate> parseUsDate(QStringView text)
{
    const QString value = trimmed(text);

    // 12/16/2026 and 12/6/2026
    static const QRegularExpression numeric(u"^(\\d{1,2})/(\\d{1,2})/(\\d{4})$"_s);
    // The captures are reordered to year, month, day: 12/6/2026 becomes valid(2026, 12, 6).
    if (const auto m = numeric.match(value); m.hasMatch())
        return valid(m.captured(3).toInt(), m.captured(1).toInt(), m.captured(2).toInt());

    // 2026-12-16
    static const QRegularExpression iso(u"^(\\d{4})-(\\d{1,2})-(\\d{1,2})$"_s);
    if (const auto m = iso.match(value); m.hasMatch())
        return valid(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());

    // [Weekday, ]Month Day, Year, with full or short names and an optional period.
    static const QRegularExpression named(
        u"^(?:([A-Za-z]+)\\.?,?\\s+)?([A-Za-z]+)\\.?\\s+(\\d{1,2}),?\\s+(\\d{4})$"_s);
    if (const auto m = named.match(value); m.hasMatch()) {
        // Without a weekday, as in "Dec 16, 2026", the optional first group stays empty and "Dec"
        // lands in group 2.
        if (!m.captured(1).isEmpty()) {
            // The first word must be a weekday name, not something else that happens to fit.
            static const QLocale us(QLocale::English, QLocale::UnitedStates);
            bool weekday = false;
            for (int day = 1; day <= 7 && !weekday; ++day)
                weekday = m.captured(1).compare(us.dayName(day, QLocale::LongFormat), Qt::CaseInsensitive) == 0
                       || m.captured(1).compare(us.dayName(day, QLocale::ShortFormat), Qt::CaseInsensitive) == 0;
            if (!weekday)
                return std::nullopt;
        }
        const auto month = monthNumber(m.captured(2));
        if (!month)
            return std::nullopt;
        return valid(m.captured(4).toInt(), *month, m.captured(3).toInt());
    }
    return std::nullopt;
}

QDate readUsDate(QStringView text)
{
    const auto date = parseUsDate(text);
    if (!date)
        throw ReadFailure("text does not read as a date");
    return *date;
}
