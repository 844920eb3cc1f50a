// Shader sources of the scene renderer. Everything is lit and blended in linear light; the
// composite pass tone-maps and encodes for the screen.
#include "engine/scene/scene_shaders.h"

namespace Taluma::Engine::Scene::Shaders {

// The surface shaders are built in variants: the renderer defines what a draw needs (OUTLINE,
// UNLIT, MAP, MAP_SRGB, RELIEF, DYE, FOG, ADDITIVE, SHADOW0 and SHADOW1 as 1 for hard and
// 2 for soft edges) so that no pixel pays for a path its surface does not take.
const char* const SurfaceVertex = R"(
// A skin comes posed into the world (skin_pass.cpp), placed by the identity, with w as its bones'
// weights sum to; a mesh's own position has w = 1.
layout(location = 0) in vec4 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
layout(location = 4) in vec4 aDye;
uniform mat4 uViewProj;
uniform vec4 uTiling;
uniform mat4 uModel;
uniform mat3 uNormalMat;
#ifdef OUTLINE
// World units the outline pass pushes the surface out along its normals.
uniform float uOutline;
#endif
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColor;
out vec2 vUv;
out vec4 vDye;
// The depth pass before the surfaces places each vertex by the same sums (ShadowVertex).
invariant gl_Position;
void main() {
    vec4 wp = uModel * aPos;
    vec3 wn = uNormalMat * aNormal;
#ifdef OUTLINE
    wp.xyz += normalize(wn) * uOutline;
#endif
    vWorld = wp.xyz;
    vNormal = wn;
    vColor = aColor;
    vUv = aUv * uTiling.xy + uTiling.zw;
    vDye = aDye;
    gl_Position = uViewProj * wp;
}
)";

// The paint (vertex colour times map) is dyed, multiplied by base colour and tint, lit, given its
// emission and fogged; fog leaves alpha alone. The four dyes are laid on in turn, so a later one
// at full weight hides the earlier, and paint of luma 0.18 then shows the dye's exact colour. Slot
// 0's shadow is used only in the directional loop and slot 1's only in the spot loop, so
// uShadowLight.x must index a directional light and y a spot. uLightEnds must stay within 15, the
// arrays' length. Falloff is nil from the range outwards.
const char* const SurfaceFragment = R"(
precision highp sampler2DShadow;
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
in vec2 vUv;
in vec4 vDye;
out vec4 outColor;
uniform vec4 uBaseColor;
uniform vec4 uTint;
uniform vec3 uEmission;
uniform vec4 uDyes[4];
uniform sampler2D uBaseMap;
uniform float uSmoothness;
uniform float uMetallic;
// Height from the base map's brightness, as strong as this.
uniform float uRelief;
// The outline pass: the pushed-out back faces take this colour.
uniform vec3 uOutlineColor;
uniform vec3 uEye;
uniform vec3 uAmbSky;
uniform vec3 uAmbEquator;
uniform vec3 uAmbGround;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
// The lights that reach this surface, directional ones first, then spots, then lamps: x, y and
// z are where each kind's run ends.
uniform ivec3 uLightEnds;
uniform vec4 uLightPos[15];
uniform vec4 uLightDir[15];
uniform vec4 uLightColor[15];
uniform vec4 uLightCone[15];
uniform mat4 uShadowMat[2];
uniform sampler2DShadow uShadow0;
uniform sampler2DShadow uShadow1;
// x, y: strength of slots 0 and 1; z, w: their texel sizes.
uniform vec4 uShadowInfo;
// The lights of slots 0 and 1 in the list above.
uniform ivec2 uShadowLight;

