// The SDL window with a GL ES 3 context, and the translation of SDL events into input events.
#include "engine/platform/window.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/platform/back_key.h"
#include "engine/platform/log.h"
#include "engine/platform/system.h"

namespace Taluma::Engine {

// Opens an SDL window with its GL context and turns SDL's events into entries of an input queue.
// Open sets hints, then starts video, then creates the window and the context, and throws
// PlatformError when a needed step fails. The list of open windows and the current serial are
// shared by all windows without a lock. Through them, closing the current window makes the one
// opened before it current again. Pump drains SDL's events and converts positions to pixels, and
// Present shows the drawn frame.
struct Window::Impl {
    SDL_Window* Handle = nullptr;
    SDL_GLContext Context = nullptr;
    std::uint64_t Serial = 0;
    bool TextInput = false;
    BackKey Back;

    // The windows whose contexts are open, oldest first: the last one's is current.
    static std::vector<Impl*>& OpenNow() {
        static std::vector<Impl*> open;
        return open;
    }
    static std::uint64_t& Current() {
        // 0 stands for no open context.
        static std::uint64_t serial = 0;
        return serial;
    }

    void Opened() {
        // Counts up and is never reused, so a serial kept from a closed window cannot match a
        // later one. The first window gets 1, which leaves 0 free.
        static std::uint64_t made = 0;
        Serial = ++made;
        Current() = Serial;
        OpenNow().push_back(this);
    }

    ~Impl() {
        auto& open = OpenNow();
        // Removed first, so that open.back() below is a window that still lives. An Impl that
        // failed before Opened is not in the list and has serial 0, so it leaves the current
        // context alone.
        std::erase(open, this);
        const bool current = Serial != 0 && Current() == Serial;
        if (Context != nullptr) {
            SDL_GL_DeleteContext(Context);
        }
        if (Handle != nullptr) {
            SDL_DestroyWindow(Handle);
        }
        // Drawing goes on in the window opened before, if one is still open.
        if (current && open.empty()) {
            Current() = 0;
        } else if (current) {
            SDL_GL_MakeCurrent(open.back()->Handle, open.back()->Context);
            Current() = open.back()->Serial;
        }
        // The video subsystem stays up for the life of the process: quitting it unloads the
        // GL driver, which costs a reload for the next window and strands the driver's own
        // caches, which the leak checker then reports as ours.
    }
};

namespace {

// The throw destroys the half-built Window, and ~Impl releases what had been made by then.
[[noreturn]] void Fail(const std::string& what) {
    const std::string message = what + ": " + SDL_GetError();
    Log::Error(message);
    throw PlatformError(message);
}

glm::ivec2 FittedSize() {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.h <= 0) {
        return {540, 960};
    }
    // 1080 usable rows give a height of 993 and a width of 993 * 9 / 16 = 558.
    int height = usable.h * 92 / 100;
    int width = height * 9 / 16;
    // On a display too narrow for that, the width decides: 500 usable columns give 500x888.
    if (width > usable.w) {
        width = usable.w;
        height = width * 16 / 9;
    }
    return {width, height};
}

Key EditingKey(const SDL_Keysym& sym) {
    const bool ctrl = (sym.mod & KMOD_CTRL) != 0;
    switch (sym.sym) {
    case SDLK_LEFT:
        return Key::Left;
    case SDLK_RIGHT:
        return Key::Right;
    case SDLK_HOME:
        return Key::Home;
    case SDLK_END:
        return Key::End;
    case SDLK_BACKSPACE:
        return Key::Backspace;
    case SDLK_DELETE:
        return Key::Delete;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return Key::Enter;
    // The letters count only with Ctrl. Without it they give None here, and typed text arrives
    // through SDL_TEXTINPUT instead.
    case SDLK_a:
        return ctrl ? Key::SelectAll : Key::None;
    case SDLK_c:
        return ctrl ? Key::Copy : Key::None;
    case SDLK_x:
        return ctrl ? Key::Cut : Key::None;
    case SDLK_v:
        return ctrl ? Key::Paste : Key::None;
    default:
        return Key::None;
    }
}

} // namespace

