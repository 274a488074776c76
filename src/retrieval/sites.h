#pragma once

#include <QString>
#include <QStringView>

/** @brief Where the two lottery sites are, and what the app fixes of them. The hosts are build settings. */
namespace Sites {

[[nodiscard]] QString illinoisHost();
[[nodiscard]] QString floridaHost();

/** @brief "https://" + the Illinois results site's host + @p path. */
[[nodiscard]] QString illinois(QStringView path);

enum class Scheme { Https, Http };

/** @brief The Florida Lottery site's host with the scheme, + @p path. */
[[nodiscard]] QString florida(QStringView path, Scheme scheme = Scheme::Https);

/** @brief Game pages of the Florida Lottery site. */
namespace FloridaGame {
inline constexpr char16_t lotto[] = u"/lotto";
inline constexpr char16_t cash4Life[] = u"/cash4Life";
inline constexpr char16_t fantasy5[] = u"/fantasy5";
inline constexpr char16_t jackpotTriplePlay[] = u"/jackpotTriplePlay";
inline constexpr char16_t pick2[] = u"/pick2";
inline constexpr char16_t pick3[] = u"/pick3";
inline constexpr char16_t pick4[] = u"/pick4";
inline constexpr char16_t pick5[] = u"/pick5";
} // namespace FloridaGame

/** @brief Game names of the Florida range search. */
namespace SearchName {
inline constexpr char16_t lotto[] = u"LOTTO";
inline constexpr char16_t cash4Life[] = u"Cash4Life";
inline constexpr char16_t fantasy5[] = u"FANTASY5";
inline constexpr char16_t jackpotTriplePlay[] = u"JACKPOTTRIPLEPLAY";
inline constexpr char16_t pick2[] = u"PICK2";
inline constexpr char16_t pick3[] = u"PICK3";
inline constexpr char16_t pick4[] = u"PICK4";
inline constexpr char16_t pick5[] = u"PICK5";
} // namespace SearchName

/**
 * @brief The range-search address up to and including "fromDateIn=", for @p gameName:
 * the search path, the search type, the game and an empty single date.
 */
[[nodiscard]] QString rangeSearchStart(QStringView gameName, Scheme scheme = Scheme::Https);

/** @brief The range-search query after the to-date: 29 empty filters, then "submitForm=Submit". */
[[nodiscard]] QString rangeSearchEnd();

/** @brief The marker that opens every cell of a range-search result row. */
inline constexpr char16_t cellMarker[] = u"submitForm=Submit'><div>";

} // namespace Sites
