// Standing the enemies on their slots in their regions' arenas, reading each copy and writing the
// table and the contact sheets.
#include "game/dev/readability_capture.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <stdexcept>

#include "core/rules/combat/combat_sim.h"
#include "core/rules/combat/enemy_def.h"
#include "core/rules/combat/regions.h"
#include "engine/scene/camera.h"
#include "engine/scene/render_texture.h"
#include "game/arena/arena_def.h"
#include "game/arena/arena_layout.h"
#include "game/avatar/model_catalogs.h"
#include "game/dev/model_shelf.h"

namespace Taluma::Game::Dev::Readability {

using namespace Engine::Scene;
using Core::Combat::CombatSim;
using Core::Combat::EnemyDef;
using Core::Combat::EnemyRank;
namespace EnemyDB = Core::Combat::EnemyDB;
namespace Layout = Arena::ArenaLayout;
namespace fs = std::filesystem;

namespace {

// The slot the fight gives an enemy joining the held ones: the same order of preference.
int FreeSlot(const EnemyDef& def, const std::vector<int>& held) {
    // Rank is asked before range, so a ranged elite takes its slot from SlotsElite, not from
    // SlotsRanged.
    const auto& order = def.Rank != EnemyRank::Normal ? CombatSim::SlotsElite
                        : def.Ranged                  ? CombatSim::SlotsRanged
                                                      : CombatSim::SlotsMelee;
    for (int slot : order) {
        if (std::find(held.begin(), held.end(), slot) == held.end()) {
            return slot;
        }
    }
    // When the whole order is held the answer falls back to slot 0, held or not.
    return 0;
}

// The result is a sort key. A model outside the catalogue gets the number of entries, one past the
// last index, and so sorts after the known ones.
int CatalogueIndex(const std::string& model) {
    const auto& entries = Enemies().Entries;
    for (size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].Key == model) {
            return int(i);
        }
    }
    return int(entries.size());
}

// A node and everything under it on one layer, keeping what each had.
void SetLayer(Node& node, int layer, std::vector<std::pair<Node*, int>>* kept) {
    if (kept) {
        kept->push_back({&node, node.Layer});
    }
    node.Layer = layer;
    for (Node* child : node.Children()) {
        SetLayer(*child, layer, kept);
    }
}

// Copies, hero and arena stand in one world; the arena is built once for the sittings that share it.
struct Group {
    int Region = 1;
    std::string Mood;
    int Rank = 0;
    // Indices into the filtered list that Capture builds, not into the result of Sittings().
    std::vector<size_t> Sittings;
};

// The stage whose arena a rank is fought in: a plain stage on the region's own layout, the elite's
// and the boss's open ones (the boss's with its landmark).
std::string StageFor(int region, int rank) {
    // Region 3 gives 3-7 for rank 0, 3-15 for rank 1 and 3-20 for rank 2.
    return std::to_string(region) + (rank == 2 ? "-20" : rank == 1 ? "-15" : "-7");
}

// The fixed window of the fight picture that holds the slots and the tallest figure on them.
struct Window {
    int Left = 0, Top = 0, Width = 0, Height = 0;
};

// Projects two points on the middle line, one 4.2 up at z 7.4 and one on the ground at z 3.9, and
// takes the rows between them over the full width. The camera must already stand where the fight
// picture is taken from.
Window SlotWindow(const Camera& cam, int width, int height) {
    const float aspect = float(width) / float(height);
    // Viewport y grows upwards and picture rows grow downwards, hence 1 − y.
    auto row = [&](glm::vec3 p) { return int((1 - cam.WorldToViewport(p, aspect).y) * float(height)); };
    const int top = std::clamp(row({0, 4.2f, 7.4f}), 0, height - 1);
    // top is at most height − 1, so top + 1 never passes height and the window keeps at least one
    // row.
    const int bottom = std::clamp(row({0, 0, 3.9f}), top + 1, height);
    return {0, top, width, bottom - top};
}

