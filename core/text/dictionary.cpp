// Joining the English table's groups into one dictionary.
#include "core/text/dictionary.h"

namespace Taluma::Core::Texts {

Dictionary BuildEnglish(std::span<const En::Group> groups) {
    Dictionary d;
    d.reserve(DictionaryCapacity);
    for (const En::Group& group : groups)
        for (const En::Row& row : group.Rows)
            d.insert_or_assign(std::string(row.Pl), std::string(row.En));
    return d;
}

} // namespace Taluma::Core::Texts
