/*
 * Turns the command line into one run mode and returns that mode's result as the exit status.
 * Parsing comes before any Qt application object exists, so help, version and the screen list work
 * without one. The other modes first create the kind of application they need, then hand over to a
 * run function that relies on it being in place.
 */
#include "buildsettings.h"
#include "commandline.h"
#include "doctor.h"
#include "runtime.h"
#include "sceneregistry.h"

#include <QGuiApplication>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

Q_IMPORT_QML_PLUGIN(LotteryPlugin)

int main(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const ParsedCommandLine parsed = parseCommandLine(arguments);
    // No command line means that parsing failed; the status 2 is also what runShow returns for an
    // unknown screen.
    if (!parsed.commandLine) {
        std::fprintf(stderr, "lottery-results: %s\n\n%s", qPrintable(parsed.error), qPrintable(usageText()));
        return 2;
    }
    const CommandLine &options = *parsed.commandLine;

    switch (options.mode) {
    case CommandLine::Mode::Help:
        std::fputs(qPrintable(usageText()), stdout);
        return 0;
    case CommandLine::Mode::Version:
        std::printf("lottery-results %s\n", BuildSettings::version);
        return 0;
    case CommandLine::Mode::ListScreens:
        for (const QString &name : resultsScreenNames())
            std::printf("%s\n", qPrintable(name));
        return 0;
    case CommandLine::Mode::ServeSample: {
        // Serving needs an event loop but no GUI, so the core application is enough.
        QCoreApplication app(argc, argv);
        return runServeSample(options);
    }
    case CommandLine::Mode::Show:
    case CommandLine::Mode::Doctor: {
        // Off screen: the layouts are made, never shown, so no display is needed.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        // The constructor reads QT_QPA_PLATFORM to pick the platform plugin, so the variable has
        // to be set before it.
        QGuiApplication app(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("lottery-results"));
        return options.mode == CommandLine::Mode::Show ? runShow(options) : runDoctor(options);
    }
    case CommandLine::Mode::Window: {
        QGuiApplication app(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("lottery-results"));
        return runWindow(options);
    }
    }
    return 0;
}
