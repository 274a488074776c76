#include "megamillionsresults.h"
#include "sites.h"
#include "testplatform.h"
#include "testserver.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>

#if defined(__SANITIZE_ADDRESS__)
#define LOTTERY_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LOTTERY_ASAN 1
#endif
#endif
#ifdef LOTTERY_ASAN
// From the sanitizer runtime's allocator interface; not every compiler ships its header.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#elif defined(__GLIBC__)
#include <malloc.h>
#endif

using namespace Qt::Literals::StringLiterals;

namespace {

/** Resident memory of this process in KiB, from /proc. */
qint64 residentKiB()
{
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

/** Heap blocks in use in KiB: what a leaked frame, reply or socket would add to. Under
 * AddressSanitizer freed blocks wait in its quarantine, which resident memory counts. */
qint64 heapInUseKiB()
{
#ifdef LOTTERY_ASAN
    return qint64(__sanitizer_get_current_allocated_bytes()) / 1024;
#elif defined(__GLIBC__)
    const struct mallinfo2 info = mallinfo2();
    return qint64(info.uordblks + info.hblkhd) / 1024;
#else
    return residentKiB();
#endif
}

} // namespace

/**
 * Opens and leaves a results screen many times while its request is in flight: every request
 * must be aborted (the server sees its connection closed), nothing may reach the log, and memory
 * must not grow with the number of visits.
 */
class tst_Abandonment : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void openAndLeaveWhileLoading();
};

void tst_Abandonment::openAndLeaveWhileLoading()
{
    TestServer server;
    QVERIFY(server.listen());
    // The server never answers: every request is still in flight when its screen goes.
    server.route("/dbg/results/megamillions", {200, "<p>late</p>", {}, {}, TestServer::Behaviour::Stall});

    TestPlatform test;
    test.http.setSiteOverride(Sites::illinoisHost(), server.baseUrl());
    test.registry.add({u"MegaMillionsResults"_s, {}, {componentFactory<MegaMillionsResults>()}});
    test.registry.add({u"MainMenu"_s, {}, {}});
    test.layouts = MemoryLayoutFactory({{u"BallsObj"_s, 60}, {u"DayObj"_s, 10}, {u"DateObj"_s, 10}, {u"MultiplierObj"_s, 10}});

    const auto visit = [&] {
        QSignalSpy received(&server, &TestServer::requestReceived);
        test.scenes().load(u"MegaMillionsResults"_s);
        if (!received.wait(5'000))
            return false;
        test.scenes().load(u"MainMenu"_s);
        return true;
    };
    const auto settle = [&](int abandoned) {
        const bool settled = QTest::qWaitFor([&] { return server.abandonedConnections() >= abandoned; }, 10'000);
        // The released replies are deleted later, by the event loop; a test function runs outside
        // the loop that would delete them, so do what that loop does.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return settled;
    };

    constexpr int warmUp = 50;
    constexpr int visits = 1000;
    for (int i = 0; i < warmUp; ++i)
        QVERIFY(visit());
    QVERIFY(settle(warmUp));
    const qint64 before = residentKiB();
    const qint64 heapBefore = heapInUseKiB();
    for (int i = 0; i < visits; ++i)
        QVERIFY2(visit(), qPrintable(u"visit %1"_s.arg(i)));
    QVERIFY(settle(warmUp + visits));
    const qint64 after = residentKiB();
    const qint64 heapAfter = heapInUseKiB();

    qInfo("%d visits abandoned while loading; resident memory %lld KiB before, %lld KiB after (%+lld KiB); "
          "heap in use %lld KiB before, %lld KiB after (%+lld KiB)",
          visits, before, after, after - before, heapBefore, heapAfter, heapAfter - heapBefore);
    QCOMPARE(server.abandonedConnections(), warmUp + visits);
    QVERIFY(test.platform.log().lines().isEmpty());
    // A leaked frame, reply or socket would cost several KiB each visit; the test server's own
    // record of the requests costs about a hundred bytes each.
    QVERIFY2(heapAfter - heapBefore < 2 * 1024, "heap grows with the number of visits");
#ifndef LOTTERY_ASAN
    QVERIFY2(after - before < 2 * 1024, "memory grows with the number of visits");
#endif
}

QTEST_GUILESS_MAIN(tst_Abandonment)
#include "tst_abandonment.moc"
