#pragma once

#include <QDate>
#include <QString>

/**
 * @brief Generators of the sample site's pages, without a server.
 *
 * Every page is a whole HTML document of the size and shape of the real one and carries the
 * values the results screens read at the places where they look for them. The output depends
 * only on the arguments: the same date always gives the same page.
 */
namespace SamplePages {

/** @brief Illinois results page of Mega Millions: jackpot, next draw and the ten latest draws. */
[[nodiscard]] QString megaMillionsPage(QDate today);
/** @brief Illinois results page of Powerball: jackpot, next draw and the ten latest draws. */
[[nodiscard]] QString powerballPage(QDate today);

/** @brief Florida game pages: the latest draw with its prize table, the next jackpot or drawing. */
[[nodiscard]] QString lottoPage(QDate today);
[[nodiscard]] QString cash4LifePage(QDate today);
[[nodiscard]] QString fantasy5Page(QDate today);
[[nodiscard]] QString jackpotTriplePlayPage(QDate today);
/** @brief Florida Pick 2 to Pick 5 page (@p digits 2 to 5): today's evening and midday draws. */
[[nodiscard]] QString pickPage(int digits, QDate today);

/**
 * @brief Florida winning-number search over a date range.
 * @param gameName LOTTO, Cash4Life, FANTASY5, JACKPOTTRIPLEPLAY or PICK2 to PICK5 (any letter case)
 * @return the results page with one row per draw day from @p from to @p to (and not after @p today),
 *         oldest first; an empty string for a game name the site does not know
 */
[[nodiscard]] QString rangeSearchPage(const QString &gameName, QDate from, QDate to, QDate today);

/** @brief Whole HTML error page for a path the site does not serve, in the look of the site it belongs to. */
[[nodiscard]] QString notFoundPage(const QString &path, QDate today);
/** @brief Whole HTML error page for a request the site cannot answer, with the reason. */
[[nodiscard]] QString badRequestPage(const QString &reason, QDate today);

} // namespace SamplePages
