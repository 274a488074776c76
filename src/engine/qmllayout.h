#pragma once

#include "scenemanager.h"

#include <QPointer>
#include <QStringList>

class Dispatcher;
class QQmlEngine;
#include <QQuickItem>

/**
 * @brief The one place where QML items become labels, panels and buttons.
 *
 * A screen's layout file is instantiated for each visit. An object whose objectName is a
 * component's field name supplies that field: its "text" property mirrors a label, its
 * "visible" property a panel; for a list field every such object is one item, ordered by its
 * integer property "slot". An object with a string property "handler" and a clicked() signal
 * is a button: pressing it runs the component handler of that name, from the event loop right
 * after the press. A root item with a bool
 * property "busy" has it set while the screen's routines are running.
 */
class QmlLayoutFactory final : public LayoutFactory
{
public:
    QmlLayoutFactory(QQmlEngine &engine, Dispatcher &dispatcher);

    /** @brief The item that shows the screen (a window's content item); none when off screen. */
    void setParentItem(QQuickItem *parent) { m_parent = parent; }

    [[nodiscard]] std::unique_ptr<Layout> create(const SceneDefinition &scene) override;

    /** @brief Errors and warnings of the last layout that was made. */
    [[nodiscard]] const QStringList &lastErrors() const { return m_errors; }

private:
    QQmlEngine &m_engine;
    Dispatcher &m_dispatcher;
    QPointer<QQuickItem> m_parent;
    QStringList m_errors;
};

/** @brief The root item of the QML layout that @p layout holds, if it is one. */
[[nodiscard]] QQuickItem *qmlRootItem(Layout *layout);
