/*
 * Checks how the date of the latest draw and a number of days become the link for a range search.
 * WindowProbe makes BuildHistoryLink callable through build(), which leaves its results in static
 * strings and writes trace lines to the platform's log. Since the strings outlive a probe and
 * carry over between tests, each test builds its own window before reading them. The default
 * locale is set to a day-first one for the whole run, so a dependence on device settings would
 * show.
 */
#include "floridascreen.h"
#include "testplatform.h"

#include <QLocale>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// The class passes itself to its base as the template argument, and the link that the base builds
// begins with the Başlangıç declared here.
class WindowProbe final : public FloridaScreen<WindowProbe>
{
public:
    static inline const QString Başlangıç = Sites::rangeSearchStart(Sites::SearchName::lotto);

    using FloridaScreen::FloridaScreen;
    [[nodiscard]] QString typeName() const override { return u"WindowProbe"_s; }
    void build(const QString &date, int daysBack) { BuildHistoryLink(date, daysBack); }
    // No page arrives in these tests, because build() only composes the link and nothing is
    // fetched.
    void readPage(Page, const QString &) override { }
};

} // namespace

class tst_HistoryWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void window_data();
    void window();
    void traceLinesInOrder();
    void unreadableDateChangesNothing();
    void fixedPieces();
};

