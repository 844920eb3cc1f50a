// English rows of the Content group.
#include "core/text/en.h"

namespace Taluma::Core::Texts::En {
namespace {

constexpr Row Rows[] = {
    {"", ""},
};

} // namespace

std::span<const Row> Content() {
    return std::span<const Row>(Rows).first(0);
}

} // namespace Taluma::Core::Texts::En