std::unique_ptr<Window> Window::Open(const WindowOptions& options) {
    if (options.Headless) {
        // Set before SDL_InitSubSystem, which is where the video driver is chosen.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    }
    // EGL gives the same GL ES path on a desktop as on a phone.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    // With these two off, SDL does not make up mouse events from touches or touches from the
    // mouse, so one press is not reported twice.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        const std::string message = std::string("No display to open a window on: ") + SDL_GetError();
        Log::Error(message);
        throw PlatformError(message);
    }
    // One extra hold on the GL library for the life of the process: SDL unloads it with the
    // last GL window otherwise (see ~Impl).
    static const bool glHeld = SDL_GL_LoadLibrary(nullptr) == 0;
    (void)glHeld;
    std::unique_ptr<Window> window(new Window());
    window->_impl = std::make_unique<Impl>();
    window->_headless = options.Headless;

    // SDL reads these attributes while creating the window and the context, so they have to come
    // before both calls.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);

    glm::ivec2 size{options.Width, options.Height};
    // One missing side discards the other as well: 800x0 becomes 540x960 when headless.
    if (size.x <= 0 || size.y <= 0) {
        size = options.Headless ? glm::ivec2{540, 960} : FittedSize();
    }
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.Headless) {
        flags |= SDL_WINDOW_HIDDEN;
    }
    Impl& impl = *window->_impl;
    impl.Handle = SDL_CreateWindow(options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   size.x, size.y, flags);
    if (impl.Handle == nullptr) {
        Fail("Cannot open a window");
    }
    impl.Context = SDL_GL_CreateContext(impl.Handle);
    if (impl.Context == nullptr) {
        Fail("This system has no OpenGL ES 3.0");
    }
    // Registered before the version check, so that if the check throws, ~Impl makes the previous
    // window's context current again.
    impl.Opened();
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    // The 11 characters compared are "OpenGL ES 3", so 3.0, 3.1 and 3.2 all pass, while a desktop
    // GL version string does not.
    if (version == nullptr || std::strncmp(version, "OpenGL ES 3", 11) != 0) {
        const std::string message = std::string("This system has no OpenGL ES 3.0 (it offers ") +
                                    (version ? version : "nothing") + ")";
        Log::Error(message);
        throw PlatformError(message);
    }
    // Interval 0 keeps Present from waiting for a display refresh, which a hidden window has no
    // use for.
    SDL_GL_SetSwapInterval(options.VSync && !options.Headless ? 1 : 0);
    // SDL may switch text input on by itself when video starts. Stopping it makes the real state
    // agree with TextInput = false, which StartTextInput and StopTextInput rely on.
    SDL_StopTextInput();
    return window;
}

Window::~Window() = default;

std::uint64_t Window::ContextSerial() {
    return Impl::Current();
}

bool Window::ContextOpen(std::uint64_t serial) {
    const auto& open = Impl::OpenNow();
    // Serial 0 is never in the list, so asking for it gives false.
    return std::any_of(open.begin(), open.end(), [serial](const Impl* w) { return w->Serial == serial; });
}

glm::ivec2 Window::PixelSize() const {
    int w = 0, h = 0;
    // The drawable size is in pixels and can be larger than the window size on a high-density
    // display.
    SDL_GL_GetDrawableSize(_impl->Handle, &w, &h);
    return {w, h};
}

SafeInsets Window::SafeArea() const {
    // Desktop windows have no notch; phones report theirs through the fake hook until the
    // platform offers a query.
    return _fakeSafe.value_or(SafeInsets{});
}

void Window::StartTextInput() {
    if (!_impl->TextInput) {
        SDL_StartTextInput();
        _impl->TextInput = true;
    }
}

void Window::StopTextInput() {
    if (_impl->TextInput) {
        SDL_StopTextInput();
        _impl->TextInput = false;
    }
}

void Window::Present() {
    SDL_GL_SwapWindow(_impl->Handle);
}

