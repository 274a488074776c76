/*
 * Runs the first-open notice and the rating prompt inside a real scene, over settings files on
 * disk, and checks both what is shown and what is stored. A launch is one object that builds the
 * platform, loads the main menu and so creates both panels; a list of steps replays several
 * launches and button presses on the same file. Everything carried between launches passes through
 * that file, so it has to be prepared before the first launch starts. The last test makes the file
 * or its folder fail in various ways, as an ordinary user, and checks that the menu still works
 * and that the engine reports each fault. Those reports arrive through a message handler that is
 * installed for each data row.
 */
#include "buildsettings.h"
#include "firstopenpanel.h"
#include "http.h"
#include "memorylayout.h"
#include "platform.h"
#include "rateusmanager.h"
#include "scenemanager.h"
#include "settings.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <limits>
#include <optional>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>
#endif

using namespace Qt::Literals::StringLiterals;
using Tovanmark_Quellridge::RateUsManager;
using Stored = QHash<QString, int>;
using Flags = QList<bool>;
using Numbers = QList<int>;

namespace {

/** Messages of the engine's diagnostics category, while a test runs. */
QStringList engineLines;

// Keeps messages above debug level from this one category and drops all others, since nothing is
// passed on to the previous handler. A test that compares engineLines therefore sees warnings and
// information alike, but no debug output.
void collect(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtDebugMsg && qstrcmp(context.category, "lottery.engine") == 0)
        engineLines.append(message);
}

// Wraps a component type so that it is built later, with the Platform handed in at that time. The
// registry can thus be filled before any component exists.
template<typename T>
ComponentFactory factory()
{
    return [](Platform &platform) { return std::make_unique<T>(platform); };
}

/** One launch of the app that shows the main menu, with its own settings store on @p file. */
class Launch
{
public:
    // The URL hook, the registry entry and log capturing are all in place before the scene is
    // loaded, because loading runs the creation steps of both panels. After the constructor
    // returns, their fields already hold the result of this launch.
    explicit Launch(const QString &file)
        : settings(file)
        , http(network)
        , platform(clock, http, settings, system)
        , scenes(platform, registry, layouts)
    {
        system.onOpenUrl = [this](const QUrl &url) { opened.append(url); };
        registry.add({u"MainMenu"_s, {}, {factory<FirstOpenPanel>(), factory<RateUsManager>()}});
        platform.log().setCapturing(true);
        scenes.load(u"MainMenu"_s);
    }

    // Finds the first component of the scene with this dynamic type. The reference belongs to the
    // scene, so it must not outlive the Launch. A missing type ends the whole test program, as
    // there is no value to return.
    template<typename T>
    T &component() const
    {
        for (const auto &component : scenes.components()) {
            if (auto *found = dynamic_cast<T *>(component.get()))
                return *found;
        }
        qFatal("component missing");
    }

    /** Presses the button bound to @p handler, the way the layout does. */
    void press(const QString &handler)
    {
        for (const auto &component : scenes.components()) {
            for (const ComponentField &field : component->fields()) {
                if (auto *call = std::get_if<std::function<void()>>(&field.target); call && field.name == handler) {
                    // The handler runs inside a dispatcher scope, and the return follows at once,
                    // so only the first field with this name is called.
                    Dispatcher::Scope scope(platform.dispatcher());
                    (*call)();
                    return;
                }
            }
        }
        // QFAIL marks the test as failed but leaves only this function; the caller carries on with
        // its next step.
        QFAIL(qPrintable(u"no handler "_s + handler));
    }

    // Members are built in this order and destroyed in reverse. The network manager must precede
    // the HTTP client, the four services must precede the platform that refers to them, and
    // registry and layouts must precede the scene manager. Moving a line can leave a reference to
    // something not yet built or already gone.
    Settings settings;
    QNetworkAccessManager network;
    HttpClient http;
    SystemServices system;
    ManualClock clock;
    Platform platform;
    SceneRegistry registry;
    MemoryLayoutFactory layouts;
    SceneManager scenes;
    QList<QUrl> opened;
};

