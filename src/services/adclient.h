#pragma once

#include <QString>
#include <QStringList>

/** @brief Where on the screen a banner view stands. */
enum class AdPosition { Top, Bottom };

/** @brief The sizes a banner view can take; the smart banner spans the screen's width. */
enum class AdSize { SmartBanner };

/** @brief What an ad request asks for; the default one asks for nothing in particular. */
struct AdRequest
{
    QStringList keywords;
};

/** @brief Names one banner view of an advertising client. */
using BannerViewId = quint64;

/**
 * @brief The advertising client: initialised with the app's identifier, it makes banner views
 * for ad units and loads ads into them.
 *
 * The client owns its views; a caller keeps at most the view's identifier. Whether a load
 * succeeds is the client's affair: it reports nothing back.
 */
class AdClient
{
public:
    virtual ~AdClient() = default;

    virtual void initialize(const QString &appId) = 0;
    [[nodiscard]] virtual BannerViewId createBannerView(const QString &unitId, AdSize size, AdPosition position) = 0;
    /** @brief Loads an ad into @p view; a view that no longer exists takes nothing. */
    virtual void loadAd(BannerViewId view, const AdRequest &request) = 0;
};
