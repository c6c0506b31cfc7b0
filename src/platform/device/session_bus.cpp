/*
 * Talks to the desktop's notification server through libdbus. The first Show opens a private
 * connection, registers it and subscribes to click signals, then sends Notify and waits briefly
 * for the number the server assigns. Close and TakeClicks use that connection without checking it,
 * so they may be called only after a Show has succeeded. Errors are not examined in detail: a
 * failed step simply yields no number.
 */
#include "platform/device/session_bus.h"

#include <dbus/dbus.h>

#include <cstdlib>

namespace morvane {
namespace {

constexpr const char* kServer = "org.freedesktop.Notifications";
constexpr const char* kPath = "/org/freedesktop/Notifications";
constexpr const char* kClicks =
    "type='signal',interface='org.freedesktop.Notifications',member='ActionInvoked'";
// The longest that Show holds up the frame while waiting for a reply.
constexpr int kPatienceMilliseconds = 250;

using Message =
    std::unique_ptr<DBusMessage,
                    decltype([](DBusMessage* message) { dbus_message_unref(message); })>;

Message NewCall(const char* method) {
  return Message(dbus_message_new_method_call(kServer, kPath, kServer, method));
}

// The order of the appended arguments forms the signature that Notify expects, "susssasa{sv}i".
// The library reads each value through a pointer, hence the named locals.
Message NotifyCall(const std::string& application, const Notification& what) {
  const char* name = application.c_str();
  const dbus_uint32_t replaces = 0;
  const char* icon = what.icon.c_str();
  const char* title = what.title.c_str();
  const char* body = what.body.c_str();
  // Pairs of a key and its label. The server sends "default" when the notification itself is
  // clicked.
  const char* actions[] = {"default", "Open"};
  const char** actionList = actions;
  // Minus one leaves the duration to the server.
  const dbus_int32_t usualDuration = -1;

  Message call = NewCall("Notify");
  dbus_message_append_args(call.get(), DBUS_TYPE_STRING, &name, DBUS_TYPE_UINT32, &replaces,
                           DBUS_TYPE_STRING, &icon, DBUS_TYPE_STRING, &title, DBUS_TYPE_STRING,
                           &body, DBUS_TYPE_ARRAY, DBUS_TYPE_STRING, &actionList,
                           static_cast<int>(std::size(actions)), DBUS_TYPE_INVALID);
  DBusMessageIter arguments;
  DBusMessageIter noHints;
  dbus_message_iter_init_append(call.get(), &arguments);
  // The variadic call cannot build a dictionary, so an empty one is appended through an iterator,
  // which continues after the arguments above.
  dbus_message_iter_open_container(&arguments, DBUS_TYPE_ARRAY, "{sv}", &noHints);
  dbus_message_iter_close_container(&arguments, &noHints);
  dbus_message_iter_append_basic(&arguments, DBUS_TYPE_INT32, &usualDuration);
  return call;
}

/// Both the reply to Notify and the signal of a click begin with the notification's number.
std::optional<NotificationDisplay::Id> IdIn(const Message& message) {
  dbus_uint32_t id = 0;
  // A null message, as after a timeout, gives nothing. Arguments after the number, such as a
  // click's action key, are ignored.
  const bool hasId = message && dbus_message_get_args(message.get(), nullptr, DBUS_TYPE_UINT32, &id,
                                                      DBUS_TYPE_INVALID);
  return hasId ? std::optional(id) : std::nullopt;
}

class BusDisplay final : public NotificationDisplay {
 public:
  ~BusDisplay() override { Disconnect(); }

  std::optional<Id> Show(const std::string& application, const Notification& what) override {
    // After a failed connection, each later Show tries again.
    if (!bus_ && !Connect()) return std::nullopt;
    return IdIn(Message(dbus_connection_send_with_reply_and_block(
        bus_, NotifyCall(application, what).get(), kPatienceMilliseconds, nullptr)));
  }

  void Close(Id id) override {
    const Message call = NewCall("CloseNotification");
    dbus_message_append_args(call.get(), DBUS_TYPE_UINT32, &id, DBUS_TYPE_INVALID);
    dbus_connection_send(bus_, call.get(), nullptr);
    // Sends the queued call now rather than at some later read.
    dbus_connection_flush(bus_);
  }

  std::vector<Id> TakeClicks() override {
    std::vector<Id> clicks;
    // A zero timeout takes what has arrived without blocking the frame.
    dbus_connection_read_write(bus_, /*timeout_milliseconds=*/0);
    while (const Message message{dbus_connection_pop_message(bus_)}) {
      // Other traffic on the connection is popped and dropped here, or it would pile up in the
      // queue.
      if (!dbus_message_is_signal(message.get(), kServer, "ActionInvoked")) continue;
      // The signal is broadcast, so this may be another program's notification. The caller must
      // ignore numbers it does not know.
      if (const std::optional<Id> id = IdIn(message)) clicks.push_back(*id);
    }
    return clicks;
  }

 private:
  // By its address, because the library's own search would start a bus where there is none.
  bool Connect() {
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (address) bus_ = dbus_connection_open_private(address, nullptr);
    // A bus accepts no other calls from a connection until it has registered.
    if (bus_ && !dbus_bus_register(bus_, nullptr)) Disconnect();
    // Without this match the bus would not deliver the broadcast clicks. With no error argument
    // the call does not wait for an answer.
    if (bus_) dbus_bus_add_match(bus_, kClicks, nullptr);
    return bus_ != nullptr;
  }

  void Disconnect() {
    if (!bus_) return;
    // A private connection must be closed before its last reference is released.
    dbus_connection_close(bus_);
    dbus_connection_unref(std::exchange(bus_, nullptr));
  }

  DBusConnection* bus_ = nullptr;
};

}  // namespace

std::unique_ptr<NotificationDisplay> SessionBusDisplay() {
  return std::make_unique<BusDisplay>();
}

}  // namespace morvane