/** What one launch showed, and what the store held when it ended. */
struct Seen
{
    // The fields up to stateField are taken right after creation, before any button is pressed;
    // storedCounter is read when the launch is closed.
    bool notice = false;
    bool prompt = false;
    int counterField = 0;
    int stateField = 0;
    int storedCounter = 0;
    /** A button of this launch left its panel open. */
    bool openAfterButton = false;
};

/**
 * Runs @p steps against the settings file @p file: "open" is a launch of the app (a new
 * settings store on the same file), any other step presses that button in the current launch.
 * Returns what each launch showed, and counts the addresses opened.
 */
QList<Seen> run(const QString &file, const QStringList &steps, int *urlsOpened = nullptr)
{
    // The first step must be "open", because a button step uses the current launch without
    // checking that there is one. The URL count is added to the caller's variable, which therefore
    // has to start at 0.
    QList<Seen> seen;
    std::optional<Launch> launch;
    // Ends the current launch and completes its entry in the list; before the first launch it does
    // nothing. It has to run before the next entry is appended, since it writes to the last one.
    const auto close = [&] {
        if (!launch)
            return;
        // A second store reads the file while the launch is still alive, so the counter must have
        // reached the disk by then and cannot depend on a write at shutdown.
        seen.back().storedCounter = Settings(file).intValue(u"RateUsCounter"_s);
        if (urlsOpened) {
            for (const QUrl &url : std::as_const(launch->opened)) {
                // Only the store listing's address is counted; other opened addresses do not
                // change the number.
                if (url == QUrl(QString::fromUtf8(BuildSettings::appUrl)))
                    ++*urlsOpened;
            }
        }
        launch.reset();
    };
    for (const QString &step : steps) {
        if (step == "open"_L1) {
            close();
            launch.emplace(file);
            const auto &prompt = launch->component<RateUsManager>();
            seen.append({launch->component<FirstOpenPanel>().FirstOpenPanelObj.isActive(), prompt.RateUsPanel.isActive(),
                         prompt.RateUsCounter, prompt.RateUsState});
        } else {
            launch->press(step);
            // "OKbutton" belongs to the notice, every other button name is taken to belong to the
            // rating panel. Once a panel was found open after its button, the flag stays set for
            // that launch.
            const Panel &panel = step == "OKbutton"_L1 ? launch->component<FirstOpenPanel>().FirstOpenPanelObj
                                                       : launch->component<RateUsManager>().RateUsPanel;
            seen.back().openAfterButton = seen.back().openAfterButton || panel.isActive();
        }
    }
    close();
    return seen;
}

QStringList opens(int count)
{
    return QStringList(count, u"open"_s);
}

// Writes the starting values with plain QSettings, independently of the store under test. Its
// destructor flushes them when this function returns, so they are on disk before the first launch.
// With no values no file is created, which is how a fresh install is set up.
void store(const QString &file, const Stored &values)
{
    QSettings settings(file, QSettings::IniFormat);
    for (auto it = values.begin(); it != values.end(); ++it)
        settings.setValue(it.key(), it.value());
}

#ifdef Q_OS_UNIX
constexpr uid_t ordinaryUser = 65534; // "nobody"
#endif

/** While it lives, a process running as root acts as an ordinary user (real and effective
 * identity both, as the permission checks use either), so that file permissions bind it as
 * they bind the app's users. The saved identity stays root, to switch back. */
class OrdinaryUser
{
public:
    OrdinaryUser()
    {
#ifdef Q_OS_UNIX
        if (::geteuid() != 0)
            return;
        // The group goes first, because after the user identity has changed the process may no
        // longer change its group.
        if (::setresgid(ordinaryUser, ordinaryUser, 0) != 0)
            m_failed = true;
        else if (::setresuid(ordinaryUser, ordinaryUser, 0) != 0)
            m_failed = (::setresgid(0, 0, 0), true);
        else
            m_switched = true;
#endif
    }
    // Undone in the opposite order: the user becomes root again first, which gives back the right
    // to restore the group. Without a completed switch there is nothing to undo.
    ~OrdinaryUser()
    {
#ifdef Q_OS_UNIX
        if (m_switched) {
            [[maybe_unused]] const int user = ::setresuid(0, 0, 0);
            [[maybe_unused]] const int group = ::setresgid(0, 0, 0);
        }
#endif
    }
    OrdinaryUser(const OrdinaryUser &) = delete;
    OrdinaryUser &operator=(const OrdinaryUser &) = delete;

