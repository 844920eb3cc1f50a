// Toasts: the box, the queue and the fade.
#include "game/shell/frame/toasts.h"

#include <algorithm>

#include "core/text/line_breaks.h"
#include "engine/ui/ui_tree.h"
#include "game/shell/frame/shell_types.h"

namespace Taluma::Game::Shell {

// Keeps a single toast box and reuses it for each notice. Toast decides whether a text shows now
// or waits, ShowToast fills the box and restarts both clocks, and Tick runs _left down and _shown
// up, fades the box and brings in the next text. While a toast lives, KeepClear moves it above
// whatever ClearTop finds beneath it.
Toasts::Toasts(const ShellKit& kit, Node& shell) {
    Node& layer = kit.Full("ToastLayer", shell);
    layer.SubtreeHits = false; // toasts never catch taps
    _layer = layer.Handle();
    Node& toast = kit.Pic("Toast", layer, "label_tab", Frame::Top, {0, Place}, {900, 96}, true);
    toast.Opacity = 0;
    _toast = toast.Handle();
    Label& text = kit.Text("Text", toast, kit.Skin().Body, 38, Kit::UiSkin::Cream, Frame::Center, {0, 2},
                           {TextWidth, 60});
    text.Style.Wrap = true;
    _text = toast.Child("Text")->Handle();
}

void Toasts::Toast(const std::string& text) {
    if (text.empty()) {
        return;
    }
    // A new text takes over once the current one is fading or has had its Hold. One arriving 1.0 s
    // into a 2.4 s toast is queued, and Tick shows it at 1.2 s.
    if (_left <= FadeOut || _shown >= Hold || (_left > 0 && text == _current)) {
        ShowToast(text);
        return;
    }
    // A fourth waiting text, or one already waiting, is dropped without a word.
    if (_queue.size() >= Waiting || std::find(_queue.begin(), _queue.end(), text) != _queue.end()) {
        return;
    }
    _queue.push_back(text);
}

void Toasts::ShowToast(const std::string& text) {
    Node* toast = _toast.Get();
    Node* textNode = _text.Get();
    if (toast == nullptr || textNode == nullptr) {
        return;
    }
    _shown = 0;
    _current = text;
    Label& label = *textNode->Label;
    label.Text = Core::Texts::KeepTogether(text);
    const float h = std::max(60.0f, label.PreferredHeight(TextWidth));
    textNode->Size = {TextWidth, h};
    toast->Size = {900, h + 40};
    // Cards raised since the last toast have become later siblings, so the layer goes to the end
    // again.
    Layer().SetAsLastSibling();
    // The height tells the lines apart: past 70 units the text has wrapped and gets the longer
    // life.
    _left = h > 70 ? LongLife : Life;
    toast->Opacity = 1;
    toast->Pos.y = Place;
    // With no time passed the box can only jump up, so it never first appears over a card.
    KeepClear(0);
}

std::optional<float> Toasts::CardTop() const {
    const Node* layer = _layer.Get();
    const Node* shell = layer != nullptr ? layer->Parent() : nullptr;
    if (shell == nullptr) {
        return std::nullopt;
    }
    const auto& siblings = shell->Children();
    // Walks from the last sibling back, so the first active card met is the topmost.
    for (auto it = siblings.rbegin(); it != siblings.rend(); ++it) {
        const Node* root = *it;
        if (root == layer || !root->Active) {
            continue;
        }
        const Node* card = root->Child("Card");
        if (card == nullptr || !card->Active) {
            continue;
        }
        // The card may still be opening from 96 %: measure it at its own size. A seated card
        // that had to shrink ends with its top at the top room's edge.
        const float scale = std::max(1e-3f, card->Scale.y);
        const float top = card->ConvertTo(*layer, {0, card->LocalRect().Max.y / scale}).y;
        return std::min(top, layer->LocalRect().Max.y - Frame::TopRoom);
    }
    return std::nullopt;
}

std::optional<float> Toasts::ClearTop() const {
    std::optional<float> top = CardTop();
    const std::optional<float> under = Under ? Under() : std::nullopt;
    const Node* layer = _layer.Get();
    if (under && layer != nullptr) {
        const auto r = layer->LocalRect();
        const float y = std::min(r.Min.y + *under * (r.Max.y - r.Min.y), r.Max.y - Frame::TopRoom);
        top = top ? std::max(*top, y) : y;
    }
    return top;
}

void Toasts::KeepClear(double dt) {
    Node* toast = _toast.Get();
    if (toast == nullptr) {
        return;
    }
    // The place wanted: its own, or higher, clear of what shows under it.
    float wanted = Place;
    if (const auto cardTop = ClearTop()) {
        const Node& layer = Layer();
        const float half = toast->Size.y / 2;
        const float layerTop = layer.LocalRect().Max.y;
        // With the layer's top at 1000, a box 100 high and a card top at 600, the centre goes to
        // 600 + 16 + 50 = 666, a place of -334 instead of -560.
        const float lifted = std::min(*cardTop + CardGap + half, layerTop - EdgeGap - half);
        wanted = std::max(Place, lifted - layerTop);
    }
    if (wanted >= toast->Pos.y) {
        toast->Pos.y = wanted;
    } else {
        // Sinks by at most 40 units in a frame of 1/60 s and stops at the wanted place.
        toast->Pos.y = std::max(wanted, toast->Pos.y - static_cast<float>(dt) * SinkSpeed);
    }
}

void Toasts::Clear() {
    _queue.clear();
    _left = 0;
    if (Node* toast = _toast.Get()) {
        toast->Opacity = 0;
    }
}

void Toasts::Tick(double dt) {
    _left -= dt;
    _shown += dt;
    if (!_queue.empty() && (_left <= FadeOut || _shown >= Hold)) {
        std::string next = std::move(_queue.front());
        _queue.pop_front();
        ShowToast(next);
    }
    if (Node* toast = _toast.Get()) {
        // _left goes on below zero when nothing waits, hence the clamp. At 0.2 s left the box is
        // half faded.
        toast->Opacity = static_cast<float>(std::clamp(_left / FadeOut, 0.0, 1.0));
    }
    if (_left > 0) {
        KeepClear(dt);
    }
}

} // namespace Taluma::Game::Shell
