#pragma once

#include "component.h"

#include <cstdint>

namespace Tovanmark_Quellridge {

/**
 * @brief On the main menu: asks the user to rate the app on every fifth creation of the
 * screen, until the user has rated it or has asked never to be asked again.
 */
class RateUsManager final : public Component
{
public:
    explicit RateUsManager(Platform &platform);
    void created() override;
    [[nodiscard]] QString typeName() const override { return QStringLiteral("RateUsManager"); }

    /** @brief Rate now: the prompt never shows again, and the store listing opens. */
    void ŞimdiOylaFunc();
    /** @brief Never ask again. */
    void BunuBirDahaGöstermeFunc();
    /** @brief Close for now: the prompt returns five creations later. */
    void NormalKapatFunc();

    Panel RateUsPanel;
    /** @brief The app's store listing address, a build setting. */
    QString AppUrl;
    std::int32_t RateUsState = 0;
    std::int32_t RateUsCounter = 0;
};

} // namespace Tovanmark_Quellridge
