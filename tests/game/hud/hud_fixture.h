// A built HUD over a skin with the installed fonts and no sprites, on a headless context.
#pragma once

#include <gtest/gtest.h>
#include <memory>

#include "engine/ui/ui_tree.h"
#include "game/hud/combat_hud.h"
#include "tests/engine/render/headless_fixture.h"

namespace Taluma::Testing {

inline std::shared_ptr<Game::Kit::UiSkin> FontSkin() {
    static std::shared_ptr<Game::Kit::UiSkin> skin = [] {
        auto s = std::make_shared<Game::Kit::UiSkin>();
        s->LoadFonts();
        return s;
    }();
    return skin;
}

class HudTest : public Engine::Testing::GpuTest {
protected:
    Engine::Ui::UiTree Ui;
    Game::Hud::CombatHud Hud{Ui};
    std::shared_ptr<Game::Hud::HudState> S = std::make_shared<Game::Hud::HudState>();

    void SetUp() override {
        Engine::Testing::GpuTest::SetUp();
        Ui.SetScreen({0, 0, 1080, 1920});
        Hud.Skin = FontSkin();
        Hud.State = S;
        Hud.Redraw(0);
        Ui.ApplyLayout();
    }
    // A press and release at the middle of the node.
    void Tap(const Engine::Ui::Node& n) {
        Ui.ApplyLayout();
        const auto r = n.CanvasBounds();
        const glm::vec2 m = (r.Min + r.Max) * 0.5f;
        const float h = Ui.CanvasSize().y;
        Ui.HandleInput({{.Kind = Engine::InputKind::PointerDown, .Position = {m.x, h - m.y}}}, 0);
        Ui.HandleInput({{.Kind = Engine::InputKind::PointerUp, .Position = {m.x, h - m.y}}}, 0);
    }
    Engine::Ui::Node& Find(std::string_view name) {
        Engine::Ui::Node* n = Ui.Root().Find(name);
        EXPECT_NE(n, nullptr) << name;
        return *n;
    }
};

} // namespace Taluma::Testing
