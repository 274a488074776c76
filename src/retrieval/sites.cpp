/*
 * Builds the addresses of the two sites from the hosts in the build settings; rangeSearchStart()
 * and rangeSearchEnd() are the two ends of one address, with the dates to be put between them.
 */
#include "sites.h"

#include "buildsettings.h"

using namespace Qt::Literals::StringLiterals;

namespace Sites {

QString illinoisHost()
{
    return QString::fromLatin1(BuildSettings::illinoisHost);
}

QString floridaHost()
{
    return QString::fromLatin1(BuildSettings::floridaHost);
}

QString illinois(QStringView path)
{
    return "https://"_L1 % illinoisHost() % path;
}

QString florida(QStringView path, Scheme scheme)
{
    return (scheme == Scheme::Https ? "https://"_L1 : "http://"_L1) % floridaHost() % path;
}

QString rangeSearchStart(QStringView gameName, Scheme scheme)
{
    // gameName goes in as it is, without percent-encoding, so it must already be fit for a query.
    return florida(u"/site/winningNumberSearch?searchTypeIn=range&gameNameIn=", scheme) % gameName
         % "&singleDateIn=&fromDateIn="_L1;
}

QString rangeSearchEnd()
{
    // Begins with "&" because it continues a query.
    return u"&n1In=&n2In=&n3In=&n4In=&n5In=&n6In=&pbIn=&mbIn=&lbIn=&pnIn=&cbIn=&n7In=&n8In=&n9In=&n10In=&n11In="
           u"&n12In=&n13In=&n14In=&n15In=&n16In=&n17In=&n18In=&n19In=&n20In=&n21In=&n22In=&n23In=&n24In="
           u"&submitForm=Submit"_s;
}

} // namespace Sites
