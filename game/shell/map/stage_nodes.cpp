// Building the stage nodes and the dotted road.
#include "game/shell/map/stage_nodes.h"

#include <string>

#include "engine/render/color.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/kit/widgets.h"
#include "game/shell/frame/shell_kit.h"
#include "game/shell/map/map_plan.h"

namespace Taluma::Game::Shell::StageNodes {

using Engine::Render::WithAlpha;
using Frame::Center;
using Kit::UiSkin;

// Builds the widgets of the region map: one node per stage, and the dots of the road between them.
// MapPlan decides the look, the star places and the dots, and the code here only turns its answers
// into UI nodes. Build hangs each part of a stage under one root and returns handles to the root
// and glow. The glow starts at zero alpha, so it stays invisible until a holder of that handle
// raises its colour. The press handlers keep a pointer to ctx, so the context must outlive the
// nodes.
NodeView Build(ShellContext& ctx, Node& layer, const Core::Game::CharacterState& c, int32_t stage,
               glm::vec2 at) {
    const ShellKit& kit = *ctx.Kit;
    const auto n = MapPlan::Look(c, stage);
    const float size = n.Size;
    Node& root = kit.Box("Stage" + std::to_string(stage), layer, Center, at, {size, size});
    Node& glow = kit.Box("Glow", root, Center, {0, 0}, {1.9f * size, 1.9f * size});
    auto& glowImage = glow.AddImage();
    glowImage.Sprite = ShellKit::DotSprite();
    glowImage.Color = WithAlpha(UiSkin::TealGlow, 0);
    glow.Active = n.Next;
    if (n.Next)
        kit.Pic("Ring", root, "roundel", Center, {0, 0}, {size + 26, size + 26}).Image->Color =
            UiSkin::TealGlow;

    Node* face = nullptr;
    // Boss is tested before Open, so a locked boss keeps its seal and name, only dimmed, and never
    // gets the plain locked face.
    if (n.Boss) {
        face = &kit.Pic("Seal", root, "node_boss", Center, {0, 0}, {size, size});
        if (!n.Open)
            face->Image->Color = {0.55f, 0.5f, 0.5f, 1};
        // The plate's centre lies 22 below the seal's lower edge. At 66 high it covers the lowest
        // 11 units of the seal, whatever the stage's size.
        Node& plate = kit.Pic("NamePlate", root, "label_tab", Center, {0, -size / 2 - 22}, {330, 66}, true);
        auto& name = kit.Text("Name", plate, kit.Skin().Title, 36, n.Open ? UiSkin::Danger : UiSkin::CreamDim,
                              Center, {0, 2}, {300, 46});
        name.Text = MapPlan::BossName(stage);
        name.Style.AutoSize = true;
        name.Style.MinSize = 26;
        name.Style.MaxSize = 36;
        Kit::Outline(name, 0.22f, UiSkin::Soot);
    } else if (n.Open) {
        face = &kit.Pic("Face", root, "node_brass", Center, {0, 0}, {size, size});
        auto& number = kit.Text("Number", *face, kit.Skin().Number, 0.4f * size, UiSkin::Cream, Center,
                                {0, 2}, {size, size});
        // Shows the position that MapPlan gives, not the stage number used for the node's name and
        // the press.
        number.Text = std::to_string(n.Position);
        Kit::Outline(number, 0.24f, UiSkin::Soot);
    } else {
        face = &kit.Pic("Locked", root, "node_locked", Center, {0, 0}, {size - 8, size - 8});
        face->Image->Color = {0.8f, 0.76f, 0.72f, 0.96f};
    }
    if (n.Elite) {
        Node& wreath =
            kit.Pic("Wreath", root, "node_elite", Center, {0, 0.1f * size}, {1.62f * size, 1.62f * size});
        if (!n.Open)
            wreath.Image->Color = {0.55f, 0.52f, 0.48f, 1};
    }
    if (n.Cleared)
        for (int32_t i = 0; i < 3; ++i) {
            Node& star = kit.Pic("Star" + std::to_string(i), root, "star_gold", Center,
                                 MapPlan::StarSpot(n, i), {32, 32});
            // Three stars are made for a cleared stage and the unearned ones darkened: with Stars
            // at 2, stars 0 and 1 stay gold and star 2 turns dark.
            if (i >= n.Stars)
                star.Image->Color = {0.22f, 0.19f, 0.17f, 0.95f};
        }

    // The face takes the press; the wreath and stars over it do not catch presses.
    ShellContext* context = &ctx;
    if (n.Open) {
        Kit::Press(*face, [context, stage] { context->Nav->StagePressed(stage); });
    } else {
        // The character is read when the press comes, not when the node is built, so the refusal
        // fits the progress at that moment. With no game or no character the press does nothing.
        Kit::Press(*face, [context] {
            if (auto* game = context->Game ? context->Game() : nullptr; game != nullptr && game->Character())
                context->Deny(MapPlan::LockedWords(*game->Character()));
        });
    }
    return {stage, root.Handle(), glow.Handle(), size, n.Next};
}

void Road(ShellContext& ctx, Node& parent, std::span<const glm::vec2> line, std::span<const glm::vec2> spots,
          int32_t lastOpen, glm::vec2 drawn) {
    const ShellKit& kit = *ctx.Kit;
    for (const auto& dot : MapPlan::Road(line, spots, lastOpen, drawn)) {
        // The rim is made before its dot and is a little wider, leaving a dark edge: 21 against 15
        // gives 3 units on each side when lit, 17 against 12 gives 2.5 when unlit.
        Node& rim = kit.Box("Rim", parent, Center, dot.Pos, glm::vec2(dot.Lit ? 21.0f : 17.0f));
        auto& rimImage = rim.AddImage();
        rimImage.Sprite = ShellKit::CircleSprite();
        rimImage.Color = {0.1f, 0.07f, 0.05f, 0.75f};
        Node& d = kit.Box("Dot", parent, Center, dot.Pos, glm::vec2(dot.Lit ? 15.0f : 12.0f));
        auto& image = d.AddImage();
        image.Sprite = ShellKit::CircleSprite();
        image.Color =
            dot.Lit ? UiSkin::GoldLight : glm::vec4(UiSkin::Cream.r, UiSkin::Cream.g, UiSkin::Cream.b, 0.5f);
    }
}

} // namespace Taluma::Game::Shell::StageNodes
