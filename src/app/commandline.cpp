/*
 * Turns the argument list into a CommandLine or an error message, and holds the usage text.
 * parseCommandLine makes one pass over the arguments, storing options at once and collecting the
 * other words, then picks the mode from those words after the loop. Options may therefore stand
 * before or after the command, and a repeated option keeps its last value. The first error ends
 * the parse, and the result then has a message and no CommandLine. Site addresses go through
 * parseBaseUrl, which reduces them to scheme, host and port.
 */
#include "commandline.h"

using namespace Qt::Literals::StringLiterals;

// The defaults quoted here, 60 seconds and port 8123, are plain text repeated from CommandLine, so
// a change there must be made here as well.
QString usageText()
{
    return uR"(Usage:
  lottery-results [--demo] [--settings FILE]           the app in a window
  lottery-results show SCREEN [--json] [--demo] [--florida-url URL] [--illinois-url URL]
                              [--timeout S] [--settings FILE]
                                                     print what a screen shows
  lottery-results doctor [--json] [--demo] [--florida-url URL] [--illinois-url URL] [--timeout S]
                                                     open every results screen and report
                                                     where each one stopped reading its pages
  lottery-results serve-sample [--port N]            run the bundled sample site alone

Options:
  --demo              serve both lottery sites from the bundled sample site
  --florida-url URL   base address (scheme, host, port) for the Florida Lottery site
  --illinois-url URL  base address (scheme, host, port) for the Illinois results site
  --timeout S         give up a `show`, or a screen of `doctor`, after S seconds (default 60)
  --settings FILE     keep the persistent settings in FILE
  --push-broker URL   push-message broker (mqtt:// or mqtts://)
  --ad-server URL     house-ad server base address
  --json              print `show` output as one JSON object
  --screenshot FILE   with `show`: also render the screen into FILE (PNG)
  --dark              draw with the dark palette, whatever the system's
  --port N            port of `serve-sample` (default 8123; 0 picks a free one)
  --sample-date DATE  the day (YYYY-MM-DD) the sample site's pages are made for (default today)
  --list-screens      print the names of the results screens, one a line
  --help, --version
)"_s;
}

std::optional<QUrl> parseBaseUrl(const QString &text)
{
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || (url.scheme() != "http"_L1 && url.scheme() != "https"_L1) || url.host().isEmpty()
        || !url.userInfo().isEmpty() || (!url.path().isEmpty() && url.path() != "/"_L1) || url.hasQuery()
        || url.hasFragment())
        return std::nullopt;
    // Rebuilding the address from its parts drops a trailing slash, so both spellings give the
    // same result. port() is -1 when none was given, and setPort(-1) leaves it unset.
    QUrl base;
    base.setScheme(url.scheme());
    base.setHost(url.host());
    base.setPort(url.port());
    return base;
}

