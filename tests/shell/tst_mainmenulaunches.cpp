/*
 * Starts the built app five times, each time as a new process on the same temporary settings file,
 * and reads from its JSON output which main menu panels are showing. Nothing but that file is
 * handed from one launch to the next by the test, so the launch count behind the rating prompt has
 * to survive in it.
 */
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

/** The main menu as the built app shows it, launch after launch on one settings file. */
class tst_MainMenuLaunches : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void ratingPromptOnTheFifthLaunch();
};

void tst_MainMenuLaunches::ratingPromptOnTheFifthLaunch()
{
    QTemporaryDir directory;
    const QString settings = directory.filePath(u"settings.ini"_s);
    QList<bool> prompts;
    QList<bool> notices;
    for (int launch = 1; launch <= 5; ++launch) {
        QProcess app;
        // Starts from the full system environment, because setProcessEnvironment() replaces what
        // the child would inherit instead of adding to it.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        app.setProcessEnvironment(environment);
        app.start(QStringLiteral(LOTTERY_APP), {u"show"_s, u"MainMenu"_s, u"--json"_s, u"--settings"_s, settings});
        QVERIFY(app.waitForFinished(60'000));
        QCOMPARE(app.exitCode(), 0);
        const QJsonObject panels = QJsonDocument::fromJson(app.readAllStandardOutput()).object().value("panels"_L1).toObject();
        // A missing key would read as false through toBool() and pass for the first four launches.
        // Output that is not JSON gives an empty object and is caught here too.
        QVERIFY2(panels.contains("RateUsPanel"_L1), qPrintable(QString::fromUtf8(app.readAllStandardError())));
        prompts.append(panels.value("RateUsPanel"_L1).toBool());
        notices.append(panels.value("FirstOpenPanelObj"_L1).toBool());
    }
    QCOMPARE(prompts, (QList<bool>{false, false, false, false, true}));
    // Never confirmed: the first-run notice shows at every launch.
    QCOMPARE(notices, QList<bool>(5, true));
}

QTEST_GUILESS_MAIN(tst_MainMenuLaunches)
#include "tst_mainmenulaunches.moc"
