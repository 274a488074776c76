#pragma once

#include "adclient.h"
#include "component.h"

namespace Tovanmark_Quellridge {

/**
 * @brief Loads one banner advertisement at the bottom of the screen on its first frame.
 *
 * It keeps no hold on the banner view: the advertising client owns it, and the next banner
 * view at the bottom takes its place.
 */
class Banner final : public Component
{
public:
    Banner(Platform &platform, AdClient &ads);
    void firstFrame() override;
    [[nodiscard]] QString typeName() const override { return QStringLiteral("Banner"); }

    /** @brief The advertising application identifier, a build setting. */
    QString AppID;
    /** @brief The banner unit identifier, a build setting. */
    QString BannerID;

private:
    AdClient &m_ads;
};

} // namespace Tovanmark_Quellridge
