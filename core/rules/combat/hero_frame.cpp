// Whether a hero frame is worth sending after the one sent before it.
#include "core/rules/combat/combat_records.h"
#include "core/rules/combat/frame_news.h"

namespace Taluma::Core::Combat {

bool HeroFrame::DiffersFrom(const HeroFrame* previous) const {
    // A received frame may carry arrays of any length: they compare over the longer.
    return previous == nullptr || FrameNews::Differs(*this, *previous);
}

} // namespace Taluma::Core::Combat
