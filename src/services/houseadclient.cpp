/*
 * Fetches banner ads as JSON over HTTP and keeps at most one view per screen position. loadAd
 * sends the request, answered checks the text and link, and an ad with an image goes through a
 * second request before show stores it and calls onShownChanged. A failure at any step leaves the
 * view's current ad as it was. Callbacks carry a view's identifier and look it up again, since the
 * view may have been replaced meanwhile.
 */
#include "houseadclient.h"

#include <QBuffer>
#include <QImageReader>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUrlQuery>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr qint64 maxAnswerBytes = 64 * 1024;
constexpr qint64 maxImageBytes = 1024 * 1024;
constexpr int transferTimeoutMs = 15'000;

/** A web address given in an answer, resolved against the answer's own address. */
std::optional<QUrl> webAddress(const QUrl &base, const QJsonValue &value)
{
    if (!value.isString())
        return std::nullopt;
    const QUrl given(value.toString(), QUrl::StrictMode);
    if (!given.isValid() || given.isEmpty())
        return std::nullopt;
    // Resolving comes before the scheme check so that a relative address passes: "/go" takes its
    // scheme and host from the answer's address.
    const QUrl url = base.resolved(given);
    if ((url.scheme() != "http"_L1 && url.scheme() != "https"_L1) || url.host().isEmpty())
        return std::nullopt;
    return url;
}

/** The body of a whole, successful answer of at most @p maxBytes. */
std::optional<QByteArray> body(QNetworkReply &reply, qint64 maxBytes)
{
    if (reply.error() != QNetworkReply::NoError || reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() != 200)
        return std::nullopt;
    // Beside the check while it arrives: a body that came in one piece is only measured here.
    QByteArray bytes = reply.read(maxBytes + 1);
    // One byte more than allowed was requested, so an oversized body shows itself: with a limit of
    // 65,536, reading 65,537 bytes means rejection.
    if (bytes.size() > maxBytes)
        return std::nullopt;
    return bytes;
}

} // namespace

void HouseAdClient::ReplyDeleter::operator()(QNetworkReply *reply) const
{
    // Only this client's connections go; the reply is aborted and freed from the event loop,
    // since this may run inside one of its own signals.
    QObject::disconnect(reply, nullptr, reply, nullptr);
    // Aborting emits finished, which would call back into this client if the connections were
    // still in place.
    reply->abort();
    reply->deleteLater();
}

HouseAdClient::HouseAdClient(QNetworkAccessManager &network, const QUrl &server)
    : m_network(network)
    , m_server(server)
{
}

HouseAdClient::~HouseAdClient() = default;

void HouseAdClient::initialize(const QString &appId)
{
    m_appId = appId;
}

BannerViewId HouseAdClient::createBannerView(const QString &unitId, AdSize size, AdPosition position)
{
    // A new view replaces the one at the same position, and erasing that one also drops its
    // pending request.
    const auto old = std::find_if(m_views.begin(), m_views.end(), [position](const View &view) { return view.position == position; });
    bool cleared = false;
    if (old != m_views.end()) {
        cleared = old->ad.has_value();
        m_views.erase(old);
    }
    View view;
    view.id = m_nextView++;
    view.unit = unitId;
    view.size = size;
    view.position = position;
    m_views.push_back(std::move(view));
    // Called after the new, still empty view is stored, so a handler asking shownAd finds no ad at
    // this position.
    if (cleared && onShownChanged)
        onShownChanged(position);
    return m_views.back().id;
}

void HouseAdClient::loadAd(BannerViewId id, const AdRequest &request)
{
    View *view = find(id);
    // An unknown view or an empty server address means no request at all.
    if (!view || m_server.isEmpty())
        return;
    QUrl url = m_server;
    url.setPath(u"/ads/banner"_s);
    QUrlQuery query;
    query.addQueryItem(u"app"_s, m_appId);
    query.addQueryItem(u"unit"_s, view->unit);
    query.addQueryItem(u"size"_s, u"smart"_s);
    if (!request.keywords.isEmpty())
        query.addQueryItem(u"keywords"_s, request.keywords.join(u','));
    url.setQuery(query);
    // Replaces a request still running for this view; its ReplyDeleter disconnects it, so its late
    // answer can't reach answered.
    view->reply = get(url, maxAnswerBytes);
    QNetworkReply *reply = view->reply.get();
    QObject::connect(reply, &QNetworkReply::finished, reply, [this, id] { answered(id); });
}

