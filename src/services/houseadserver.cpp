/*
 * Answers HTTP requests with one fixed ad. The constructor builds the JSON answer and the PNG once
 * and gives each a route that hands out the stored bytes. listen() then keeps the port number,
 * from which baseUrl() makes the address, so call it first.
 */
#include "houseadserver.h"

#include <QBuffer>
#include <QColor>
#include <QHostAddress>
#include <QHttpServer>
#include <QHttpServerResponse>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>

using namespace Qt::Literals::StringLiterals;

namespace {

/** The ad's picture: a disc in the app's blue with a white ring, drawn once. */
QByteArray houseImage()
{
    QImage image(96, 96, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels; without the fill, the area around the disc would keep
    // them.
    image.fill(Qt::transparent);
    {
        // The block ends the painter before the image is saved.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(QColor(0x1f, 0x3c, 0x88));
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(image.rect().adjusted(4, 4, -4, -4));
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(Qt::white, 8));
        // Taking 26 pixels off each side leaves 96 - 52 = 44; the pen, 8 wide, straddles that
        // outline, so the ring lies between 36 and 52 pixels across.
        painter.drawEllipse(image.rect().adjusted(26, 26, -26, -26));
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

} // namespace

HouseAdServer::HouseAdServer()
    : m_server(std::make_unique<QHttpServer>())
{
    const QByteArray ad = QJsonDocument(QJsonObject{
                                            {u"text"_s, u"Play for fun, set a budget. Help is a call away: 1-800-GAMBLER"_s},
                                            {u"image"_s, u"/ads/house.png"_s},
                                            {u"link"_s, u"https://www.ncpgambling.org/"_s},
                                        })
                              .toJson(QJsonDocument::Compact);
    m_server->route(u"/ads/banner"_s, [ad] { return QHttpServerResponse("application/json"_ba, ad); });
    const QByteArray image = houseImage();
    m_server->route(u"/ads/house.png"_s, [image] { return QHttpServerResponse("image/png"_ba, image); });
}

HouseAdServer::~HouseAdServer() = default;

bool HouseAdServer::listen(quint16 port)
{
    // QHttpServer gives back the port it bound, or 0 when it could not listen.
    m_port = m_server->listen(QHostAddress::LocalHost, port);
    return m_port != 0;
}

QUrl HouseAdServer::baseUrl() const
{
    QUrl url;
    url.setScheme(u"http"_s);
    url.setHost(u"127.0.0.1"_s);
    url.setPort(m_port);
    return url;
}
