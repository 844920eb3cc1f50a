// The engine log: one place for warnings and errors, with a hook that tests can listen on.
#pragma once

#include <functional>
#include <string_view>

namespace Taluma::Engine::Log {

enum class Level { Info, Warn, Error };

void Info(std::string_view message);
void Warn(std::string_view message);
void Error(std::string_view message);

// Every message also goes to the listener while one is set; pass nothing to remove it.
void SetListener(std::function<void(Level, std::string_view)> listener);

} // namespace Taluma::Engine::Log
