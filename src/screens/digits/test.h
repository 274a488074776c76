#pragma once

#include "pickreading.h"
#include "sites.h"

/**
 * @brief A Pick 3 screen on the legacy request object ("Test"): it reads the same two pages
 * as the Pick 3 screen, over plain HTTP, with a history window of 15 days, and has no labels:
 * what it reads goes to the debug log only.
 *
 * Each routine polls its request's done flag once per frame instead of awaiting it.
 */
class Test final : public PickReading<Test, 3>
{
public:
    static inline const QString ResultLink = Sites::florida(Sites::FloridaGame::pick3, Sites::Scheme::Http);
    static inline const QString Başlangıç =
        Sites::rangeSearchStart(Sites::SearchName::pick3, Sites::Scheme::Http);

    /** @brief Days the history window reaches back from the day before the latest draw. */
    static constexpr int daysBack = 15;

    using PickReading::PickReading;
    [[nodiscard]] QString typeName() const override { return QStringLiteral("Test"); }

    void created() override;
    void readPage(Page page, const QString &text) override;

    void ClearLists();

private:
    Routine GetResult();
    Routine HistoryResult();
};
