#pragma once

#include <QDate>
#include <QStringView>

#include <optional>

/**
 * @brief Reads a date as a US site writes it, always month first, whatever the device's
 * regional settings: "12/16/2026", "12/6/2026", "Wednesday, December 16, 2026",
 * "Wed, Dec 16, 2026", "December 16, 2026", "Dec 16, 2026", "2026-12-16".
 *
 * White space at both ends is ignored. A weekday that does not match the date is no error.
 */
[[nodiscard]] std::optional<QDate> parseUsDate(QStringView text);

/** @brief As parseUsDate(), but a text that does not parse throws ReadFailure. */
[[nodiscard]] QDate readUsDate(QStringView text);
