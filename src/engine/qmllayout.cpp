/*
 * Builds a screen from a QML document and ties its objects to a component's fields by name. The
 * factory creates the root object and fits it to the parent item; the layout then lists every
 * object below the root once, and bind() searches that list. Values flow out through sinks that
 * set QML properties, and button presses flow in through relays that call the component's handlers
 * inside a dispatcher scope.
 */
#include "qmllayout.h"

#include "component.h"
#include "debuglog.h"
#include "dispatcher.h"

#include <QMetaMethod>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSet>

#include <algorithm>

namespace {

/** Runs a component handler when its button's clicked() signal fires. */
class HandlerRelay : public QObject
{
    Q_OBJECT
public:
    HandlerRelay(QString name, std::function<void()> handler, Dispatcher &dispatcher, QObject *parent)
        : QObject(parent)
        , m_name(std::move(name))
        , m_handler(std::move(handler))
        , m_dispatcher(dispatcher)
    {
    }

public Q_SLOTS:
    void fire()
    {
        // Opened outside the try block, so the scope also covers the logging of a failure, and
        // work the handler deferred runs only after that, when the outermost scope closes.
        Dispatcher::Scope scope(m_dispatcher);
        try {
            m_handler();
        } catch (const std::exception &error) {
            qCWarning(lcEngine).noquote() << "handler" << m_name << "failed:" << error.what();
        }
    }

private:
    QString m_name;
    std::function<void()> m_handler;
    Dispatcher &m_dispatcher;
};

class QmlLayout final : public Layout
{
public:
    QmlLayout(std::unique_ptr<QObject> root, Dispatcher &dispatcher)
        : m_root(std::move(root))
        , m_dispatcher(dispatcher)
    {
        collect(m_root.get());
        // The busy property is optional. Its starting value is read here so that the first
        // setBusy() is compared with what the QML really holds.
        m_hasBusy = m_root->metaObject()->indexOfProperty("busy") >= 0;
        if (m_hasBusy)
            m_busy = m_root->property("busy").toBool();
    }

    ~QmlLayout() override
    {
        // The items go before the relays and sinks that point at them.
        m_root.reset();
    }

    void bind(Component &component) override
    {
        for (const ComponentField &field : component.fields()) {
            if (auto *label = std::get_if<Label *>(&field.target)) {
                // With no object of that name the label stays unsupplied, and a later setText() on
                // it throws MissingLabel.
                if (QObject *item = single(field.name))
                    (*label)->supply(textSink(item));
            } else if (auto *labels = std::get_if<LabelList *>(&field.target)) {
                for (QObject *item : all(field.name))
                    (*labels)->append().supply(textSink(item));
            } else if (auto *panel = std::get_if<Panel *>(&field.target)) {
                // The panel starts in the state the QML item has, so the component sees the
                // visibility chosen in the layout.
                if (QObject *item = single(field.name))
                    (*panel)->supply(item->property("visible").toBool(), visibleSink(item));
            } else if (auto *panels = std::get_if<PanelList *>(&field.target)) {
                for (QObject *item : all(field.name))
                    (*panels)->append().supply(item->property("visible").toBool(), visibleSink(item));
            } else if (auto *handler = std::get_if<std::function<void()>>(&field.target)) {
                connectButtons(field.name, *handler);
            }
        }
    }

    void setBusy(bool busy) override
    {
        // Written only when it changes, so that bindings on it do not run every frame.
        if (m_root && m_hasBusy && busy != m_busy) {
            m_busy = busy;
            m_root->setProperty("busy", busy);
        }
    }

    [[nodiscard]] QObject *root() const { return m_root.get(); }

private:
    // Walks the tree depth first with an explicit stack. QObject children and visual child items
    // are both followed, because an item's visual parent can differ from its QObject owner; the
    // seen set keeps an object reachable both ways from being listed twice. This runs once, in the
    // constructor, so objects created later are not found by name.
    void collect(QObject *object)
    {
        QSet<QObject *> seen;
        std::vector<QObject *> pending{object};
        while (!pending.empty()) {
            QObject *current = pending.back();
            pending.pop_back();
            if (!current || seen.contains(current))
                continue;
            seen.insert(current);
            m_objects.push_back(current);
            const QObjectList children = current->children();
            // Pushed in reverse so that the stack gives them back in order: for children A and B,
            // B is pushed first and A is visited first, with its whole subtree before B.
            for (auto it = children.crbegin(); it != children.crend(); ++it)
                pending.push_back(*it);
            if (auto *item = qobject_cast<QQuickItem *>(current)) {
                const auto childItems = item->childItems();
                for (auto it = childItems.crbegin(); it != childItems.crend(); ++it)
                    pending.push_back(*it);
            }
        }
    }

