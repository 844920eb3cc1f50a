// Counts heap allocations of this test binary between Start and Stop.
#pragma once

namespace Taluma::Testing {
void StartCounting();
// The allocations made since StartCounting.
long StopCounting();
} // namespace Taluma::Testing