std::optional<HouseAd> HouseAdClient::shownAd(AdPosition position) const
{
    const auto it = std::find_if(m_views.begin(), m_views.end(), [position](const View &view) { return view.position == position; });
    return it == m_views.end() ? std::nullopt : it->ad;
}

bool HouseAdClient::isLoading() const
{
    // Covers both stages, because the image request is kept in the same member as the answer's.
    return std::any_of(m_views.begin(), m_views.end(), [](const View &view) { return bool(view.reply); });
}

HouseAdClient::View *HouseAdClient::find(BannerViewId id)
{
    const auto it = std::find_if(m_views.begin(), m_views.end(), [id](const View &view) { return view.id == id; });
    return it == m_views.end() ? nullptr : &*it;
}

HouseAdClient::Reply HouseAdClient::get(const QUrl &url, qint64 maxBytes)
{
    QNetworkRequest request(url);
    request.setTransferTimeout(transferTimeoutMs);
    Reply reply(m_network.get(request));
    QNetworkReply *raw = reply.get();
    QObject::connect(raw, &QNetworkReply::downloadProgress, raw, [raw, maxBytes](qint64 received, qint64 total) {
        // The total is -1 while the length is unknown, so the bytes received are checked too. An
        // announced length above the limit stops the transfer early, and body then sees an error.
        if (received > maxBytes || total > maxBytes)
            raw->abort();
    });
    return reply;
}

void HouseAdClient::answered(BannerViewId id)
{
    View *view = find(id);
    if (!view || !view->reply)
        return;
    // Taking the reply out marks the view as no longer loading and frees its place for the image
    // request; the reply itself lives until this method returns, as its address is still needed
    // below.
    const Reply reply = std::move(view->reply);
    const auto answerBody = body(*reply, maxAnswerBytes);
    if (!answerBody)
        return;
    const QJsonDocument document = QJsonDocument::fromJson(*answerBody);
    // Malformed JSON gives an empty object, so the text is empty and the ad is dropped by the
    // check below.
    const QJsonObject answer = document.object();
    HouseAd ad;
    ad.text = answer.value("text"_L1).toString().trimmed();
    const auto link = webAddress(reply->url(), answer.value("link"_L1));
    if (ad.text.isEmpty() || !link)
        return;
    ad.link = *link;

    const QJsonValue imageValue = answer.value("image"_L1);
    // A missing or null image means a text-only ad. An image value that is present but unusable
    // discards the whole ad instead.
    if (imageValue.isUndefined() || imageValue.isNull()) {
        show(*view, std::move(ad));
        return;
    }
    const auto image = webAddress(reply->url(), imageValue);
    if (!image)
        return;
    // The ad waits inside the finished handler and isn't shown until its image has arrived and
    // decoded.
    view->reply = get(*image, maxImageBytes);
    QNetworkReply *imageReply = view->reply.get();
    QObject::connect(imageReply, &QNetworkReply::finished, imageReply,
                     [this, id, ad = std::move(ad)]() mutable { imageArrived(id, std::move(ad)); });
}

void HouseAdClient::imageArrived(BannerViewId id, HouseAd ad)
{
    View *view = find(id);
    if (!view || !view->reply)
        return;
    const Reply reply = std::move(view->reply);
    auto imageBody = body(*reply, maxImageBytes);
    if (!imageBody)
        return;
    QByteArray &bytes = *imageBody;
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);
    const QByteArray format = reader.format();
    // Decoding is only a test that the bytes form a readable image; the original bytes are what
    // gets embedded. The detected format becomes the media type, so "png" gives
    // "data:image/png;base64,".
    if (format.isEmpty() || reader.read().isNull())
        return;
    ad.image = QUrl(u"data:image/"_s + QString::fromLatin1(format) + u";base64,"_s + QString::fromLatin1(bytes.toBase64()));
    show(*view, std::move(ad));
}

void HouseAdClient::show(View &view, HouseAd ad)
{
    // Stored before the callback, so that a handler calling shownAd gets the new ad.
    view.ad = std::move(ad);
    if (onShownChanged)
        onShownChanged(view.position);
}