// The window at half size.
Engine::Render::Image Tile(const Engine::Render::Image& picture, const Window& w) {
    Engine::Render::Image tile(w.Width / 2, w.Height / 2, {0, 0, 0, 255});
    for (int y = 0; y < tile.Height(); ++y) {
        for (int x = 0; x < tile.Width(); ++x) {
            // Four pixels make one. The sums reach 1020, too much for a byte, and the division
            // cuts the rest: 10, 11, 11 and 11 give 10.
            int r = 0, g = 0, b = 0;
            for (int dy = 0; dy < 2; ++dy) {
                for (int dx = 0; dx < 2; ++dx) {
                    const auto p = picture.At(w.Left + 2 * x + dx, w.Top + 2 * y + dy);
                    r += p.R;
                    g += p.G;
                    b += p.B;
                }
            }
            tile.Set(x, y, {uint8_t(r / 4), uint8_t(g / 4), uint8_t(b / 4), 255});
        }
    }
    return tile;
}

// Pixel positions on the ground around a figure's feet, out from under it.
std::vector<glm::ivec2> Ring(const Camera& cam, glm::vec3 feet, float scale, int width, int height) {
    const float aspect = float(width) / float(height);
    std::vector<glm::ivec2> ring;
    // Eight circles of 36 points, 288 in all, with radii from 0.5 to 1.2 times the scale: a figure
    // scaled 1.5 is ringed from 0.75 to 1.8. The points are not clipped to the picture.
    for (int r = 0; r < 8; ++r) {
        const float radius = scale * (0.5f + 0.1f * float(r));
        for (int a = 0; a < 36; ++a) {
            const float angle = float(a) * 6.2831853f / 36;
            const glm::vec3 v = cam.WorldToViewport(
                feet + glm::vec3(radius * std::cos(angle), 0, radius * std::sin(angle)), aspect);
            ring.push_back({int(v.x * float(width)), int((1 - v.y) * float(height))});
        }
    }
    return ring;
}

} // namespace

// Works out which enemies stand on which slots by replaying the waves of stages 1 to 20 in each
// region. The result runs region by region, and inside a region in catalogue order of the models.
// An enemy met in two regions gets a sitting in each.
std::vector<Sitting> Sittings() {
    std::vector<Sitting> all;
    for (int region = 1; region <= Core::Combat::RegionDB::Count; ++region) {
        std::map<std::string, Sitting> found;
        auto note = [&](const EnemyDef& def, int slot) {
            Sitting& s = found[def.Id];
            s.Enemy = def.Id;
            s.Model = def.Model;
            s.Region = region;
            s.Rank = int(def.Rank);
            // Slots stay sorted and without repeats, so an enemy met on 3, 1 and 3 again ends with
            // 1, 3.
            if (std::find(s.Slots.begin(), s.Slots.end(), slot) == s.Slots.end()) {
                s.Slots.push_back(slot);
                std::sort(s.Slots.begin(), s.Slots.end());
            }
        };
        for (int index = 1; index <= 20; ++index) {
            for (const auto& wave : Core::Combat::RegionDB::Waves(region, index)) {
                // A wave starts on an empty field; what it calls up stands beside it.
                std::vector<int> held;
                std::vector<const EnemyDef*> fielded;
                for (const auto& id : wave.Enemies) {
                    if (const EnemyDef* def = EnemyDB::Get(id.str())) {
                        const int slot = FreeSlot(*def, held);
                        held.push_back(slot);
                        note(*def, slot);
                        fielded.push_back(def);
                    }
                }
                // A second pass, because what is called joins the whole wave and must find its
                // slots already held.
                for (const EnemyDef* def : fielded) {
                    std::vector<std::string> called;
                    for (const auto& intent : def->Intents) {
                        called.insert(called.end(), intent.Summon.begin(), intent.Summon.end());
                    }
                    for (const auto& phase : def->Phases) {
                        called.insert(called.end(), phase.Summon.begin(), phase.Summon.end());
                    }
                    for (const std::string& id : called) {
                        if (const EnemyDef* summoned = EnemyDB::Get(id)) {
                            // The slot is not added to held, so two called enemies of one kind are
                            // noted on the same slot. What a called enemy calls in turn is not
                            // followed.
                            note(*summoned, FreeSlot(*summoned, held));
                        }
                    }
                }
            }
        }
        std::vector<Sitting> inRegion;
        for (auto& [id, s] : found) {
            inRegion.push_back(std::move(s));
        }
        // Stable, so enemies that share a model keep the map's order by id.
        std::stable_sort(inRegion.begin(), inRegion.end(), [](const Sitting& a, const Sitting& b) {
            return CatalogueIndex(a.Model) < CatalogueIndex(b.Model);
        });
        all.insert(all.end(), inRegion.begin(), inRegion.end());
    }
    return all;
}