void Window::Pump(InputQueue& queue) {
    int pointsW = 1, pointsH = 1;
    SDL_GetWindowSize(_impl->Handle, &pointsW, &pointsH);
    const glm::ivec2 pixels = PixelSize();
    // Mouse positions come in window units, while the queue carries pixels. A window 540 units
    // wide with 1080 pixels has a scale of 2, so a click at x = 100 is queued as 200. The max
    // keeps a window reported with no size from dividing by zero.
    const glm::vec2 toPixels{static_cast<float>(pixels.x) / static_cast<float>(std::max(pointsW, 1)),
                             static_cast<float>(pixels.y) / static_cast<float>(std::max(pointsH, 1))};
    auto pointer = [&](InputKind kind, int id, glm::vec2 at) {
        InputEvent e;
        e.Kind = kind;
        e.Pointer = id;
        e.Position = at;
        queue.push_back(std::move(e));
    };
    auto notice = [&](InputKind kind) {
        InputEvent e;
        e.Kind = kind;
        queue.push_back(std::move(e));
    };
    SDL_Event ev;
    while (SDL_PollEvent(&ev) != 0) {
        switch (ev.type) {
        case SDL_QUIT:
            notice(InputKind::Quit);
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            notice(InputKind::Pause);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            notice(InputKind::Resume);
            break;
        case SDL_WINDOWEVENT:
            if (ev.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                _minimised = true;
                notice(InputKind::Pause);
            } else if (ev.window.event == SDL_WINDOWEVENT_RESTORED && _minimised) {
                _minimised = false;
                notice(InputKind::Resume);
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Mouse events that stem from a touch are skipped, as the finger cases below report
            // the touch itself.
            if (ev.button.which != SDL_TOUCH_MOUSEID && ev.button.button == SDL_BUTTON_LEFT) {
                pointer(ev.type == SDL_MOUSEBUTTONDOWN ? InputKind::PointerDown : InputKind::PointerUp,
                        MousePointer, glm::vec2(ev.button.x, ev.button.y) * toPixels);
            }
            break;
        case SDL_MOUSEMOTION:
            if (ev.motion.which != SDL_TOUCH_MOUSEID) {
                pointer(InputKind::PointerMove, MousePointer, glm::vec2(ev.motion.x, ev.motion.y) * toPixels);
            }
            break;
        case SDL_MOUSEWHEEL: {
            InputEvent e;
            e.Kind = InputKind::Wheel;
            e.Wheel = {ev.wheel.preciseX, ev.wheel.preciseY};
            int mx = 0, my = 0;
            // The position is read from SDL's mouse state, in window units, and scaled like the
            // other mouse positions.
            SDL_GetMouseState(&mx, &my);
            e.Position = glm::vec2(mx, my) * toPixels;
            queue.push_back(std::move(e));
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const InputKind kind = ev.type == SDL_FINGERDOWN ? InputKind::PointerDown
                                   : ev.type == SDL_FINGERUP ? InputKind::PointerUp
                                                             : InputKind::PointerMove;
            // Finger ids are large numbers; keep them positive and apart from the mouse.
            const int id = 1 + static_cast<int>(static_cast<std::uint64_t>(ev.tfinger.fingerId) % 1000000u);
            // Finger positions are fractions of the window, so they are multiplied by the full
            // pixel size and not by toPixels: 0.25 of 1080 is 270.
            pointer(kind, id,
                    glm::vec2(ev.tfinger.x * static_cast<float>(pixels.x),
                              ev.tfinger.y * static_cast<float>(pixels.y)));
            break;
        }
        case SDL_KEYDOWN: {
            // Both keys end here whether or not Back.Down accepts the press, so neither reaches
            // EditingKey.
            if (ev.key.keysym.sym == SDLK_ESCAPE || ev.key.keysym.sym == SDLK_AC_BACK) {
                if (_impl->Back.Down(ev.key.timestamp, ev.key.repeat != 0)) {
                    notice(InputKind::Back);
                }
                break;
            }
            const Key key = EditingKey(ev.key.keysym);
            // A paste is queued as Text, in the same form as typing, and never as a Paste key. An
            // empty clipboard queues nothing.
            if (key == Key::Paste) {
                if (std::string clip = System::ClipboardText(); !clip.empty()) {
                    InputEvent e;
                    e.Kind = InputKind::Text;
                    e.Text = std::move(clip);
                    queue.push_back(std::move(e));
                }
            } else if (key != Key::None) {
                InputEvent e;
                e.Kind = InputKind::Key;
                e.Key = key;
                e.Shift = (ev.key.keysym.mod & KMOD_SHIFT) != 0;
                queue.push_back(std::move(e));
            }
            break;
        }
        case SDL_TEXTINPUT: {
            InputEvent e;
            e.Kind = InputKind::Text;
            e.Text = ev.text.text;
            queue.push_back(std::move(e));
            break;
        }
        default:
            break;
        }
    }
}

} // namespace Taluma::Engine
