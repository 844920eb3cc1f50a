// Writes the wire fuzzer's first inputs: every message as new, and a character with a full bag.
#include <cstdio>
#include <string>

#include "core/net/messages.h"
#include "core/net/wire.h"
#include "tests/core/net/sample_character.h"

using namespace Taluma::Core::Net;

namespace {

// Writes starting inputs for the wire fuzzer into the directory named by the one argument.
// WriteAll expands the message list at compile time, encodes each type as default-constructed and
// names its file by WireName, so a type joined to AllMessages gets an input with no change here.
// main then adds two filled messages, which carry the nested character and market data that
// default ones lack.
void Write(const std::string& path, const std::vector<uint8_t>& bytes) {
    if (std::FILE* f = std::fopen(path.c_str(), "wb")) {
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
}

template <class... M>
void WriteAll(const std::string& dir, MessageList<M...>) {
    (Write(dir + "/" + std::string(M::WireName), Wire::Encode(M{})), ...);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: wire-fuzz-seeds DIR\n");
        return 2;
    }
    const std::string dir = argv[1];
    WriteAll(dir, AllMessages{});
    CharacterMsg full;
    full.Character = WireTest::FullCharacter(12);
    Write(dir + "/FullCharacter", Wire::Encode(full));
    MarketStatusMsg market;
    market.Character = WireTest::FullCharacter(2);
    // Takes one item out of a sample bag, so the offer holds real item data.
    market.Mine.push_back({.Id = 1, .Seller = "Ala", .Item = WireTest::FullCharacter(1).Inventory[0]});
    Write(dir + "/Market", Wire::Encode(market));
    return 0;
}
