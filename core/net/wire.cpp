// Encoding, decoding and the fingerprint over the registry of messages.
#include "core/net/wire.h"

#include <cstdlib>
#include <cxxabi.h>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "core/net/wire_codec.h"
#include "core/net/wire_registry.h"
#include "core/net/wire_schema.h"

namespace Taluma::Core::Net::Wire {

namespace {

using namespace WireCodec;
using Registry = WireRegistry::Messages;

using EncodeFn = void (*)(Writer&, const NetMessage&);
using DecodeFn = std::unique_ptr<NetMessage> (*)(Reader&);

// The downcast holds because Encode picks this function by the message's exact dynamic type.
template <class M>
void EncodeAs(Writer& w, const NetMessage& message) {
    WriteFields(w, static_cast<const M&>(message));
}

// The message starts from its defaults and is filled in place; the virtual destructor of
// NetMessage lets the result be owned through the base.
template <class M>
std::unique_ptr<NetMessage> DecodeAs(Reader& r) {
    auto message = std::make_unique<M>();
    ReadFields(r, *message);
    return message;
}

// Encoding starts from an object and looks up its type, while decoding starts from a number and
// indexes an array. Slot 0 of Decoders stays null, since id 0 means "no message".
struct Tables {
    std::unordered_map<std::type_index, std::pair<uint16_t, EncodeFn>> Encoders;
    std::array<DecodeFn, Registry::Count + 1> Decoders{};
    int32_t Fingerprint = 0;
};

template <class... M>
Tables Build(MessageList<M...>) {
    // Stops the build if the sorting ever moves the hello from id 1 or the kick from id 2.
    static_assert(Registry::Names[0] == "HelloMsg" && Registry::Names[1] == "KickedMsg");
    Tables t;
    ((t.Encoders.emplace(std::type_index(typeid(M)), std::pair{Registry::Id<M>, &EncodeAs<M>}),
      t.Decoders[Registry::Id<M>] = &DecodeAs<M>),
     ...);

    // Folded in id order, with one visited set across all messages.
    std::array<uint32_t (*)(WireSchema::Visited&), Registry::Count + 1> shapes{};
    ((shapes[Registry::Id<M>] = &WireSchema::Shape<M>), ...);
    WireSchema::Visited visited;
    // Unsigned, so that overflow wraps; in a signed type it would be undefined. The first step
    // gives 17 * 31 = 527 plus the shape of HelloMsg.
    uint32_t fingerprint = 17;
    for (size_t id = 1; id <= Registry::Count; ++id)
        fingerprint = fingerprint * 31u + shapes[id](visited);
    t.Fingerprint = static_cast<int32_t>(fingerprint);
    return t;
}

// The simple name of a type, for the error text.
std::string SimpleName(const std::type_info& type) {
    int status = 0;
    char* full = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && full ? full : type.name();
    // The demangler allocates its result with malloc, and freeing null after a failure does
    // nothing.
    std::free(full);
    const size_t colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

// Built once, on first use, and never changed after.
const Tables& Get() {
    // The language runs this initialisation once even when several threads arrive together; later
    // calls only read the tables.
    static const Tables tables = Build(AllMessages{});
    return tables;
}

} // namespace

std::vector<uint8_t> Encode(const NetMessage* message) {
    Writer w;
    if (message == nullptr) {
        w.Put<uint16_t>(0);
        return w.Take();
    }
    const auto& encoders = Get().Encoders;
    // NetMessage is polymorphic, so typeid on the dereferenced pointer gives the concrete type.
    // The match is exact: a class derived from a listed message is not found.
    const auto found = encoders.find(std::type_index(typeid(*message)));
    if (found == encoders.end())
        throw WireUsageError("Wire: unregistered type " + SimpleName(typeid(*message)));
    w.Put<uint16_t>(found->second.first);
    found->second.second(w, *message);
    return w.Take();
}

std::unique_ptr<NetMessage> Decode(std::span<const uint8_t> bytes) {
    Reader r(bytes.data(), bytes.data() + bytes.size());
    const auto id = r.Get<uint16_t>();
    if (id == 0) {
        if (r.Left() != 0)
            throw WireDataError("Wire: trailing bytes");
        return nullptr;
    }
    if (id > Registry::Count)
        throw WireDataError("Wire: unknown type id " + std::to_string(id));
    // The id is now between 1 and Count, the range that Build fills.
    auto message = Get().Decoders[id](r);
    // Bytes left over mean the sender laid the message out differently, so the decoded object is
    // dropped.
    if (r.Left() != 0)
        throw WireDataError("Wire: trailing bytes");
    return message;
}

std::unique_ptr<NetMessage> Decode(std::span<const uint8_t> bytes, size_t offset, size_t count) {
    // Subtracting avoids the wrap that offset + count could have. With 10 bytes, offset 8 and
    // count 3, only 2 remain and the call throws. A bad range is the caller's error, hence not a
    // WireDataError.
    if (offset > bytes.size() || count > bytes.size() - offset)
        throw std::out_of_range("Wire: range outside the bytes");
    return Decode(bytes.subspan(offset, count));
}

int32_t Fingerprint() {
    return Get().Fingerprint;
}

uint16_t TypeIdOf(std::string_view name) {
    return Registry::IdOf(name);
}

} // namespace Taluma::Core::Net::Wire
