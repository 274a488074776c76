/*
 * Replaces one screen by another and drives the shown one frame by frame. load() only defers
 * apply(), which looks up the definition, unloads the old screen, makes the layout, then creates
 * and binds the components before running their creation steps. From then on frame(), installed as
 * the platform's frame handler, runs the components' frame moments and polls their routines.
 * m_components owns the components while m_awaitingFirstFrame merely points at them, so unload()
 * empties both.
 */
#include "scenemanager.h"

#include "component.h"
#include "debuglog.h"
#include "platform.h"

#include <QStringList>

#include <algorithm>

void SceneRegistry::add(SceneDefinition scene)
{
    // Copied so that the key does not refer into the object being moved from. A second scene of
    // the same name replaces the first.
    const QString name = scene.name;
    m_scenes.insert_or_assign(name, std::move(scene));
}

const SceneDefinition *SceneRegistry::find(const QString &name) const
{
    const auto it = m_scenes.find(name);
    return it == m_scenes.end() ? nullptr : &it->second;
}

QStringList SceneRegistry::names() const
{
    QStringList names;
    for (const auto &[name, scene] : m_scenes)
        names.append(name);
    return names;
}

SceneManager::SceneManager(Platform &platform, const SceneRegistry &registry, LayoutFactory &layouts)
    : m_platform(platform)
    , m_registry(registry)
    , m_layouts(layouts)
{
    m_platform.setScenes(this);
    m_platform.frames().setFrameHandler([this] { frame(); });
}

SceneManager::~SceneManager()
{
    unload();
    m_platform.frames().setFrameHandler({});
    m_platform.setScenes(nullptr);
}

void SceneManager::load(const QString &name)
{
    m_platform.dispatcher().defer([this, name] { apply(name); });
}

void SceneManager::unload()
{
    Dispatcher::Scope scope(m_platform.dispatcher());
    // Every destroyed() step runs while the whole screen still exists; routines stop next, and
    // only then are components freed, last created first, with the layout after them.
    for (auto &component : m_components)
        component->destroyed();
    for (auto &component : m_components)
        component->routines().stopAll();
    m_awaitingFirstFrame.clear();
    while (!m_components.empty())
        m_components.pop_back();
    m_layout.reset();
    m_currentName.clear();
}

void SceneManager::apply(const QString &name)
{
    // Looked up before unloading, so an unknown name leaves the shown screen as it is.
    const SceneDefinition *scene = m_registry.find(name);
    if (!scene) {
        qCWarning(lcEngine).noquote() << "no screen named" << name;
        return;
    }
    unload();

    Dispatcher::Scope scope(m_platform.dispatcher());
    m_layout = m_layouts.create(*scene);
    // The old screen is already gone here: no screen is shown, the current name stays empty and
    // the load is not counted.
    if (!m_layout) {
        qCWarning(lcEngine).noquote() << "screen" << name << "has no usable layout";
        return;
    }
    m_currentName = name;
    ++m_loads;
    for (const ComponentFactory &factory : scene->components) {
        m_components.push_back(factory(m_platform));
        m_layout->bind(*m_components.back());
    }
    for (auto &component : m_components)
        m_awaitingFirstFrame.push_back(component.get());
    if (onLoaded)
        onLoaded();
    // Creation steps run with the whole screen in place; a failure in one (for instance a
    // missing label) ends that step and does not keep the others from running.
    for (auto &component : m_components) {
        try {
            component->created();
        } catch (const std::exception &error) {
            qCWarning(lcEngine).noquote() << component->typeName() << "creation failed:" << error.what();
        }
    }
    // Creation steps may have started routines, so the layout hears of it now instead of at the
    // next frame.
    reportBusy();
}

void SceneManager::reportBusy()
{
    // Two components with 2 and 0 unfinished routines give 2, so the layout is busy until both
    // have ended.
    if (m_layout)
        m_layout->setBusy(activeRoutines() > 0);
}

qsizetype SceneManager::activeRoutines() const
{
    qsizetype count = 0;
    for (const auto &component : m_components)
        count += component->routines().activeCount();
    return count;
}

void SceneManager::frame()
{
    // Components that a load in this frame replaces are gone by now; the deferred load
    // runs when the frame's dispatch scope closes.
    const auto starting = std::move(m_awaitingFirstFrame);
    m_awaitingFirstFrame.clear();
    const auto run = [](Component *component, auto &&moment, const char *what) {
        try {
            moment(*component);
        } catch (const std::exception &error) {
            qCWarning(lcEngine).noquote() << component->typeName() << what << "failed:" << error.what();
        }
    };
    for (Component *component : starting)
        run(component, [](Component &c) { c.firstFrame(); }, "first frame");
    for (auto &component : m_components)
        run(component.get(), [](Component &c) { c.everyFrame(); }, "frame");
    // Polled after the every-frame steps, so a condition that one of them makes true resumes its
    // routine in the same frame.
    for (auto &component : m_components)
        component->routines().poll();
    reportBusy();
}
