// The cost of sending and receiving a character with a full bag, as every edit's reply does.
#include <benchmark/benchmark.h>

#include "core/net/messages.h"
#include "core/net/wire.h"
#include "tests/core/net/sample_character.h"

using namespace Taluma::Core::Net;

// Both benchmarks build their message here, so encoding and decoding are measured on the same
// content.
static CharacterMsg FullBagMessage() {
    CharacterMsg message;
    message.Character = WireTest::FullCharacter(100);
    message.RequestId = 1;
    return message;
}

static void WireEncodeFullCharacter(benchmark::State& state) {
    const CharacterMsg message = FullBagMessage();
    for (auto _ : state)
        benchmark::DoNotOptimize(Wire::Encode(message));
}
BENCHMARK(WireEncodeFullCharacter)->Unit(benchmark::kMicrosecond);

static void WireDecodeFullCharacter(benchmark::State& state) {
    // Encoding happens once, ahead of the loop, so only Decode is timed. The size goes out as a
    // counter, which lets a change in time be told apart from a change in the message's length.
    const auto bytes = Wire::Encode(FullBagMessage());
    state.counters["bytes"] = static_cast<double>(bytes.size());
    for (auto _ : state)
        benchmark::DoNotOptimize(Wire::Decode(bytes));
}
BENCHMARK(WireDecodeFullCharacter)->Unit(benchmark::kMicrosecond);
