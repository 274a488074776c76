/*
 * Shows the app's screens in a real window on the sample site and checks what a user meets: the
 * busy indicator, the back control, keyboard movement in the menu, spoken names and whether
 * everything fits the window's width. Each test makes its own Harness, which starts the server,
 * settings, runtime, window and frames and takes them down again. A test usually calls open, which
 * loads a screen and waits for it to settle, and then searches the item tree by object name or by
 * the properties "handler" and "slot".
 */
#include "component.h"
#include "runtime.h"
#include "samplesite.h"
#include "sceneregistry.h"

#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <set>

Q_IMPORT_QML_PLUGIN(LotteryPlugin)

using namespace Qt::Literals::StringLiterals;

namespace {

/** Every object of an item tree, items and plain objects alike. */
QList<QObject *> allObjects(QObject *root)
{
    QList<QObject *> found;
    QList<QObject *> pending { root };
    // An item can turn up both as a child object and as a visual child, so the set makes sure it
    // is listed once. The walk takes from the end of the list, so the result is not in screen
    // order. A null root gives an empty list.
    std::set<QObject *> seen;
    while (!pending.isEmpty()) {
        QObject *object = pending.takeLast();
        if (!object || !seen.insert(object).second)
            continue;
        found.append(object);
        pending.append(object->children());
        if (auto *item = qobject_cast<QQuickItem *>(object)) {
            // The visual parent of an item may differ from its owner, so the child items have to
            // be followed besides the child objects.
            for (QQuickItem *child : item->childItems())
                pending.append(child);
        }
    }
    return found;
}

QString accessibleName(QObject *object)
{
    // Accessible is an attached QML property, and its name can be resolved only in the object's
    // own QML context. Where it cannot be read, the result is an empty string.
    return QQmlProperty(object, u"Accessible.name"_s, qmlContext(object)).read().toString();
}

/** The app's screens in a phone-sized window, on the sample site, with the first-run notice seen. */
class Harness
{
public:
    Harness()
        : m_site(QDate(2026, 12, 23))
    {
        QVERIFY(m_site.listen());
        // Written before the runtime is made, so the first screen already finds the value. The
        // temporary QSettings object saves the file when it is destroyed at the end of this
        // statement.
        QSettings(settingsFile(), QSettings::IniFormat).setValue(u"FirstOpen"_s, 1);
        CommandLine options;
        options.floridaUrl = m_site.baseUrl();
        options.illinoisUrl = m_site.baseUrl();
        options.settingsFile = settingsFile();
        m_runtime = std::make_unique<AppRuntime>(options, m_clock);
        m_window.resize(412, 915);
        // Screens are placed directly under the window's content item, which is what root relies
        // on. Frames are started last, once the window is exposed.
        m_runtime->layouts().setParentItem(m_window.contentItem());
        m_window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&m_window));
        m_runtime->platform().frames().start();
    }

    ~Harness()
    {
        // Frames stop first so that none runs into a screen being unloaded, and the screen goes
        // while the window that holds its items still exists.
        m_runtime->platform().frames().stop();
        m_runtime->scenes().unload();
    }

    [[nodiscard]] QString settingsFile() const { return m_settings.filePath(u"settings.ini"_s); }
    [[nodiscard]] AppRuntime &runtime() { return *m_runtime; }
    [[nodiscard]] QQuickWindow &window() { return m_window; }

    // Looked up on each call because loading a screen replaces the item. It is null while no
    // screen is shown, which allObjects accepts.
    [[nodiscard]] QQuickItem *root() const { return m_window.contentItem()->childItems().value(0); }

    [[nodiscard]] QObject *find(const QString &name) const
    {
        // Returns the first match of the walk. Items of a list share one object name, so they also
        // need their slot, as in accessibleNames.
        for (QObject *object : allObjects(root()))
            if (object->objectName() == name)
                return object;
        return nullptr;
    }

    /** Loads @p screen and waits until its routines have ended and a frame has passed. */
    bool open(const QString &screen)
    {
        m_runtime->scenes().load(screen);
        // The count is read after load, so earlier frames do not count. If it is 10, the target is
        // 11 and the wait ends at 12 at the earliest, once no routine is active. After 20 seconds
        // without both, open returns false.
        const quint64 frame = m_runtime->platform().frames().frameCount() + 1;
        return QTest::qWaitFor(
            [&] {
                return m_runtime->platform().frames().frameCount() > frame
                    && m_runtime->scenes().activeRoutines() == 0;
            },
            20'000);
    }

private:
    // Members are destroyed from the bottom up: the window first, then the runtime, and after it
    // the clock, site and settings directory it was built with.
    QTemporaryDir m_settings;
    SampleSite m_site;
    SteadyClock m_clock;
    std::unique_ptr<AppRuntime> m_runtime;
    QQuickWindow m_window;
};

} // namespace

