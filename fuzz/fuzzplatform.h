#pragma once

#include "http.h"
#include "memorylayout.h"
#include "platform.h"
#include "settings.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <memory>

/** @brief Just enough of the engine to make a screen component and read pages into it. */
class FuzzPlatform
{
public:
    FuzzPlatform();

    /** @brief Makes a component and supplies its fields: single labels, and lists of @p sizes. */
    template<typename T>
    std::unique_ptr<T> make(const QHash<QString, int> &sizes)
    {
        auto component = std::make_unique<T>(platform);
        MemoryLayoutFactory layouts(sizes);
        layouts.create({})->bind(*component);
        return component;
    }

    int argc = 1;
    char name[5] = "fuzz";
    char *argv[1] = {name};
    QCoreApplication application{argc, argv};
    QNetworkAccessManager network;
    HttpClient http{network};
    Settings settings;
    SystemServices system;
    ManualClock clock;
    Platform platform{clock, http, settings, system};
};

/** @brief The fuzzer's bytes as a page text, decoded as UTF-8 the way bodies are. */
[[nodiscard]] QString pageText(const uint8_t *data, size_t size);

/** @brief Stops the run: a reading rule was broken. */
[[noreturn]] void broken(const char *what);
