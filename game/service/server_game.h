// The online game over one request client: signs in after every handshake (a stored session,
// the stored account, or a new guest), keeps the account's characters, and sends every game
// operation as one request whose reply replaces the character whole.
//
// The account of each server address is kept apart: its settings are keyed by "@" and the
// address. The password and the session token live only in protected storage.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/net/messages.h"
#include "core/rules/game/character_state.h"
#include "game/net/net_client.h"
#include "game/service/game_service.h"
#include "game/service/refusals.h"

namespace Taluma::Engine {
class Settings;
class ProtectedStorage;
} // namespace Taluma::Engine

namespace Taluma::Game::Service {

using Core::Game::ErrorCode;

class ServerGame : public IGameService {
public:
    static constexpr const char* TokenKey = "taluma.net.token";
    static constexpr const char* UserKey = "taluma.net.user";
    static constexpr const char* PassKey = "taluma.net.pass";
    static constexpr const char* CharKey = "taluma.net.character";
    static constexpr int MaxCharacters = Core::Game::GameRules::MaxCharactersPerAccount;
    // Registrations tried after the first when the drawn guest name is taken.
    static constexpr int GuestRetries = 3;

    // Settings and secrets may be null: reads then give nothing and writes are dropped, and a
    // stored password or token can't be read at all.
    ServerGame(Net::NetClient& net, Engine::Settings* settings, Engine::ProtectedStorage* secrets);
    ~ServerGame() override;

    // Refusal words; the shell uses them too for its own rule checks.
    static std::string Say(ErrorCode code) { return Refusals::Say(code); }
    static std::string SayRift(ErrorCode code) { return Refusals::SayRift(code); }
    static std::string SayQuest(ErrorCode code) { return Refusals::SayQuest(code); }
    static std::string SayMarket(ErrorCode code) { return Refusals::SayMarket(code); }

    // Sign-in and characters.
    Engine::Event<> Ready;
    Engine::Event<> NeedCharacter;
    Engine::Event<std::string> Failed;
    Engine::Event<> Choose;
    Engine::Event<Core::Net::MarketSoldMsg> MarketSold;

    const std::vector<Core::Game::CharacterSummary>& Characters() const { return _characters; }
    int32_t LastPlayed() const;
    bool CanMakeMore() const { return _characters.size() < MaxCharacters; }
    bool Premium() const { return _premium; }

    void Enter(int32_t id, Refused refused);
    void Create(std::string name, bool female, WeaponPath weapon, Refused refused);
    // typed is the name the player typed to confirm.
    void Delete(int32_t id, std::string typed, Done done, Refused refused);
    void Leave(Refused refused);
    void DeleteAccount(Done done, Refused refused);
    // done gets true when the device moved to another game account; otherAccount is asked
    // when the Google account has other characters and no switch was asked for.
    void SignInWithGoogle(std::string idToken, bool switchAccount, DoneWith<bool> done, Done otherAccount,
                          Refused refused);
    // Takes a received character; none is ignored, an unusable one is refused (false).
    bool Take(std::optional<CharacterState> c, std::optional<bool> premium = std::nullopt);
    void TakeRift(std::optional<Core::Net::RiftStatusMsg> status);

    // Market, and the server's clock.
    int64_t ServerNowMs() const { return _net.ServerNowMs(); }
    bool MarketUnlocked() const;
    void MarketSearch(Core::Net::MarketSearchMsg filter, DoneWith<Core::Net::MarketPageMsg> done,
                      Refused refused);
    void MarketOpen(DoneWith<Core::Net::MarketStatusMsg> done, Refused refused);
    void ListItem(int32_t uid, int64_t price, DoneWith<Core::Net::MarketStatusMsg> done, Refused refused);
    void WithdrawListing(int64_t id, DoneWith<Core::Net::MarketStatusMsg> done, Refused refused);
    void RepriceListing(int64_t id, int64_t price, DoneWith<Core::Net::MarketStatusMsg> done,
                        Refused refused);
    // price is the price the buyer was shown.
    void BuyListing(int64_t id, int64_t price, DoneWith<Core::Net::MarketBoughtMsg> done, Refused refused);
    void MarketPrices(int32_t uid, int64_t listingId, DoneWith<Core::Net::MarketPricesMsg> done,
                      Refused refused);

