#pragma once

#include <memory>

#include "platform/device/desktop_notifications.h"

namespace morvane {

/// The notification server on the user's D-Bus session. It connects when first used.
std::unique_ptr<NotificationDisplay> SessionBusDisplay();

}  // namespace morvane
