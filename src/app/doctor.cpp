/*
 * Opens the results screens in a real runtime and reports where their reading of the pages
 * stopped. SiteDoctor hooks into the read diagnostics and the network manager's finished signal;
 * while check() runs an event loop, those callbacks fill m_current. The first problem recorded for
 * a screen is kept, since the hooks do nothing once m_current is no longer ok. networkFailureKind
 * and failedStep turn raw error text into a short kind or a marker. runDoctor takes the screens
 * one at a time, because the checks share m_current, and prints text or JSON.
 */
#include "doctor.h"

#include "commandline.h"
#include "runtime.h"
#include "sceneregistry.h"

#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QTimer>

#include <cstdio>

using namespace Qt::Literals::StringLiterals;

SiteDoctor::SiteDoctor(AppRuntime &runtime, double timeoutSeconds)
    : m_runtime(runtime)
    , m_timeoutSeconds(timeoutSeconds)
{
    // What the screens' requests do not tell: the reply's error code and where it ended.
    m_finished = QObject::connect(
        &m_runtime.http().manager(), &QNetworkAccessManager::finished, [this](QNetworkReply *reply) {
            QUrl reached = reply->url();
            const QVariant target = reply->attribute(QNetworkRequest::RedirectionTargetAttribute);
            if (target.isValid())
                reached = reply->url().resolved(target.toUrl());
            m_lastReply = { reply->error(), reached };
            m_replies.insert(reply->request().url(), m_lastReply);
        });

    ReadDiagnostics &hooks = m_runtime.platform().diagnostics();
    hooks.onNetworkError = [this](const QString &, const QUrl &url, const QString &reason) {
        if (!m_current.ok())
            return;
        // Falls back to the latest finished reply when this address has no entry. The facts only
        // help to name the kind of failure; the detail keeps the engine's own text.
        const ReplyFacts facts = m_replies.value(url, m_lastReply);
        noteStop(ScreenCheck::Outcome::NetworkError, url);
        m_current.reason = networkFailureKind(reason, facts.error, url, facts.reached);
        m_current.detail = reason;
    };
    hooks.onResponse = [this](const QString &, const QUrl &url, int status) {
        if (!m_current.ok())
            return;
        // The address is added before the status is tested, so a page answered with 404 is in the
        // list as well.
        m_current.pages.append(url);
        if (status >= 400) {
            noteStop(ScreenCheck::Outcome::ErrorStatus, url);
            m_current.status = status;
            m_current.detail = u"status %1"_s.arg(status);
        }
    };
    hooks.onReadFailure = [this](const QString &, const QUrl &url, const QString &what) {
        if (!m_current.ok())
            return;
        noteStop(ScreenCheck::Outcome::ReadFailure, url);
        m_current.detail = what;
        std::tie(m_current.step, m_current.marker) = failedStep(what);
    };
}

SiteDoctor::~SiteDoctor()
{
    // Both steps are needed: the callbacks capture this object, and the connection has no receiver
    // whose end would break it. The runtime must therefore outlive the doctor.
    QObject::disconnect(m_finished);
    m_runtime.platform().diagnostics() = {};
}

void SiteDoctor::noteStop(ScreenCheck::Outcome outcome, const QUrl &url)
{
    m_current.outcome = outcome;
    m_current.url = url;
}

