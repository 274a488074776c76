#pragma once

#include "markercursor.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>

/**
 * @brief How a draw game writes the numbers cell of a range-search row: how many numbers a
 * row has, and the token that opens the extra value after them (none on some games).
 */
struct DrawRowFormat
{
    qsizetype numbers = 0;
    /** The token before the extra value; empty when the cell holds the numbers alone. */
    QStringView token;
    /** Whether the extra value keeps its token ("x2") or loses it ("CB 3" gives "3"). */
    bool valueKeepsToken = true;
};

namespace DrawRowFormats {
inline constexpr DrawRowFormat lotto{6, u"x", true};
inline constexpr DrawRowFormat cash4Life{5, u"CB", false};
inline constexpr DrawRowFormat fantasy5{5, {}, true};
inline constexpr DrawRowFormat jackpotTriplePlay{6, {}, true};
} // namespace DrawRowFormats

/** @brief The lists a history read appends to; @c BallsMultiplier only on games with an extra value. */
struct DrawHistoryLists
{
    QStringList &Date;
    QStringList &Balls;
    QStringList *BallsMultiplier = nullptr;
};

/**
 * @brief Reads the result rows of a draw game's range-search page.
 *
 * It counts the cell markers of the page into the counter, reads half as many rows as it
 * counted (a date cell, then a numbers cell each), takes the numbers cell apart by the
 * game's format, reverses the lists so that the latest draw comes first, and traces them.
 * Every failing cut throws, leaving in the lists what was read before.
 */
class DrawHistoryReader
{
public:
    using Trace = std::function<void(const QString &)>;

    /** @brief The fields of the range-search page that a read works on, and its marker counter. */
    struct Fields
    {
        const QString &page;
        WorkingField primary;
        WorkingField secondary;
        qint32 &start;
        qint32 &end;
        qint32 &counter;
    };

    /** @brief Scratch positions of the cuts inside a cell go to @p fields' start and end too. */
    DrawHistoryReader(Fields fields, DrawRowFormat format, Trace trace);

    void read(DrawHistoryLists lists);

private:
    template<typename Text>
    void readWith(Text &primary, Text &secondary, DrawHistoryLists lists);
    void readNumbersCell(const QString &cell, DrawHistoryLists lists);

    Fields m_fields;
    DrawRowFormat m_format;
    Trace m_trace;
};

/** @brief @p text from @p start to its end; throws ReadFailure when start is outside 0..length. */
[[nodiscard]] QString textFrom(QStringView text, qsizetype start);
/** @brief The first @p end units of @p text; throws ReadFailure when end is outside 0..length. */
[[nodiscard]] QString textBefore(QStringView text, qsizetype end);