#if defined(SHADOW0) || defined(SHADOW1)
// How lit a point is by the light of a shadow slot, through that slot's map.
float Lit(sampler2DShadow map, mat4 toMap, float strength, float texel, bool soft, vec3 n, vec3 l) {
    float cosL = clamp(dot(n, l), 0.0, 1.0);
    // Push the sample off the surface along its normal, more at grazing light.
    vec3 wp = vWorld + n * (0.04 + 0.08 * (1.0 - cosL));
    vec4 sp = toMap * vec4(wp, 1.0);
    if (sp.w <= 0.0) {
        return 1.0;
    }
    vec3 s = sp.xyz / sp.w * 0.5 + 0.5;
    if (s.x <= 0.0 || s.x >= 1.0 || s.y <= 0.0 || s.y >= 1.0 || s.z >= 1.0) {
        return 1.0;
    }
    s.z -= 0.0015;
    float lit;
    if (soft) {
        // Four filtered taps, each a 2x2 comparison: a soft edge about three texels wide.
        float o = 1.5 * texel;
        lit = 0.25 * (texture(map, vec3(s.xy + vec2(-o, -o), s.z)) + texture(map, vec3(s.xy + vec2(o, -o), s.z))
                    + texture(map, vec3(s.xy + vec2(-o, o), s.z)) + texture(map, vec3(s.xy + vec2(o, o), s.z)));
    } else {
        lit = texture(map, s);
    }
    return mix(1.0, lit, strength);
}

// Where light i comes from, seen from this pixel.
vec3 TowardLight(int i) {
    if (int(uLightPos[i].w + 0.5) == 0) {
        return -uLightDir[i].xyz;
    }
    vec3 to = uLightPos[i].xyz - vWorld;
    return to / max(length(to), 1e-5);
}
#endif

vec3 Dyed(vec3 painted) {
#ifdef DYE
    float luma = dot(painted, vec3(0.2126, 0.7152, 0.0722));
    float shade = clamp(luma / 0.18, 0.0, 4.0);
    vec3 c = painted;
    for (int i = 0; i < 4; ++i) {
        float w = clamp(vDye[i] * uDyes[i].a, 0.0, 1.0);
        c = mix(c, uDyes[i].rgb * shade, w);
    }
    return c;
#else
    return painted;
#endif
}

#ifdef RELIEF
float Height(vec2 uv) {
    vec3 c = texture(uBaseMap, vec2(uv.x, 1.0 - uv.y)).rgb;
    return dot(c, vec3(0.2126, 0.7152, 0.0722));
}

// The normal tilted by the slope of the map's height, in a frame found from how the position
// and the uvs change across the pixel, so no mesh needs tangents. Returns the height's share of
// its neighbourhood too (0 in a joint, 1 on a crown) for the wetness.
vec3 Relieved(vec3 n, out float crown) {
    vec2 texel = 1.0 / vec2(textureSize(uBaseMap, 0));
    float h = Height(vUv);
    float hu = Height(vUv + vec2(texel.x, 0.0)) - h;
    float hv = Height(vUv + vec2(0.0, texel.y)) - h;
    float around = 0.25 * (Height(vUv + 3.0 * texel) + Height(vUv - 3.0 * texel)
                         + Height(vUv + vec2(3.0, -3.0) * texel) + Height(vUv + vec2(-3.0, 3.0) * texel));
    crown = clamp(0.5 + (h - around) * 6.0, 0.0, 1.0);
    vec3 dp1 = dFdx(vWorld);
    vec3 dp2 = dFdy(vWorld);
    vec2 duv1 = dFdx(vUv);
    vec2 duv2 = dFdy(vUv);
    vec3 p2 = cross(dp2, n);
    vec3 p1 = cross(n, dp1);
    vec3 t = p2 * duv1.x + p1 * duv2.x;
    vec3 b = p2 * duv1.y + p1 * duv2.y;
    float len = max(dot(t, t), dot(b, b));
    if (len <= 1e-20) {
        return n;
    }
    float k = inversesqrt(len);
    return normalize(n - uRelief * 12.0 * (hu * t + hv * b) * k);
}
#endif

vec3 Fogged(vec3 color) {
#ifdef FOG
    float d = length(vWorld - uEye);
    float f = clamp((d - uFogRange.x) / max(uFogRange.y - uFogRange.x, 1e-4), 0.0, 1.0);
    // What adds light fades out in fog; what covers takes the fog's colour.
#ifdef ADDITIVE
    return color * (1.0 - f);
#else
    return mix(color, uFogColor, f);
#endif
#else
    return color;
#endif
}

#ifndef UNLIT
// What one light adds: its colour through the falloff, the facing and the shadow.
vec3 Shine(int i, vec3 l, float atten, float shadow, vec3 n, vec3 v, vec3 diffuseColor, vec3 specColor,
           float power, float norm) {
    float ndl = dot(n, l);
    if (ndl <= 0.0 || atten <= 0.0) {
        return vec3(0.0);
    }
    vec3 h = normalize(l + v);
    float spec = norm * pow(max(dot(n, h), 0.0), power);
    return uLightColor[i].rgb * (atten * ndl * shadow) * (diffuseColor + specColor * spec);
}

