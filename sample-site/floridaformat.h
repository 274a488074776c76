#pragma once

#include "sampledraws.h"

#include <QDate>
#include <QString>

#include <optional>

/** @brief How the Florida pages write dates, amounts and draws. */
namespace FloridaFormat {

/** @brief "Wednesday, December 16, 2026" */
[[nodiscard]] QString longDate(QDate date);
/** @brief "Wed, Dec 16, 2026" */
[[nodiscard]] QString shortDate(QDate date);
/** @brief "12/16/2026" */
[[nodiscard]] QString numericDate(QDate date);
/** @brief "12%2F16%2F2026", a date as a query value of the winning-number search */
[[nodiscard]] QString queryDate(QDate date);

/** @brief "$1,234" */
[[nodiscard]] QString dollars(qint64 amount);
/** @brief "$1,234.50" */
[[nodiscard]] QString dollarsAndCents(qint64 cents);
/** @brief "$3.25 Million" from a million up, "$750,000" below. */
[[nodiscard]] QString jackpot(qint64 amount);
/** @brief A count with thousands separators: "12,345". */
[[nodiscard]] QString count(qint64 value);

/** @brief A draw as the search results write it: "3 - 14 - 22 - 31 - 40 - 51 x2", "5 - 12 - 23 - 44 - 57 CB
 * 3", "3 - 7 - 1 FB 5". */
[[nodiscard]] QString numbersText(SampleGame game, const SampleDraw &draw);

/** @brief The name of a Florida game in the winning-number search (LOTTO, Cash4Life, ..., PICK5). */
[[nodiscard]] QString searchName(SampleGame game);
/** @brief The Florida game a search name stands for, compared without regard to letter case. */
[[nodiscard]] std::optional<SampleGame> gameFromSearchName(QStringView name);
/** @brief The game's display name: "Florida Lotto", "Pick 3". */
[[nodiscard]] QString displayName(SampleGame game);

} // namespace FloridaFormat