    [[nodiscard]] QObject *single(const QString &name) const
    {
        const auto found = all(name);
        if (found.size() > 1)
            qCWarning(lcEngine).noquote() << "layout has" << found.size() << "objects named" << name << "- using the first";
        return found.empty() ? nullptr : found.front();
    }

    [[nodiscard]] std::vector<QObject *> all(const QString &name) const
    {
        std::vector<QObject *> found;
        for (QObject *object : m_objects)
            if (object->objectName() == name)
                found.push_back(object);
        // The optional slot property sets list positions. An object without one counts as 0, and
        // equal slots keep the order of the walk: slots 2, none, 1, none come out as none, none,
        // 1, 2.
        std::stable_sort(found.begin(), found.end(), [](QObject *a, QObject *b) {
            return a->property("slot").toInt() < b->property("slot").toInt();
        });
        return found;
    }

    static Label::Sink textSink(QObject *item)
    {
        // The component may keep this sink longer than the item exists; the QPointer then turns
        // null and the write is dropped.
        return [item = QPointer<QObject>(item)](const QString &text) {
            if (item)
                item->setProperty("text", text);
        };
    }

    static Panel::Sink visibleSink(QObject *item)
    {
        return [item = QPointer<QObject>(item)](bool visible) {
            if (item)
                item->setProperty("visible", visible);
        };
    }

    void connectButtons(const QString &name, const std::function<void()> &handler)
    {
        for (QObject *object : m_objects) {
            // A button names its component handler in its handler property. Several buttons may
            // name the same one, and each gets a relay of its own.
            if (object->property("handler").toString() != name)
                continue;
            const QMetaObject *meta = object->metaObject();
            const int signal = meta->indexOfSignal("clicked()");
            if (signal < 0) {
                qCWarning(lcEngine).noquote() << "button for" << name << "has no clicked() signal";
                continue;
            }
            // Owned by the button, so it is deleted with it, and a press still queued for it is
            // then discarded.
            auto *relay = new HandlerRelay(name, handler, m_dispatcher, object);
            // The button's type is known only at run time, so both ends are looked up by signature
            // and connected as meta-methods; fire() must stay a declared slot to be found.
            const int slot = relay->metaObject()->indexOfSlot("fire()");
            // Queued: a handler that replaces the screen must not destroy the button while
            // the button is still handling its own press.
            QObject::connect(object, meta->method(signal), relay, relay->metaObject()->method(slot), Qt::QueuedConnection);
        }
    }

    // As the first member this would be destroyed last, which is why the destructor resets it
    // explicitly.
    std::unique_ptr<QObject> m_root;
    Dispatcher &m_dispatcher;
    std::vector<QObject *> m_objects;
    bool m_hasBusy = false;
    bool m_busy = false;
};

} // namespace

QmlLayoutFactory::QmlLayoutFactory(QQmlEngine &engine, Dispatcher &dispatcher)
    : m_engine(engine)
    , m_dispatcher(dispatcher)
{
}

std::unique_ptr<Layout> QmlLayoutFactory::create(const SceneDefinition &scene)
{
    // The list describes the latest create() only.
    m_errors.clear();
    QQmlComponent component(&m_engine, scene.layout, QQmlComponent::PreferSynchronous);
    std::unique_ptr<QObject> root(component.isReady() ? component.create() : nullptr);
    // Collected after create(), so that errors raised while building the object are included along
    // with loading errors.
    for (const QQmlError &error : component.errors())
        m_errors.append(error.toString());
    if (!root) {
        for (const QString &error : std::as_const(m_errors))
            qCWarning(lcEngine).noquote() << error;
        // The caller has to handle a null layout; the messages remain in m_errors.
        return nullptr;
    }
    if (auto *item = qobject_cast<QQuickItem *>(root.get()); item && m_parent) {
        item->setParentItem(m_parent);
        // The signals below fire only on a change, so the first size is set by hand.
        item->setSize(m_parent->size());
        // The item is the connection's context, so the connection ends when the item is destroyed.
        // The parent is captured by value, and a later change of m_parent does not affect this
        // screen.
        QObject::connect(m_parent, &QQuickItem::widthChanged, item, [item, parent = m_parent] { item->setWidth(parent->width()); });
        QObject::connect(m_parent, &QQuickItem::heightChanged, item, [item, parent = m_parent] { item->setHeight(parent->height()); });
    }
    return std::make_unique<QmlLayout>(std::move(root), m_dispatcher);
}

QQuickItem *qmlRootItem(Layout *layout)
{
    // Gives null for a null layout, for another kind of layout, and for a root object that is not
    // a visual item.
    auto *qml = dynamic_cast<QmlLayout *>(layout);
    return qml ? qobject_cast<QQuickItem *>(qml->root()) : nullptr;
}

#include "qmllayout.moc"
