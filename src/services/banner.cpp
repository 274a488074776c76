/*
 * Requests one smart banner on the first frame: the client is initialised with the application
 * identifier, then creates the bottom view, then loads an ad into it without keywords.
 */
#include "banner.h"

#include "buildsettings.h"

namespace Tovanmark_Quellridge {

Banner::Banner(Platform &platform, AdClient &ads)
    : Component(platform)
    , AppID(QString::fromUtf8(BuildSettings::adAppId))
    , BannerID(QString::fromUtf8(BuildSettings::adBannerId))
    , m_ads(ads)
{
}

void Banner::firstFrame()
{
    m_ads.initialize(AppID);
    const BannerViewId view = m_ads.createBannerView(BannerID, AdSize::SmartBanner, AdPosition::Bottom);
    const AdRequest request;
    m_ads.loadAd(view, request);
}

} // namespace Tovanmark_Quellridge
