#pragma once

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QNetworkReply>
#include <QString>
#include <QStringList>
#include <QUrl>

class AppRuntime;
struct CommandLine;

/** @brief What the site doctor found on one results screen. */
struct ScreenCheck
{
    enum class Outcome {
        Ok, // every page of the screen was read through
        NetworkError, // a request got no response
        ErrorStatus, // a response with a 4xx or 5xx status
        ReadFailure, // a reading step stopped on the page
        Unfinished, // the screen's routines did not end in time
        NotLoaded, // the screen or its layout could not be made
    };

    QString screen;
    Outcome outcome = Outcome::Ok;
    /** @brief The address where the screen stopped (none when it is ok). */
    QUrl url;
    /** @brief For a network error: refused, time-out, TLS, redirect to another host, body too large, ... */
    QString reason;
    /** @brief The failure as the engine or the reading step put it. */
    QString detail;
    int status = 0;
    /** @brief For a read failure: the marker cursor's step (SkipPast, CutBefore) and its marker, if named. */
    QString step;
    QString marker;
    /** @brief Every address the screen requested that answered, in order. */
    QList<QUrl> pages;

    [[nodiscard]] bool ok() const { return outcome == Outcome::Ok; }
};

/**
 * @brief Runs the real results screens, one after the other, against the configured sites and
 * notes where each one stopped. It listens on the engine's read diagnostics and on the network
 * manager's finished replies; it writes nothing to the screens' debug log.
 */
class SiteDoctor
{
public:
    SiteDoctor(AppRuntime &runtime, double timeoutSeconds);
    ~SiteDoctor();
    SiteDoctor(const SiteDoctor &) = delete;
    SiteDoctor &operator=(const SiteDoctor &) = delete;

    /** @brief Opens @p screen, waits until its routines have ended, and reports. */
    [[nodiscard]] ScreenCheck check(const QString &screen);

private:
    struct ReplyFacts
    {
        QNetworkReply::NetworkError error = QNetworkReply::NoError;
        QUrl reached;
    };

    void noteStop(ScreenCheck::Outcome outcome, const QUrl &url);

    AppRuntime &m_runtime;
    double m_timeoutSeconds;
    ScreenCheck m_current;
    QHash<QUrl, ReplyFacts> m_replies;
    ReplyFacts m_lastReply;
    QMetaObject::Connection m_finished;
};

/**
 * @brief The kind of a network failure, in a word or two: from the engine's error text (its own
 * limits: time, body size), the reply's error code, and whether it ended on another host.
 */
[[nodiscard]] QString networkFailureKind(
    const QString &errorText, QNetworkReply::NetworkError error, const QUrl &requested, const QUrl &reached);

/**
 * @brief Splits a reading step's failure text ("CutBefore \"</h>\": end marker missing") into
 * the step and its marker; both empty when the text names no marker step.
 */
[[nodiscard]] std::pair<QString, QString> failedStep(const QString &failure);

/** @brief One check as JSON: screen, ok, and where it stopped. */
[[nodiscard]] QJsonObject checkJson(const ScreenCheck &check);
/** @brief One check as a line of text. */
[[nodiscard]] QString checkText(const ScreenCheck &check);

/** @brief `doctor`: checks every results screen; 0 when every one read its pages through. */
int runDoctor(const CommandLine &options);
