/*
 * Asks for the Game Center sign-in as the component starts.
 */
#include "world/sign_in_on_start.h"

#include "meta/services/leader_board.h"

namespace velmora::world {

void SignInOnStart::Start() {
    LeaderBoard::AuthenticateToGameCenter();
}

}  // namespace velmora::world