// The order matters: a mood's place in this list is its index in Capture and its column on the
// contact sheet.
std::vector<std::string> Moods(int region) {
    const auto& look = Arena::ArenaDef::LookOf(region);
    std::vector<std::string> moods = look.Plain;
    moods.push_back(look.Special);
    moods.emplace_back(Arena::ArenaDef::RiftMood);
    return moods;
}

// Renders the wanted enemies in each mood of their region and measures them. The sittings are
// grouped by region, mood and rank, so that one arena serves a group; for each sitting a colour
// picture is taken first, then a mask per figure, and the readings of its copies are averaged into
// one row. With Out set, the table and the sheets are written at the end.
std::vector<Row> Capture(SceneRenderer& renderer, const Options& options) {
    std::vector<Sitting> sittings;
    for (Sitting& s : Sittings()) {
        const bool wanted = options.Only.empty() ||
                            std::any_of(options.Only.begin(), options.Only.end(),
                                        [&](const std::string& k) { return k == s.Enemy || k == s.Model; });
        // Region 0 stands for all regions. Enemies without a catalogue model are dropped here,
        // which lets the template step below use Model(key) without asking again.
        if (wanted && (options.Region == 0 || options.Region == s.Region) && Enemies().Model(s.Model)) {
            sittings.push_back(std::move(s));
        }
    }
    std::vector<Group> groups;
    for (int region = 1; region <= Core::Combat::RegionDB::Count; ++region) {
        for (const std::string& mood : Moods(region)) {
            for (int rank = 0; rank <= 2; ++rank) {
                Group g{.Region = region, .Mood = mood, .Rank = rank};
                for (size_t i = 0; i < sittings.size(); ++i) {
                    if (sittings[i].Region == region && sittings[i].Rank == rank) {
                        g.Sittings.push_back(i);
                    }
                }
                if (!g.Sittings.empty()) {
                    groups.push_back(std::move(g));
                }
            }
        }
    }
    const int W = options.Width;
    const int H = options.Height;
    // By sitting, then by mood's index.
    std::map<std::pair<size_t, size_t>, Row> rows;
    std::map<std::pair<size_t, size_t>, Engine::Render::Image> tiles;
    for (const Group& g : groups) {
        World world;
        Node& camNode = world.Create("Main Camera");
        auto& cam = camNode.Add<Camera>();
        Node& maskNode = world.Create("Mask Camera");
        auto& maskCam = maskNode.Add<Camera>();
        Node& stageNode = world.Create("Arena");
        auto& stage = stageNode.Add<Arena::ArenaStage>();
        stage.Kits = options.Kits;
        stage.MainCamera = &cam;
        stage.MergeStatic = true;
        Node& holder = world.Create("Templates");
        holder.SetActive(false);
        for (size_t i : g.Sittings) {
            const std::string& key = sittings[i].Model;
            stage.Models.push_back(
                {.Key = key, .Template = &Enemies().Model(key)->Spawn(world, key, &holder)});
        }
        const std::string stageId = StageFor(g.Region, g.Rank);
        std::optional<std::string_view> layout;
        std::shared_ptr<const Arena::ArenaKit> kit =
            options.Kits ? options.Kits(Arena::ArenaDef::KitOf(stageId)) : nullptr;
        if (g.Rank == 0 && kit && !kit->Layouts.empty()) {
            layout = kit->Layouts.front();
        }
        stage.Build(stageId, g.Mood, layout);
        Node* hero = ModelShelf::Spawn(world, options.Hero);
        if (hero) {
            hero->SetPositionAndRotation(Layout::Hero, glm::quat(1, 0, 0, 0));
        }
        cam.Target = std::make_shared<RenderTexture>(W, H);
        // Copied after Build, which is given the main camera through the stage. The two cameras
        // must agree in pose, field of view and size, so that a mask pixel and a picture pixel
        // with the same position show the same spot.
        maskNode.SetPositionAndRotation(camNode.Position(), camNode.Rotation());
        maskCam.FieldOfView = cam.FieldOfView;
        // With a zero background and no post-processing or smoothing, what is not figure stays
        // zero in the mask picture.
        maskCam.Background = {0, 0, 0, 0};
        maskCam.PostProcessing = false;
        maskCam.AntiAliasing = false;
        maskCam.Target = std::make_shared<RenderTexture>(W, H);
        const Window window = SlotWindow(cam, W, H);
        const std::vector<std::string> moods = Moods(g.Region);
        const size_t moodIndex = size_t(std::find(moods.begin(), moods.end(), g.Mood) - moods.begin());

        for (size_t i : g.Sittings) {
            const Sitting& s = sittings[i];
            std::vector<Node*> copies;
            for (int slot : s.Slots) {
                // A null copy keeps its place, so copies, masks and Slots share one index.
                copies.push_back(stage.SpawnModel(s.Model, slot, s.Rank));
            }
            world.Step(0.5f); // into the idle pose
            renderer.Render(world, cam);
            const Engine::Render::Image picture = cam.Target->ReadPixels();

            constexpr int HeroLayer = 25;
            // Copy c gets layer 26 + c, so the third is on 28. Nothing else in the world may use
            // layers from 25 up, or it would be counted in a mask.
            constexpr int FirstCopyLayer = 26;
            std::vector<std::pair<Node*, int>> kept;
            auto maskOf = [&](Node& node, int layer) {
                // The figure stays on its own layer until the layers are put back below, so later
                // masks do not pick it up. A figure partly hidden in the picture by another still
                // gets its full mask, as it is drawn alone.
                SetLayer(node, layer, &kept);
                maskCam.CullingMask = LayerMask{1} << layer;
                renderer.Render(world, maskCam);
                return Mask::Covered(maskCam.Target->ReadPixels());
            };
            const Mask heroMask = hero ? maskOf(*hero, HeroLayer) : Mask(W, H);
            std::vector<Mask> masks;
            for (size_t c = 0; c < copies.size(); ++c) {
                masks.push_back(copies[c] ? maskOf(*copies[c], FirstCopyLayer + int(c)) : Mask(W, H));
            }
            // Backwards, so a node saved twice would end on the layer it had first.
            for (auto k = kept.rbegin(); k != kept.rend(); ++k) {
                k->first->Layer = k->second;
            }
            Reading sum;
            int read = 0;
            for (size_t c = 0; c < copies.size(); ++c) {
                if (!copies[c]) {
                    continue;
                }
                const float depth = Layout::EnemySlots[size_t(s.Slots[c])].z;
                // The hero always counts as nearer. Another copy does so only when its slot has a
                // smaller z, so two at the same depth do not count as covering each other; others
                // takes the copies in at any depth.
                Mask nearer = heroMask;
                Mask others = heroMask;
                for (size_t o = 0; o < copies.size(); ++o) {
                    if (o == c) {
                        continue;
                    }
                    others.Add(masks[o]);
                    if (Layout::EnemySlots[size_t(s.Slots[o])].z < depth) {
                        nearer.Add(masks[o]);
                    }
                }
                const auto ring = Ring(cam, copies[c]->Position(), copies[c]->LocalScale().x, W, H);
                const Reading r = Read(picture, masks[c], nearer, others, ring);
                sum.Pixels += r.Pixels;
                sum.Height += r.Height;
                sum.Ground += r.Ground;
                sum.Edge += r.Edge;
                ++read;
            }
            for (Node* copy : copies) {
                if (copy) {
                    world.DestroyNow(*copy);
                }
            }
            Row row{.At = s, .Mood = g.Mood};
            // With no copy spawned the row is still stored, its Mean left at the default. Pixels
            // and Height are divided as whole numbers: 1001 over 2 copies gives 500.
            if (read > 0) {
                row.Mean = {.Pixels = sum.Pixels / read,
                            .Height = sum.Height / read,
                            .Ground = sum.Ground / float(read),
                            .Edge = sum.Edge / float(read)};
            }
            rows[{i, moodIndex}] = row;
            if (!options.Out.empty()) {
                tiles[{i, moodIndex}] = Tile(picture, window);
            }
        }
    }
    std::vector<Row> out;
    // The map runs by sitting and then mood, so the rows come out in that order although the
    // groups were rendered mood by mood.
    for (auto& [at, row] : rows) {
        out.push_back(std::move(row));
    }
    if (options.Out.empty()) {
        return out;
    }
    fs::create_directories(options.Out);
    {
        // Region 0 writes readable.tsv and region 3 readable_3.tsv, so a run for one region leaves
        // the full table alone.
        const fs::path path =
            options.Out /
            (options.Region == 0 ? "readable.tsv" : "readable_" + std::to_string(options.Region) + ".tsv");
        std::ofstream table(path);
        table << Table(out);
        // Tested after writing, which also catches a file that could not be opened.
        if (!table) {
            throw std::runtime_error("cannot write " + path.string());
        }
    }
    for (int region = 1; region <= Core::Combat::RegionDB::Count; ++region) {
        std::vector<size_t> lines;
        for (size_t i = 0; i < sittings.size(); ++i) {
            if (sittings[i].Region == region) {
                lines.push_back(i);
            }
        }
        if (lines.empty()) {
            continue;
        }
        const size_t columns = Moods(region).size();
        // The largest tile over the regions sets the cell, so tiles of different sizes still sit
        // in one grid.
        int tileW = 0, tileH = 0;
        for (const auto& [at, tile] : tiles) {
            tileW = std::max(tileW, tile.Width());
            tileH = std::max(tileH, tile.Height());
        }
        constexpr int Gap = 4;
        // The gap follows each cell on the right and below: at a tile width of 540, column 2
        // begins at 1088.
        Engine::Render::Image sheet(int(columns) * (tileW + Gap), int(lines.size()) * (tileH + Gap),
                                    {20, 17, 16, 255});
        for (size_t line = 0; line < lines.size(); ++line) {
            for (size_t m = 0; m < columns; ++m) {
                const auto found = tiles.find({lines[line], m});
                if (found == tiles.end()) {
                    continue;
                }
                const Engine::Render::Image& tile = found->second;
                for (int y = 0; y < tile.Height(); ++y) {
                    for (int x = 0; x < tile.Width(); ++x) {
                        sheet.Set(int(m) * (tileW + Gap) + x, int(line) * (tileH + Gap) + y, tile.At(x, y));
                    }
                }
            }
        }
        sheet.SavePng(options.Out / ("sheet_" + std::to_string(region) + ".png"));
    }
    return out;
}

std::string Table(const std::vector<Row>& rows) {
    std::string text = "enemy\tmodel\tregion\tmood\trank\tslots\tpixels\theight\tground\tedge\n";
    // snprintf cuts a text that would pass 96 bytes instead of writing past the end.
    char numbers[96];
    for (const Row& r : rows) {
        std::string slots;
        for (int s : r.At.Slots) {
            slots += (slots.empty() ? "" : ",") + std::to_string(s);
        }
        std::snprintf(numbers, sizeof numbers, "%d\t%d\t%.1f\t%.1f", r.Mean.Pixels, r.Mean.Height,
                      double(r.Mean.Ground), double(r.Mean.Edge));
        text += r.At.Enemy + "\t" + r.At.Model + "\t" + std::to_string(r.At.Region) + "\t" + r.Mood + "\t" +
                std::to_string(r.At.Rank) + "\t" + slots + "\t" + numbers + "\n";
    }
    return text;
}

} // namespace Taluma::Game::Dev::Readability
