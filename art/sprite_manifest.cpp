// Reading and checking the baked sprite manifest.
#include "art/sprite_manifest.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace Taluma::Art {

namespace {

using Json = nlohmann::json;

// A missing name makes at() throw, and a number written as 4.0 counts as a float and is refused.
// Parse catches either exception and turns it into its error text.
int Int(const Json& j, const char* name) {
    const Json& v = j.at(name);
    if (!v.is_number_integer())
        throw std::runtime_error(std::string("'") + name + "' is not an integer");
    return v.get<int>();
}

std::string Str(const Json& j, const char* name) {
    const Json& v = j.at(name);
    if (!v.is_string())
        throw std::runtime_error(std::string("'") + name + "' is not a string");
    return v.get<std::string>();
}

void Check(bool ok, const std::string& key, const char* what) {
    if (!ok)
        throw std::runtime_error("sprite '" + key + "': " + what);
}

} // namespace

std::optional<SpriteManifest> SpriteManifest::Load(const std::filesystem::path& file, std::string* error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        if (error)
            *error = "cannot open " + file.string();
        return std::nullopt;
    }
    std::ostringstream all;
    all << in.rdbuf();
    return Parse(all.str(), file.parent_path(), error);
}

// Fills a local manifest and hands it out only once every check has passed, so a failure leaves no
// half-read result. Pages come before sprites because each sprite is checked against the page it
// names.
std::optional<SpriteManifest> SpriteManifest::Parse(std::string_view json,
                                                    const std::filesystem::path& folder, std::string* error) {
    SpriteManifest m;
    try {
        Json root = Json::parse(json);
        for (const Json& p : root.at("pages")) {
            // Joining with / keeps a relative entry under the folder, but an absolute entry
            // replaces the folder altogether.
            AtlasPage page{folder / Str(p, "file"), Int(p, "width"), Int(p, "height")};
            if (page.Width <= 0 || page.Height <= 0)
                throw std::runtime_error("a page has no size");
            m._pages.push_back(std::move(page));
        }
        for (const Json& s : root.at("sprites")) {
            SpriteRect r;
            r.Key = Str(s, "key");
            r.Family = Str(s, "family");
            r.Page = Int(s, "page");
            r.X = Int(s, "x");
            r.Y = Int(s, "y");
            r.Width = Int(s, "width");
            r.Height = Int(s, "height");
            const Json& b = s.at("border");
            r.Border = {Int(b, "left"), Int(b, "bottom"), Int(b, "right"), Int(b, "top")};
            Check(!r.Key.empty(), r.Key, "empty key");
            // Has to come before the lookup below, which indexes the pages unchecked.
            Check(r.Page >= 0 && r.Page < static_cast<int>(m._pages.size()), r.Key, "no such page");
            const AtlasPage& page = m._pages[static_cast<size_t>(r.Page)];
            Check(r.Width > 0 && r.Height > 0, r.Key, "empty rectangle");
            // Compares against the page size less the sprite size, as X + Width could overflow on
            // a huge X. On a page 2048 wide, a sprite 100 wide may start at 1948 at the latest.
            Check(r.X >= 0 && r.Y >= 0 && r.X <= page.Width - r.Width && r.Y <= page.Height - r.Height, r.Key,
                  "rectangle outside its page");
            // Opposite borders may meet but not overlap: 5 and 5 pass on a sprite 10 wide and
            // leave no middle.
            Check(r.Border.Left >= 0 && r.Border.Right >= 0 && r.Border.Top >= 0 && r.Border.Bottom >= 0 &&
                      r.Border.Left + r.Border.Right <= r.Width && r.Border.Top + r.Border.Bottom <= r.Height,
                  r.Key, "border larger than the sprite");
            m._sprites.push_back(std::move(r));
        }
    } catch (const std::exception& e) {
        if (error)
            *error = e.what();
        return std::nullopt;
    }
    // Find's binary search relies on this order, and it brings equal keys side by side for the
    // duplicate check below.
    std::stable_sort(m._sprites.begin(), m._sprites.end(),
                     [](const SpriteRect& a, const SpriteRect& b) { return a.Key < b.Key; });
    for (size_t i = 1; i < m._sprites.size(); ++i) {
        if (m._sprites[i].Key == m._sprites[i - 1].Key) {
            if (error)
                *error = "sprite '" + m._sprites[i].Key + "' appears twice";
            return std::nullopt;
        }
    }
    return m;
}

const SpriteRect* SpriteManifest::Find(std::string_view key) const {
    // Lands on the first key not less than the one asked for, which may be a different one: with
    // "a" and "c" stored, "b" lands on "c". Hence the equality test before returning.
    auto it = std::lower_bound(_sprites.begin(), _sprites.end(), key,
                               [](const SpriteRect& s, std::string_view k) { return s.Key < k; });
    return it != _sprites.end() && it->Key == key ? &*it : nullptr;
}

// The pointers lead into this manifest's own sprites, so they must not outlive it. An unknown
// family gives an empty list.
std::vector<const SpriteRect*> SpriteManifest::Family(std::string_view family) const {
    std::vector<const SpriteRect*> out;
    for (const SpriteRect& s : _sprites)
        if (s.Family == family)
            out.push_back(&s);
    return out;
}

std::vector<std::string> SpriteManifest::Families() const {
    std::vector<std::string> out;
    for (const SpriteRect& s : _sprites)
        if (std::find(out.begin(), out.end(), s.Family) == out.end())
            out.push_back(s.Family);
    // Names were gathered in the order of the sprites' keys, which need not be the order of the
    // families.
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace Taluma::Art
