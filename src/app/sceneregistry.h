#pragma once

#include "scenemanager.h"

/** @brief Every screen of the app: its layout and the components that stand on it. */
[[nodiscard]] SceneRegistry buildSceneRegistry();

/** @brief The layout file of screen @p name, in the compiled-in QML module. */
[[nodiscard]] QUrl layoutUrl(const QString &name);

/** @brief The results screens, in main-menu order. */
[[nodiscard]] QStringList resultsScreenNames();
