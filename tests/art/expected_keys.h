// Every sprite key that the interface code or a content table can ask the skin for, by family.
#pragma once

#include <string>
#include <vector>

namespace Taluma::Art::Tests {

struct KeyFamily {
    std::string Family;
    std::vector<std::string> Keys;
};

const std::vector<KeyFamily>& ExpectedKeys();

} // namespace Taluma::Art::Tests
