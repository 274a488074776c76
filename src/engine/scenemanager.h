#pragma once

#include <QString>
#include <QUrl>

#include <functional>
#include <map>
#include <memory>
#include <vector>

class Component;
class Platform;

/** @brief Makes one component for a screen. */
using ComponentFactory = std::function<std::unique_ptr<Component>(Platform &)>;

/** @brief A screen: its name, its layout file and the components that stand on it. */
struct SceneDefinition
{
    QString name;
    QUrl layout;
    std::vector<ComponentFactory> components;
};

/** @brief Which screens exist, by name. */
class SceneRegistry
{
public:
    void add(SceneDefinition scene);
    [[nodiscard]] const SceneDefinition *find(const QString &name) const;
    [[nodiscard]] QStringList names() const;

private:
    std::map<QString, SceneDefinition> m_scenes;
};

/**
 * @brief A screen's layout, made for one visit: it supplies the components' labels, panels
 * and buttons, and holds the visual items while the screen is shown.
 */
class Layout
{
public:
    virtual ~Layout() = default;
    /** @brief Supplies @p component's fields from the layout; called before its creation step. */
    virtual void bind(Component &component) = 0;
    /**
     * @brief Tells the layout whether the screen's requests are in flight, after its creation
     * steps and on every frame; a layout may show it (a busy indicator) or ignore it.
     */
    virtual void setBusy(bool busy) { Q_UNUSED(busy); }
};

/** @brief Makes the layout of a screen. */
class LayoutFactory
{
public:
    virtual ~LayoutFactory() = default;
    /** @brief Returns nullptr (with a diagnostic) if the layout cannot be made. */
    [[nodiscard]] virtual std::unique_ptr<Layout> create(const SceneDefinition &scene) = 0;
};

/**
 * @brief Loads screens by name. Loading replaces the shown screen: every component of the old
 * one is destroyed (its routines and timed calls with it), then the new layout is made, its
 * components are created, supplied by the layout, and run their creation steps.
 *
 * A load requested from inside a component's step takes effect when that step has returned.
 */
class SceneManager
{
public:
    SceneManager(Platform &platform, const SceneRegistry &registry, LayoutFactory &layouts);
    ~SceneManager();

    void load(const QString &name);
    /** @brief Destroys the shown screen, leaving none. */
    void unload();

    [[nodiscard]] const QString &currentName() const { return m_currentName; }
    [[nodiscard]] const std::vector<std::unique_ptr<Component>> &components() const { return m_components; }
    [[nodiscard]] Layout *currentLayout() const { return m_layout.get(); }
    /** @brief Routines of the shown screen's components that have not ended. */
    [[nodiscard]] qsizetype activeRoutines() const;
    /** @brief How many screens have been loaded so far. */
    [[nodiscard]] int loadCount() const { return m_loads; }

    /** @brief Called after every load, with the new screen in place. */
    std::function<void()> onLoaded;

    /** @brief One frame for the shown screen: first-frame and every-frame moments, waits. */
    void frame();
    /** @brief Tells the layout now whether requests are in flight (each frame does it too). */
    void reportBusy();

private:
    void apply(const QString &name);

    Platform &m_platform;
    const SceneRegistry &m_registry;
    LayoutFactory &m_layouts;
    QString m_currentName;
    std::unique_ptr<Layout> m_layout;
    std::vector<std::unique_ptr<Component>> m_components;
    std::vector<Component *> m_awaitingFirstFrame;
    int m_loads = 0;
};
