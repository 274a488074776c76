#pragma once

#include "adclient.h"

#include <QUrl>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QNetworkAccessManager;
class QNetworkReply;

/** @brief A house ad as the window shows it. */
struct HouseAd
{
    QString text;
    /** @brief The image as a "data:" address, or empty. */
    QUrl image;
    QUrl link;

    friend bool operator==(const HouseAd &, const HouseAd &) = default;
};

/**
 * @brief The advertising client over the app's own ad server ("house ads").
 *
 * Loading asks the server for a banner for the view's unit: a GET of "/ads/banner" with the
 * query app, unit, size (and keywords), answered by a JSON object with "text", "link" and an
 * optional "image" (addresses may be relative to the server). The image is fetched as well;
 * the ad is shown only when all of it has arrived intact. Anything else (no server, an error
 * status, a malformed answer, an image that does not decode) leaves the view empty, without
 * a word and without a retry.
 *
 * There is one view per position: a new view replaces the one that stood there, and a load
 * still running for the old one ends.
 */
class HouseAdClient final : public AdClient
{
public:
    /** @brief @p server empty: no ad server, nothing ever loads. */
    HouseAdClient(QNetworkAccessManager &network, const QUrl &server);
    ~HouseAdClient() override;

    void setServer(const QUrl &server) { m_server = server; }
    [[nodiscard]] const QUrl &server() const { return m_server; }

    void initialize(const QString &appId) override;
    [[nodiscard]] BannerViewId createBannerView(const QString &unitId, AdSize size, AdPosition position) override;
    void loadAd(BannerViewId view, const AdRequest &request) override;

    /** @brief The ad shown at @p position, if the view there holds one. */
    [[nodiscard]] std::optional<HouseAd> shownAd(AdPosition position) const;
    [[nodiscard]] qsizetype viewCount() const { return qsizetype(m_views.size()); }
    /** @brief A load is still under way. */
    [[nodiscard]] bool isLoading() const;

    /** @brief Called when what is shown at a position has changed. */
    std::function<void(AdPosition)> onShownChanged;

private:
    struct ReplyDeleter
    {
        void operator()(QNetworkReply *reply) const;
    };
    using Reply = std::unique_ptr<QNetworkReply, ReplyDeleter>;

    struct View
    {
        BannerViewId id = 0;
        QString unit;
        AdSize size = AdSize::SmartBanner;
        AdPosition position = AdPosition::Bottom;
        std::optional<HouseAd> ad;
        Reply reply;
    };

    [[nodiscard]] View *find(BannerViewId id);
    [[nodiscard]] Reply get(const QUrl &url, qint64 maxBytes);
    void answered(BannerViewId id);
    void imageArrived(BannerViewId id, HouseAd ad);
    void show(View &view, HouseAd ad);

    QNetworkAccessManager &m_network;
    QUrl m_server;
    QString m_appId;
    std::vector<View> m_views;
    BannerViewId m_nextView = 1;
};