// The inverse-square falloff of a lamp or spot, windowed to nothing at its range.
float Falloff(int i, out vec3 l) {
    vec3 to = uLightPos[i].xyz - vWorld;
    float d = length(to);
    l = to / max(d, 1e-5);
    float range = uLightDir[i].w;
    float x = d / range;
    float window = clamp(1.0 - x * x * x * x, 0.0, 1.0);
    float dd = max(d, 0.1);
    return window * window / (dd * dd);
}
#endif

void main() {
#ifdef OUTLINE
    outColor = vec4(Fogged(uOutlineColor), 1.0);
#else
    vec4 map = vec4(1.0);
#ifdef MAP
    map = texture(uBaseMap, vec2(vUv.x, 1.0 - vUv.y));
#ifdef MAP_SRGB
    map.rgb = pow(map.rgb, vec3(2.2));
#endif
#endif
    vec3 painted = Dyed(vColor.rgb * map.rgb);
    vec4 base = vec4(painted, vColor.a * map.a) * uBaseColor * uTint;
    vec3 color;
#ifdef UNLIT
    color = base.rgb;
#else
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) {
        n = -n;
    }
    float smoothness = uSmoothness;
#ifdef RELIEF
    float crown;
    n = Relieved(n, crown);
    // Water lies in the joints; the crowns of the stones dry first.
    smoothness *= mix(1.0, 0.78, crown);
#endif
    vec3 v = normalize(uEye - vWorld);
    float up = clamp(n.y, -1.0, 1.0);
    vec3 ambient = up >= 0.0 ? mix(uAmbEquator, uAmbSky, up) : mix(uAmbEquator, uAmbGround, -up);
    vec3 diffuseColor = base.rgb * (1.0 - uMetallic);
    vec3 specColor = mix(vec3(0.04), base.rgb, uMetallic);
    float power = exp2(10.0 * smoothness + 1.0);
    float norm = (power + 2.0) / 8.0;
    color = ambient * base.rgb;
    // Each shadow map is read once a pixel, before the lights are summed.
#ifdef SHADOW0
    float shadow0 = Lit(uShadow0, uShadowMat[0], uShadowInfo.x, uShadowInfo.z, SHADOW0 == 2, n, TowardLight(uShadowLight.x));
#else
    float shadow0 = 1.0;
#endif
#ifdef SHADOW1
    float shadow1 = Lit(uShadow1, uShadowMat[1], uShadowInfo.y, uShadowInfo.w, SHADOW1 == 2, n, TowardLight(uShadowLight.y));
#else
    float shadow1 = 1.0;
#endif
    for (int i = 0; i < uLightEnds.x; ++i) {
        float shadow = i == uShadowLight.x ? shadow0 : 1.0;
        color += Shine(i, -uLightDir[i].xyz, 1.0, shadow, n, v, diffuseColor, specColor, power, norm);
    }
    for (int i = uLightEnds.x; i < uLightEnds.y; ++i) {
        vec3 l;
        float atten = Falloff(i, l);
        float c = dot(-l, uLightDir[i].xyz);
        float t = clamp((c - uLightCone[i].x) / max(uLightCone[i].y - uLightCone[i].x, 1e-4), 0.0, 1.0);
        atten *= t * t * (3.0 - 2.0 * t);
        float shadow = i == uShadowLight.y ? shadow1 : 1.0;
        color += Shine(i, l, atten, shadow, n, v, diffuseColor, specColor, power, norm);
    }
    for (int i = uLightEnds.y; i < uLightEnds.z; ++i) {
        vec3 l;
        float atten = Falloff(i, l);
        color += Shine(i, l, atten, 1.0, n, v, diffuseColor, specColor, power, norm);
    }
#endif
    color += uEmission;
    outColor = vec4(max(Fogged(color), vec3(0.0)), base.a);
#endif
}
)";