void tst_HistoryWindow::initTestCase()
{
    // Device settings that read day first and write "." must not move the window.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

void tst_HistoryWindow::window_data()
{
    QTest::addColumn<QString>("latest");
    QTest::addColumn<int>("daysBack");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("from");

    // The window ends the day before the latest draw, and the days are counted back from that end:
    // 12/16 gives 12/15, and 60 days before 12/15 is 10/16. Counting from the draw itself would
    // give 10/17.
    QTest::newRow("60 days") << u"12/16/2026"_s << 60 << u"12/15/2026"_s << u"10/16/2026"_s;
    QTest::newRow("written out") << u"Wednesday, December 16, 2026"_s << 60 << u"12/15/2026"_s << u"10/16/2026"_s;
    // The day before March 1 is February 29 in 2024. From there 29 days lead to January 31 and 31
    // more to December 31.
    QTest::newRow("across a year end and a leap day") << u"3/1/2024"_s << 60 << u"02/29/2024"_s << u"12/31/2023"_s;
    QTest::newRow("to-date in the year before") << u"Jan 1, 2025"_s << 60 << u"12/31/2024"_s << u"11/01/2024"_s;
    QTest::newRow("leading zeros") << u"2026-09-10"_s << 20 << u"09/09/2026"_s << u"08/20/2026"_s;
    QTest::newRow("15 days") << u"12/16/2026"_s << 15 << u"12/15/2026"_s << u"11/30/2026"_s;
}

void tst_HistoryWindow::window()
{
    QFETCH(QString, latest);
    QFETCH(int, daysBack);
    QFETCH(QString, to);
    QFETCH(QString, from);

    TestPlatform test;
    // Made directly and not through a scene, so only the constructor and build() run.
    WindowProbe probe(test.platform);
    probe.build(latest, daysBack);
    QCOMPARE(WindowProbe::Bugün, to);
    QCOMPARE(WindowProbe::onbesgünöncesi, from);
    // Both dates are padded to MM/dd/yyyy, so month, day and year always start at 0, 3 and 6.
    // Without the leading zeros these cuts would slip.
    QCOMPARE(WindowProbe::BugünAy, to.mid(0, 2));
    QCOMPARE(WindowProbe::BugünGün, to.mid(3, 2));
    QCOMPARE(WindowProbe::BugünYıl, to.mid(6));
    QCOMPARE(WindowProbe::OnbesGünOncesiAy, from.mid(0, 2));
    QCOMPARE(WindowProbe::OnbesGünOncesiGün, from.mid(3, 2));
    QCOMPARE(WindowProbe::OnbesGünOncesiYıl, from.mid(6));
    QCOMPARE(WindowProbe::onbesgünöncesiDateTime, QDate::fromString(from, u"MM/dd/yyyy"_s));

    // replace() changes the string it is called on, hence the copies: from and to stay as they
    // were fetched.
    const QString middle = QString(from).replace(u"/"_s, u"%2F"_s) + u"&toDateIn="_s + QString(to).replace(u"/"_s, u"%2F"_s);
    // Each date grows from 10 to 14 characters as its two slashes become "%2F", and "&toDateIn="
    // adds 10, so 14 + 10 + 14 = 38.
    QCOMPARE(middle.size(), 38);
    QCOMPARE(WindowProbe::HistoryLink, WindowProbe::Başlangıç + middle + WindowProbe::Bitis);
}

void tst_HistoryWindow::traceLinesInOrder()
{
    TestPlatform test;
    WindowProbe probe(test.platform);
    probe.build(u"12/16/2026"_s, 60);
    // Spelled out in full where window() joins the named pieces, so a change in a fixed piece is
    // noticed here.
    const QString link = u"https://"_s + Sites::floridaHost()
        + u"/site/winningNumberSearch?searchTypeIn=range&gameNameIn=LOTTO&singleDateIn=&fromDateIn="
          u"10%2F16%2F2026&toDateIn=12%2F15%2F2026&n1In=&n2In=&n3In=&n4In=&n5In=&n6In=&pbIn=&mbIn=&lbIn=&pnIn=&cbIn="
          u"&n7In=&n8In=&n9In=&n10In=&n11In=&n12In=&n13In=&n14In=&n15In=&n16In=&n17In=&n18In=&n19In=&n20In=&n21In="
          u"&n22In=&n23In=&n24In=&submitForm=Submit"_s;
    // The order is part of what is checked: month before day for the end date, day before month
    // for the start date, and the bare link last.
    QCOMPARE(test.platform.log().lines(),
             (QStringList{u"Bugün = 12/15/2026"_s, u"Onbeş Gün öncesi = 10/16/2026"_s, u"BugünAy = 12"_s,
                          u"BugünGün = 15"_s, u"BugünYıl = 2026"_s, u"OnbesGünOncesiGün = 16"_s,
                          u"OnbesGünOncesiAy = 10"_s, u"OnbesGunOncesiYıl = 2026"_s, link}));
    QCOMPARE(WindowProbe::HistoryLink, link);
}

void tst_HistoryWindow::unreadableDateChangesNothing()
{
    TestPlatform test;
    WindowProbe probe(test.platform);
    // A good build first, so that there are known values which the failing one could overwrite.
    probe.build(u"12/16/2026"_s, 60);
    const QString link = WindowProbe::HistoryLink;
    test.platform.log().clear();
    // The German default locale would accept this text as a date, so the throw also shows that the
    // locale is not asked.
    QVERIFY_THROWS_EXCEPTION(ReadFailure, probe.build(u"16.12.2026"_s, 60));
    QCOMPARE(WindowProbe::HistoryLink, link);
    QCOMPARE(WindowProbe::Bugün, u"12/15/2026"_s);
    // An empty log means that the date is read before the first trace line is written.
    QVERIFY(test.platform.log().lines().isEmpty());
}

void tst_HistoryWindow::fixedPieces()
{
    // n1 to n24 make 24 fields, and pb, mb, lb, pn and cb add five.
    QCOMPARE(Sites::rangeSearchEnd().count(u"In="_s), 29);
    QVERIFY(Sites::rangeSearchEnd().endsWith(u"&n24In=&submitForm=Submit"_s));
    // Without a scheme argument the link starts with https, as traceLinesInOrder() shows. This
    // call asks for plain http.
    QCOMPARE(Sites::rangeSearchStart(Sites::SearchName::pick3, Sites::Scheme::Http),
             u"http://"_s + Sites::floridaHost()
                 + u"/site/winningNumberSearch?searchTypeIn=range&gameNameIn=PICK3&singleDateIn=&fromDateIn="_s);
}

QTEST_GUILESS_MAIN(tst_HistoryWindow)
#include "tst_historywindow.moc"
