// The roots of every protocol message: a message, a request that expects one reply, and a reply.
#pragma once

#include "core/rules/values.h"

namespace Taluma::Core::Net {

// The root carries no field; the wire finds a message's concrete type through it.
struct NetMessage {
    virtual ~NetMessage() = default;

protected:
    NetMessage() = default;
    NetMessage(const NetMessage&) = default;
    NetMessage& operator=(const NetMessage&) = default;
};

// A client request; the request client numbers it and matches the reply by the number.
struct Request : NetMessage {
    int32_t RequestId = 0;

    TALUMA_WIRE_BASE(Request, 2, RequestId)

protected:
    Request() = default;
};

// A server answer carrying the number of the request it answers, or 0 when sent unasked.
struct Reply : NetMessage {
    int32_t RequestId = 0;

    TALUMA_WIRE_BASE(Reply, 2, RequestId)

protected:
    Reply() = default;
};

} // namespace Taluma::Core::Net
