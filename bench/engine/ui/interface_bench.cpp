// The interface's costs: laying out a paragraph, drawing a screen of forty labelled rows on
// the software renderer, and mixing nineteen filtered voices.
#include <benchmark/benchmark.h>
#include <cmath>

#include "engine/audio/mixer.h"
#include "engine/platform/window.h"
#include "engine/render/gpu.h"
#include "engine/render/render_target.h"
#include "engine/text/text_layout.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_tree.h"

using namespace Taluma::Engine;

namespace {

// Keeps set-up outside the timed loops, so that each figure covers one layout, one draw or one
// mixed block. The layout and drawing benchmarks call Headless first, which opens a single window
// on first use and hands out the same one afterwards; their text shares the one font that Body
// holds. The mixing benchmark needs neither. DoNotOptimize keeps the compiler from dropping work
// whose result nobody reads.
Window& Headless() {
    static std::unique_ptr<Window> window = Window::Open({.Headless = true, .Width = 64, .Height = 64});
    return *window;
}

// The static is set on the first call only, so finding and loading the font is not repeated for
// the forty rows or the later benchmarks.
std::shared_ptr<Text::Font> Body() {
    static auto font = Text::Font::Load(Text::FindFontFile("LinLibertine_R.otf"));
    return font;
}

const char* Paragraph =
    "Mgła nad portem gęstnieje, a latarnie gasną jedna po drugiej, aż zostaje tylko zapach "
    "soli i dymu z kominów fabryk. Łowca idzie dalej, licząc kroki i naboje.";

void LayOutParagraph(benchmark::State& state) {
    Headless();
    Text::TextStyle style;
    style.Font = Body();
    style.Size = 40;
    style.Wrap = true;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Text::LayOut(Paragraph, style, {900, 600}));
    }
}
BENCHMARK(LayOutParagraph);

// Style.Size is not set here: the layout gets a range of 20 to 120 and a box of 600 by 120
// instead.
void AutoSizeTitle(benchmark::State& state) {
    Headless();
    Text::TextStyle style;
    style.Font = Body();
    style.AutoSize = true;
    style.MinSize = 20;
    style.MaxSize = 120;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Text::LayOut("Zwycięstwo nad mgłą", style, {600, 120}));
    }
}
BENCHMARK(AutoSizeTitle);

// Drawing (and finishing, through a one-pixel read) a screen whose labels are unchanged.
void DrawScreen(benchmark::State& state) {
    Headless();
    Ui::UiTree ui;
    ui.SetScreen({0, 0, 540, 960});
    for (int i = 0; i < 40; ++i) {
        Ui::Node& row = ui.Create("Row");
        // Rows 40 high stand 45 apart, which leaves gaps of 5: row 0 is at -900 and row 39 at -900
        // + 45 * 39 = 855.
        row.Pos = {0, -900 + 45.0f * static_cast<float>(i)};
        row.Size = {900, 40};
        row.AddImage().Color = {0.16f, 0.13f, 0.1f, 1};
        Ui::Node& text = ui.Create("Text", row);
        text.StretchToParent();
        Ui::Label& label = text.AddLabel();
        label.Text = "Wiersz <b>" + std::to_string(i) + "</b> listy";
        label.Style.Font = Body();
        label.Style.Size = 30;
        label.Effects.OutlineWidth = 0.2f;
    }
    Render::RenderTarget target(540, 960, {.Depth = false});
    Render::Batch2D batch;
    for (auto _ : state) {
        target.Bind();
        Render::Gpu::Clear({0, 0, 0, 1}, false);
        ui.Draw(batch);
        benchmark::DoNotOptimize(target.ReadPixels());
    }
    // Read once after the loop, so it is not a sum over the iterations.
    state.counters["draw_calls"] = batch.LastDrawCalls();
}
BENCHMARK(DrawScreen)->Unit(benchmark::kMillisecond);

void MixNineteenVoices(benchmark::State& state) {
    Audio::Mixer mixer;
    auto clip = std::make_shared<Audio::AudioClip>();
    for (int i = 0; i < 48000; ++i) {
        // At 0.05 radians a sample, one cycle of the tone takes about 126 samples.
        clip->Samples.push_back(0.1f * std::sin(static_cast<float>(i) * 0.05f));
    }
    // All voices share one clip but differ in pitch: voice 0 plays at 1.00 and voice 18 at 1.18.
    for (int v = 0; v < Audio::Mixer::VoiceCount; ++v) {
        mixer.Play(v, clip, {.Pitch = 1.0f + 0.01f * static_cast<float>(v), .Loop = true, .LowPass = 2000});
    }
    std::vector<float> out(512 * 2);
    for (auto _ : state) {
        mixer.Render(out);
        benchmark::DoNotOptimize(out.data());
    }
    // The buffer holds two floats for each of 512 frames; the rate counts frames, not floats.
    state.SetItemsProcessed(state.iterations() * 512);
}
BENCHMARK(MixNineteenVoices);

} // namespace