// It also lays the view's depth before the surfaces are drawn, so it places a vertex by the same
// sums as SurfaceVertex, to the bit; a skin comes posed, as there.
const char* const ShadowVertex = R"(
layout(location = 0) in vec4 aPos;
uniform mat4 uViewProj;
uniform mat4 uModel;
invariant gl_Position;
void main() {
    gl_Position = uViewProj * (uModel * aPos);
}
)";

// The depth comes from the rasteriser, not from here. The shadow maps' framebuffers
// (ShadowMap::Ensure) have no colour attachment and their draw buffer set to none, so the white
// goes nowhere there. In a pass that does have a colour buffer bound, colour writes must be
// masked, or this would paint every covered pixel white.
const char* const ShadowFragment = R"(
out vec4 outColor;
void main() { outColor = vec4(1.0); }
)";

// Positions arrive already in the world, so there is no model matrix, and vWorld is kept only for
// the fog's distance. The attribute slots differ from SurfaceVertex: the uv is at 1 and the colour
// at 2, where a surface has its normal at 1 and its uv at 3. A vertex array laid out for one
// therefore cannot feed the other.
const char* const EffectVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
out vec3 vWorld;
out vec2 vUv;
out vec4 vColor;
void main() {
    vWorld = aPos;
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";

// What SurfaceFragment settles by built variants is switched here by uniforms, so one program can
// draw effects with and without map or fog. An sRGB map is decoded before the colours are
// multiplied, which keeps the product in linear light; its alpha is used as it is. Emission is
// scaled by the pixel's alpha, so it vanishes where the map is clear. Fog needs both uFog and a
// uFogColor.a above 0.5. With a fog range of 10 to 50, a pixel 30 away has f = 0.5: an additive
// one is halved, a covering one goes half way to the fog's colour.
const char* const EffectFragment = R"(
in vec3 vWorld;
in vec2 vUv;
in vec4 vColor;
out vec4 outColor;
uniform vec4 uBaseColor;
uniform vec3 uEmission;
uniform sampler2D uBaseMap;
uniform int uHasMap;
uniform int uMapSrgb;
uniform int uFog;
uniform int uAdditive;
uniform vec3 uEye;
uniform vec4 uFogColor;
uniform vec2 uFogRange;
void main() {
    vec4 map = vec4(1.0);
    if (uHasMap != 0) {
        map = texture(uBaseMap, vec2(vUv.x, 1.0 - vUv.y));
        if (uMapSrgb != 0) {
            map.rgb = pow(map.rgb, vec3(2.2));
        }
    }
    vec4 c = vColor * map * uBaseColor;
    c.rgb += uEmission * c.a;
    if (uFog != 0 && uFogColor.a > 0.5) {
        float d = length(vWorld - uEye);
        float f = clamp((d - uFogRange.x) / max(uFogRange.y - uFogRange.x, 1e-4), 0.0, 1.0);
        c.rgb = uAdditive != 0 ? c.rgb * (1.0 - f) : mix(c.rgb, uFogColor.rgb, f);
    }
    outColor = c;
}
)";

// The positions are already in clip space, so no matrix is needed: -1 becomes uv 0 and 1 becomes
// uv 1. The mapping is linear and holds beyond the screen too, so a single oversized triangle
// would give the same uvs on screen as a quad. The uv is not flipped in y, unlike the base map
// reads of the surface and effect shaders, because a rendered texture has its first row at the
// bottom.
const char* const FullVertex = R"(
layout(location = 0) in vec2 aPos;
out vec2 vUv;
void main() {
    vUv = aPos * 0.5 + 0.5;
    gl_Position = vec4(aPos, 0.0, 1.0);
}
)";

