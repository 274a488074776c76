#pragma once

#include <QJsonObject>
#include <QString>

class DebugLog;
class SceneManager;

/**
 * @brief What the shown screen shows, as `show --json` prints it: every label field of its
 * components (a label as a string, a list as an array), every panel field, and the debug log.
 */
[[nodiscard]] QJsonObject screenSnapshot(const SceneManager &scenes, const DebugLog &log);

/** @brief One line of JSON, keys in the order screen, labels, panels, log. */
[[nodiscard]] QByteArray snapshotJson(const QJsonObject &snapshot);

/** @brief The same, as readable text. */
[[nodiscard]] QString snapshotText(const QJsonObject &snapshot);