ScreenCheck SiteDoctor::check(const QString &screen)
{
    // Reset before the load, because the hooks write to m_current; a failure left from the
    // previous screen would make them ignore this one.
    m_current = ScreenCheck {};
    m_current.screen = screen;
    m_replies.clear();
    m_lastReply = {};

    SceneManager &scenes = m_runtime.scenes();
    FrameLoop &frames = m_runtime.platform().frames();
    scenes.load(screen);
    if (scenes.currentName() != screen) {
        m_current.outcome = ScreenCheck::Outcome::NotLoaded;
        m_current.detail = m_runtime.layouts().lastErrors().join(u'\n');
        return m_current;
    }

    // The screen's routines have ended once a frame has run and none is left.
    QEventLoop loop;
    // With 40 frames run so far, the wait lasts until at least frame 41. Without this test, a
    // count of zero routines before the first frame would look like a finished screen.
    const quint64 firstFrame = frames.frameCount() + 1;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, &loop, [&] {
        if (frames.frameCount() >= firstFrame && scenes.activeRoutines() == 0)
            loop.exit(0);
    });
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &loop, [&] { loop.exit(1); });
    watch.start(5);
    deadline.start(int(m_timeoutSeconds * 1000));
    frames.start();
    const bool timedOut = loop.exec() != 0;
    frames.stop();
    scenes.unload();

    // A time-out is recorded only when no earlier stop was noted, since that stop says more about
    // the cause.
    if (timedOut && m_current.ok()) {
        m_current.outcome = ScreenCheck::Outcome::Unfinished;
        m_current.detail = u"the screen's requests did not end within %1 s"_s.arg(m_timeoutSeconds);
    }
    return m_current;
}

QString networkFailureKind(
    const QString &errorText, QNetworkReply::NetworkError error, const QUrl &requested, const QUrl &reached)
{
    // The engine's own limits come first: they end a reply by aborting it.
    if (errorText.startsWith("body larger"_L1))
        return u"body too large"_s;
    if (errorText.startsWith("no complete response"_L1))
        return u"time-out"_s;
    // This test precedes the TLS and error-code tests, so a connection refused after a redirect to
    // another host is reported as the redirect. Host names are compared without regard to case.
    if (reached.isValid() && !reached.host().isEmpty()
        && reached.host().compare(requested.host(), Qt::CaseInsensitive) != 0)
        return u"redirect to another host (%1)"_s.arg(reached.host());
    if (error == QNetworkReply::SslHandshakeFailedError || errorText.contains("SSL"_L1, Qt::CaseInsensitive)
        || errorText.contains("certificate"_L1, Qt::CaseInsensitive))
        return u"TLS"_s;
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
        return u"refused"_s;
    case QNetworkReply::TimeoutError:
    case QNetworkReply::OperationCanceledError: // the transfer time-out of an idle reply
        return u"time-out"_s;
    case QNetworkReply::InsecureRedirectError:
        return u"redirect to a less safe scheme"_s;
    case QNetworkReply::TooManyRedirectsError:
        return u"too many redirects"_s;
    case QNetworkReply::HostNotFoundError:
        return u"host not found"_s;
    case QNetworkReply::RemoteHostClosedError:
        return u"connection closed"_s;
    default:
        break;
    }
    // These texts serve as their own kind, but only when the error code matched no case above.
    if (errorText == "offline"_L1 || errorText == "invalid address"_L1)
        return errorText;
    return u"network error"_s;
}

std::pair<QString, QString> failedStep(const QString &failure)
{
    // The marker cursor writes `Step "marker" (advance N): ...` or `Step "marker": ...`; a
    // marker may hold quotes itself, so its end is the last quote before that tail.
    for (const QLatin1StringView step : { "SkipPast"_L1, "CutBefore"_L1 }) {
        const QString head = step % " \""_L1;
        if (!failure.startsWith(head))
            continue;
        const QLatin1StringView tail = step == "SkipPast"_L1 ? "\" (advance "_L1 : "\": "_L1;
        // In the text CutBefore "</h>": end marker missing, the head has 11 characters and the
        // tail is found at index 15, so the marker is the 4 characters between.
        const qsizetype end = failure.lastIndexOf(tail);
        // A missing tail gives -1. Equality is allowed and means an empty marker; an index just
        // below it would be the head's own quote taken for the closing one.
        if (end >= head.size())
            return { step, failure.mid(head.size(), end - head.size()) };
    }
    return {};
}

namespace {

// checkJson writes these words as the outcome value, so changing one changes the JSON output. The
// switch has no default, which lets a compiler warn about an enumerator without a name.
QString outcomeName(ScreenCheck::Outcome outcome)
{
    switch (outcome) {
    case ScreenCheck::Outcome::Ok:
        return u"ok"_s;
    case ScreenCheck::Outcome::NetworkError:
        return u"network error"_s;
    case ScreenCheck::Outcome::ErrorStatus:
        return u"error status"_s;
    case ScreenCheck::Outcome::ReadFailure:
        return u"read failure"_s;
    case ScreenCheck::Outcome::Unfinished:
        return u"unfinished"_s;
    case ScreenCheck::Outcome::NotLoaded:
        return u"not loaded"_s;
    }
    return {};
}

} // namespace

