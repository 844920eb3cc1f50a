// A value made of GL objects (a texture, a sprite over one, a glyph atlas) that is kept for the
// GL context it was made in. A process may open one window after another, each with a context
// of its own, and may open one while another is still open (the later one is then current
// until it closes): asked for under a context of its own, the value is made anew there, since
// the names another context's value holds mean nothing there, or another object.
//
// A value stays while its context is open, also while a later one is current: its GL objects
// may be deleted only in their own context, so dropping it under the later one would strand
// them there for as long as that context lives, and the next ask in it would make them again.
// A value goes once its context has closed; its objects went with the context.
//
//   SpritePtr Star() {
//       static Render::PerContext<SpritePtr> star([] { return MakeSprite(StarImage()); });
//       return star.Get();
//   }
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <utility>

#include "engine/platform/window.h"

namespace Taluma::Engine::Render {

// The values of PerContext by the serial of their context, apart from the window system.
template <class T>
class ContextValues {
public:
    explicit ContextValues(std::function<T()> make) : _make(std::move(make)) {}

    // The value of context `now`, made on the first ask in it. The values of the other
    // contexts for which open(serial) is false go first.
    template <class IsOpen>
    T& In(std::uint64_t now, IsOpen&& open) {
        std::erase_if(_values, [&](const auto& kept) { return kept.first != now && !open(kept.first); });
        auto it = _values.find(now);
        if (it == _values.end()) {
            it = _values.emplace(now, _make()).first;
        }
        return it->second;
    }

    // How many contexts have a value.
    std::size_t Count() const { return _values.size(); }

private:
    std::function<T()> _make;
    std::map<std::uint64_t, T> _values;
};

template <class T>
class PerContext {
public:
    PerContext() : _values([] { return T{}; }) {}
    explicit PerContext(std::function<T()> make) : _values(std::move(make)) {}

    // The value of the context now current, made on the first ask in it.
    T& Get() { return _values.In(Window::ContextSerial(), Window::ContextOpen); }

private:
    ContextValues<T> _values;
};

} // namespace Taluma::Engine::Render
