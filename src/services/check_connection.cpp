#include "services/check_connection.h"

#include "platform/net/network.h"
#include "platform/scene/clock.h"
#include "platform/scene/object.h"

namespace morvane {

Routine CheckConnection::Poll() {
  while (true) {
    if (Network::Get().IsReachable() != internetAvailable_) {
      internetAvailable_ = !internetAvailable_;
      noInternet->SetActive(!internetAvailable_);
      if (internetAvailable_) Clock::Get().SetScale(1);
    }
    // Again and again, since a scene that starts, or an ad that closes, sets the game going.
    if (!internetAvailable_) Clock::Get().SetScale(0);
    co_await RealSeconds(0.1f);
  }
}

}  // namespace morvane
