// The offline game: one hero kept in the local save, the offline rules applied at once and
// saved after every change. The hero fights with the reference build of its level and path;
// fights pay experience and gold (and materials in the rift), never items; everything that
// works on items, stats, skills and passives waits for the server.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/net/combat_messages.h"
#include "core/rules/combat/combat_sim.h"
#include "core/rules/game/character_state.h"
#include "game/service/game_service.h"

namespace Taluma::Game::Service {

class LocalGame : public IGameService {
public:
    static constexpr const char* Key = "taluma.local.v1";
    // Offline every rule that pays experience stops at this level.
    static constexpr int LevelCap = Core::Game::GameRules::LevelCap;

    // Device time, UTC Unix milliseconds.
    using Clock = std::function<int64_t()>;
    static int64_t DeviceNowMs();

    // The hero from the stored setting, or a new one whose chest starts filling now. Never saves.
    static std::unique_ptr<LocalGame> Load(Clock clock = DeviceNowMs);

    static std::string NeedsServer();

    int64_t NowMs() const { return _clock(); }

    // Restarts the offline hero at level 1; the path and the outfit stay.
    void Reset();
    // Uses one of today's rift tries and gives the stage to fight; none with why set when it can't.
    std::optional<Core::Combat::StageDef> EnterRift(std::string& why);
    // Settles a finished campaign fight: none for a loss or a stage that is not open.
    std::optional<StageReward> Finish(int32_t stage, const Core::Combat::CombatSim& sim,
                                      std::vector<std::string>& questsDone);
    // Settles a finished or abandoned rift run of day, fought at level; the kills always pay.
    Core::Net::RiftResult FinishRift(int32_t day, int32_t level, const Core::Combat::CombatSim& sim,
                                     StageReward& paid, std::vector<std::string>& questsDone);

    CharacterPtr Character() const override { return _hero; }
    bool Online() const override { return false; }
    std::optional<std::string> Account() const override { return std::nullopt; }
    bool Google() const override { return false; }
    bool Awaiting() const override { return false; }
    double AwaitingFor() const override { return 0; }

    CharacterPtr Gear() override;
    Core::Combat::HeroSetup Hero() override;
    WeaponPath Path() const override { return _path; }
    bool HasPath(WeaponPath path) const override;
    void SetPath(WeaponPath path, Refused refused) override;
    int32_t BagCapacity() const override;

    void Equip(int32_t, EquipSlot, Refused refused) override { Deny(refused); }
    void Unequip(EquipSlot, Refused refused) override { Deny(refused); }
    void Salvage(std::vector<int32_t>, DoneWith<int64_t>, Refused refused) override { Deny(refused); }
    void Lock(int32_t, bool, Refused refused) override { Deny(refused); }
    void EquipBest(Done, Refused refused) override { Deny(refused); }
    void AllocateStats(std::vector<int32_t>, Refused refused) override { Deny(refused); }
    void SetAutoSalvage(int32_t, Refused refused) override { Deny(refused); }
    void SetLoadout(WeaponPath, std::vector<std::string>, Refused refused) override { Deny(refused); }
    void SetSkillRule(std::string, Core::Combat::AutoRuleKind, int32_t, Refused refused) override {
        Deny(refused);
    }
    void AddPassive(std::string, Refused refused) override { Deny(refused); }
    void ResetPassives(WeaponPath, Refused refused) override { Deny(refused); }
    void UpgradeItem(int32_t, DoneWith<bool>, Refused refused) override { Deny(refused); }
    void TransferUpgrade(int32_t, int32_t, Done, Refused refused) override { Deny(refused); }
    void BrewElixir(std::string, int32_t, Done, Refused refused) override { Deny(refused); }
    void Transmute(int32_t, int32_t, Done, Refused refused) override { Deny(refused); }
    void PickTransmute(int32_t, int32_t, Done, Refused refused) override { Deny(refused); }

    bool ChestUnlocked() const override;
    Core::Game::ChestContents PeekChest() const override;
    int32_t FastLootLeft() const override;
    int64_t FastLootResetMs() const override;
    void ClaimChest(bool fast, DoneWith<ChestReward> done, Refused refused) override;

    bool CanStart(int32_t stage, bool& canSpeedUp) const override;

    bool RiftUnlocked() const override;
    Core::Combat::RiftDef RiftToday() const override;
    int64_t RiftResetMs() const override { return FastLootResetMs(); }
    std::optional<Core::Net::RiftStatusMsg> RiftStatus() const override;
    void PeekRift(DoneWith<Core::Net::RiftStatusMsg> done, Refused refused) override;

    bool QuestsUnlocked() const override;
    int32_t Today() const override;
    int64_t QuestsResetMs() const override { return FastLootResetMs(); }
    void ClaimQuest(std::string id, DoneWith<ChestReward> done, Refused refused) override;
    void RerollQuest(std::string id, Done done, Refused refused) override;

    std::vector<std::string> Outfits() const override;
    int64_t Diamonds() const override { return 0; }
    bool ShopOpen() const override { return false; }
    void SetOutfit(std::string outfit, std::vector<int32_t> colors, Done done, Refused refused) override;
    void BuyOutfit(std::string outfit, Done done, Refused refused) override;

private:
    explicit LocalGame(Clock clock);
    void Deny(const Refused& refused) const;
    // Writes the save line and flushes; a failing platform is ignored.
    void Save();
    // Save, then Changed.
    void Saved();
    Core::Net::RiftStatusMsg BuiltStatus() const;

    Clock _clock;
    std::shared_ptr<CharacterState> _hero;
    WeaponPath _path = WeaponPath::Firearm;
    std::shared_ptr<const CharacterState> _gear;
    WeaponPath _gearPath = WeaponPath::Firearm;
};

} // namespace Taluma::Game::Service
