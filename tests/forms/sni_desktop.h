// The desktop's side of status notifier items, for the tests and tools/x11-check-tray: a watcher that records
// the items registered with it and says whether a host is registered, and a host that reads and clicks them. Its
// own thread serves the bus.
#pragma once

#include <gio/gio.h>

#include <atomic>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace zyk::testing {

// Plays the desktop's tray on a bus for a program under test: it owns the watcher's name, records
// the items and signals that arrive, and reads or clicks the newest item. Incoming calls are
// served on a thread of its own running a private GLib context, while the public methods run on
// the caller's thread, so the two vectors are guarded by lock_ and the host flag is atomic. The
// constructor registers its handlers, starts the thread and claims the name last, so that nobody
// finds the watcher by name before it can answer. This XML describes the interface it offers.
inline constexpr const char* kWatcherXml = R"(<node><interface name="org.kde.StatusNotifierWatcher">
<method name="RegisterStatusNotifierItem"><arg name="service" type="s" direction="in"/></method>
<property name="IsStatusNotifierHostRegistered" type="b" access="read"/>
<signal name="StatusNotifierHostRegistered"/><signal name="StatusNotifierHostUnregistered"/>
</interface></node>)";

/// The desktop's side: a watcher that records the items registered with it, and a host that reads and clicks them.
class SniDesktop {
 public:
  explicit SniDesktop(const std::string& address) {
    context_ = g_main_context_new();
    loop_ = g_main_loop_new(context_, FALSE);
    connection_ = g_dbus_connection_new_for_address_sync(
        address.c_str(),
        static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                          G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
        nullptr, nullptr, nullptr);
    node_ = g_dbus_node_info_new_for_xml(kWatcherXml, nullptr);
    // There is no setter, as the one property is read-only.
    static const GDBusInterfaceVTable table = {Method, Property, nullptr, {}};
    // GLib delivers calls and signals to the context that is the thread's default at registration.
    // Without the push they would go to the global default context, which this loop does not run.
    g_main_context_push_thread_default(context_);
    g_dbus_connection_register_object(connection_, "/StatusNotifierWatcher", node_->interfaces[0], &table, this,
                                      nullptr, nullptr);
    // No sender or path is given, so signals of this interface are recorded whichever item sends
    // them.
    g_dbus_connection_signal_subscribe(connection_, nullptr, "org.kde.StatusNotifierItem", nullptr, nullptr, nullptr,
                                       G_DBUS_SIGNAL_FLAGS_NONE, Signal, this, nullptr);
    g_main_context_pop_thread_default(context_);
    thread_ = std::thread([this] { g_main_loop_run(loop_); });  // serves what was registered above
    GVariant* owned = Call("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "RequestName",
                           g_variant_new("(su)", "org.kde.StatusNotifierWatcher", 4u));
    if (owned) g_variant_unref(owned);
  }
  ~SniDesktop() {
    // The connection closes first, so no new calls come in. The thread must then be joined before
    // the loop and context it runs on are released.
    Leave();
    g_main_loop_quit(loop_);
    thread_.join();
    g_main_loop_unref(loop_);
    g_main_context_unref(context_);
    g_dbus_node_info_unref(node_);
  }
  /// The watcher's connection ends: the watcher and its host leave the bus.
  void Leave() {
    // A test may have called this already; the destructor's call then does nothing.
    if (!connection_) return;
    g_dbus_connection_close_sync(connection_, nullptr, nullptr);
    g_object_unref(connection_);
    connection_ = nullptr;
  }
  void SetHost(bool registered) {
    // Stored before the signal goes out, so an item that reads the property in response sees the
    // new value. This needs the connection, so call it before Leave().
    host_ = registered;
    g_dbus_connection_emit_signal(connection_, nullptr, "/StatusNotifierWatcher", "org.kde.StatusNotifierWatcher",
                                  registered ? "StatusNotifierHostRegistered" : "StatusNotifierHostUnregistered",
                                  nullptr, nullptr);
  }
  std::vector<std::string> Items() {
    // The result is a copy made under the lock, which the caller can read while more items
    // register.
    std::lock_guard guard(lock_);
    return items_;
  }
  std::vector<std::string> Signals() {
    std::lock_guard guard(lock_);
    return signals_;
  }
  /// A property of the item registered last, or nullptr.
  GVariant* ItemProperty(const char* name) {
    // At least one item must have registered, as back() on an empty vector is undefined. The
    // temporary copy lives until the call returns, so the pointer into it stays valid.
    GVariant* reply = Call(Items().back().c_str(), "/StatusNotifierItem", "org.freedesktop.DBus.Properties", "Get",
                           g_variant_new("(ss)", "org.kde.StatusNotifierItem", name));
    if (!reply) return nullptr;
    GVariant* value = nullptr;
    // Get wraps its answer in a variant; this unwraps it into a new reference, which the caller
    // must release with g_variant_unref.
    g_variant_get(reply, "(v)", &value);
    g_variant_unref(reply);
    return value;
  }
  bool Click(const char* method) {
    // Scroll takes a distance and a direction, the other methods a screen position. The result
    // tells whether the item answered without an error.
    GVariant* args =
        std::string_view(method) == "Scroll" ? g_variant_new("(is)", 120, "vertical") : g_variant_new("(ii)", 10, 20);
    GVariant* reply = Call(Items().back().c_str(), "/StatusNotifierItem", "org.kde.StatusNotifierItem", method, args);
    if (reply) g_variant_unref(reply);
    return reply != nullptr;
  }

 private:
  GVariant* Call(const char* name, const char* path, const char* interface, const char* method, GVariant* args) {
    GError* error = nullptr;
    // Blocks the caller for up to two seconds, so the item has to be served by another thread or
    // process. The call takes over the floating args; an error or a timeout gives nullptr.
    GVariant* reply = g_dbus_connection_call_sync(connection_, name, path, interface, method, args, nullptr,
                                                  G_DBUS_CALL_FLAGS_NONE, 2000, nullptr, &error);
    if (error) g_error_free(error);
    return reply;
  }
  static void Method(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar*, GVariant* args,
                     GDBusMethodInvocation* invocation, gpointer data) {
    auto* self = static_cast<SniDesktop*>(data);
    const gchar* service = nullptr;
    // The & borrows the text from args instead of copying it; push_back makes the lasting copy.
    g_variant_get(args, "(&s)", &service);
    {
      std::lock_guard guard(self->lock_);
      self->items_.push_back(service);
    }
    // Answered after the item is recorded, so a program that has its reply can count on being in
    // Items().
    g_dbus_method_invocation_return_value(invocation, nullptr);
  }
  static GVariant* Property(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar*, GError**,
                            gpointer data) {
    return g_variant_new_boolean(static_cast<SniDesktop*>(data)->host_.load());
  }
  static void Signal(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar* name, GVariant*,
                     gpointer data) {
    auto* self = static_cast<SniDesktop*>(data);
    std::lock_guard guard(self->lock_);
    // Runs on the bus thread and keeps the signal's name alone, without its sender or arguments.
    self->signals_.push_back(name);
  }

  GMainContext* context_ = nullptr;
  GMainLoop* loop_ = nullptr;
  std::thread thread_;
  GDBusConnection* connection_ = nullptr;
  GDBusNodeInfo* node_ = nullptr;
  // A host counts as registered from the start; SetHost(false) is needed to test a desktop without
  // one.
  std::atomic<bool> host_{true};
  std::mutex lock_;
  std::vector<std::string> items_, signals_;
};

}  // namespace zyk::testing
