// Text layout: spans to shaped items (in ems), items to lines, lines to placed glyphs.
#include "engine/text/text_layout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/text/utf8.h"

namespace Taluma::Engine::Text {
namespace {

// Lays text out in stages: styled spans become shaped items, items are grouped into lines, and
// lines become glyphs and underline bars placed in the box. Items keep their advances in ems, so
// the text is shaped once and auto-size can try many sizes by breaking and measuring again. Lines
// are index ranges into the item list, so whatever edits that list must keep the ranges valid.
// Cutting and the ellipsis come after the size is settled and before placement, which measures the
// lines afresh.
constexpr char32_t NoBreakSpace = 0x00A0;
constexpr std::string_view Ellipsis = "\xE2\x80\xA6"; // …
constexpr float SynthSlant = 0.21f;
constexpr float SynthDilate = 0.07f;

// One shaped glyph or one hard line break. Char is the code point at the glyph's cluster and
// drives the space tests; a break has no code point and lies outside the line ranges.
struct Item {
    ShapedGlyph Glyph;
    char32_t Char = 0;
    bool Newline = false;
    SpanStyle Style;
    float Slant = 0;
    float Dilate = 0;
    // Matches U+0020 alone, which is what keeps a no-break space from becoming a place to wrap or
    // being trimmed from a width.
    bool Space() const { return Char == U' '; }
};

// The face for a span, with what has to be synthesised when the family lacks it.
const Font* FaceFor(const Font& base, bool bold, bool italic, float& slant, float& dilate) {
    slant = 0;
    dilate = 0;
    if (bold && italic) {
        if (base.BoldItalic) {
            return base.BoldItalic.get();
        }
        // With no bold italic face, a real bold is taken before a real italic, and only the
        // missing trait is synthesised. The result points into the family of base, so that family
        // must outlive the items.
        if (base.Bold) {
            slant = SynthSlant;
            return base.Bold.get();
        }
        if (base.Italic) {
            dilate = SynthDilate;
            return base.Italic.get();
        }
        slant = SynthSlant;
        dilate = SynthDilate;
        return &base;
    }
    if (bold) {
        if (base.Bold) {
            return base.Bold.get();
        }
        dilate = SynthDilate;
        return &base;
    }
    if (italic) {
        if (base.Italic) {
            return base.Italic.get();
        }
        slant = SynthSlant;
        return &base;
    }
    return &base;
}

// Appends one item per glyph, all with the same style. Runs::Flush then overwrites the style glyph
// by glyph, while the ellipsis keeps the one passed in.
void ShapeInto(std::vector<Item>& items, std::string_view text, const Font& font, const SpanStyle& style,
               float slant, float dilate) {
    for (const ShapedGlyph& g : font.Shape(text)) {
        Item item;
        item.Glyph = g;
        // A cluster past the end yields 0, which counts as neither a space nor a no-break space.
        item.Char = g.Cluster < text.size() ? DecodeAt(text, g.Cluster) : 0;
        item.Style = style;
        item.Slant = slant;
        item.Dilate = dilate;
        items.push_back(item);
    }
}

// Spans of one face are shaped as one run, so a colour or underline that changes inside a word
// keeps the kerning across it; each glyph then takes the style of the span it came from.
class Runs {
public:
    explicit Runs(std::vector<Item>& items) : _items(items) {}

    void Add(std::string_view text, const Font& font, const SpanStyle& style, float slant, float dilate) {
        // The pending text must be shaped before the face is replaced, because Flush reads the
        // stored font, slant and dilation.
        if (&font != _font || slant != _slant || dilate != _dilate) {
            Flush();
            _font = &font;
            _slant = slant;
            _dilate = dilate;
        }
        if (!text.empty()) {
            // The offset is taken before appending, so it is the byte where this span begins in
            // the joined text. The first entry of a run is therefore 0.
            _starts.emplace_back(_text.size(), style);
            _text += text;
        }
    }