// Keeps the part of the picture brighter than the threshold, by one factor for all three channels
// so the hue stays. With a threshold of 1 the knee is 0.5: a brightness of 0.5 gives nothing, 1
// keeps about 0.125, and at 1.5 the knee's curve reaches 0.5 and meets the straight line of
// brightness minus threshold, which takes over from there. A threshold of 0 keeps everything, and
// the small constants then guard the divisions. The cap of 64 stops a tiny, extremely bright spot
// from flooding the levels made from this one.
const char* const BloomPrefilter = R"(
in vec2 vUv;
out vec4 outColor;
uniform sampler2D uSource;
uniform vec2 uTexel;
uniform float uThreshold;
void main() {
    vec3 c = 0.25 * (texture(uSource, vUv + uTexel * vec2(-1.0, -1.0)).rgb + texture(uSource, vUv + uTexel * vec2(1.0, -1.0)).rgb
                   + texture(uSource, vUv + uTexel * vec2(-1.0, 1.0)).rgb + texture(uSource, vUv + uTexel * vec2(1.0, 1.0)).rgb);
    c = min(c, vec3(64.0));
    float bright = max(c.r, max(c.g, c.b));
    // A soft knee of half the threshold, so glows do not switch on at a hard edge.
    float knee = uThreshold * 0.5;
    float soft = clamp(bright - uThreshold + knee, 0.0, 2.0 * knee);
    soft = soft * soft / (4.0 * knee + 1e-4);
    float keep = max(soft, bright - uThreshold) / max(bright, 1e-4);
    outColor = vec4(c * keep, 1.0);
}
)";

// The centre tap weighs a half and the four diagonal ones an eighth each, which sums to 1, so an
// even area keeps its brightness from level to level. When the target is exactly half the source's
// size, each pixel's centre falls where four source texels meet, and a linear filter on uSource
// makes the centre tap their average. With a nearest filter it would pick one of them, and small
// glows would flicker as they move.
const char* const BloomDown = R"(
in vec2 vUv;
out vec4 outColor;
uniform sampler2D uSource;
uniform vec2 uTexel;
void main() {
    vec3 c = texture(uSource, vUv).rgb * 0.5;
    c += 0.125 * (texture(uSource, vUv + uTexel * vec2(-1.0, -1.0)).rgb + texture(uSource, vUv + uTexel * vec2(1.0, -1.0)).rgb
                + texture(uSource, vUv + uTexel * vec2(-1.0, 1.0)).rgb + texture(uSource, vUv + uTexel * vec2(1.0, 1.0)).rgb);
    outColor = vec4(c, 1.0);
}
)";

// This only holds if uSmaller is filtered linearly and uSize and uTexel are the smaller level's
// size and its inverse, since each tap is placed between two texels so that the filter splits it
// in their ratio. For f = 0.5 the four weights are 0.5, 1.5, 1.5 and 0.5 quarters: wLow and wHigh
// are both 0.5, and the taps lie at i + 0.25 and i + 1.75, three quarters of the way towards the
// heavier texel. wLow and wHigh sum to 1 for any f, so uScatter alone sets how much the smaller
// level adds.
const char* const BloomUp = R"(
in vec2 vUv;
out vec4 outColor;
uniform sampler2D uSource;
uniform sampler2D uSmaller;
uniform vec2 uTexel;
uniform vec2 uSize;
uniform float uScatter;
void main() {
    // A 3x3 tent over the smaller level at one texel's steps, added to this level. Its nine
    // filtered taps weigh four texels an axis, i-1 to i+2 around the texel i at or below this
    // pixel (f the way on to the next), by (1 - f, 2 - f, 1 + f, f) / 4: one filtered tap
    // reads each pair, so four taps give the nine.
    vec2 x = vUv * uSize - 0.5;
    vec2 i = floor(x);
    vec2 f = x - i;
    vec2 wLow = (3.0 - 2.0 * f) * 0.25;
    vec2 wHigh = (1.0 + 2.0 * f) * 0.25;
    vec2 low = (i - 0.5 + (2.0 - f) / (3.0 - 2.0 * f)) * uTexel;
    vec2 high = (i + 1.5 + f / (1.0 + 2.0 * f)) * uTexel;
    vec3 s = (texture(uSmaller, low).rgb * wLow.x + texture(uSmaller, vec2(high.x, low.y)).rgb * wHigh.x) * wLow.y
           + (texture(uSmaller, vec2(low.x, high.y)).rgb * wLow.x + texture(uSmaller, high).rgb * wHigh.x) * wHigh.y;
    outColor = vec4(texture(uSource, vUv).rgb + s * uScatter, 1.0);
}
)";

