#include "settings.h"

#include "debuglog.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>

using namespace Qt::Literals::StringLiterals;

namespace {

/** The store at @p file, or at the user's standard location: a folder named after the app
 * (QSettings would otherwise file it under "Unknown Organization"). */
std::unique_ptr<QSettings> openStore(const QString &file)
{
    if (!file.isEmpty())
        return std::make_unique<QSettings>(file, QSettings::IniFormat);
    const QString application = QCoreApplication::applicationName();
    const QString organization = QCoreApplication::organizationName();
    return std::make_unique<QSettings>(QSettings::UserScope, organization.isEmpty() ? application : organization, application);
}

} // namespace

Settings::Settings(const QString &file)
    : m_store(openStore(file))
    , m_fileName(m_store->fileName())
{
    // allKeys() makes QSettings read the file; its status only means something afterwards.
    const QStringList keys = m_store->allKeys();
    for (const QString &key : keys)
        m_values.insert(key, m_store->value(key));
    switch (m_store->status()) {
    case QSettings::NoError:
        break;
    case QSettings::AccessError:
        m_readFailed = true;
        qCWarning(lcEngine).noquote() << u"settings file %1 cannot be read; going on with defaults, "
                                         "and changes are kept only until the app quits"_s.arg(m_fileName);
        break;
    case QSettings::FormatError:
        qCWarning(lcEngine).noquote() << u"settings file %1 is damaged; going on with the %2 settings that could "
                                         "be read"_s.arg(m_fileName)
                                             .arg(keys.size());
        break;
    }
}

Settings::~Settings() = default;

int Settings::intValue(const QString &key) const
{
    bool ok = false;
    const int value = m_values.value(key, 0).toInt(&ok);
    return ok ? value : 0;
}

void Settings::setIntValue(const QString &key, int value)
{
    m_values.insert(key, value);
    // A file that could not be read is never written: writing it would drop every setting it
    // holds. QSettings would also write it on its own when it is destroyed.
    if (m_readFailed)
        return;
    m_store->setValue(key, value);
    m_store->sync();
    // QSettings keeps the first error it met, so a damaged file would hide a failed write:
    // whether the file can be written is asked of the file itself as well.
    if (!m_writeFailed && (m_store->status() == QSettings::AccessError || !QFileInfo(m_fileName).isWritable())) {
        m_writeFailed = true;
        qCWarning(lcEngine).noquote() << u"settings file %1 cannot be written; changes are kept only until the app "
                                         "quits"_s.arg(m_fileName);
    }
}
