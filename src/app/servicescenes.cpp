#include "scenefamilies.h"

#include "banner.h"
#include "firebasenotificationcontroller.h"
#include "firstopenpanel.h"
#include "rateusmanager.h"

using namespace Qt::Literals::StringLiterals;

// The first-run notice and the rating prompt stand on the main menu, so the prompt counts
// visits of the menu. The push subscription stands on every screen, so messages are logged
// whichever screen is up. The banner stands on every screen but the start-up splash: each
// screen loads a fresh ad into the one banner view at the bottom of the window.
void addServiceComponents(const QString &name, std::vector<ComponentFactory> &components,
                          const ServiceClients *services)
{
    if (name == "MainMenu"_L1) {
        components.push_back(make<FirstOpenPanel>());
        components.push_back(make<Tovanmark_Quellridge::RateUsManager>());
    }
    if (!services)
        return;
    PushClient &push = services->push;
    components.push_back([&push](Platform &platform) {
        return std::make_unique<FirebaseNotificationController>(platform, push);
    });
    if (name != "StartUp"_L1) {
        AdClient &ads = services->ads;
        components.push_back([&ads](Platform &platform) { return std::make_unique<Tovanmark_Quellridge::Banner>(platform, ads); });
    }
}
