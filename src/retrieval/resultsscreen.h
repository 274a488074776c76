#pragma once

#include "component.h"
#include "text.h"

#include <QStringList>

#include <exception>
#include <functional>
#include <optional>

/**
 * @brief The frame every results screen shares: fetch a page, read it, write the labels.
 */
class ResultsScreen : public Component
{
public:
    /** @brief The pages a results screen reads. */
    enum class Page { Game, Search };

    using Component::Component;

    /**
     * @brief Reads @p text as @p page, as the fetch routine does once the page has arrived:
     * stores it in the page field and runs the reading block with its closing step (which, on a
     * game page, writes labels or starts the range search). A failing step throws.
     *
     * Tools that read pages without fetching them (fuzzing, benchmarks) call it directly.
     */
    virtual void readPage(Page page, const QString &text) = 0;

protected:
    /**
     * @brief The fetch routine: GET @p link and suspend; on a network error write
     * "HATA! Tarih Çekilemedi" and end; otherwise read the body as @p page (readPage) under a
     * catch-all, which writes @p failureLine (if any) when a step fails. The request is
     * released on every exit, also when the routine is abandoned while it waits.
     */
    Routine fetchAndRead(QString link, Page page, std::optional<QString> failureLine);

    /** @brief Indexed trace line, e.g. "Day[3] = Tue". */
    void traceIndexed(QStringView list, qsizetype position, QStringView value) const;
    /** @brief Labelled trace line, e.g. "Jackpot = Jackpot $250 million". */
    void traceLabelled(QStringView label, QStringView value) const;
};

/** @brief The text of a failure caught by a catch-all. */
[[nodiscard]] QString describeFailure(std::exception_ptr failure);

/** @brief Element @p position of @p list; a position outside the list throws ReadFailure. */
[[nodiscard]] const QString &element(const QStringList &list, qsizetype position);

/** @brief The network-error line of every fetch routine. */
inline constexpr char16_t networkErrorLine[] = u"HATA! Tarih Çekilemedi";
