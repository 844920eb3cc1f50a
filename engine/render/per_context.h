// A value made of GL objects (a texture, a sprite over one, a glyph atlas) that is kept while
// the GL context it was made in stays current. A process may open one window after another,
// each with a context of its own: asked for under a later context, the value is made anew,
// since the names the old one holds mean nothing there, or another object. The old value goes
// without touching the new context (GL objects delete their names only in their own).
//
//   SpritePtr Star() {
//       static Render::PerContext<SpritePtr> star([] { return MakeSprite(StarImage()); });
//       return star.Get();
//   }
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

#include "engine/platform/window.h"

namespace Taluma::Engine::Render {

template <class T>
class PerContext {
public:
    PerContext() : _make([] { return T{}; }) {}
    explicit PerContext(std::function<T()> make) : _make(std::move(make)) {}

    // The value of the context now current, made on the first ask in it.
    T& Get() {
        const std::uint64_t now = Window::ContextSerial();
        if (!_value || _context != now) {
            _value.reset();
            _context = now;
            _value.emplace(_make());
        }
        return *_value;
    }

private:
    std::function<T()> _make;
    std::optional<T> _value;
    std::uint64_t _context = 0;
};

} // namespace Taluma::Engine::Render
