#pragma once

#include <QString>

#include <memory>

class QSettings;

/**
 * @brief The app's persistent integer settings; a setting never written reads 0.
 *
 * Kept by QSettings at the user's standard location, or in one INI file given by path (so a
 * test or a script never touches the user's settings).
 */
class Settings
{
public:
    /** @brief @p file empty: the user's standard location. */
    explicit Settings(const QString &file = {});
    ~Settings();

    [[nodiscard]] int intValue(const QString &key) const;
    void setIntValue(const QString &key, int value);

private:
    std::unique_ptr<QSettings> m_store;
};
