// The account-deletion card: what is lost, then delete for good or keep the account. Only
// its own buttons, seal and backdrop close it; the back key and the tabs leave it open.
#pragma once

#include "engine/ui/node_handle.h"
#include "game/shell/frame/overlay.h"

namespace Taluma::Game::Shell {

class DeleteAccountView : public Overlay {
public:
    static constexpr float CardWidth = 900;
    static constexpr float TextWidth = 740;

    explicit DeleteAccountView(ShellContext& ctx);

protected:
    void Fill() override;

private:
    Engine::Ui::NodeHandle _text, _confirm, _cancel;
};

} // namespace Taluma::Game::Shell
