#pragma once

#include "frameloop.h"
#include "http.h"
#include "memorylayout.h"
#include "platform.h"
#include "settings.h"

#include <QNetworkAccessManager>
#include <QString>

#include <memory>

/**
 * @brief Enough of the engine to make a screen component outside the app and hand it pages.
 *
 * The HTTP client is offline: a game page's closing step starts the range search, which must
 * end at once instead of reaching any network.
 */
class BenchPlatform
{
public:
    BenchPlatform() { http.setOffline(true); }

    /** @brief Makes a component and supplies its labels: lists of the given @p sizes. */
    template<typename T>
    std::unique_ptr<T> make(const QHash<QString, int> &sizes)
    {
        auto component = std::make_unique<T>(platform);
        MemoryLayoutFactory layouts(sizes);
        layouts.create({})->bind(*component);
        return component;
    }

    QNetworkAccessManager network;
    HttpClient http{network};
    Settings settings;
    SystemServices system;
    ManualClock clock;
    Platform platform{clock, http, settings, system};
};
