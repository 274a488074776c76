#pragma once

#include "markercursor.h"
#include "resultsscreen.h"

#include <QStringList>

/**
 * @brief A single-phase jackpot screen read from one Illinois results page: the jackpot, the
 * next draw, and the last ten draws with weekday, date, multiplier and six balls.
 *
 * The class-wide fields belong to each concrete screen class (one copy per @p Screen).
 */
template<typename Screen>
class MultiStateResults : public ResultsScreen
{
public:
    static inline QString index;
    static inline WorkingText indexnew;
    static inline WorkingText indexneww;
    static inline qint32 IndexStart = 0;
    static inline qint32 IndexEnd = 0;

    explicit MultiStateResults(Platform &platform);

    void created() override;
    void readPage(Page page, const QString &text) override;

    void ClearTexts();
    void WriteObjText();

    /**
     * @brief The reading block of GetResult: reads the page in `index`, then writes the
     * labels. A failing step throws; GetResult's catch-all takes it.
     */
    void ReadGamePage();

    QString Jackpot;
    QString DrawClose;
    QStringList Balls;
    QStringList Day;
    QStringList Date;
    QStringList Multiplier;
    Label JackpotObj;
    Label DrawCloseObj;
    LabelList BallsObj;
    LabelList DayObj;
    LabelList DateObj;
    LabelList MultiplierObj;

private:
    Routine GetResult();
};
