// The atlas packer: places every baked sprite on 2048-pixel pages and writes the manifest.
//   art_pack <sources.txt> <out dir>
// sources.txt holds "family key png svg" per line. Pictures larger than half a page are not
// packed: their baked file is a page of its own. A page whose pixels are the same as last time is
// not encoded or written again (pages.sums keeps a checksum per page), and neither is an unchanged
// manifest, so one redrawn sprite costs only the pages it lands on.

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_RECT_PACK_IMPLEMENTATION
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <stb_image.h>
#include <stb_image_write.h>
#include <stb_rect_pack.h>
#include <string>
#include <vector>

namespace {

constexpr int PageSize = 2048;
constexpr int OwnPageAbove = PageSize / 2;
// Each sprite is padded by its own edge pixels so that filtering never reads a neighbour.
constexpr int Extrude = 2;

struct Border {
    int Left = 0, Bottom = 0, Right = 0, Top = 0;
};

struct Source {
    std::string Family, Key;
    std::filesystem::path Png, Svg;
    int Width = 0, Height = 0;
    std::vector<unsigned char> Pixels; // RGBA, rows from the top
    Border Slice;
    int Page = -1, X = 0, Y = 0;
};

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

// data-border="left top right bottom" on the root element, in drawn pixels; scaled when the
// picture is baked at another size (data-bake).
bool ReadBorder(Source& s, std::string& error) {
    std::string svg = ReadText(s.Svg);
    std::smatch root;
    if (!std::regex_search(svg, root, std::regex("<svg[^>]*>"))) {
        error = "no <svg> root";
        return false;
    }
    std::string tag = root.str();
    std::smatch m;
    if (!std::regex_search(tag, m, std::regex(R"re(data-border="(\d+) (\d+) (\d+) (\d+)")re")))
        return true;
    double scaleX = 1, scaleY = 1;
    std::smatch w, h;
    if (std::regex_search(tag, w, std::regex(R"re(\swidth="(\d+(\.\d+)?)")re")) &&
        std::regex_search(tag, h, std::regex(R"re(\sheight="(\d+(\.\d+)?)")re"))) {
        scaleX = s.Width / std::stod(w[1].str());
        scaleY = s.Height / std::stod(h[1].str());
    }
    s.Slice.Left = static_cast<int>(std::lround(std::stoi(m[1].str()) * scaleX));
    s.Slice.Top = static_cast<int>(std::lround(std::stoi(m[2].str()) * scaleY));
    s.Slice.Right = static_cast<int>(std::lround(std::stoi(m[3].str()) * scaleX));
    s.Slice.Bottom = static_cast<int>(std::lround(std::stoi(m[4].str()) * scaleY));
    if (s.Slice.Left + s.Slice.Right > s.Width || s.Slice.Top + s.Slice.Bottom > s.Height) {
        error = "nine-slice border wider than the sprite";
        return false;
    }
    return true;
}

// FNV-1a over a page's pixels: enough to tell a repacked page from the one already written.
uint64_t Checksum(const std::vector<unsigned char>& pixels) {
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : pixels) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

// The checksums of the pages written last time, "file sum" per line.
std::vector<std::pair<std::string, uint64_t>> ReadSums(const std::filesystem::path& file) {
    std::vector<std::pair<std::string, uint64_t>> sums;
    std::ifstream in(file);
    std::string name;
    uint64_t sum = 0;
    while (in >> name >> sum)
        sums.emplace_back(name, sum);
    return sums;
}

bool SameAsBefore(const std::vector<std::pair<std::string, uint64_t>>& before, const std::string& file,
                  uint64_t sum, const std::filesystem::path& path) {
    if (!std::filesystem::exists(path))
        return false;
    return std::find(before.begin(), before.end(), std::make_pair(file, sum)) != before.end();
}

// Copies a sprite onto a page and repeats its outermost pixels into the padding.
void Blit(const Source& s, std::vector<unsigned char>& page) {
    for (int y = -Extrude; y < s.Height + Extrude; ++y) {
        int sy = std::clamp(y, 0, s.Height - 1);
        for (int x = -Extrude; x < s.Width + Extrude; ++x) {
            int sx = std::clamp(x, 0, s.Width - 1);
            const unsigned char* from = &s.Pixels[(static_cast<size_t>(sy) * s.Width + sx) * 4];
            unsigned char* to = &page[(static_cast<size_t>(s.Y + y) * PageSize + (s.X + x)) * 4];
            std::copy(from, from + 4, to);
        }
    }
}

int Pack(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: art_pack <sources.txt> <out dir>\n";
        return 2;
    }
    std::filesystem::path outDir = argv[2];
    std::vector<Source> sources;
    std::ifstream list(argv[1]);
    std::string line;
    while (std::getline(list, line)) {
        if (line.empty())
            continue;
        std::istringstream fields(line);
        Source s;
        std::string png, svg;
        fields >> s.Family >> s.Key >> png >> svg;
        s.Png = png;
        s.Svg = svg;
        int channels = 0;
        if (!stbi_info(png.c_str(), &s.Width, &s.Height, &channels)) {
            std::cerr << "art_pack: cannot read " << png << ": " << stbi_failure_reason() << "\n";
            return 1;
        }
        if (s.Width <= OwnPageAbove && s.Height <= OwnPageAbove) {
            unsigned char* data = stbi_load(png.c_str(), &s.Width, &s.Height, &channels, 4);
            if (!data) {
                std::cerr << "art_pack: cannot read " << png << ": " << stbi_failure_reason() << "\n";
                return 1;
            }
            s.Pixels.assign(data, data + static_cast<size_t>(s.Width) * s.Height * 4);
            stbi_image_free(data);
        }
        std::string error;
        if (!ReadBorder(s, error)) {
            std::cerr << "art_pack: " << svg << ": " << error << "\n";
            return 1;
        }
        sources.push_back(std::move(s));
    }
    std::sort(sources.begin(), sources.end(), [](const Source& a, const Source& b) { return a.Key < b.Key; });

