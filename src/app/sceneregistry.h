#pragma once

#include "scenemanager.h"

struct ServiceClients;

/**
 * @brief Every screen of the app: its layout and the components that stand on it.
 *
 * @p services: the clients of the push subscription and the banner; without them those two
 * are left off the screens.
 */
[[nodiscard]] SceneRegistry buildSceneRegistry(const ServiceClients *services = nullptr);

/** @brief The layout file of screen @p name, in the compiled-in QML module. */
[[nodiscard]] QUrl layoutUrl(const QString &name);

/** @brief The results screens, in main-menu order. */
[[nodiscard]] QStringList resultsScreenNames();
