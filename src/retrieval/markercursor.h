#pragma once

#include <QString>
#include <QStringView>

#include <stdexcept>

/** @brief A reading step that cannot go on: a position outside the text, a missing end marker. */
class ReadFailure : public std::out_of_range
{
public:
    using std::out_of_range::out_of_range;
};

/** @brief Which working string a cursor operation acts on. */
enum class On { Primary, Secondary };

/**
 * @brief Cuts values out of a page by fixed marker strings.
 *
 * The cursor works on a screen class's own fields, given by reference: the page as received,
 * a primary and a secondary working string, and the positions of the last skip and cut.
 * Positions count UTF-16 units from 0; markers match exactly and case-sensitively.
 */
class MarkerCursor
{
public:
    MarkerCursor(const QString &page, QString &primary, QString &secondary, qint32 &start, qint32 &end)
        : m_page(page)
        , m_primary(primary)
        , m_secondary(secondary)
        , m_start(start)
        , m_end(end)
    {
    }

    /** @brief Primary working string := the whole page. */
    void Rewind();
    /** @brief Secondary working string := the primary one. */
    void Branch();
    /**
     * @brief start := position of @p marker + @p advance; the working string keeps its text
     * from start on. A missing marker counts as position -1, so the step still succeeds when
     * advance - 1 lies within the text. Throws ReadFailure when start is outside 0..length.
     */
    void SkipPast(QStringView marker, qint32 advance, On on = On::Primary);
    /**
     * @brief The working string's text before the first @p endMarker; the working string
     * stays as it is. Throws ReadFailure when the end marker is missing.
     */
    [[nodiscard]] QString CutBefore(QStringView endMarker, On on = On::Primary);

private:
    [[nodiscard]] QString &working(On on) { return on == On::Primary ? m_primary : m_secondary; }

    const QString &m_page;
    QString &m_primary;
    QString &m_secondary;
    qint32 &m_start;
    qint32 &m_end;
};
