#pragma once

#include <QString>
#include <QStringView>

/** @brief Whether @p unit counts as white space for the trims of read values. */
[[nodiscard]] constexpr bool isTrimSpace(char16_t unit)
{
    return (unit >= 0x0009 && unit <= 0x000D) || unit == 0x0020 || unit == 0x0085 || unit == 0x00A0
        || unit == 0x1680 || (unit >= 0x2000 && unit <= 0x200B) || unit == 0x2028 || unit == 0x2029
        || unit == 0x202F || unit == 0x205F || unit == 0x3000 || unit == 0xFEFF;
}

/** @brief @p text without white space at either end (the set of isTrimSpace()). */
[[nodiscard]] QString trimmed(QStringView text);

/** @brief Indexed trace line: @p list (ending in "["), the position, "] = ", the value. */
[[nodiscard]] QString indexedLine(QStringView list, qsizetype position, QStringView value);
/** @brief Labelled trace line: @p label (ending in " = ") followed by the value. */
[[nodiscard]] QString labelledLine(QStringView label, QStringView value);