    // IGameService.
    CharacterPtr Character() const override { return _character; }
    bool Online() const override { return true; }
    std::optional<std::string> Account() const override;
    bool Google() const override { return _google; }
    bool Awaiting() const override { return _net.Awaiting(); }
    double AwaitingFor() const override { return _net.AwaitingFor(); }
    CharacterPtr Gear() override { return _character; }
    Core::Combat::HeroSetup Hero() override;
    WeaponPath Path() const override;
    bool HasPath(WeaponPath path) const override;
    void SetPath(WeaponPath path, Refused refused) override;
    int32_t BagCapacity() const override;
    void Equip(int32_t uid, EquipSlot slot, Refused refused) override;
    void Unequip(EquipSlot slot, Refused refused) override;
    void Salvage(std::vector<int32_t> uids, DoneWith<int64_t> done, Refused refused) override;
    void Lock(int32_t uid, bool locked, Refused refused) override;
    void EquipBest(Done done, Refused refused) override;
    void AllocateStats(std::vector<int32_t> points, Refused refused) override;
    void SetAutoSalvage(int32_t upTo, Refused refused) override;
    void SetLoadout(WeaponPath path, std::vector<std::string> skills, Refused refused) override;
    void SetSkillRule(std::string skill, Core::Combat::AutoRuleKind kind, int32_t arg,
                      Refused refused) override;
    void AddPassive(std::string node, Refused refused) override;
    void ResetPassives(WeaponPath path, Refused refused) override;
    void UpgradeItem(int32_t uid, DoneWith<bool> done, Refused refused) override;
    void TransferUpgrade(int32_t from, int32_t to, Done done, Refused refused) override;
    void BrewElixir(std::string elixir, int32_t count, Done done, Refused refused) override;
    void Transmute(int32_t uid, int32_t affix, Done done, Refused refused) override;
    void PickTransmute(int32_t uid, int32_t choice, Done done, Refused refused) override;
    bool ChestUnlocked() const override;
    Core::Game::ChestContents PeekChest() const override;
    int32_t FastLootLeft() const override;
    int64_t FastLootResetMs() const override;
    void ClaimChest(bool fast, DoneWith<ChestReward> done, Refused refused) override;
    bool CanStart(int32_t stage, bool& canSpeedUp) const override;
    bool RiftUnlocked() const override;
    Core::Combat::RiftDef RiftToday() const override;
    int64_t RiftResetMs() const override { return FastLootResetMs(); }
    std::optional<Core::Net::RiftStatusMsg> RiftStatus() const override { return _riftStatus; }
    void PeekRift(DoneWith<Core::Net::RiftStatusMsg> done, Refused refused) override;
    bool QuestsUnlocked() const override;
    int32_t Today() const override;
    int64_t QuestsResetMs() const override { return FastLootResetMs(); }
    void ClaimQuest(std::string id, DoneWith<ChestReward> done, Refused refused) override;
    void RerollQuest(std::string id, Done done, Refused refused) override;
    std::vector<std::string> Outfits() const override;
    int64_t Diamonds() const override { return _diamonds; }
    bool ShopOpen() const override { return _net.ShopOpen(); }
    void SetOutfit(std::string outfit, std::vector<int32_t> colors, Done done, Refused refused) override;
    void BuyOutfit(std::string outfit, Done done, Refused refused) override;

private:
    class AccountStore;

    // Sign-in steps, one pass per handshake.
    void SignIn();
    void TakeOldAccount();
    void LogIn();
    void RegisterGuest(int attempt);
    void Authed(Core::Net::AuthOkMsg& reply);
    void Fail(ErrorCode code);
    // The keyed secret; false (and Failed) when protected storage can't be read.
    bool ReadSecret(const char* key, std::string& secret);
    // Asks to sign in with the request and takes the account the server answers with. A refusal
    // that `retry` mends (saying so by returning true) goes no further; any other fails the
    // sign-in. On success `accepted` runs first.
    template <class M>
    void Authenticate(M request, std::function<bool(ErrorCode)> retry, std::function<void()> accepted = {});

    // One request whose CharacterMsg reply is taken; then done.
    template <class R>
    void Edit(R request, Done done, Refused refused);
    void TakeWardrobe(const Core::Net::WardrobeMsg& wardrobe);
    // A claim's reward from its reply, the mastery read from the character just taken.
    template <class M>
    ChestReward Reward(const M& reply) const;
    const Core::Items::ItemState* BestWeapon(WeaponPath path) const;

    // Guards continuations against a service that is gone.
    std::weak_ptr<int> Alive() const { return _alive; }

    Net::NetClient& _net;
    std::unique_ptr<AccountStore> _store;
    CharacterPtr _character;
    bool _premium = false;
    bool _google = false;
    std::vector<Core::Game::CharacterSummary> _characters;
    bool _choosing = false;
    std::optional<Core::Net::RiftStatusMsg> _riftStatus;
    std::set<std::string> _outfits;
    int64_t _diamonds = 0;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
    Engine::Subscription _onOpened;
};

} // namespace Taluma::Game::Service
