#pragma once

#include "label.h"
#include "routine.h"

#include <QString>
#include <QUrl>

#include <functional>
#include <variant>
#include <vector>

class Platform;
class HttpClient;
class Settings;

/**
 * @brief One field of a component that the layout supplies or the engine calls by name.
 */
struct ComponentField
{
    QString name;
    std::variant<Label *, LabelList *, Panel *, PanelList *, std::function<void()>> target;
};

/**
 * @brief The base of every component that stands on a screen.
 *
 * A component declares, in its constructor, the labels, label lists, panels and handlers that
 * the layout binds by name. The engine then calls its moments: created (once, after the
 * layout has supplied its fields), first frame, every frame, and destroyed. It owns its
 * routines and its timed calls: both end with it.
 */
class Component
{
public:
    explicit Component(Platform &platform);
    virtual ~Component();
    Component(const Component &) = delete;
    Component &operator=(const Component &) = delete;

    virtual void created() { }
    virtual void firstFrame() { }
    virtual void everyFrame() { }
    virtual void destroyed() { }

    [[nodiscard]] const std::vector<ComponentField> &fields() const { return m_fields; }
    [[nodiscard]] RoutineRunner &routines() { return m_routines; }
    [[nodiscard]] const RoutineRunner &routines() const { return m_routines; }

    /** @brief The type name shown in diagnostics. */
    [[nodiscard]] virtual QString typeName() const = 0;

protected:
    void bind(const QString &name, Label &label);
    void bind(const QString &name, LabelList &labels);
    void bind(const QString &name, Panel &panel);
    void bind(const QString &name, PanelList &panels);
    void bindHandler(const QString &name, std::function<void()> handler);

    /** @brief Starts a routine of this component; it runs at once up to its first suspension. */
    void startRoutine(Routine routine, const QString &name = {});
    /** @brief Calls @p call after @p seconds, in a frame; cancelled if this component goes first. */
    void invokeAfter(double seconds, std::function<void()> call);

    void log(const QString &line) const;
    void loadScene(const QString &name) const;
    [[nodiscard]] bool backKeyWentDown() const;
    void quitApplication() const;
    void openUrl(const QUrl &url) const;
    [[nodiscard]] HttpClient &http() const;
    [[nodiscard]] Settings &settings() const;
    [[nodiscard]] Platform &platform() const { return m_platform; }

private:
    Platform &m_platform;
    std::vector<ComponentField> m_fields;
    RoutineRunner m_routines; // last member but one: destroyed before the fields it may touch
};
