// Error pages of the sample site.

#include "pagechrome.h"
#include "samplepages.h"

using namespace Qt::StringLiterals;

namespace SamplePages {

QString notFoundPage(const QString &path, QDate today)
{
    // Paths under "/dbg/" get the Illinois look and the rest the Florida one. The closing slash
    // counts: a plain "/dbg" is answered as Florida.
    const auto site = path.startsWith(u"/dbg/"_s) ? PageChrome::Site::Illinois : PageChrome::Site::Florida;
    return PageChrome::errorPage(
        site, today, 404, u"Page Not Found"_s, u"The page "_s + path + u" does not exist or has moved."_s);
}

QString badRequestPage(const QString &reason, QDate today)
{
    // No path is passed in, so the Florida look is fixed.
    return PageChrome::errorPage(PageChrome::Site::Florida, today, 400, u"Bad Request"_s, reason);
}

} // namespace SamplePages
