/*
 * Creates the QML layout of each registered screen, binds the screen's components to it, and
 * checks that declared labels and panels are supplied and that lists have the expected number of
 * items. The data function pairs the registry's names with their list sizes, and the test looks
 * each screen up again in a registry of its own. Warnings caught while the layout is made and
 * bound fail the test as well.
 */
#include "component.h"
#include "qmllayout.h"
#include "sceneregistry.h"
#include "testplatform.h"

#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(LotteryPlugin)

using namespace Qt::Literals::StringLiterals;

using ListSizes = QHash<QString, int>;

namespace {

QStringList messages;

// Qt takes a plain function as message handler, so the texts go to a file-level list. Debug and
// info messages are dropped; warnings and worse are kept for the test to report.
void collect(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        messages.append(message);
}

} // namespace

class tst_Layouts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyScreen_data();
    void everyScreen();
};

void tst_Layouts::everyScreen_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<ListSizes>("lists");

    // The number of items of every list field, per screen, as the screens' code addresses them.
    const ListSizes multiState{{u"BallsObj"_s, 60}, {u"DayObj"_s, 10}, {u"DateObj"_s, 10}, {u"MultiplierObj"_s, 10}};
    const QHash<QString, ListSizes> sizes{
        {u"StartUp"_s, {}},
        {u"MainMenu"_s, {}},
        {u"MegaMillionsResults"_s, multiState},
        {u"PowerBall"_s, multiState},
#if __has_include("layoutsizes_draw.inc")
#include "layoutsizes_draw.inc"
#endif
#if __has_include("layoutsizes_digits.inc")
#include "layoutsizes_digits.inc"
#endif
    };
    // A screen without an entry gets a placeholder that matches no field name, so any list it
    // declares is compared with -1 and fails. Adding a screen with lists therefore means adding
    // its sizes.
    for (const QString &name : buildSceneRegistry().names())
        QTest::newRow(qPrintable(name)) << name << sizes.value(name, ListSizes{{u"(no sizes given)"_s, -1}});
}

void tst_Layouts::everyScreen()
{
    QFETCH(QString, screen);
    QFETCH(ListSizes, lists);

    const SceneRegistry registry = buildSceneRegistry();
    const SceneDefinition *scene = registry.find(screen);
    QVERIFY(scene);

    TestPlatform test;
    QQmlEngine engine;
    engine.addImportPath(u"qrc:/"_s);
    QmlLayoutFactory layouts(engine, test.platform.dispatcher());

    messages.clear();
    const auto previous = qInstallMessageHandler(collect);
    std::unique_ptr<Layout> layout = layouts.create(*scene);
    std::vector<std::unique_ptr<Component>> components;
    if (layout) {
        for (const ComponentFactory &factory : scene->components) {
            components.push_back(factory(test.platform));
            layout->bind(*components.back());
        }
    }
    // Events are processed while the handler is still installed, so warnings from deferred work
    // are caught too. The old handler is put back before the first QVERIFY, which leaves the
    // function on failure.
    QCoreApplication::processEvents();
    qInstallMessageHandler(previous);

    QVERIFY2(layout, qPrintable(layouts.lastErrors().join(u'\n')));
    QVERIFY2(messages.isEmpty(), qPrintable(messages.join(u'\n')));
    QVERIFY(qmlRootItem(layout.get()));

    // Every field the components declare is in the layout, lists with the counts the code uses.
    for (const auto &component : components) {
        // A field's target tells which kind it is. A list whose name has no stated size is
        // compared with -1, which no size can equal, so it cannot slip through.
        for (const ComponentField &field : component->fields()) {
            if (auto *label = std::get_if<Label *>(&field.target))
                QVERIFY2((*label)->isSupplied(), qPrintable(field.name));
            else if (auto *panel = std::get_if<Panel *>(&field.target))
                QVERIFY2((*panel)->isSupplied(), qPrintable(field.name));
            else if (auto *list = std::get_if<LabelList *>(&field.target))
                QVERIFY2((*list)->size() == lists.value(field.name, -1), qPrintable(field.name));
            else if (auto *list = std::get_if<PanelList *>(&field.target))
                QVERIFY2((*list)->size() == lists.value(field.name, -1), qPrintable(field.name));
        }
    }
}

QTEST_MAIN(tst_Layouts)
#include "tst_layouts.moc"