    // False also when the process was not root to begin with, as then no switch is needed.
    [[nodiscard]] bool failed() const { return m_failed; }

    /** Makes @p path the ordinary user's, as the app's own files are its user's. */
    static void own(const QString &path)
    {
#ifdef Q_OS_UNIX
        // Works only while the process is still root, so it has to be called before an
        // OrdinaryUser is created. QTemporaryDir makes its folder accessible to its owner alone;
        // without this change the ordinary user could not even enter it.
        if (::geteuid() == 0)
            [[maybe_unused]] const int changed = ::chown(QFile::encodeName(path).constData(), ordinaryUser, ordinaryUser);
#else
        Q_UNUSED(path);
#endif
    }

private:
    bool m_switched = false;
    bool m_failed = false;
};

/** While it lives, no file of this process can grow past @p bytes: a write past that fails as
 * on a full disk (the kernel's file-size limit, with its signal ignored, gives EFBIG where a
 * full disk gives ENOSPC). The limit is the soft one, which a process may raise again. */
class FullDisk
{
public:
    explicit FullDisk(rlim_t bytes)
    {
#ifdef Q_OS_UNIX
        // By default this signal ends the process when a write passes the limit. Ignored, it lets
        // the write return an error that the code under test can handle.
        m_signal = std::signal(SIGXFSZ, SIG_IGN);
        m_active = ::getrlimit(RLIMIT_FSIZE, &m_saved) == 0;
        rlimit limit = m_saved;
        limit.rlim_cur = bytes;
        // Active only if the old limit was read and the new one set. Only the soft value differs
        // from the saved pair, so the destructor can restore it without special rights.
        m_active = m_active && ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
#else
        Q_UNUSED(bytes);
#endif
    }
    ~FullDisk()
    {
#ifdef Q_OS_UNIX
        // The limit holds for the whole process, so it must not last longer than the launch it is
        // meant for.
        if (m_active)
            ::setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_signal);
#endif
    }
    FullDisk(const FullDisk &) = delete;
    FullDisk &operator=(const FullDisk &) = delete;

    [[nodiscard]] bool active() const { return m_active; }

private:
    bool m_active = false;
#ifdef Q_OS_UNIX
    rlimit m_saved{};
    void (*m_signal)(int) = SIG_DFL;
#endif
};

} // namespace

// Qt Test runs each slot once per row of the "_data" slot with the same name, with init and
// cleanup around every row.
class tst_Panels : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void ratingPrompt_data();
    void ratingPrompt();
    void firstRunNotice_data();
    void firstRunNotice();
    void faultyStore_data();
    void faultyStore();

private:
    QtMessageHandler m_previous = nullptr;
};

void tst_Panels::initTestCase()
{
    // Redirects the standard locations to test folders, so code that asks for them does not reach
    // the user's own files.
    QStandardPaths::setTestModeEnabled(true);
}

void tst_Panels::init()
{
    // Emptied for each row, so that the number of lines can be compared exactly.
    engineLines.clear();
    m_previous = qInstallMessageHandler(collect);
}

void tst_Panels::cleanup()
{
    // Runs even after a failed check, so the handler does not stay behind for the next row.
    qInstallMessageHandler(m_previous);
}

