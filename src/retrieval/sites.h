#pragma once

#include <QString>
#include <QStringView>

/** @brief Where the two lottery sites are; their hosts are build settings. */
namespace Sites {

[[nodiscard]] QString illinoisHost();
[[nodiscard]] QString floridaHost();

/** @brief "https://" + the Illinois results site's host + @p path. */
[[nodiscard]] QString illinois(QStringView path);
/** @brief "https://" + the Florida Lottery site's host + @p path. */
[[nodiscard]] QString florida(QStringView path);

} // namespace Sites
