/*
 * Gives components their link to the engine: bindings are recorded as named pointers for the
 * layout to fill, and most other calls pass straight to a service of the platform. Routines and
 * timed calls are tied to the component's lifetime.
 */
#include "component.h"

#include "platform.h"
#include "scenemanager.h"

Component::Component(Platform &platform)
    : m_platform(platform)
    , m_routines(platform.dispatcher())
{
}

Component::~Component()
{
    // Timed calls are registered under this pointer; one left behind could run on a destroyed
    // component.
    m_platform.timers().cancel(this);
}

void Component::bind(const QString &name, Label &label)
{
    // Keeps the address, not a copy, so the bound object must stay in place for as long as the
    // component's fields are used.
    m_fields.push_back({name, &label});
}

void Component::bind(const QString &name, LabelList &labels)
{
    m_fields.push_back({name, &labels});
}

void Component::bind(const QString &name, Panel &panel)
{
    m_fields.push_back({name, &panel});
}

void Component::bind(const QString &name, PanelList &panels)
{
    m_fields.push_back({name, &panels});
}

void Component::bindHandler(const QString &name, std::function<void()> handler)
{
    m_fields.push_back({name, std::move(handler)});
}

void Component::startRoutine(Routine routine, const QString &name)
{
    // A routine named load in a type named Banner is listed as Banner.load; without a name, the
    // type name stands alone.
    m_routines.start(std::move(routine), name.isEmpty() ? typeName() : typeName() + u'.' + name);
}

void Component::invokeAfter(double seconds, std::function<void()> call)
{
    // The timer takes a point in time, not a delay: 1.5 seconds asked for at 12.0 is due at 13.5.
    m_platform.timers().schedule(this, m_platform.clock().now() + seconds, std::move(call));
}

void Component::log(const QString &line) const
{
    m_platform.log().write(line);
}

void Component::loadScene(const QString &name) const
{
    m_platform.scenes().load(name);
}

bool Component::backKeyWentDown() const
{
    return m_platform.input().backKeyWentDown();
}

void Component::quitApplication() const
{
    m_platform.system().quit();
}

void Component::openUrl(const QUrl &url) const
{
    m_platform.system().openUrl(url);
}

HttpClient &Component::http() const
{
    return m_platform.http();
}

Settings &Component::settings() const
{
    return m_platform.settings();
}
