#pragma once

#include "markercursor.h"
#include "resultsscreen.h"
#include "sites.h"
#include "usdate.h"

#include <QDate>

/**
 * @brief The class-wide fields of a Florida results screen and the steps they share: the
 * marker cursors of the game page and of the range-search page, the history window and the
 * range-search address.
 *
 * Every concrete screen class @p Screen has its own copy of these fields, and supplies
 * `Screen::Başlangıç`, the range-search address up to the from-date.
 */
template<typename Screen>
class FloridaScreen : public ResultsScreen
{
public:
    static inline QString HistoryLink;
    static inline const QString Bitis = Sites::rangeSearchEnd();
    static inline QString indexx;
    static inline WorkingText indexxnew;
    static inline WorkingText indexxneww;
    static inline qint32 IndexxStart = 0;
    static inline qint32 IndexxEnd = 0;
    static inline QString index;
    static inline WorkingText indexnew;
    static inline WorkingText indexneww;
    static inline qint32 IndexStart = 0;
    static inline qint32 IndexEnd = 0;
    static inline QString Bugün;
    static inline QString onbesgünöncesi;
    static inline QString BugünGün;
    static inline QString BugünAy;
    static inline QString BugünYıl;
    static inline QString OnbesGünOncesiGün;
    static inline QString OnbesGünOncesiAy;
    static inline QString OnbesGünOncesiYıl;
    static inline QDate BugünDateTime;
    static inline QDate onbesgünöncesiDateTime;
    static inline qint32 sayac = 0;

    using ResultsScreen::ResultsScreen;

protected:
    /** @brief The cursor over the game page (`index` and its companions). */
    [[nodiscard]] static MarkerCursor<WorkingText> gamePage() { return {index, indexnew, indexneww, IndexStart, IndexEnd}; }
    /** @brief The cursor over the range-search page (`indexx` and its companions). */
    [[nodiscard]] static MarkerCursor<WorkingText> searchPage() { return {indexx, indexxnew, indexxneww, IndexxStart, IndexxEnd}; }

    /**
     * @brief Derives the history window from @p latestDrawDate and composes HistoryLink: the
     * window ends the day before the latest draw and begins @p daysBack days before its end.
     * Dates read and write month first with "/" whatever the device's settings, as the site
     * takes them. A date that does not read throws ReadFailure before any field changes.
     */
    void BuildHistoryLink(QStringView latestDrawDate, int daysBack);
};

namespace HistoryWindow {

/** @brief The parts of a date written "MM/dd/yyyy": month, day and year. */
struct DateParts
{
    QString month;
    QString day;
    QString year;
};

/** @brief Cuts @p text at its fixed positions and after its slashes. */
[[nodiscard]] DateParts cut(const QString &text);

/** @brief @p date written "MM/dd/yyyy" with ASCII digits and slashes. */
[[nodiscard]] QString write(QDate date);

} // namespace HistoryWindow

template<typename Screen>
void FloridaScreen<Screen>::BuildHistoryLink(QStringView latestDrawDate, int daysBack)
{
    using namespace Qt::Literals::StringLiterals;

    const QDate latest = readUsDate(latestDrawDate);
    Bugün = HistoryWindow::write(latest.addDays(-1));
    onbesgünöncesiDateTime = readUsDate(Bugün).addDays(-daysBack);
    onbesgünöncesi = HistoryWindow::write(onbesgünöncesiDateTime);
    traceLabelled(u"Bugün = ", Bugün);
    traceLabelled(u"Onbeş Gün öncesi = ", onbesgünöncesi);

    const HistoryWindow::DateParts to = HistoryWindow::cut(Bugün);
    BugünAy = to.month;
    BugünGün = to.day;
    BugünYıl = to.year;
    const HistoryWindow::DateParts from = HistoryWindow::cut(onbesgünöncesi);
    OnbesGünOncesiAy = from.month;
    OnbesGünOncesiGün = from.day;
    OnbesGünOncesiYıl = from.year;
    traceLabelled(u"BugünAy = ", BugünAy);
    traceLabelled(u"BugünGün = ", BugünGün);
    traceLabelled(u"BugünYıl = ", BugünYıl);
    traceLabelled(u"OnbesGünOncesiGün = ", OnbesGünOncesiGün);
    traceLabelled(u"OnbesGünOncesiAy = ", OnbesGünOncesiAy);
    traceLabelled(u"OnbesGunOncesiYıl = ", OnbesGünOncesiYıl);

    HistoryLink = Screen::Başlangıç % OnbesGünOncesiAy % "%2F"_L1 % OnbesGünOncesiGün % "%2F"_L1 % OnbesGünOncesiYıl
                % "&toDateIn="_L1 % BugünAy % "%2F"_L1 % BugünGün % "%2F"_L1 % BugünYıl % Bitis;
    log(HistoryLink);
}
