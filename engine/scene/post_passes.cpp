// The full-picture passes: bloom's chain of halvings, the composite (tone curve, grade and
// vignette) and the edge smoothing into the camera's output.
#include <GLES3/gl3.h>
#include <algorithm>

#include "engine/render/gpu.h"
#include "engine/scene/color_space.h"
#include "engine/scene/renderer_state.h"

namespace Taluma::Engine::Scene {

using Render::Blend;
using Render::RenderTarget;
namespace Gpu = Render::Gpu;

// Filters the scene into BloomDown[0], shrinks it level by level, then works back up, joining each
// level with the blurrier one below. With three levels BloomUp[1] is made from BloomDown[1] and
// BloomDown[2], then BloomUp[0] from BloomDown[0] and BloomUp[1].
void SceneRenderer::Impl::Bloom() {
    if (T->BloomDown.empty()) {
        return;
    }
    Gpu::SetBlend(Blend::Off);
    Gpu::SetDepth(false, false);
    Gpu::SetCull(Render::Cull::Off);
    T->BloomDown[0]->Bind();
    Prefilter.Use();
    T->Hdr->Color()->Bind(0);
    Prefilter.Set("uSource", 0);
    Prefilter.Set("uTexel", glm::vec2(1.0f / float(T->Hdr->Width()), 1.0f / float(T->Hdr->Height())));
    Prefilter.Set("uThreshold", std::max(List.Post.BloomThreshold, 0.01f));
    Full.Draw();
    Down.Use();
    Down.Set("uSource", 0);
    for (size_t i = 1; i < T->BloomDown.size(); ++i) {
        T->BloomDown[i]->Bind();
        T->BloomDown[i - 1]->Color()->Bind(0);
        // The texel size is that of the picture being read, not of the target being drawn.
        Down.Set("uTexel", glm::vec2(1.0f / float(T->BloomDown[i - 1]->Width()),
                                     1.0f / float(T->BloomDown[i - 1]->Height())));
        Full.Draw();
    }
    Up.Use();
    Up.Set("uSource", 0);
    Up.Set("uSmaller", 1);
    // The setting's 0..1 becomes 0..1.4, so 0.5 arrives as 0.7.
    Up.Set("uScatter", std::clamp(List.Post.BloomScatter, 0.0f, 1.0f) * 1.4f);
    size_t last = T->BloomDown.size() - 1;
    // Testing before the decrement visits last - 1 down to 0 without the unsigned index wrapping;
    // with a single level the loop does not run.
    for (size_t i = last; i-- > 0;) {
        RenderTarget& smaller = i + 1 == last ? *T->BloomDown[last] : *T->BloomUp[i + 1];
        T->BloomUp[i]->Bind();
        T->BloomDown[i]->Color()->Bind(0);
        smaller.Color()->Bind(1);
        Up.Set("uTexel", glm::vec2(1.0f / float(smaller.Width()), 1.0f / float(smaller.Height())));
        Up.Set("uSize", glm::vec2(float(smaller.Width()), float(smaller.Height())));
        Full.Draw();
    }
}

void SceneRenderer::Impl::Finish(const Camera& camera, int width, int height,
                                 const std::function<void()>& bindOutput) {
    bool post = camera.PostProcessing;
    if (post) {
        // Has to come before the composite, which reads the bloom picture from unit 1.
        Bloom();
        Done("bloom");
    }
    // Set here as well because Bloom, which sets the same state, may have been skipped or returned
    // early.
    Gpu::SetDepth(false, false);
    Gpu::SetCull(Render::Cull::Off);
    bool smooth = camera.AntiAliasing;
    // Smoothing reads the finished picture as a texture, so the composite first goes to Ldr.
    // Blending with what the output already holds then waits for the last pass: a camera that
    // clears to a colour replaces it, others blend over it.
    if (smooth) {
        T->Ldr->Bind();
        Gpu::SetBlend(Blend::Off);
    } else {
        bindOutput();
        Gpu::SetBlend(camera.Clear == ClearMode::Color ? Blend::Off : Blend::Alpha);
    }
    Composite.Use();
    T->Hdr->Color()->Bind(0);
    Composite.Set("uScene", 0);
    Composite.Set("uPost", post && !T->BloomUp.empty() ? 1 : 0);
    // Without bloom targets the grade and vignette are skipped too. In a one-level chain the way
    // up draws nothing, so the bloom is taken from BloomDown[0].
    if (post && !T->BloomUp.empty()) {
        (T->BloomUp.size() > 1 ? T->BloomUp[0] : T->BloomDown[0])->Color()->Bind(1);
        const PostProfile& pp = List.Post;
        Composite.Set("uBloom", 1);
        Composite.Set("uBloomIntensity", pp.BloomIntensity);
        Composite.Set("uBloomTint", ToLinear(pp.BloomTint));
        Composite.Set("uExposure", pp.Exposure);
        Composite.Set("uContrast", pp.Contrast);
        Composite.Set("uSaturation", pp.Saturation);
        Composite.Set("uFilter", ToLinear(pp.ColorFilter));
        Composite.Set("uLift", pp.Lift);
        Composite.Set("uVignette",
                      glm::vec3(pp.VignetteIntensity, pp.VignetteSmoothness, float(width) / float(height)));
        Composite.Set("uVignetteColor", pp.VignetteColor);
    }
    Full.Draw();
    Done("composite");
    if (smooth) {
        bindOutput();
        Gpu::SetBlend(camera.Clear == ClearMode::Color ? Blend::Off : Blend::Alpha);
        Smooth.Use();
        T->Ldr->Color()->Bind(0);
        Smooth.Set("uSource", 0);
        Smooth.Set("uTexel", glm::vec2(1.0f / float(width), 1.0f / float(height)));
        Full.Draw();
        Done("smoothing");
    }
    // Leaves blending off, so the alpha mode chosen for the output does not carry over into later
    // draws.
    Gpu::SetBlend(Blend::Off);
}

} // namespace Taluma::Engine::Scene