QJsonObject checkJson(const ScreenCheck &check)
{
    QJsonObject object { { u"screen"_s, check.screen }, { u"ok"_s, check.ok() },
        { u"outcome"_s, outcomeName(check.outcome) } };
    QJsonArray pages;
    for (const QUrl &page : check.pages)
        pages.append(page.toString());
    object.insert(u"pages"_s, pages);
    if (!check.url.isEmpty())
        object.insert(u"url"_s, check.url.toString());
    if (!check.reason.isEmpty())
        object.insert(u"reason"_s, check.reason);
    if (check.status != 0)
        object.insert(u"status"_s, check.status);
    // The marker is written whenever a step is, even if it is empty. The optional fields are left
    // out when unset, while pages is present even as an empty array.
    if (!check.step.isEmpty()) {
        object.insert(u"step"_s, check.step);
        object.insert(u"marker"_s, check.marker);
    }
    if (!check.detail.isEmpty())
        object.insert(u"detail"_s, check.detail);
    return object;
}

QString checkText(const ScreenCheck &check)
{
    // Pads to 20 columns, so "Pick2" gets 15 spaces; a longer name is not cut.
    const QString name = check.screen.leftJustified(20);
    const QString where = check.url.isEmpty() ? QString() : " at "_L1 % check.url.toString();
    switch (check.outcome) {
    case ScreenCheck::Outcome::Ok:
        return name % "ok ("_L1 % QString::number(check.pages.size())
            % (check.pages.size() == 1 ? " page)"_L1 : " pages)"_L1);
    case ScreenCheck::Outcome::NetworkError:
        return name % "network error: "_L1 % check.reason % where % " ("_L1 % check.detail % u')';
    case ScreenCheck::Outcome::ErrorStatus:
        return name % "error status "_L1 % QString::number(check.status) % where;
    case ScreenCheck::Outcome::ReadFailure:
        if (!check.step.isEmpty())
            return name % "marker missing: "_L1 % check.step % " \""_L1 % check.marker % u'"' % where
                % " ("_L1 % check.detail % u')';
        return name % "read failure: "_L1 % check.detail % where;
    case ScreenCheck::Outcome::Unfinished:
    case ScreenCheck::Outcome::NotLoaded:
        return name % outcomeName(check.outcome) % ": "_L1 % check.detail;
    }
    return name;
}

int runDoctor(const CommandLine &options)
{
    // The screens' trace lines are theirs; the doctor's report is its own output.
    QLoggingCategory::setFilterRules(u"lottery.trace.debug=false\nlottery.http.debug=false"_s);

    // The order of these locals matters because they are destroyed in reverse: the doctor first,
    // then the runtime it refers to, then the clock given to the runtime.
    SteadyClock clock;
    AppRuntime runtime(options, clock);
    if (options.demo && !runtime.startSampleSite()) {
        std::fprintf(stderr, "lottery-results: cannot start the sample site on loopback\n");
        return 1;
    }
    SiteDoctor doctor(runtime, options.timeoutSeconds);
    bool allOk = true;
    QJsonArray checks;
    for (const QString &screen : resultsScreenNames()) {
        const ScreenCheck check = doctor.check(screen);
        // The check has already run when this is evaluated, so one failure does not keep the
        // remaining screens from being checked.
        allOk = allOk && check.ok();
        if (options.json) {
            checks.append(checkJson(check));
        } else {
            std::printf("%s\n", qPrintable(checkText(check)));
            // Flushed after each line, so that progress shows during a long run even when the
            // output goes to a pipe.
            std::fflush(stdout);
        }
    }
    if (options.json) {
        const QJsonObject report { { u"ok"_s, allOk }, { u"screens"_s, checks } };
        std::printf("%s\n", QJsonDocument(report).toJson(QJsonDocument::Compact).constData());
    }
    return allOk ? 0 : 1;
}
