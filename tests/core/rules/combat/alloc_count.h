// Counts heap allocations of this test binary between Start and Stop.
#pragma once

namespace Taluma::Testing {
// False where another allocator is in charge (the sanitizer builds).
bool Counts();
void StartCounting();
// The allocations made since StartCounting.
long StopCounting();
} // namespace Taluma::Testing