void tst_Panels::ratingPrompt_data()
{
    // The names and types of the columns must match the QFETCH lines of the test; a mismatch shows
    // up only at run time.
    QTest::addColumn<Stored>("stored");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<Flags>("shown");
    QTest::addColumn<Numbers>("counters");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("urlsOpened");

    // Adding 1 to this value would overflow. The row expects the prompt at once and a counter of
    // 0, the same as for any stored value that has already reached the threshold.
    const int max = std::numeric_limits<std::int32_t>::max();
    QTest::newRow("fresh install: the fifth creation shows it")
        << Stored{} << opens(5) << Flags{false, false, false, false, true} << Numbers{1, 2, 3, 4, 0} << 0 << 0;
    QTest::newRow("fresh install: every fifth creation")
        << Stored{} << opens(10) << Flags{false, false, false, false, true, false, false, false, false, true}
        << Numbers{1, 2, 3, 4, 0, 1, 2, 3, 4, 0} << 0 << 0;
    QTest::newRow("stored counter of 7 shows it at once")
        << Stored{{u"RateUsCounter"_s, 7}} << opens(2) << Flags{true, false} << Numbers{0, 1} << 0 << 0;
    // Stored 4 becomes 5 in the first launch, so the prompt shows and the counter returns to 0.
    // After closing it, the next five launches give 1, 2, 3, 4 and then 0 with the prompt.
    QTest::newRow("closed for now: back five creations later")
        << Stored{{u"RateUsCounter"_s, 4}} << (QStringList{u"open"_s, u"NormalKapatFunc"_s} + opens(5))
        << Flags{true, false, false, false, false, true} << Numbers{0, 1, 2, 3, 4, 0} << 0 << 0;
    // The single press ends the counting: all six later launches keep 0 and stay hidden. This row
    // and the next both end in state 1 and differ only in the address opened.
    QTest::newRow("rated now: never again, the store listing opens")
        << Stored{{u"RateUsCounter"_s, 4}} << (QStringList{u"open"_s, u"ŞimdiOylaFunc"_s} + opens(6))
        << Flags{true, false, false, false, false, false, false} << Numbers{0, 0, 0, 0, 0, 0, 0} << 1 << 1;
    QTest::newRow("do not show again: never again")
        << Stored{{u"RateUsCounter"_s, 4}} << (QStringList{u"open"_s, u"BunuBirDahaGöstermeFunc"_s} + opens(6))
        << Flags{true, false, false, false, false, false, false} << Numbers{0, 0, 0, 0, 0, 0, 0} << 1 << 0;
    QTest::newRow("state 1 keeps the counter at 0")
        << Stored{{u"RateUsState"_s, 1}, {u"RateUsCounter"_s, 3}} << opens(6) << Flags(6, false) << Numbers(6, 0) << 1 << 0;
    QTest::newRow("largest counter does not overflow")
        << Stored{{u"RateUsCounter"_s, max}} << opens(2) << Flags{true, false} << Numbers{0, 1} << 0 << 0;
    // With -3 stored the first launch gives 1, not -2, so the prompt comes at the fifth launch as
    // on a fresh install.
    QTest::newRow("negative counter counts from zero")
        << Stored{{u"RateUsCounter"_s, -3}} << opens(5) << Flags{false, false, false, false, true}
        << Numbers{1, 2, 3, 4, 0} << 0 << 0;
}

void tst_Panels::ratingPrompt()
{
    QFETCH(Stored, stored);
    QFETCH(QStringList, steps);
    QFETCH(Flags, shown);
    QFETCH(Numbers, counters);
    QFETCH(int, state);
    QFETCH(int, urlsOpened);

    QTemporaryDir directory;
    const QString file = directory.filePath(u"settings.ini"_s);
    store(file, stored);
    int opened = 0;
    const QList<Seen> seen = run(file, steps, &opened);

    Flags prompts;
    Numbers storedCounters;
    for (const Seen &launch : seen) {
        prompts.append(launch.prompt);
        storedCounters.append(launch.storedCounter);
        // The fields hold what was stored when the creation steps ended.
        QCOMPARE(launch.counterField, launch.storedCounter);
        // Before the choice is made the field is 0, afterwards it is the row's final state; no
        // other value may appear in between.
        QVERIFY(launch.stateField == 0 || launch.stateField == state);
        QVERIFY(!launch.openAfterButton);
    }
    QCOMPARE(prompts, shown);
    QCOMPARE(storedCounters, counters);
    // A fresh store on the same file, so the state is checked as the next launch would find it.
    const Settings after(file);
    QCOMPARE(after.intValue(u"RateUsState"_s), state);
    QCOMPARE(opened, urlsOpened);
    QCOMPARE(engineLines, QStringList());
}

