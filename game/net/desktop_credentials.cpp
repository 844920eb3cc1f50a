// The desktop's stand-in for the phone's credential manager.
#include <stdexcept>

#include "game/net/credential_provider.h"

namespace Taluma::Game::Net {

void DesktopCredentials::Begin(const std::string&, std::shared_ptr<ICredentialCallback>) {
    throw std::runtime_error("no credential manager on this platform");
}

} // namespace Taluma::Game::Net
