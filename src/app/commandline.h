#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

/** @brief What the command line asks for. */
struct CommandLine
{
    enum class Mode { Window, Show, Doctor, ServeSample, ListScreens, Help, Version };

    Mode mode = Mode::Window;
    QString screen;
    bool json = false;
    QString screenshotFile;
    /** @brief Draw with the dark palette whatever the system's (for screenshots). */
    bool dark = false;
    bool demo = false;
    QUrl floridaUrl;
    QUrl illinoisUrl;
    double timeoutSeconds = 60;
    QString settingsFile;
    QUrl pushBroker;
    QUrl adServer;
    quint16 port = 8123;
    /** @brief The day the sample site generates its pages for; today when invalid. */
    QDate sampleDate;
};

/** @brief The command line parsed, or an error message fit to print. */
struct ParsedCommandLine
{
    std::optional<CommandLine> commandLine;
    QString error;
};

/** @brief Parses the arguments after the program name. */
[[nodiscard]] ParsedCommandLine parseCommandLine(const QStringList &arguments);

[[nodiscard]] QString usageText();

/** @brief A site base address: http or https, a host, an optional port, nothing else. */
[[nodiscard]] std::optional<QUrl> parseBaseUrl(const QString &text);
