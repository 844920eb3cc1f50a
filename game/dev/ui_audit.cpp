// Walking the labels and measuring their layouts.
#include "game/dev/ui_audit.h"

#include <cmath>
#include <vector>

#include "engine/ui/label.h"

namespace Taluma::Game::Dev::UiAudit {

namespace {
// Walks the node tree depth first, lays out each label that has text in its node's own box and
// puts every failed check into words. Texts starts the walk, Visit appends to one shared string,
// and Path tells where the label sits. An inactive node ends its whole branch, so nothing below it
// is reported.
std::string Whole(float v) {
    return std::to_string(std::lround(v));
}

void Visit(Engine::Ui::Node& node, Engine::Ui::Node& root, std::string_view label, std::string& out) {
    if (!node.Active) {
        return;
    }
    if (node.Label && !node.Label->Text.empty()) {
        Engine::Ui::Label& t = *node.Label;
        const glm::vec2 box = node.RectSize();
        const auto& layout = t.Layout(box);
        const float w = layout.Size.x;
        const float h = layout.Size.y;
        std::vector<std::string> problems;
        // Up to 1.5 over is let through: 201 in a box of 200 passes, 202 does not.
        if (w > box.x + 1.5f) {
            problems.push_back("wider than its box (" + Whole(w) + " > " + Whole(box.x) + ")");
        }
        if (t.Style.Wrap && h > box.y + 1.5f) {
            problems.push_back("taller than its box (" + Whole(h) + " > " + Whole(box.y) + ")");
        }
        // An auto-sized label is judged by the size its layout settled on, not by the one in its
        // style.
        const float size = t.Style.AutoSize ? layout.FontSize : t.Style.Size;
        // Reaching the minimum is reported even if the text fits there, and a minimum below
        // SmallestFont brings the next complaint as well.
        if (t.Style.AutoSize && size <= t.Style.MinSize + 0.01f) {
            problems.push_back("auto-sized down to its minimum (" + Whole(size) + ")");
        }
        if (size < SmallestFont) {
            problems.push_back("small letters (" + Whole(size) + ")");
        }
        // A label set to end in an ellipsis is cut by design.
        if (layout.Truncated && t.Style.Overflow != Engine::Text::Overflow::Ellipsis) {
            problems.push_back("truncated");
        }
        if (!problems.empty()) {
            out += std::string(label) + " " + Path(node, root) + ": \"" + t.Text + "\" ";
            for (size_t i = 0; i < problems.size(); ++i) {
                out += (i ? ", " : "") + problems[i];
            }
            out += "\n";
        }
    }
    for (Engine::Ui::Node* child : node.Children()) {
        Visit(*child, root, label, out);
    }
}
} // namespace

std::string Path(const Engine::Ui::Node& node, const Engine::Ui::Node& root) {
    std::vector<const Engine::Ui::Node*> chain;
    // The climb stops before the root, so its name is left out, and the root itself gives an empty
    // path.
    for (const Engine::Ui::Node* n = &node; n && n != &root; n = n->Parent()) {
        chain.push_back(n);
    }
    std::string out;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!out.empty()) {
            out += "/";
        }
        out += (*it)->Name;
    }
    return out;
}

std::string Texts(Engine::Ui::Node& root, std::string_view label) {
    std::string out;
    if (!root.Active) {
        return out;
    }
    // The walk begins at the children, so a label on the root itself is not measured.
    for (Engine::Ui::Node* child : root.Children()) {
        Visit(*child, root, label, out);
    }
    return out;
}

} // namespace Taluma::Game::Dev::UiAudit