class tst_ScreenUi : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void busyWhileRequestsAreInFlight_data();
    void busyWhileRequestsAreInFlight();
    void backControlReturnsToTheMenu_data();
    void backControlReturnsToTheMenu();
    void menuByKeyboard();
    void accessibleNames_data();
    void accessibleNames();
    void everyValueHasASpokenName_data();
    void everyValueHasASpokenName();
    void fitsTheWindow_data();
    void fitsTheWindow();
};

void tst_ScreenUi::initTestCase()
{
    // The expected names contain US dates and amounts such as "Dec 23, 2026" and "$47 million".
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void tst_ScreenUi::busyWhileRequestsAreInFlight_data()
{
    QTest::addColumn<QString>("screen");
    QTest::newRow("one page") << u"MegaMillionsResults"_s;
    QTest::newRow("game page and search") << u"Fantasy5"_s;
}

void tst_ScreenUi::busyWhileRequestsAreInFlight()
{
    QFETCH(QString, screen);
    Harness app;
    // Uses load and not open, since open returns only after the routines have ended and the busy
    // state would be over.
    app.runtime().scenes().load(screen);
    QVERIFY(app.root());
    // Just loaded: the first request is out, and the header shows it.
    QVERIFY(app.runtime().scenes().activeRoutines() > 0);
    QCOMPARE(app.root()->property("busy").toBool(), true);
    auto *indicator = qobject_cast<QQuickItem *>(app.find(u"BusyIndicator"_s));
    QVERIFY(indicator);
    QVERIFY(indicator->isVisible());

    // Two separate waits: the routines have to end first, and the header then has up to 5 seconds
    // more to clear its busy property.
    QVERIFY(QTest::qWaitFor([&] { return app.runtime().scenes().activeRoutines() == 0; }, 20'000));
    QVERIFY(QTest::qWaitFor([&] { return !app.root()->property("busy").toBool(); }, 5'000));
    QVERIFY(!indicator->isVisible());
}

void tst_ScreenUi::backControlReturnsToTheMenu_data()
{
    QTest::addColumn<QString>("screen");
    for (const QString &name : resultsScreenNames())
        QTest::newRow(qPrintable(name)) << name;
}

void tst_ScreenUi::backControlReturnsToTheMenu()
{
    QFETCH(QString, screen);
    Harness app;
    QVERIFY(app.open(screen));
    auto *back = qobject_cast<QQuickItem *>(app.find(u"BackControl"_s));
    QVERIFY(back);
    QVERIFY(back->isVisible());
    QCOMPARE(back->property("handler").toString(), u"GoBack"_s);
    QVERIFY(!accessibleName(back).isEmpty());
    // The press goes to the window at the control's centre, not to the control itself, so an item
    // lying over it would make the test fail.
    const QPointF centre = back->mapToScene(QPointF(back->width() / 2, back->height() / 2));
    QTest::mouseClick(&app.window(), Qt::LeftButton, {}, centre.toPoint());
    QTRY_COMPARE(app.runtime().scenes().currentName(), u"MainMenu"_s);
}

void tst_ScreenUi::menuByKeyboard()
{
    Harness app;
    QVERIFY(app.open(u"MainMenu"_s));
    // Gives the first Tab a known starting point.
    app.root()->forceActiveFocus();
    // With nothing focused this gives an empty string, which matches none of the handlers expected
    // below.
    const auto focusedHandler = [&] {
        QQuickItem *item = app.window().activeFocusItem();
        return item ? item->property("handler").toString() : QString();
    };
    // The ring is sought inside the focused item only, so a ring left showing on another entry
    // does not count.
    const auto ringShown = [&] {
        QQuickItem *item = app.window().activeFocusItem();
        for (QObject *object : allObjects(item))
            if (object->objectName() == "focusRing"_L1)
                return qobject_cast<QQuickItem *>(object)->isVisible();
        return false;
    };

    QTest::keyClick(&app.window(), Qt::Key_Tab);
    QCOMPARE(focusedHandler(), u"GotoPowerBall"_s);
    QVERIFY(ringShown());
    QTest::keyClick(&app.window(), Qt::Key_Right);
    QCOMPARE(focusedHandler(), u"GotoMegaMillions"_s);
    QVERIFY(ringShown());
    // Arrow keys move through a grid: PowerBall and MegaMillions lie side by side, with Lotto and
    // Cash4Life beneath them. Down from MegaMillions thus reaches Cash4Life, and Left from there
    // reaches Lotto.
    QTest::keyClick(&app.window(), Qt::Key_Down);
    QCOMPARE(focusedHandler(), u"GotoCash4Life"_s);
    QTest::keyClick(&app.window(), Qt::Key_Left);
    QCOMPARE(focusedHandler(), u"GotoLotto"_s);
    // Tab moves on to the next entry in the row, from Lotto to Cash4Life. Three Downs from there
    // end at Pick5, which Return then opens.
    QTest::keyClick(&app.window(), Qt::Key_Tab);
    QCOMPARE(focusedHandler(), u"GotoCash4Life"_s);
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(&app.window(), Qt::Key_Down);
    QCOMPARE(focusedHandler(), u"GotoPick5"_s);
    QTest::keyClick(&app.window(), Qt::Key_Return);
    QTRY_COMPARE(app.runtime().scenes().currentName(), u"Pick5"_s);
}

void tst_ScreenUi::accessibleNames_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("name");

    // Slots count from 0 and spoken balls from 1, so slot 2 reads "ball 3". Slot 5 of the same row
    // is the special ball and is spoken by its own name instead of "ball 6".
    QTest::newRow("Powerball white ball")
        << u"PowerBall"_s << u"BallsObj"_s << 2 << u"Powerball, draw of Dec 23, 2026, ball 3: 49"_s;
    QTest::newRow("Powerball red ball")
        << u"PowerBall"_s << u"BallsObj"_s << 5 << u"Powerball, draw of Dec 23, 2026, Powerball: 23"_s;
    QTest::newRow("Powerball jackpot")
        << u"PowerBall"_s << u"JackpotObj"_s << 0 << u"Powerball: Jackpot $47 million"_s;
    QTest::newRow("Lotto history date in words")
        << u"Lotto"_s << u"BallsObj"_s << 5 << u"Florida Lotto, draw of Dec 19, 2026, ball 1: 3"_s;
    // A name that ends in ": " leaves the value open, and the test completes it with the text on
    // display.
    QTest::newRow("Cash4Life Cash Ball")
        << u"Cash4Life"_s << u"RecentBallsObj"_s << 5 << u"Cash4Life, latest draw, Cash Ball: "_s;
    QTest::newRow("Lotto prize cell")
        << u"Lotto"_s << u"LottoPrizeAmountObj"_s << 1 << u"Florida Lotto, 5-of-6, Lotto Prize: $4,379.37"_s;
    QTest::newRow("Pick 3 evening digit")
        << u"Pick3"_s << u"RecentBallsText"_s << 0 << u"Pick 3, Evening, digit 1: 1"_s;
}

void tst_ScreenUi::accessibleNames()
{
    QFETCH(QString, screen);
    QFETCH(QString, field);
    QFETCH(int, slot);
    QFETCH(QString, name);
    Harness app;
    QVERIFY(app.open(screen));
    QObject *found = nullptr;
    // Object name and slot together pick one item of a list. An object without a slot property
    // counts as slot 0, which is how the single JackpotObj label is found.
    for (QObject *object : allObjects(app.root()))
        if (object->objectName() == field && object->property("slot").toInt() == slot)
            found = object;
    QVERIFY(found);
    const QString text = found->property("text").toString();
    // The row's value may differ on other days; the name must read "<where>: <value>".
    const QString expected = name.endsWith(": "_L1) ? name + text : name;
    QCOMPARE(accessibleName(found), expected);
}

void tst_ScreenUi::everyValueHasASpokenName_data()
{
    QTest::addColumn<QString>("screen");
    for (const QString &name : resultsScreenNames())
        QTest::newRow(qPrintable(name)) << name;
}

void tst_ScreenUi::everyValueHasASpokenName()
{
    QFETCH(QString, screen);
    Harness app;
    QVERIFY(app.open(screen));
    // Names are taken from the fields the components declare, so a new label is covered without a
    // change here. Panels hold no text and are left out.
    QSet<QString> labelFields;
    for (const auto &component : app.runtime().scenes().components())
        for (const ComponentField &field : component->fields())
            if (std::holds_alternative<Label *>(field.target)
                || std::holds_alternative<LabelList *>(field.target))
                labelFields.insert(field.name);
    int checked = 0;
    for (QObject *object : allObjects(app.root())) {
        if (!labelFields.contains(object->objectName()))
            continue;
        const QString text = object->property("text").toString();
        const QString spoken = accessibleName(object);
        // A context, then the value: "Fantasy 5, draw of Dec 22, 2026, ball 2: 17".
        const QString where = spoken.section(": "_L1, 0, 0);
        // When there is no ": " in the name, section returns the whole string, so a context equal
        // to the name means that the separator is missing. The length check turns away an empty
        // context.
        QVERIFY2(where.size() > 2 && where != spoken,
            qPrintable(object->objectName() + u" reads '"_s + spoken + u"'"_s));
        // A label may be blank, and then only its context is required.
        if (!text.isEmpty())
            QVERIFY2(spoken.endsWith(": "_L1 + text),
                qPrintable(object->objectName() + u" reads '"_s + spoken + u"'"_s));
        ++checked;
    }
    // Guards against a pass in which no object matched the field names.
    QVERIFY(checked > 10);
}

void tst_ScreenUi::fitsTheWindow_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<double>("fontFactor");
    const struct
    {
        const char *name;
        QSize size;
        double fontFactor;
    } shapes[] = {
        { "small phone", { 320, 640 }, 1.0 },
        { "phone, large text", { 412, 915 }, 1.6 },
        { "small phone, large text", { 360, 740 }, 1.4 },
        { "tablet", { 800, 1000 }, 1.0 },
    };
    QStringList screens = resultsScreenNames();
    screens.prepend(u"MainMenu"_s);
    // Crosses each window shape with each screen: four shapes and eleven screens, the menu
    // included, make 44 rows.
    for (const auto &shape : shapes)
        for (const QString &screen : std::as_const(screens))
            QTest::addRow("%s, %s", qPrintable(screen), shape.name)
                << screen << shape.size << shape.fontFactor;
}

void tst_ScreenUi::fitsTheWindow()
{
    QFETCH(QString, screen);
    QFETCH(QSize, size);
    QFETCH(double, fontFactor);

    const QFont original = QGuiApplication::font();
    QFont larger = original;
    // pointSizeF is -1 for a font sized in pixels, so 11 points is the least base. A base of 9
    // with factor 1.6 gives 11 x 1.6 = 17.6 points, and a base of 12 gives 19.2. The font is set
    // before the Harness so that the screen is built with it.
    larger.setPointSizeF(std::max(11.0, original.pointSizeF()) * fontFactor);
    QGuiApplication::setFont(larger);
    // A failed QVERIFY returns early, so the guard is what brings the old font back for the next
    // row. It is declared before the Harness and therefore runs after the screen is gone.
    const auto restore = qScopeGuard([&] { QGuiApplication::setFont(original); });

    Harness app;
    app.window().resize(size);
    QVERIFY(app.open(screen));
    QCoreApplication::processEvents();

    QSet<QString> valueFields;
    for (const auto &component : app.runtime().scenes().components())
        for (const ComponentField &field : component->fields())
            if (std::holds_alternative<Label *>(field.target)
                || std::holds_alternative<LabelList *>(field.target))
                valueFields.insert(field.name);
    int checked = 0;
    for (QObject *object : allObjects(app.root())) {
        auto *item = qobject_cast<QQuickItem *>(object);
        // A valid "handler" property marks an item that takes presses, whether or not it has an
        // object name.
        const bool control = object->property("handler").isValid();
        if (!item || !item->isVisible() || (!valueFields.contains(object->objectName()) && !control))
            continue;
        // Nothing that shows a value or takes a press reaches past the window's sides.
        const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        // Scene coordinates include the offsets of all parents. Half a pixel is allowed for
        // rounding, so in a 320 wide window a right edge of 320.5 still passes. Top and bottom are
        // not compared.
        QVERIFY2(box.left() >= -0.5 && box.right() <= size.width() + 0.5,
            qPrintable(u"%1 at x %2 to %3"_s
                           .arg(object->objectName().isEmpty() ? object->property("handler").toString()
                                                               : object->objectName())
                           .arg(box.left())
                           .arg(box.right())));
        ++checked;
    }
    QVERIFY(checked > 5);
}

QTEST_MAIN(tst_ScreenUi)
#include "tst_screenui.moc"
