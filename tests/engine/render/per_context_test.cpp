// Values kept per GL context: the contexts' serials and their being open played by hand, then
// a window opened over the headless one.
#include <gtest/gtest.h>
#include <memory>
#include <set>

#include "engine/render/per_context.h"
#include "engine/render/texture.h"
#include "tests/engine/render/headless_fixture.h"

using namespace Taluma::Engine;
using Render::ContextValues;

namespace {

// The values are numbered in the order they are made; a weak pointer shows whether one lives.
struct Contexts {
    std::set<std::uint64_t> Open;
    int Made = 0;
    ContextValues<std::shared_ptr<int>> Values{[this] { return std::make_shared<int>(++Made); }};

    std::shared_ptr<int> In(std::uint64_t now) {
        return Values.In(now, [this](std::uint64_t serial) { return Open.contains(serial); });
    }
};

TEST(ContextValues, KeepsTheValueOfAnOpenContextWhileALaterOneIsCurrent) {
    Contexts c;
    c.Open = {1};
    const std::weak_ptr<int> first = c.In(1);
    EXPECT_EQ(c.In(1), first.lock()) << "asked again in the same context";

    c.Open = {1, 2}; // a second window over the first
    const std::weak_ptr<int> second = c.In(2);
    EXPECT_EQ(*second.lock(), 2);
    EXPECT_FALSE(first.expired()) << "its objects may be deleted only in the first context";

    c.Open = {1}; // the second window closed: drawing goes back to the first
    EXPECT_EQ(c.In(1), first.lock());
    EXPECT_TRUE(second.expired());
    EXPECT_EQ(c.Made, 2);
    EXPECT_EQ(c.Values.Count(), 1u);
}

TEST(ContextValues, DropsTheValuesOfContextsThatClosed) {
    Contexts c;
    c.Open = {1};
    const std::weak_ptr<int> first = c.In(1);
    c.Open = {2}; // one window after another
    const std::weak_ptr<int> second = c.In(2);
    EXPECT_TRUE(first.expired());

    c.Open = {2, 3};
    const std::weak_ptr<int> third = c.In(3);
    c.Open = {3}; // the earlier window closed while the later one is current
    EXPECT_EQ(c.In(3), third.lock());
    EXPECT_TRUE(second.expired());
    EXPECT_EQ(c.Values.Count(), 1u);
    EXPECT_EQ(c.Made, 3);
}

using PerContextTest = Testing::GpuTest;

TEST_F(PerContextTest, AWindowOpenedOverAnotherKeepsTheFirstOnesValue) {
    Render::PerContext<std::shared_ptr<Render::Texture>> texture([] {
        return std::make_shared<Render::Texture>(4, 4, Render::TextureFormat::Rgba8,
                                                 Render::TextureOptions{});
    });
    const std::uint64_t first = Window::ContextSerial();
    const std::weak_ptr<Render::Texture> made = texture.Get();
    std::uint64_t second = 0;
    {
        auto over = Window::Open({.Headless = true, .Width = 32, .Height = 32});
        second = Window::ContextSerial();
        EXPECT_NE(texture.Get(), made.lock());
        EXPECT_FALSE(made.expired());
    }
    EXPECT_EQ(Window::ContextSerial(), first);
    EXPECT_FALSE(Window::ContextOpen(second));
    EXPECT_EQ(texture.Get(), made.lock());
}

} // namespace
