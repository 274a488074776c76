#pragma once

#include "component.h"
#include "pushclient.h"

#include <optional>

/**
 * @brief Subscribes the installation to the push topic "/topics/all" whenever the push
 * client reports a registration token, and writes one debug-log line per arriving message.
 *
 * Its handlers are registered from its first frame until it is destroyed.
 */
class FirebaseNotificationController final : public Component
{
public:
    FirebaseNotificationController(Platform &platform, PushClient &push);
    ~FirebaseNotificationController() override;
    void firstFrame() override;
    void destroyed() override;
    [[nodiscard]] QString typeName() const override { return QStringLiteral("FirebaseNotificationController"); }

    void OnTokenReceived(PushClient &sender, const TokenReceivedEvent &token);
    void OnMessageReceived(PushClient &sender, const MessageReceivedEvent &message);

private:
    void unregister();

    PushClient &m_push;
    std::optional<PushClient::HandlerId> m_tokenHandler;
    std::optional<PushClient::HandlerId> m_messageHandler;
};