void tst_Panels::firstRunNotice_data()
{
    QTest::addColumn<Stored>("stored");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<Flags>("shown");
    QTest::addColumn<int>("firstOpen");

    QTest::newRow("fresh install shows it") << Stored{} << opens(1) << Flags{true} << 0;
    QTest::newRow("unconfirmed: shown again on the next launch") << Stored{} << opens(3) << Flags{true, true, true} << 0;
    // The button is pressed in the second launch. The notice is noted before the press, so that
    // launch still counts as shown and only the third and fourth are hidden.
    QTest::newRow("confirmed: hidden from then on")
        << Stored{} << QStringList{u"open"_s, u"open"_s, u"OKbutton"_s, u"open"_s, u"open"_s}
        << Flags{true, true, false, false} << 1;
    QTest::newRow("confirmed by an earlier build") << Stored{{u"FirstOpen"_s, 1}} << opens(1) << Flags{false} << 1;
    QTest::newRow("any value but 0 counts as confirmed") << Stored{{u"FirstOpen"_s, 2}} << opens(1) << Flags{false} << 2;
}

void tst_Panels::firstRunNotice()
{
    QFETCH(Stored, stored);
    QFETCH(QStringList, steps);
    QFETCH(Flags, shown);
    QFETCH(int, firstOpen);

    QTemporaryDir directory;
    const QString file = directory.filePath(u"settings.ini"_s);
    store(file, stored);
    Flags notices;
    for (const Seen &launch : run(file, steps)) {
        notices.append(launch.notice);
        QVERIFY(!launch.openAfterButton);
    }
    QCOMPARE(notices, shown);
    QCOMPARE(Settings(file).intValue(u"FirstOpen"_s), firstOpen);
}

void tst_Panels::faultyStore_data()
{
    // A null content means that no file is written. The expected counter is the stored one plus
    // this launch: 2 gives 3 where the file can be read, and 0 gives 1 where it cannot.
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<bool>("notice");
    QTest::addColumn<int>("counter");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("fileKept");

    const QByteArray settings = "[General]\nFirstOpen=1\nRateUsCounter=2\n"_ba;
    // One of the three lines cannot be parsed, which leaves the 2 settings named in the message.
    // They stand without a section header and still count as general settings.
    QTest::newRow("damaged file: the readable settings are kept")
        << "FirstOpen=1\n\x01\x02\x03 not a setting\nRateUsCounter=2\n"_ba << u"none"_s << false << 3
        << QStringList{u"is damaged; going on with the 2 settings"_s} << false;
    // Two faults, one line each.
    QTest::newRow("damaged, read-only file")
        << "FirstOpen=1\n\x01\x02\x03 not a setting\nRateUsCounter=2\n"_ba << u"read-only"_s << false << 3
        << QStringList{u"is damaged"_s, u"cannot be written"_s} << true;
    QTest::newRow("unreadable file: defaults, the file is left alone")
        << settings << u"unreadable"_s << true << 1 << QStringList{u"cannot be read"_s} << true;
    // The folder stays writable here, so a rename over the file would succeed. The row requires
    // that the read-only file is respected all the same.
    QTest::newRow("read-only file: its settings, changes for this run")
        << settings << u"read-only"_s << false << 3 << QStringList{u"cannot be written"_s} << true;
    QTest::newRow("a folder where the file should be")
        << QByteArray() << u"folder"_s << true << 1 << QStringList{u"cannot be read"_s} << false;
    QTest::newRow("no folder can be made for the file")
        << QByteArray() << u"no folder"_s << true << 1 << QStringList{u"cannot be written"_s} << false;
    // The file is written anew beside the old one and put in its place only when whole.
    QTest::newRow("full disk: the old file stays whole")
        << settings << u"full disk"_s << false << 3 << QStringList{u"cannot be written"_s} << true;
    QTest::newRow("folder that cannot be written: the file stays as it was")
        << settings << u"read-only folder"_s << false << 3 << QStringList{u"cannot be written"_s} << true;
}

