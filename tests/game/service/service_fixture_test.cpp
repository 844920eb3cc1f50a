// The services' test folder: one flat folder a test, also for a parameterised test, so that
// removing it after the test leaves nothing behind.
#include <gtest/gtest.h>

#include "tests/game/service/service_fixture.h"

namespace Taluma::Game::Service::Testing {
namespace {

class ServiceFolder : public ServiceFixture, public ::testing::WithParamInterface<int> {};

TEST_P(ServiceFolder, SitsDirectlyInTheTemporaryFolder) {
    EXPECT_EQ(fs::path(::testing::TempDir()) / Folder.filename(), Folder);
}

INSTANTIATE_TEST_SUITE_P(Once, ServiceFolder, ::testing::Values(0));

} // namespace
} // namespace Taluma::Game::Service::Testing
