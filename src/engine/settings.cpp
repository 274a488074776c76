#include "settings.h"

#include <QSettings>

Settings::Settings(const QString &file)
    : m_store(file.isEmpty() ? std::make_unique<QSettings>()
                             : std::make_unique<QSettings>(file, QSettings::IniFormat))
{
}

Settings::~Settings() = default;

int Settings::intValue(const QString &key) const
{
    bool ok = false;
    const int value = m_store->value(key, 0).toInt(&ok);
    return ok ? value : 0;
}

void Settings::setIntValue(const QString &key, int value)
{
    m_store->setValue(key, value);
    m_store->sync();
}
