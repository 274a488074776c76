#pragma once

#include <QUrl>

#include <memory>

class QHttpServer;

/**
 * @brief A house-ad server on loopback, for the demo: "/ads/banner" answers every unit with
 * the same house ad, whose image is "/ads/house.png".
 */
class HouseAdServer
{
public:
    HouseAdServer();
    ~HouseAdServer();
    HouseAdServer(const HouseAdServer &) = delete;
    HouseAdServer &operator=(const HouseAdServer &) = delete;

    /** @brief Listens on 127.0.0.1 only; @p port 0 takes a free one. */
    [[nodiscard]] bool listen(quint16 port = 0);
    /** @brief "http://127.0.0.1:PORT". */
    [[nodiscard]] QUrl baseUrl() const;

private:
    std::unique_ptr<QHttpServer> m_server;
    quint16 m_port = 0;
};