// The order matters: exposure and filter scale the linear scene, the glow is added after them so
// exposure does not change it, then come the tone curve and the 2.2 encoding, and the rest works
// on encoded values. With uPost at 0 the curve and the encoding still run. Contrast turns about
// 0.5 and may leave the range, which the last clamp catches; lift raises black fully and white not
// at all. uVignette.z stretches x as an aspect ratio, and r is 0 in the middle and 1 in the
// corners; with uVignette.y at 0.5 the darkening runs from 0.35 to 1.
const char* const Composite = R"(
in vec2 vUv;
out vec4 outColor;
uniform sampler2D uScene;
uniform sampler2D uBloom;
uniform int uPost;
uniform float uBloomIntensity;
uniform vec3 uBloomTint;
uniform float uExposure;
uniform float uContrast;
uniform float uSaturation;
uniform vec3 uFilter;
uniform vec3 uLift;
uniform vec3 uVignette;
uniform vec3 uVignetteColor;

vec3 Curve(vec3 x) {
    // A filmic tone curve: a toe in the shadows, a soft shoulder for highlights.
    return clamp((x * (2.51 * x + 0.03)) / (x * (2.43 * x + 0.59) + 0.14), 0.0, 1.0);
}

void main() {
    vec4 scene = texture(uScene, vUv);
    vec3 c = scene.rgb;
    float alpha = clamp(scene.a, 0.0, 1.0);
    if (uPost != 0) {
        c *= exp2(uExposure) * uFilter;
        vec3 glow = texture(uBloom, vUv).rgb * uBloomIntensity * uBloomTint;
        c += glow;
        // Glows show on a transparent picture too.
        alpha = clamp(alpha + dot(glow, vec3(0.2126, 0.7152, 0.0722)), 0.0, 1.0);
    }
    c = Curve(c);
    c = pow(c, vec3(1.0 / 2.2));
    if (uPost != 0) {
        c = (c - 0.5) * uContrast + 0.5;
        float luma = dot(c, vec3(0.2126, 0.7152, 0.0722));
        c = mix(vec3(luma), c, uSaturation);
        c = c + uLift * (1.0 - c);
        vec2 q = (vUv - 0.5) * vec2(uVignette.z, 1.0) * 2.0;
        float r = length(q) / length(vec2(uVignette.z, 1.0));
        float v = uVignette.x * smoothstep(0.35, 0.35 + max(uVignette.y, 0.02) * 1.3, r);
        c = mix(c, uVignetteColor, clamp(v, 0.0, 1.0));
    }
    outColor = vec4(clamp(c, 0.0, 1.0), alpha);
}
)";

// The contrast needed is an eighth of the brightest of the five samples, but at least 0.05, which
// rules below a brightness of 0.4, so dark noise is left alone. The direction is the luma gradient
// turned by a right angle: dark on the left and bright on the right gives a step straight up,
// along the edge. Its longer axis is scaled to 0.75 texel, so uSource needs a linear filter for
// the taps to blend. A lone bright pixel has no gradient, so both taps fall on it and it stays.
// The result is 34 percent the pixel itself and 66 percent the two taps, alpha included.
const char* const EdgeSmooth = R"(
in vec2 vUv;
out vec4 outColor;
uniform sampler2D uSource;
uniform vec2 uTexel;
float Luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }
void main() {
    // Finds a steep luminance edge across the four neighbours and blends along it, smoothing the
    // stair steps of polygon edges without blurring flat areas.
    vec4 m = texture(uSource, vUv);
    float lm = Luma(m.rgb);
    float ln = Luma(texture(uSource, vUv + vec2(0.0, uTexel.y)).rgb);
    float ls = Luma(texture(uSource, vUv - vec2(0.0, uTexel.y)).rgb);
    float le = Luma(texture(uSource, vUv + vec2(uTexel.x, 0.0)).rgb);
    float lw = Luma(texture(uSource, vUv - vec2(uTexel.x, 0.0)).rgb);
    float lo = min(lm, min(min(ln, ls), min(le, lw)));
    float hi = max(lm, max(max(ln, ls), max(le, lw)));
    float range = hi - lo;
    if (range < max(0.05, hi * 0.125)) {
        outColor = m;
        return;
    }
    vec2 dir = vec2(-((ln) - (ls)), (le) - (lw));
    float len = max(abs(dir.x), abs(dir.y));
    dir = dir / max(len, 1e-4) * uTexel * 0.75;
    vec4 a = texture(uSource, vUv + dir);
    vec4 b = texture(uSource, vUv - dir);
    outColor = mix(m, 0.5 * (a + b), 0.66);
}
)";

} // namespace Taluma::Engine::Scene::Shaders
