#pragma once

#include <QString>
#include <QStringView>

#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <vector>

/** @brief A reading step that cannot go on: a position outside the text, a missing end marker. */
class ReadFailure : public std::out_of_range
{
public:
    using std::out_of_range::out_of_range;
};

/** @brief Which working string a cursor operation acts on. */
enum class On { Primary, Secondary };

/**
 * @brief A page text with the positions of the markers searched in it so far.
 *
 * Searches are answered from what earlier searches found: a marker is looked for by its stem
 * (the marker without a trailing number, so "draw-result-3" and "draw-result-4" share one list),
 * and the occurrences of a stem are collected once, front to back, as far as the searches need
 * them. A search that lies within what was collected costs no scan at all.
 */
class PageText
{
public:
    explicit PageText(QString text)
        : m_text(std::move(text))
    {
    }

    [[nodiscard]] const QString &text() const { return m_text; }
    /** @brief Position of the first @p marker at or after @p from, -1 when there is none. */
    [[nodiscard]] qsizetype find(QStringView marker, qsizetype from);
    /**
     * @brief Markers that a reading will look for from the page start: the first search for
     * one of them collects the occurrences of all of them in one pass over the page.
     */
    void expect(std::initializer_list<QStringView> markers);

private:
    struct Stem
    {
        QString text;
        /** Every occurrence that starts in [from, to), ascending. */
        std::vector<qsizetype> at;
        qsizetype from = 0;
        qsizetype to = 0;
        bool toEnd = false; ///< no occurrence at or after `to`
    };

    [[nodiscard]] Stem &stem(QStringView text, qsizetype from);
    void collectExpected();

    QString m_text;
    std::vector<Stem> m_stems;
    std::vector<QString> m_expected;
    bool m_collected = false;
};

/**
 * @brief A working string: the text of a page from an offset to its end.
 *
 * It shares the page's buffer (and the page's marker positions) instead of copying the rest of
 * the page at each step; toString() makes a text of it where one is needed. Positions taken
 * from it count from its own start, as they would in a copy.
 */
class WorkingText
{
public:
    WorkingText() = default;
    /** @brief The whole of @p text. */
    explicit WorkingText(const QString &text);

    [[nodiscard]] qsizetype size() const;
    [[nodiscard]] bool isEmpty() const { return size() == 0; }
    /** @brief The text; valid while this working string (or another on the same page) lives. */
    [[nodiscard]] QStringView view() const;
    [[nodiscard]] QString toString() const { return view().toString(); }
    /** @brief Position of the first @p marker, -1 when there is none. */
    [[nodiscard]] qsizetype indexOf(QStringView marker) const;
    /** @brief The text from @p start to the end; throws ReadFailure when start is outside 0..size. */
    [[nodiscard]] WorkingText from(qsizetype start) const;
    /** @brief Whether this is a view of @p page's own buffer. */
    [[nodiscard]] bool isViewOf(const QString &page) const;
    /** @brief The whole of @p page, keeping the marker positions already found when it is the same page. */
    void rewind(const QString &page);
    /** @brief See PageText::expect(); only on a working string that views a page. */
    void expect(std::initializer_list<QStringView> markers);

    friend bool operator==(const WorkingText &a, QStringView b) { return a.view() == b; }

private:
    std::shared_ptr<PageText> m_page;
    qsizetype m_offset = 0;
};

/**
 * @brief Cuts values out of a page by fixed marker strings.
 *
 * The cursor works on a screen class's own fields, given by reference: the page as received,
 * a primary and a secondary working string, and the positions of the last skip and cut.
 * Positions count UTF-16 units from 0; markers match exactly and case-sensitively. The working
 * strings are WorkingText views of the page (plain QString copies work too, at the cost of a
 * copy per step).
 */
template<typename Text>
class MarkerCursor
{
public:
    MarkerCursor(const QString &page, Text &primary, Text &secondary, qint32 &start, qint32 &end)
        : m_page(page)
        , m_primary(primary)
        , m_secondary(secondary)
        , m_start(start)
        , m_end(end)
    {
    }

    /** @brief Primary working string := the whole page. */
    void Rewind();
    /**
     * @brief Rewind, and name the markers that the reading will search for from the page
     * start, so that one pass finds them all (WorkingText only; it changes no result).
     */
    void expectMarkers(std::initializer_list<QStringView> markers);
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
    [[nodiscard]] Text &working(On on) { return on == On::Primary ? m_primary : m_secondary; }

    const QString &m_page;
    Text &m_primary;
    Text &m_secondary;
    qint32 &m_start;
    qint32 &m_end;
};

extern template class MarkerCursor<WorkingText>;
extern template class MarkerCursor<QString>;

/**
 * @brief A working-string field of either kind, for code that reads through fields it is handed.
 *
 * The constructors are implicit so that a field of either type can be handed as it is.
 */
class WorkingField
{
public:
    WorkingField(QString &text) // NOLINT(google-explicit-constructor)
        : m_string(&text)
    {
    }
    WorkingField(WorkingText &text) // NOLINT(google-explicit-constructor)
        : m_view(&text)
    {
    }

    [[nodiscard]] QString *string() const { return m_string; }
    [[nodiscard]] WorkingText *view() const { return m_view; }

private:
    QString *m_string = nullptr;
    WorkingText *m_view = nullptr;
};