    nlohmann::json pages = nlohmann::json::array();
    std::vector<size_t> waiting;
    for (size_t i = 0; i < sources.size(); ++i) {
        if (sources[i].Pixels.empty()) {
            sources[i].Page = static_cast<int>(pages.size());
            pages.push_back({{"file", std::filesystem::relative(sources[i].Png, outDir).generic_string()},
                             {"width", sources[i].Width},
                             {"height", sources[i].Height}});
        } else {
            waiting.push_back(i);
        }
    }
    const std::filesystem::path sumsFile = outDir / "pages.sums";
    const auto before = ReadSums(sumsFile);
    std::ostringstream sums;
    int atlas = 0;
    while (!waiting.empty()) {
        std::vector<stbrp_rect> rects(waiting.size());
        for (size_t r = 0; r < waiting.size(); ++r) {
            const Source& s = sources[waiting[r]];
            rects[r].id = static_cast<int>(waiting[r]);
            rects[r].w = s.Width + 2 * Extrude;
            rects[r].h = s.Height + 2 * Extrude;
        }
        std::vector<stbrp_node> nodes(PageSize);
        stbrp_context context;
        stbrp_init_target(&context, PageSize, PageSize, nodes.data(), static_cast<int>(nodes.size()));
        stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size()));

        int page = static_cast<int>(pages.size());
        std::vector<unsigned char> pixels(static_cast<size_t>(PageSize) * PageSize * 4, 0);
        std::vector<size_t> left;
        for (const stbrp_rect& r : rects) {
            Source& s = sources[static_cast<size_t>(r.id)];
            if (!r.was_packed) {
                left.push_back(static_cast<size_t>(r.id));
                continue;
            }
            s.Page = page;
            s.X = r.x + Extrude;
            s.Y = r.y + Extrude;
            Blit(s, pixels);
        }
        if (left.size() == waiting.size()) {
            std::cerr << "art_pack: " << sources[left.front()].Key << " does not fit on a page\n";
            return 1;
        }
        std::string file = "atlas_" + std::to_string(atlas++) + ".png";
        const uint64_t sum = Checksum(pixels);
        sums << file << " " << sum << "\n";
        if (!SameAsBefore(before, file, sum, outDir / file)) {
            stbi_write_png_compression_level = 5;
            if (!stbi_write_png((outDir / file).c_str(), PageSize, PageSize, 4, pixels.data(),
                                PageSize * 4)) {
                std::cerr << "art_pack: cannot write " << file << "\n";
                return 1;
            }
        }
        pages.push_back({{"file", file}, {"width", PageSize}, {"height", PageSize}});
        waiting = left;
    }

    nlohmann::json sprites = nlohmann::json::array();
    for (const Source& s : sources) {
        sprites.push_back({{"key", s.Key},
                           {"family", s.Family},
                           {"page", s.Page},
                           {"x", s.X},
                           {"y", s.Y},
                           {"width", s.Width},
                           {"height", s.Height},
                           {"border",
                            {{"left", s.Slice.Left},
                             {"bottom", s.Slice.Bottom},
                             {"right", s.Slice.Right},
                             {"top", s.Slice.Top}}}});
    }
    std::ofstream(sumsFile.string()) << sums.str();
    nlohmann::json manifest = {{"pages", pages}, {"sprites", sprites}};
    const std::string text = manifest.dump(1) + "\n";
    const std::filesystem::path manifestFile = outDir / "manifest.json";
    if (std::filesystem::exists(manifestFile) && ReadText(manifestFile) == text)
        // The build still needs to see the manifest as newer than the sprites it was packed from.
        std::filesystem::last_write_time(manifestFile, std::filesystem::file_time_type::clock::now());
    else
        std::ofstream(manifestFile.string(), std::ios::binary) << text;
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    try {
        return Pack(argc, argv);
    } catch (const std::exception& e) {
        std::cerr << "art_pack: " << e.what() << "\n";
        return 1;
    }
}