void tst_Panels::faultyStore()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, fault);
    QFETCH(bool, notice);
    QFETCH(int, counter);
    QFETCH(QStringList, lines);
    QFETCH(bool, fileKept);

    QTemporaryDir directory;
    OrdinaryUser::own(directory.path());
    QString file = directory.filePath(u"settings.ini"_s);
    // Tests for null, not for empty: the two folder rows need the path to stay free.
    if (!content.isNull()) {
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(content);
        OrdinaryUser::own(file);
    }
    if (fault == "unreadable"_L1)
        QVERIFY(QFile::setPermissions(file, {}));
    else if (fault == "read-only"_L1)
        QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    else if (fault == "folder"_L1)
        QVERIFY(QDir(directory.path()).mkdir(u"settings.ini"_s));
    else if (fault == "no folder"_L1) {
        // A regular file takes the place of the parent folder, so no folder can be created on the
        // way to the settings file.
        QFile plain(directory.filePath(u"plain"_s));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        OrdinaryUser::own(plain.fileName());
        file = directory.filePath(u"plain/settings.ini"_s);
    }

    // Done after the file has been created, as nothing can be added to the folder from here on.
    // The execute right stays, so the existing file can still be reached and read.
    if (fault == "read-only folder"_L1)
        QVERIFY(QFile::setPermissions(directory.path(), QFile::ReadOwner | QFile::ExeOwner));

    {
        // The objects of this block are destroyed in reverse: first the launch, then the size
        // limit, then the borrowed identity. This also happens when a check fails and returns
        // early, so later rows run with the normal rights.
        const OrdinaryUser user;
        if (user.failed())
            QSKIP("running as root and cannot act as an ordinary user");
        // Smaller than any settings file: every write of one fails part-way.
        const std::optional<FullDisk> fullDisk = fault == "full disk"_L1 ? std::make_optional<FullDisk>(8) : std::nullopt;
        if (fullDisk && !fullDisk->active())
            QSKIP("cannot limit the size of files");
        Launch launch(file);
        // The app goes on: the menu stands, both panels did their creation steps.
        QCOMPARE(launch.scenes.currentName(), u"MainMenu"_s);
        QCOMPARE(launch.component<FirstOpenPanel>().FirstOpenPanelObj.isActive(), notice);
        QCOMPARE(launch.component<RateUsManager>().RateUsCounter, counter);
        // The press must work even if nothing can be saved: the panel closes and the live store
        // answers 1 for the rest of this run.
        launch.press(u"OKbutton"_s);
        QVERIFY(!launch.component<FirstOpenPanel>().FirstOpenPanelObj.isActive());
        QCOMPARE(launch.settings.intValue(u"FirstOpen"_s), 1);
        // Faults of the store are reported in the engine's category only; the platform's own log
        // stays empty.
        QVERIFY(launch.platform.log().lines().isEmpty());
    }

    // One clear line per fault, naming the file.
    QCOMPARE(engineLines.size(), lines.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QVERIFY2(engineLines.at(i).contains(lines.at(i)), qPrintable(engineLines.at(i)));
        QVERIFY2(engineLines.at(i).contains(file), qPrintable(engineLines.at(i)));
    }
    // Gives the folder its write permission back, without which its content could not be removed
    // at the end.
    QFile::setPermissions(directory.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (fileKept) {
        // Nothing half-written beside it either.
        QCOMPARE(QDir(directory.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"settings.ini"_s});
        // The unreadable row left the file without any permissions, so they are restored before
        // its content is compared byte for byte.
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
        QFile kept(file);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), content);
    } else if (fault == "none"_L1) {
        // The damaged file was written anew with what could be read and what changed.
        QFile rewritten(file);
        QVERIFY(rewritten.open(QIODevice::ReadOnly));
        // The counter went from 2 to 3, the unparsable line is gone and the section header has
        // been added.
        QCOMPARE(rewritten.readAll(), "[General]\nFirstOpen=1\nRateUsCounter=3\n"_ba);
    }
}

// Creates an application object without a GUI, so the tests need no display.
QTEST_GUILESS_MAIN(tst_Panels)
#include "tst_panels.moc"