ParsedCommandLine parseCommandLine(const QStringList &arguments)
{
    CommandLine result;
    QStringList positional;
    const auto fail = [](const QString &message) { return ParsedCommandLine{std::nullopt, message}; };

    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        QString option = argument;
        std::optional<QString> inlineValue;
        // Splits at the first equals sign only: "--settings=a=b" gives the option "--settings" and
        // the value "a=b". Words without two leading dashes are left whole.
        if (argument.startsWith("--"_L1) && argument.contains(u'=')) {
            option = argument.section(u'=', 0, 0);
            inlineValue = argument.section(u'=', 1);
        }
        // Without an inline value this moves i past the following argument, so that the loop does
        // not read it as an option. An option must therefore call it at most once. The next
        // argument is taken whatever it looks like: "--port -1" reaches the range check and fails
        // there.
        const auto value = [&]() -> std::optional<QString> {
            if (inlineValue)
                return inlineValue;
            if (i + 1 >= arguments.size())
                return std::nullopt;
            return arguments.at(++i);
        };
        // Returns an error message, or nullopt on success, so a filled result means failure. The
        // target is written only after the address has parsed.
        const auto urlOption = [&](QUrl &target) -> std::optional<QString> {
            const auto text = value();
            if (!text)
                return u"%1 needs a URL"_s.arg(option);
            const auto url = parseBaseUrl(*text);
            if (!url)
                return u"bad URL for %1: '%2' (expected a base address such as http://127.0.0.1:8123)"_s.arg(option, *text);
            target = *url;
            return std::nullopt;
        };

        // Help, version and the screen list return at once: later arguments are not looked at, but
        // an error in an earlier one has already ended the parse.
        if (option == "--help"_L1 || option == "-h"_L1) {
            result.mode = CommandLine::Mode::Help;
            return {result, {}};
        } else if (option == "--version"_L1) {
            result.mode = CommandLine::Mode::Version;
            return {result, {}};
        } else if (option == "--list-screens"_L1) {
            result.mode = CommandLine::Mode::ListScreens;
            return {result, {}};
        } else if (option == "--json"_L1) {
            result.json = true;
        } else if (option == "--dark"_L1) {
            result.dark = true;
        } else if (option == "--demo"_L1) {
            result.demo = true;
        } else if (option == "--florida-url"_L1) {
            if (auto error = urlOption(result.floridaUrl))
                return fail(*error);
        } else if (option == "--illinois-url"_L1) {
            if (auto error = urlOption(result.illinoisUrl))
                return fail(*error);
        } else if (option == "--ad-server"_L1) {
            if (auto error = urlOption(result.adServer))
                return fail(*error);
        } else if (option == "--push-broker"_L1) {
            const auto text = value();
            // Keeps the URL whole, user name and path included, unlike the site addresses. A
            // missing value becomes an empty URL, and the test below refuses it.
            const QUrl url(text.value_or(QString()), QUrl::StrictMode);
            if (!text || !url.isValid() || (url.scheme() != "mqtt"_L1 && url.scheme() != "mqtts"_L1) || url.host().isEmpty()) {
                // The address may carry a password: it is not repeated back.
                const QString shown = text && !text->contains(u'@') ? *text : u"…"_s;
                return fail(u"bad URL for --push-broker: '%1' (expected mqtt://HOST[:PORT] or mqtts://...)"_s.arg(shown));
            }
            result.pushBroker = url;
        } else if (option == "--timeout"_L1) {
            const auto text = value();
            bool ok = false;
            const double seconds = text ? text->toDouble(&ok) : 0;
            // Zero is refused and 86400 accepted. The doctor converts the value to an int of
            // milliseconds, and 86400 gives 86,400,000, which fits.
            if (!ok || seconds <= 0 || seconds > 86400)
                return fail(u"--timeout needs a number of seconds between 0 and 86400"_s);
            result.timeoutSeconds = seconds;
        } else if (option == "--screenshot"_L1) {
            const auto text = value();
            if (!text || text->isEmpty())
                return fail(u"--screenshot needs a file name"_s);
            result.screenshotFile = *text;
        } else if (option == "--settings"_L1) {
            const auto text = value();
            if (!text || text->isEmpty())
                return fail(u"--settings needs a file name"_s);
            result.settingsFile = *text;
        } else if (option == "--sample-date"_L1) {
            const auto text = value();
            // An impossible day such as 2024-02-30 gives an invalid date and is refused like
            // malformed text.
            const QDate date = text ? QDate::fromString(*text, Qt::ISODate) : QDate();
            if (!date.isValid())
                return fail(u"--sample-date needs a date as YYYY-MM-DD"_s);
            result.sampleDate = date;
        } else if (option == "--port"_L1) {
            const auto text = value();
            bool ok = false;
            const int port = text ? text->toInt(&ok) : -1;
            // The range test has to precede the cast to quint16, which would wrap 65536 to 0, the
            // value that asks for a free port. A missing value leaves ok false.
            if (!ok || port < 0 || port > 65535)
                return fail(u"--port needs a port number from 0 to 65535"_s);
            result.port = quint16(port);
        } else if (argument.startsWith(u'-') && argument.size() > 1) {
            return fail(u"unknown option '%1'"_s.arg(argument));
        } else {
            positional.append(argument);
        }
    }

    if (positional.isEmpty()) {
        result.mode = CommandLine::Mode::Window;
    } else if (positional.first() == "show"_L1) {
        // The count includes the command word, so 2 means one screen name. Whether that screen
        // exists is not checked here.
        if (positional.size() != 2)
            return fail(u"show needs exactly one screen name"_s);
        result.mode = CommandLine::Mode::Show;
        result.screen = positional.at(1);
    } else if (positional.first() == "doctor"_L1) {
        if (positional.size() != 1)
            return fail(u"doctor takes no screen name: it checks every results screen"_s);
        result.mode = CommandLine::Mode::Doctor;
    } else if (positional.first() == "serve-sample"_L1) {
        if (positional.size() != 1)
            return fail(u"serve-sample takes no further arguments"_s);
        result.mode = CommandLine::Mode::ServeSample;
    } else {
        return fail(u"unknown command '%1'"_s.arg(positional.first()));
    }
    return {result, {}};
}
