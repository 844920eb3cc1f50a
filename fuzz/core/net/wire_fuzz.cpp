// Any bytes from the network: the decoder must fail cleanly or give a message whose characters
// the rules can take after they have been fitted: the hero builder and the hero's sheet.
#include <cstddef>
#include <cstdint>

#include "core/net/messages.h"
#include "core/net/wire.h"
#include "core/rules/combat/hero_builder.h"
#include "core/rules/game/character_fit.h"
#include "core/rules/items/hero_sheet.h"

using namespace Taluma::Core;

namespace {

void Exercise(Game::CharacterState character) {
    if (!Game::CharacterFit::Pad(character))
        return;
    const Combat::HeroSetup hero = Combat::HeroBuilder::From(character);
    for (const Items::SheetLine& line : Items::HeroSheet::Of(hero))
        (void)Items::HeroSheet::Meaning(line);
    (void)Items::HeroSheet::Sources(character, nullptr);
}

template <class... M>
void ExerciseCharacters(Net::NetMessage& message, Net::MessageList<M...>) {
    (
        [&] {
            if constexpr (requires(M m) { m.Character->Level; }) {
                if (auto* typed = dynamic_cast<M*>(&message); typed && typed->Character)
                    Exercise(*typed->Character);
            }
        }(),
        ...);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::unique_ptr<Net::NetMessage> message;
    try {
        message = Net::Wire::Decode(std::span<const uint8_t>(data, size));
    } catch (const Net::WireDataError&) {
        return 0;
    }
    if (!message)
        return 0;
    // Reading normalises (true is 1, a negative count is null, broken UTF-8 is replaced), so
    // what it gives must travel unchanged from then on.
    const auto once = Net::Wire::Encode(*message);
    if (Net::Wire::Encode(*Net::Wire::Decode(once)) != once)
        __builtin_trap();
    ExerciseCharacters(*message, Net::AllMessages{});
    return 0;
}
