// Polish typesetting keeps a one-letter word on the line of the word after it: the space
// after such a word becomes a no-break space. English text passes unchanged.
#pragma once

#include <memory>
#include <string>

#include "engine/ui/label.h"

namespace Taluma::Game::Kit {

class PolishText final : public Engine::Ui::TextPreprocessor {
public:
    static constexpr std::string_view OneLetterWords = "aiouwzAIOUWZ";
    static const std::shared_ptr<const PolishText>& Instance();

    std::string Process(const std::string& text) const override { return PreprocessText(text); }
    static std::string PreprocessText(const std::string& text);
};

} // namespace Taluma::Game::Kit
