#include "services/check_connection.h"

#include "platform/net/network.h"
#include "platform/scene/clock.h"
#include "platform/scene/object.h"

namespace morvane {

Routine CheckConnection::Poll() {
  while (true) {
    if (Network::Get().IsReachable() != internetAvailable_) {
      internetAvailable_ = !internetAvailable_;
      Clock::Get().SetScale(internetAvailable_ ? 1 : 0);
      noInternet->SetActive(!internetAvailable_);
    }
    co_await RealSeconds(0.1f);
  }
}

}  // namespace morvane
