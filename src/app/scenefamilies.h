#pragma once

#include "scenemanager.h"

#include <functional>
#include <vector>

class AdClient;
class PushClient;

/** @brief The clients the service components stand on; the runtime owns them. */
struct ServiceClients
{
    PushClient &push;
    AdClient &ads;
};

/** @brief Adds one screen: its name and the components that stand on it (besides the shared ones). */
using AddScreen = std::function<void(const QString &name, std::vector<ComponentFactory> components)>;

/** @brief The Florida draw-game screens: Lotto, Cash4Life, Fantasy5, JackpotTriplePlay. */
void addDrawScreens(const AddScreen &add);
/** @brief The Florida digit-game screens: Pick2 to Pick5, and Test. */
void addDigitScreens(const AddScreen &add);
/**
 * @brief Components of the engagement services and panels that stand on screen @p name.
 *
 * Without @p services (a registry made only to list or check the screens) the push
 * subscription and the banner are left off; the panels stand on the main menu either way.
 */
void addServiceComponents(const QString &name, std::vector<ComponentFactory> &components,
                          const ServiceClients *services);

/** @brief A factory for component @p T. */
template<typename T>
ComponentFactory make()
{
    return [](Platform &platform) { return std::make_unique<T>(platform); };
}
