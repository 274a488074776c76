/*
 * Turns dates, amounts and draws into the wording of the Florida pages, and translates between
 * games and their names. Text with words or thousands separators goes through one fixed US English
 * locale, so the pages do not vary with the machine's settings. The name lookups share a single
 * table, names(), and a game or name missing from it gives an empty result, not an error.
 */
#include "floridaformat.h"

#include <QLocale>

using namespace Qt::StringLiterals;

namespace FloridaFormat {

namespace {

const QLocale &usEnglish()
{
    static const QLocale locale(QLocale::English, QLocale::UnitedStates);
    return locale;
}

struct Names
{
    SampleGame game;
    QString search;
    QString display;
};

// A game added here becomes known to all three lookups at once.
const QList<Names> &names()
{
    static const QList<Names> list {
        { SampleGame::Lotto, u"LOTTO"_s, u"Florida Lotto"_s },
        { SampleGame::Cash4Life, u"Cash4Life"_s, u"Cash4Life"_s },
        { SampleGame::Fantasy5, u"FANTASY5"_s, u"Fantasy 5"_s },
        { SampleGame::JackpotTriplePlay, u"JACKPOTTRIPLEPLAY"_s, u"Jackpot Triple Play"_s },
        { SampleGame::Pick2, u"PICK2"_s, u"Pick 2"_s },
        { SampleGame::Pick3, u"PICK3"_s, u"Pick 3"_s },
        { SampleGame::Pick4, u"PICK4"_s, u"Pick 4"_s },
        { SampleGame::Pick5, u"PICK5"_s, u"Pick 5"_s },
    };
    return list;
}

} // namespace

QString longDate(QDate date)
{
    return usEnglish().toString(date, u"dddd, MMMM d, yyyy"_s);
}

QString shortDate(QDate date)
{
    return usEnglish().toString(date, u"ddd, MMM d, yyyy"_s);
}

QString numericDate(QDate date)
{
    return date.toString(u"MM/dd/yyyy"_s);
}

QString queryDate(QDate date)
{
    // The quotes make %2F literal text in the date format. The slashes are thus already
    // percent-encoded, and the result must not be encoded a second time.
    return date.toString(u"MM'%2F'dd'%2F'yyyy"_s);
}

QString dollars(qint64 amount)
{
    return u'$' + usEnglish().toString(amount);
}

QString dollarsAndCents(qint64 cents)
{
    // The cents are padded to two digits: 100005 becomes "$1,000.05", not "$1,000.5".
    return dollars(cents / 100) + u'.' + u"%1"_s.arg(cents % 100, 2, 10, QChar(u'0'));
}

QString jackpot(qint64 amount)
{
    if (amount < 1'000'000)
        return dollars(amount);
    // Two decimals are always written first, so the zeros cut below are decimals: 3,500,000 gives
    // "3.50", then "3.5", while 10,000,000 gives "10.00" and stops at "10.".
    QString millions = QString::number(double(amount) / 1e6, 'f', 2);
    while (millions.endsWith(u'0'))
        millions.chop(1);
    // Whole millions leave a bare point behind; "10." becomes "10".
    if (millions.endsWith(u'.'))
        millions.chop(1);
    return u'$' + millions + u" Million"_s;
}

QString count(qint64 value)
{
    return usEnglish().toString(value);
}

QString numbersText(SampleGame game, const SampleDraw &draw)
{
    QStringList parts;
    for (const int number : draw.numbers)
        parts << QString::number(number);
    QString text = parts.join(u" - "_s);
    switch (game) {
    case SampleGame::Lotto:
        text += u" x"_s + QString::number(draw.multiplier);
        break;
    case SampleGame::Cash4Life:
        text += u" CB "_s + QString::number(draw.bonus);
        break;
    case SampleGame::Pick2:
    case SampleGame::Pick3:
    case SampleGame::Pick4:
    case SampleGame::Pick5:
        text += u" FB "_s + QString::number(draw.bonus);
        break;
    // The remaining games have no extra ball, so their text is the numbers alone.
    default:
        break;
    }
    return text;
}

QString searchName(SampleGame game)
{
    for (const Names &n : names()) {
        if (n.game == game)
            return n.search;
    }
    return {};
}

std::optional<SampleGame> gameFromSearchName(QStringView name)
{
    for (const Names &n : names()) {
        if (name.compare(n.search, Qt::CaseInsensitive) == 0)
            return n.game;
    }
    return std::nullopt;
}

QString displayName(SampleGame game)
{
    for (const Names &n : names()) {
        if (n.game == game)
            return n.display;
    }
    return {};
}

} // namespace FloridaFormat
