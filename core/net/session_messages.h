// The handshake, the kick, pings and the refusal: the messages that keep a session.
#pragma once

#include "core/net/net_message.h"
#include "core/rules/game/error_code.h"

namespace Taluma::Core::Net {

// The client's first message once the socket is open.
struct HelloMsg : NetMessage {
    int32_t Build = 0;
    int32_t Fingerprint = 0;
    Text Language;
    Text Platform;

    TALUMA_WIRE(HelloMsg, "Taluma.Core.Net", Build, Fingerprint, Language, Platform)
};

// The server's answer to the hello; it makes the session ready.
struct WelcomeMsg : NetMessage {
    Text GoogleClientId;
    int64_t ServerTimeMs = 0;
    bool ShopOpen = false;
    int32_t WorldId = 0;
    Text WorldName;

    TALUMA_WIRE(WelcomeMsg, "Taluma.Core.Net", GoogleClientId, ServerTimeMs, ShopOpen, WorldId, WorldName)
};

enum class KickReason : int32_t {
    Unknown = 0,
    UpdateRequired = 1,
    LoggedInElsewhere = 2,
    ServerShutdown = 3,
    ProtocolError = 4,
    Banned = 5,
    AccountDeleted = 6
};
TALUMA_WIRE_ENUM(KickReason, "Taluma.Core.Net")

// The server ends the session; the client shows its own text for the reason.
struct KickedMsg : NetMessage {
    KickReason Reason = KickReason::Unknown;
    Core::Text Text;

    TALUMA_WIRE(KickedMsg, "Taluma.Core.Net", Reason, Text)
};

struct PingMsg : Request {
    int64_t ClientTimeMs = 0;

    TALUMA_WIRE(PingMsg, "Taluma.Core.Net", ClientTimeMs)
};

struct PongMsg : Reply {
    int64_t ClientTimeMs = 0;
    int64_t ServerTimeMs = 0;

    TALUMA_WIRE(PongMsg, "Taluma.Core.Net", ClientTimeMs, ServerTimeMs)
};

// The refusal of any request.
struct ErrorMsg : Reply {
    Game::ErrorCode Code = Game::ErrorCode::None;

    TALUMA_WIRE(ErrorMsg, "Taluma.Core.Net", Code)
};

} // namespace Taluma::Core::Net
