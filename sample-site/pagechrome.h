#pragma once

#include <QDate>
#include <QString>

/**
 * @brief What every sample page of a site shares: document head with styles and scripts,
 * navigation, footer and the trailing page-data script.
 *
 * None of it carries any of the strings that the results screens search for, so a page's
 * markers are found only where the page's own content puts them.
 */
namespace PageChrome {

enum class Site { Illinois, Florida };

struct Page
{
    Site site = Site::Florida;
    QString title; ///< text of the document title
    QString description; ///< meta description
    QString path; ///< path of the page: canonical link and active menu entry
    QString bodyClass;
    QDate today; ///< the site's today: copyright year and the like
};

/** @brief From the doctype up to and including the opening tag of the main element. */
[[nodiscard]] QString documentStart(const Page &page);
/**
 * @brief From the closing tag of the main element to the end of the document.
 * @param pageState a JSON object embedded for the page's scripts, as the real sites embed their data
 */
[[nodiscard]] QString documentEnd(const Page &page, const QString &pageState);

/** @brief A whole error page in the site's look. */
[[nodiscard]] QString errorPage(
    Site site, QDate today, int status, const QString &heading, const QString &message);

/** @brief Text escaped for HTML content and double-quoted attribute values. */
[[nodiscard]] QString escaped(const QString &text);

} // namespace PageChrome