    // Shapes what has been gathered and empties the buffers, but keeps the face. Nothing flushes
    // on destruction, so the owner has to call this after the last Add.
    void Flush() {
        // Also covers the state before the first Add, when there is no font and no span start.
        if (_text.empty()) {
            return;
        }
        const std::size_t first = _items.size();
        ShapeInto(_items, _text, *_font, _starts.front().second, _slant, _dilate);
        for (std::size_t i = first; i < _items.size(); ++i) {
            const std::size_t at = _items[i].Glyph.Cluster;
            // Finds the last span starting at or before the cluster. With spans at 0 and 2,
            // cluster 1 takes the first style and cluster 2 the second; as the first start is 0,
            // there is an entry to step back to.
            auto it = std::upper_bound(_starts.begin(), _starts.end(), at,
                                       [](std::size_t v, const auto& start) { return v < start.first; });
            _items[i].Style = std::prev(it)->second;
        }
        _text.clear();
        _starts.clear();
    }

private:
    std::vector<Item>& _items;
    const Font* _font = nullptr;
    float _slant = 0, _dilate = 0;
    std::string _text;
    std::vector<std::pair<std::size_t, SpanStyle>> _starts;
};

// Splits the text at line feeds as well as at spans. "a\nb" gives a, a break, b; a trailing line
// feed leaves a break with nothing after it, which later becomes an empty last line.
std::vector<Item> Itemise(std::string_view text, const TextStyle& style) {
    std::vector<Item> items;
    Runs runs(items);
    for (const Span& span : ParseRich(text, style.Rich)) {
        SpanStyle s = span.Style;
        // The label's flags are combined with the tag's by or, so a span can add bold, italic or
        // underline but not remove what the label asks for.
        s.Bold = s.Bold || style.Bold;
        s.Italic = s.Italic || style.Italic;
        s.Underline = s.Underline || style.Underline;
        float slant = 0, dilate = 0;
        const Font* font = FaceFor(*style.Font, s.Bold, s.Italic, slant, dilate);
        std::string_view rest = span.Text;
        while (true) {
            const std::size_t nl = rest.find('\n');
            runs.Add(rest.substr(0, nl), *font, s, slant, dilate);
            if (nl == std::string_view::npos) {
                break;
            }
            // Text waiting in the run has to become items before the break is appended, or the
            // break would land ahead of it.
            runs.Flush();
            Item br;
            br.Newline = true;
            br.Style = s;
            // The break carries a font so that an ellipsis on an empty line can still find a face.
            br.Glyph.Font = font;
            items.push_back(br);
            rest = rest.substr(nl + 1);
        }
    }
    runs.Flush();
    return items;
}

struct Line {
    std::size_t Begin = 0, End = 0; // items [Begin, End), the line break itself excluded
};

// Sums advances in ems. Trimmed widths serve fitting and alignment; untrimmed ones are for a line
// still being filled, where a space does take up room.
float Width(const std::vector<Item>& items, std::size_t begin, std::size_t end, bool trimTrailing) {
    while (trimTrailing && end > begin && items[end - 1].Space()) {
        --end;
    }
    float w = 0;
    for (std::size_t k = begin; k < end; ++k) {
        w += items[k].Glyph.Advance;
    }
    return w;
}

// Greedy breaking in ems: after spaces, or between characters when one word is too long.
std::vector<Line> Break(const std::vector<Item>& items, float maxWidth) {
    std::vector<Line> lines;
    std::size_t start = 0;
    // The maximum value stands for no space seen on this line yet.
    std::size_t lastSpace = std::numeric_limits<std::size_t>::max();
    float width = 0;
    for (std::size_t k = 0; k < items.size(); ++k) {
        const Item& item = items[k];
        if (item.Newline) {
            lines.push_back({start, k});
            start = k + 1;
            width = 0;
            lastSpace = std::numeric_limits<std::size_t>::max();
            continue;
        }
        // A space never starts a new line, it hangs past the edge. The k > start test keeps at
        // least one item on a line, however narrow the box, and the small slack absorbs rounding.
        if (!item.Space() && k > start && width + item.Glyph.Advance > maxWidth + 1e-4f) {
            if (lastSpace != std::numeric_limits<std::size_t>::max() && lastSpace >= start) {
                // The space stays at the end of the finished line, where trimming ignores it. With
                // advances of 1 and a limit of 5, "abc def" breaks when e would make 6, giving
                // items [0, 4) and [4, 7).
                lines.push_back({start, lastSpace + 1});
                start = lastSpace + 1;
            } else {
                lines.push_back({start, k});
                start = k;
            }
            // Part of the current word may already have been passed and now belongs to the new
            // line, so its width is counted again; in that example it is 1, for d.
            width = Width(items, start, k, false);
            lastSpace = std::numeric_limits<std::size_t>::max();
        }
        width += item.Glyph.Advance;
        if (item.Space()) {
            lastSpace = k;
        }
    }
    // Added even when empty, so the result has at least one line and LayOut can take the last one.
    lines.push_back({start, items.size()});
    return lines;
}

struct Metrics {
    float Ascender, Descender, Advance; // in canvas units at the size
};

// With a line height of 1.2, a spacing of -10 and size 40, the advance is (1.2 - 0.1) * 40 = 44.
Metrics MetricsAt(const TextStyle& style, float size) {
    const Font& f = *style.Font;
    return {f.Ascender() * size, f.Descender() * size, (f.LineHeight() + style.LineSpacing / 100.0f) * size};
}

// The first line takes ascender minus descender, each further one an advance: 36, -8 and 44 over
// three lines give 44 + 88 = 132.
float BlockHeight(const Metrics& m, std::size_t lines) {
    return (m.Ascender - m.Descender) + static_cast<float>(lines > 0 ? lines - 1 : 0) * m.Advance;
}

struct Trial {
    std::vector<Line> Lines;
    bool Fits = false;
};

Trial Try(const std::vector<Item>& items, const TextStyle& style, float size, glm::vec2 box) {
    Trial t;
    // The box is converted to ems because items are measured in ems, so size must be above zero.
    // Without wrapping only hard breaks split lines, but the width test below still applies.
    const float maxEm = style.Wrap ? box.x / size : std::numeric_limits<float>::infinity();
    t.Lines = Break(items, maxEm);
    float widest = 0;
    for (const Line& l : t.Lines) {
        widest = std::max(widest, Width(items, l.Begin, l.End, true) * size);
    }
    t.Fits = widest <= box.x + 0.01f && BlockHeight(MetricsAt(style, size), t.Lines.size()) <= box.y + 0.01f;
    return t;
}

// Cuts the last kept line so that it and an ellipsis fit the width.
void EndWithEllipsis(std::vector<Item>& items, Line& line, float size, float width) {
    // The ellipsis copies font and style from the line's last item, or from the first item of the
    // text if the line is empty. With no font to be had, the line is left as it is.
    const Item model = line.End > line.Begin ? items[line.End - 1] : (items.empty() ? Item{} : items.front());
    if (model.Glyph.Font == nullptr) {
        return;
    }
    std::vector<Item> dots;
    ShapeInto(dots, Ellipsis, *model.Glyph.Font, model.Style, model.Slant, model.Dilate);
    float dotsWidth = 0;
    for (const Item& d : dots) {
        dotsWidth += d.Glyph.Advance;
    }
    std::size_t end = line.End;
    // Stops when nothing is left, so in a very narrow box the ellipsis stands alone even if it is
    // too wide itself.
    while (end > line.Begin && (Width(items, line.Begin, end, false) + dotsWidth) * size > width + 0.01f) {
        --end;
    }
    // Drops spaces before the dots, no-break ones included, so "one two" cut after the space ends
    // as "one…".
    while (end > line.Begin && (items[end - 1].Space() || items[end - 1].Char == NoBreakSpace)) {
        --end;
    }
    // This shifts the items behind the cut and corrects only this line's End, so it must be used
    // on the last line kept.
    items.erase(items.begin() + static_cast<std::ptrdiff_t>(end),
                items.begin() + static_cast<std::ptrdiff_t>(line.End));
    items.insert(items.begin() + static_cast<std::ptrdiff_t>(end), dots.begin(), dots.end());
    line.End = end + dots.size();
}

} // namespace

TextLayout LayOut(std::string_view text, const TextStyle& style, glm::vec2 box) {
    TextLayout out;
    // Without a font or text the result has no lines, and its size is the style's even under
    // auto-size.
    if (!style.Font || text.empty()) {
        out.FontSize = style.Size;
        return out;
    }
    std::vector<Item> items = Itemise(text, style);
    float size = style.Size;
    Trial trial;
    if (style.AutoSize) {
        // The lower bound is at least 1, which keeps the size valid as a divisor, and the upper
        // bound is never below it.
        int lo = static_cast<int>(std::ceil(std::max(1.0f, style.MinSize)));
        int hi = static_cast<int>(std::floor(std::max(style.MaxSize, static_cast<float>(lo))));
        size = static_cast<float>(lo);
        trial = Try(items, style, size, box);
        // If even the smallest size fails, it is kept with its unfit trial, and the overflow mode
        // decides what is cut.
        if (trial.Fits) {
            // The largest whole size that fits: fitting only gets easier as the size falls.
            while (lo < hi) {
                // Rounding up makes the search end: with 18 and 19 left, mid is 19, while rounding
                // down would give 18 and leave lo unchanged.
                const int mid = (lo + hi + 1) / 2;
                Trial t = Try(items, style, static_cast<float>(mid), box);
                if (t.Fits) {
                    lo = mid;
                } else {
                    hi = mid - 1;
                }
            }
            size = static_cast<float>(lo);
            // The last probe may have been a different size, so the lines are broken again at the
            // chosen one.
            trial = Try(items, style, size, box);
        }
    } else {
        trial = Try(items, style, size, box);
    }
    out.FontSize = size;
    const Metrics m = MetricsAt(style, size);
    std::vector<Line> lines = std::move(trial.Lines);

    if (!trial.Fits && style.Overflow != Overflow::Overflow) {
        // At least one line stays, so a box too low for any still says something.
        const std::size_t fitLines = std::max<std::size_t>(
            1,
            static_cast<std::size_t>(std::floor((box.y - (m.Ascender - m.Descender)) / m.Advance + 1e-4f)) +
                1);
        if (lines.size() > fitLines) {
            lines.resize(fitLines);
            out.Truncated = true;
        }
        Line& last = lines.back();
        const bool tooWide = Width(items, last.Begin, last.End, true) * size > box.x + 0.01f;
        // Dropped lines call for an ellipsis even when the last kept line fits the width by
        // itself.
        if (style.Overflow == Overflow::Ellipsis && (out.Truncated || tooWide)) {
            EndWithEllipsis(items, last, size, box.x);
            out.Truncated = true;
        } else if (tooWide) {
            std::size_t end = last.End;
            while (end > last.Begin && Width(items, last.Begin, end, true) * size > box.x + 0.01f) {
                --end;
            }
            last.End = end;
            out.Truncated = true;
        }
        // Lines before the last may still be too wide without wrapping; cut them too.
        for (std::size_t j = 0; j + 1 < lines.size(); ++j) {
            std::size_t end = lines[j].End;
            while (end > lines[j].Begin && Width(items, lines[j].Begin, end, true) * size > box.x + 0.01f) {
                --end;
                out.Truncated = true;
            }
            lines[j].End = end;
        }
    }

    out.Lines = static_cast<int>(lines.size());
    // Measured again because cutting may have changed the lines since the trial.
    float widest = 0;
    for (const Line& l : lines) {
        widest = std::max(widest, Width(items, l.Begin, l.End, true) * size);
    }
    const float height = BlockHeight(m, lines.size());
    out.Size = {widest, height};
    // This is the height of the block's upper edge, with y up. In a box of 100, a block of 60 gets
    // 100 at the top, 60 at the bottom and 80 in the middle, which puts its lower edge at 20.
    const float top = style.Vertical == VAlign::Top      ? box.y
                      : style.Vertical == VAlign::Bottom ? height
                                                         : (box.y + height) * 0.5f;
    out.Origin = {0, top - height};
    float blockLeft = std::numeric_limits<float>::infinity();
    for (std::size_t j = 0; j < lines.size(); ++j) {
        const Line& l = lines[j];
        // Trailing spaces are left out, so they don't push centred or right-aligned text sideways.
        // A line wider than the box gets a negative x when centred and sticks out equally on both
        // sides.
        const float w = Width(items, l.Begin, l.End, true) * size;
        float x = style.Align == HAlign::Left    ? 0
                  : style.Align == HAlign::Right ? box.x - w
                                                 : (box.x - w) * 0.5f;
        blockLeft = std::min(blockLeft, x);
        const float baseline = top - m.Ascender - static_cast<float>(j) * m.Advance;
        // Reset for each line, so a bar does not run on from one line to the next.
        UnderlineBar* bar = nullptr;
        for (std::size_t k = l.Begin; k < l.End; ++k) {
            const Item& item = items[k];
            const float advance = item.Glyph.Advance * size;
            const GlyphImage& image = item.Glyph.Font->Image(item.Glyph.Glyph);
            PlacedGlyph g;
            g.Pen = {x + item.Glyph.Offset.x * size, baseline + item.Glyph.Offset.y * size};
            g.Size = size;
            g.Slant = item.Slant;
            g.Dilate = item.Dilate;
            g.OwnColor = item.Style.Color.has_value() || item.Style.Alpha.has_value();
            // The -1 values mark what the tag left unset; GlyphColor tests for them when drawing.
            g.Color = glm::vec4(item.Style.Color.value_or(glm::vec3(-1)), item.Style.Alpha.value_or(-1.0f));
            // An empty image yields no glyph to draw, but the item still moves the pen and can
            // carry an underline. The stored pointer borrows the font's image.
            if (!image.Empty) {
                g.Image = &image;
                out.Glyphs.push_back(g);
            }
            const bool trailing = k + 1 == l.End && item.Space();
            if (item.Style.Underline && !trailing) {
                // A colour change starts a new bar. A change of face does not, so a bar keeps the
                // height and thickness of its first glyph's font.
                if (bar == nullptr || bar->Color != g.Color) {
                    const Font& f = *item.Glyph.Font;
                    out.Underlines.push_back(
                        {{x, baseline + f.UnderlinePosition() * size - f.UnderlineThickness() * size * 0.5f},
                         0,
                         std::max(1.0f, f.UnderlineThickness() * size),
                         g.OwnColor,
                         g.Color});
                    // Taken again after the push, since growing the vector may move the bars.
                    bar = &out.Underlines.back();
                }
                // Measured from the bar's start to the end of this glyph, so the bar runs unbroken
                // under spaces between words.
                bar->Length = x + advance - bar->From.x;
            } else {
                bar = nullptr;
            }
            x += advance;
        }
    }
    if (!lines.empty()) {
        out.Origin.x = blockLeft;
    }
    return out;
}

// Uses the style's Size and ignores the auto-size range; only hard line breaks split the text
// here.
float PreferredWidth(std::string_view text, const TextStyle& style) {
    if (!style.Font || text.empty()) {
        return 0;
    }
    const std::vector<Item> items = Itemise(text, style);
    float widest = 0;
    for (const Line& l : Break(items, std::numeric_limits<float>::infinity())) {
        widest = std::max(widest, Width(items, l.Begin, l.End, true));
    }
    return widest * style.Size;
}

// Wraps by the same rule as LayOut at the style's Size, so the line counts agree when auto-size is
// off.
float PreferredHeight(std::string_view text, const TextStyle& style, float width) {
    if (!style.Font || text.empty()) {
        return 0;
    }
    const std::vector<Item> items = Itemise(text, style);
    const float maxEm = style.Wrap ? width / style.Size : std::numeric_limits<float>::infinity();
    return BlockHeight(MetricsAt(style, style.Size), Break(items, maxEm).size());
}

} // namespace Taluma::Engine::Text
