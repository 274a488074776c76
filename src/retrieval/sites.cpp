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

QString florida(QStringView path)
{
    return "https://"_L1 % floridaHost() % path;
}

} // namespace Sites
