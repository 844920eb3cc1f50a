// Character avatar, rig and dye view.
#include "game/avatar/character_avatar.h"

#include <string>
#include <utility>

#include "core/rules/game/outfit_db.h"
#include "engine/platform/log.h"
#include "engine/scene/mesh_renderer.h"

namespace Taluma::Game {

using namespace Engine::Scene;
namespace Palette = Core::Game::OutfitPalette;

Animator* CharacterRig::Animator() const {
    Node* n = AnimatorNode.Get();
    return n ? n->Get<Engine::Scene::Animator>() : nullptr;
}

// Holding the item already in this hand only seats it again; the comparison keeps it from being
// destroyed. A null item clears the slot after the old one is destroyed.
void CharacterRig::Hold(Hand hand, Node* item) {
    NodeHandle& slot = hand == Hand::Right ? _right : _left;
    Node* current = slot.Get();
    if (current && current != item) {
        current->SetActive(false);
        current->Owner().Destroy(*current);
    }
    slot = item ? item->Handle() : NodeHandle();
    if (item) {
        item->SetParent(Socket(hand), false);
        item->SetLocalPosition(glm::vec3(0));
        item->SetLocalRotation(glm::quat(1, 0, 0, 0));
    }
}

Node* CharacterRig::Held(Hand hand) const {
    return hand == Hand::Right ? _right.Get() : _left.Get();
}

Node* CharacterRig::Socket(Hand hand) const {
    return hand == Hand::Right ? RightHand.Get() : LeftHand.Get();
}

// Each handle the rig stores is passed through the map, so a clone refers to its own nodes. A new
// handle field needs a line here too.
void CharacterRig::Remap(const CloneMap& map) {
    AnimatorNode = map.Remap(AnimatorNode);
    RightHand = map.Remap(RightHand);
    LeftHand = map.Remap(LeftHand);
    _right = map.Remap(_right);
    _left = map.Remap(_left);
}

void OutfitDyeView::SetColors(const Core::Array<int32_t>& palette) {
    // Cleaning comes before the copy because the loop reads entries 0 to 3 whatever the caller
    // passed in.
    Core::Array<int32_t> clean = Palette::Clean(palette);
    for (size_t i = 0; i < 4; ++i) {
        _colors[i] = clean[i];
    }
    Apply();
}

// Works from the stored colours alone, so it can be called again without a palette, for example
// after renderers were added under the owner.
void OutfitDyeView::Apply() {
    Core::Array<int32_t> current(4, -1);
    for (size_t i = 0; i < 4; ++i) {
        current[i] = _colors[i];
    }
    Core::Array<int32_t> clean = Palette::Clean(current);
    for (size_t i = 0; i < 4; ++i) {
        _colors[i] = clean[i];
    }
    for (MeshRenderer* r : Owner()->GetInChildren<MeshRenderer>(true)) {
        for (int zone = 0; zone < 4; ++zone) {
            int c = _colors[size_t(zone)];
            if (c < 0) {
                // The fourth value switches the dye: 0 for undyed, 1 for dyed. Undyed zones are
                // written as well, or a colour from an earlier call would stay on the renderer.
                r->Properties.SetDye(zone, {1, 1, 1, 0});
            } else {
                Palette::Color rgb = Palette::Rgb(c);
                r->Properties.SetDye(zone, {rgb.R, rgb.G, rgb.B, 1});
            }
        }
    }
}

Node& SpawnOutfit(World& world, const Prefab& figure, Node* parent) {
    std::string name = figure.Name();
    Node& root = figure.Spawn(world, name.empty() ? "Outfit" : std::move(name), parent);
    auto& rig = root.Add<CharacterRig>();
    // The animator is looked up on the root of the spawned figure. A socket that is not found
    // leaves its handle empty.
    rig.AnimatorNode = root.Handle();
    if (Node* r = root.FindDeep(ModelNodes::RightHandSocket)) {
        rig.RightHand = r->Handle();
    }
    if (Node* l = root.FindDeep(ModelNodes::LeftHandSocket)) {
        rig.LeftHand = l->Handle();
    }
    root.Add<OutfitDyeView>();
    return root;
}

CharacterRig* CharacterAvatar::Rig() const {
    Node* m = _model.Get();
    return m ? m->Get<CharacterRig>() : nullptr;
}

void CharacterAvatar::Show(const Core::Game::CharacterState& c) {
    Show(std::string_view(c.Outfit), c.Female, c.OutfitColors);
}

void CharacterAvatar::Show(std::string_view outfit, bool female, const Core::Array<int32_t>& colors) {
    Node* self = Owner();
    Node* model = _model.Get();
    // A rebuild happens when there is no live model or when the outfit or sex differs. A change of
    // colours alone skips to the dye step at the end.
    if (!model || outfit != _outfit || female != _female) {
        // The held props move to the avatar itself so that they survive the swap.
        Node* right = nullptr;
        Node* left = nullptr;
        // The rig sits on the old model, so what it holds must be read before that model is
        // destroyed.
        if (CharacterRig* rig = Rig()) {
            right = rig->Held(CharacterRig::Hand::Right);
            left = rig->Held(CharacterRig::Hand::Left);
        }
        for (Node* held : {right, left}) {
            if (held) {
                held->SetParent(self, false);
            }
        }
        if (model) {
            model->SetActive(false);
            model->Owner().Destroy(*model);
            // With the handle emptied, a Show that finds no figure below leaves no model behind,
            // and the next call tries again even for the same outfit.
            _model = NodeHandle();
        }
        auto figure = Catalog ? Catalog->Model(outfit, female) : nullptr;
        if (!figure) {
            Engine::Log::Warn("[Taluma] no outfit prefab for " + std::string(outfit));
            return;
        }
        Node& made = SpawnOutfit(self->Owner(), *figure, self);
        _model = made.Handle();
        // The outfit and sex are recorded only once a model has been spawned, so they are not
        // marked as shown when the catalog has no figure.
        _outfit = std::string(outfit);
        _female = female;
        if (CharacterRig* rig = made.Get<CharacterRig>()) {
            // The new rig's slots start empty, so Hold destroys nothing here; it moves the saved
            // props from the avatar to the new sockets. A hand that held nothing passes null.
            rig->Hold(CharacterRig::Hand::Right, right);
            rig->Hold(CharacterRig::Hand::Left, left);
        }
        model = &made;
    }
    // Outside the rebuild branch, so both a fresh model, whose view starts undyed, and a kept one
    // get the colours of this call.
    if (auto* dye = model->Get<OutfitDyeView>()) {
        dye->SetColors(colors);
    }
}

void CharacterAvatar::Remap(const CloneMap& map) {
    _model = map.Remap(_model);
}

} // namespace Taluma::Game
