// The locked-feature words, localised when asked for.
#include "game/service/locked_words.h"

#include "core/text/loc.h"

namespace Taluma::Game::Service::LockedWords {

using Core::Texts::Loc::T;

// The Polish sentence is itself what T looks up, and the result is copied into a string the caller
// owns. The stage number is part of the sentence, here and below, so it does not follow a change
// of the unlocking rule.
std::string ChestLockedWords() {
    return std::string(T("Skrzynia zacznie się napełniać po wygraniu etapu 1-1."));
}
std::string ForgeLockedWords() {
    return std::string(T("Kowal otworzy się po pokonaniu Herszta Rzezimieszków (etap 1-5)."));
}
std::string AlchemistLockedWords() {
    return std::string(T("Alchemik otworzy się po pokonaniu bossa Mglistych Zaułków (etap 1-20)."));
}
std::string TransmuteLockedWords() {
    return std::string(T("Alchemik nauczy się przemiany po pokonaniu Matki Kanałów (etap 2-20)."));
}
std::string MarketLockedWords() {
    return std::string(T("Rynek otworzy się po drugiej elicie Mglistych Zaułków (etap 1-10)."));
}
std::string QuestsLockedWords() {
    return std::string(T("Zlecenia dnia pojawią się po pokonaniu Herszta Rzezimieszków (etap 1-5)."));
}
// Not a lock but a spent daily allowance: SayQuest answers DailyLimitReached with it.
std::string QuestNoSwapWords() {
    return std::string(T("Dzisiejsza zmiana zlecenia jest już wykorzystana."));
}
std::string RiftLockedWords() {
    return std::string(T("Wyrwa otworzy się po pokonaniu Króla Szczurów (etap 1-20)."));
}
// The rift's counterpart of QuestNoSwapWords, given by SayRift for the same DailyLimitReached
// code.
std::string RiftNoTriesWords() {
    return std::string(T("Dzisiejsze próby w Wyrwie są już wykorzystane."));
}

} // namespace Taluma::Game::Service::LockedWords
