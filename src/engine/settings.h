#pragma once

#include <QHash>
#include <QString>
#include <QVariant>

#include <memory>

class QSettings;

/**
 * @brief The app's persistent integer settings; a setting never written reads 0.
 *
 * Kept by QSettings at the user's standard location, or in one INI file given by path (so a
 * test or a script never touches the user's settings).
 *
 * A store that fails never stops the app. A damaged file gives what could be read of it; a
 * file that cannot be read is never written over, so the settings it holds survive; a write
 * that fails keeps the value for the rest of the run. Each such fault is reported once, as one
 * line to the engine's diagnostics ("lottery.engine"), never to the screens' debug log.
 */
class Settings
{
public:
    /** @brief @p file empty: the user's standard location. */
    explicit Settings(const QString &file = {});
    ~Settings();
    Settings(const Settings &) = delete;
    Settings &operator=(const Settings &) = delete;

    [[nodiscard]] int intValue(const QString &key) const;
    void setIntValue(const QString &key, int value);

private:
    std::unique_ptr<QSettings> m_store;
    QString m_fileName;
    QHash<QString, QVariant> m_values;
    bool m_readFailed = false;
    bool m_writeFailed = false;
};
