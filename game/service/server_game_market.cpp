// ServerGame's market requests; a status or purchase reply may carry the new character.
#include "game/service/server_game.h"

namespace Taluma::Game::Service {

using namespace Core::Net;

namespace {

// Asks for a reply of type T, takes its character when it carries one, then calls done.
template <class T, class R>
void MarketAsk(Net::NetClient& net, const std::weak_ptr<int>& alive, ServerGame& game, R request,
               DoneWith<T> done, Refused refused) {
    // The callbacks are copied into the handlers because this function returns before the reply
    // comes, while the game itself is held only by reference. A refusal from the server goes
    // straight to refused in the market's words.
    net.Ask<T>(
        std::move(request),
        [alive, &game, done, refused](T& reply) {
            // The reply can arrive after the service is gone, and game would then dangle, so this
            // check comes before any use of it. In that case neither done nor refused is called.
            if (!alive.lock())
                return;
            if constexpr (requires { reply.Character; }) {
                // Take accepts a missing character, so a status without one still reaches done.
                // The character is copied rather than moved, which leaves the reply whole for
                // done.
                if (!game.Take(reply.Character)) {
                    Call(refused, Refusals::SayMarket(ErrorCode::BadRequest));
                    return;
                }
            } else {
                // Only replies that carry a character need the game.
                (void)game;
            }
            // Called after Take, so done already sees the new character through the service.
            Call(done, reply);
        },
        [refused](ErrorCode code) { Call(refused, Refusals::SayMarket(code)); });
}

} // namespace

void ServerGame::MarketSearch(MarketSearchMsg filter, DoneWith<MarketPageMsg> done, Refused refused) {
    MarketAsk<MarketPageMsg>(_net, Alive(), *this, std::move(filter), std::move(done), std::move(refused));
}

void ServerGame::MarketOpen(DoneWith<MarketStatusMsg> done, Refused refused) {
    MarketAsk<MarketStatusMsg>(_net, Alive(), *this, MarketOpenMsg{}, std::move(done), std::move(refused));
}

// Nothing is checked here: uid and price are sent as given, and the server's answer decides
// between done and refused.
void ServerGame::ListItem(int32_t uid, int64_t price, DoneWith<MarketStatusMsg> done, Refused refused) {
    ListItemMsg m;
    m.Uid = uid;
    m.Price = price;
    MarketAsk<MarketStatusMsg>(_net, Alive(), *this, m, std::move(done), std::move(refused));
}

void ServerGame::WithdrawListing(int64_t id, DoneWith<MarketStatusMsg> done, Refused refused) {
    WithdrawListingMsg m;
    m.Id = id;
    MarketAsk<MarketStatusMsg>(_net, Alive(), *this, m, std::move(done), std::move(refused));
}

void ServerGame::RepriceListing(int64_t id, int64_t price, DoneWith<MarketStatusMsg> done, Refused refused) {
    RepriceListingMsg m;
    m.Id = id;
    m.Price = price;
    MarketAsk<MarketStatusMsg>(_net, Alive(), *this, m, std::move(done), std::move(refused));
}

void ServerGame::BuyListing(int64_t id, int64_t price, DoneWith<MarketBoughtMsg> done, Refused refused) {
    BuyListingMsg m;
    m.Id = id;
    m.Price = price;
    MarketAsk<MarketBoughtMsg>(_net, Alive(), *this, m, std::move(done), std::move(refused));
}

void ServerGame::MarketPrices(int32_t uid, int64_t listingId, DoneWith<MarketPricesMsg> done,
                              Refused refused) {
    MarketPriceCheckMsg m;
    m.Uid = uid;
    m.ListingId = listingId;
    MarketAsk<MarketPricesMsg>(_net, Alive(), *this, m, std::move(done), std::move(refused));
}

} // namespace Taluma::Game::Service
