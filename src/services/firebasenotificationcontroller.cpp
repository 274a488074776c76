/*
 * Connects push events to component code. The first frame registers two handlers with the push
 * client: a token leads to a topic subscription, a message to a log line. Both handlers capture
 * this object, so they are removed when the component is destroyed and, at the latest, in the
 * destructor.
 */
#include "firebasenotificationcontroller.h"

#include "platform.h"

using namespace Qt::Literals::StringLiterals;

namespace {

/** The debug log holds single lines: a line break or other control character in a sender
 * becomes a space. */
QString oneLine(QString text)
{
    // Characters are replaced one for one, so the length stays the same and a carriage return with
    // line feed becomes two spaces.
    for (QChar &c : text) {
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = u' ';
    }
    return text;
}

} // namespace

FirebaseNotificationController::FirebaseNotificationController(Platform &platform, PushClient &push)
    : Component(platform)
    , m_push(push)
{
}

FirebaseNotificationController::~FirebaseNotificationController()
{
    unregister();
}

void FirebaseNotificationController::firstFrame()
{
    // Events come from the client's event loop: each enters component code the engine's way.
    m_tokenHandler = m_push.addTokenReceived([this](PushClient &sender, const TokenReceivedEvent &token) {
        Dispatcher::Scope scope(platform().dispatcher());
        OnTokenReceived(sender, token);
    });
    m_messageHandler = m_push.addMessageReceived([this](PushClient &sender, const MessageReceivedEvent &message) {
        Dispatcher::Scope scope(platform().dispatcher());
        OnMessageReceived(sender, message);
    });
}

void FirebaseNotificationController::destroyed()
{
    unregister();
}

void FirebaseNotificationController::OnTokenReceived(PushClient &sender, const TokenReceivedEvent &)
{
    sender.subscribe(u"/topics/all"_s);
}

void FirebaseNotificationController::OnMessageReceived(PushClient &, const MessageReceivedEvent &message)
{
    log(u"Received a new message from: "_s + oneLine(message.message.from));
}

// Can be called repeatedly: std::exchange empties each identifier as it is handed over, so a
// second call, or one before the first frame, removes nothing.
void FirebaseNotificationController::unregister()
{
    if (m_tokenHandler)
        m_push.removeTokenReceived(*std::exchange(m_tokenHandler, std::nullopt));
    if (m_messageHandler)
        m_push.removeMessageReceived(*std::exchange(m_messageHandler, std::nullopt));
}
