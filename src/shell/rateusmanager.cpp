#include "rateusmanager.h"

#include "buildsettings.h"
#include "settings.h"

#include <limits>

using namespace Qt::Literals::StringLiterals;

namespace Tovanmark_Quellridge {

namespace {

const QString stateKey = u"RateUsState"_s;
const QString counterKey = u"RateUsCounter"_s;

/** The counter after one more creation; a counter below zero (only a damaged or hand-edited
 * file holds one) counts from zero, and the largest value stays as it is instead of
 * overflowing, so the prompt is not put off for billions of creations. */
[[nodiscard]] std::int32_t counted(std::int32_t counter)
{
    if (counter < 0)
        return 1;
    return counter == std::numeric_limits<std::int32_t>::max() ? counter : counter + 1;
}

} // namespace

RateUsManager::RateUsManager(Platform &platform)
    : Component(platform)
    , AppUrl(QString::fromUtf8(BuildSettings::appUrl))
{
    bind(u"RateUsPanel"_s, RateUsPanel);
    bindHandler(u"ŞimdiOylaFunc"_s, [this] { ŞimdiOylaFunc(); });
    bindHandler(u"BunuBirDahaGöstermeFunc"_s, [this] { BunuBirDahaGöstermeFunc(); });
    bindHandler(u"NormalKapatFunc"_s, [this] { NormalKapatFunc(); });
}

void RateUsManager::created()
{
    RateUsPanel.setActive(false);
    RateUsState = settings().intValue(stateKey);
    RateUsCounter = settings().intValue(counterKey);
    RateUsCounter = RateUsState != 0 ? 0 : counted(RateUsCounter);
    settings().setIntValue(counterKey, RateUsCounter);
    RateUsCounter = settings().intValue(counterKey);
    if (RateUsState != 0) {
        RateUsPanel.setActive(false);
    } else if (RateUsCounter < 5) {
        // Not yet: the prompt stays hidden.
    } else {
        RateUsCounter = 0;
        settings().setIntValue(counterKey, 0);
        RateUsPanel.setActive(true);
    }
}

void RateUsManager::ŞimdiOylaFunc()
{
    RateUsPanel.setActive(false);
    RateUsState = 1;
    settings().setIntValue(stateKey, 1);
    openUrl(QUrl(AppUrl));
}

void RateUsManager::BunuBirDahaGöstermeFunc()
{
    RateUsPanel.setActive(false);
    RateUsState = 1;
    settings().setIntValue(stateKey, 1);
}

void RateUsManager::NormalKapatFunc()
{
    RateUsPanel.setActive(false);
}

} // namespace Tovanmark_Quellridge
