// Signing in, the account and its characters.
#pragma once

#include "core/net/net_message.h"
#include "core/rules/game/character_state.h"

namespace Taluma::Core::Net {

// A new guest account.
struct RegisterMsg : Request {
    Text Password;
    Text User;

    TALUMA_WIRE(RegisterMsg, "Taluma.Core.Net", Password, User)
};

struct LoginMsg : Request {
    Text Password;
    Text User;

    TALUMA_WIRE(LoginMsg, "Taluma.Core.Net", Password, User)
};

// Sign-in with a stored session token.
struct ResumeMsg : Request {
    Text Token;

    TALUMA_WIRE(ResumeMsg, "Taluma.Core.Net", Token)
};

struct GoogleSignInMsg : Request {
    Text IdToken;
    // Move this phone to the Google account's characters instead of linking that account here.
    bool Switch = false;

    TALUMA_WIRE(GoogleSignInMsg, "Taluma.Core.Net", IdToken, Switch)
};

// The answer to every way of signing in.
struct AuthOkMsg : Reply {
    List<Game::CharacterSummary> Characters = List<Game::CharacterSummary>::Empty();
    bool Google = false;
    Text Token;
    Text User;

    TALUMA_WIRE(AuthOkMsg, "Taluma.Core.Net", Characters, Google, Token, User)
};

struct DeleteAccountMsg : Request {
    Text User;

    TALUMA_WIRE(DeleteAccountMsg, "Taluma.Core.Net", User)
};

struct AccountDeletedMsg : Reply {
    TALUMA_WIRE(AccountDeletedMsg, "Taluma.Core.Net")
};

struct CreateCharacterMsg : Request {
    bool Female = false;
    Text Name;
    Items::WeaponPath Weapon = Items::WeaponPath::Firearm;

    TALUMA_WIRE(CreateCharacterMsg, "Taluma.Core.Net", Female, Name, Weapon)
};

struct CharacterCreatedMsg : Reply {
    Game::CharacterSummary Character;

    TALUMA_WIRE(CharacterCreatedMsg, "Taluma.Core.Net", Character)
};

// Play a character.
struct EnterWorldMsg : Request {
    int32_t CharacterId = 0;

    TALUMA_WIRE(EnterWorldMsg, "Taluma.Core.Net", CharacterId)
};

// Back to the character list.
struct LeaveWorldMsg : Request {
    TALUMA_WIRE(LeaveWorldMsg, "Taluma.Core.Net")
};

struct DeleteCharacterMsg : Request {
    int32_t CharacterId = 0;
    // The name as the player typed it to confirm.
    Text Name;

    TALUMA_WIRE(DeleteCharacterMsg, "Taluma.Core.Net", CharacterId, Name)
};

struct CharactersMsg : Reply {
    List<Game::CharacterSummary> Characters = List<Game::CharacterSummary>::Empty();

    TALUMA_WIRE(CharactersMsg, "Taluma.Core.Net", Characters)
};

// The whole character after entering or after any edit. A reply may come without one.
struct CharacterMsg : Reply {
    std::optional<Game::CharacterState> Character;
    bool Premium = false;
    int64_t ServerTimeMs = 0;

    TALUMA_WIRE(CharacterMsg, "Taluma.Core.Net", Character, Premium, ServerTimeMs)
};

} // namespace Taluma::Core::Net
