// Status notifier items over GDBus. The program's calls come from its main thread; the bus's own thread runs a
// private main context that serves the items' properties and methods and hears the watcher come, go and tell of
// hosts. GIO's headers give the types only: its functions are looked up when the library is first loaded.
#include <zyk/platform/system/shell/status_notifier.h>

#include <dlfcn.h>
#include <gio/gio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace zyk::sni {

namespace {

constexpr const char* kWatcher = "org.kde.StatusNotifierWatcher";
constexpr const char* kWatcherPath = "/StatusNotifierWatcher";
constexpr const char* kItemInterface = "org.kde.StatusNotifierItem";
// The same path serves every item; what tells them apart is the connection and bus name that each
// has to itself.
constexpr const char* kItemPath = "/StatusNotifierItem";
// Bounds each blocking method call, so that a watcher that does not answer holds up the caller for
// two seconds at most per call.
constexpr int kCallTimeoutMs = 2000;
/// Two activations this close together are a double click, as the layer counts them.
constexpr int64_t kDoubleClickMs = 500;
constexpr uint32_t kLeftDown = 0x0201, kLeftUp = 0x0202, kLeftDouble = 0x0203;
constexpr uint32_t kRightDown = 0x0204, kRightUp = 0x0205, kMiddleDown = 0x0207, kMiddleUp = 0x0208;

// GIO serves the object by this description, so its names and types must agree with what
// PropertyOf returns and MethodCall compares. A property added here needs its answer there.
constexpr const char* kItemXml = R"xml(<node><interface name="org.kde.StatusNotifierItem">
<property name="Category" type="s" access="read"/><property name="Id" type="s" access="read"/>
<property name="Title" type="s" access="read"/><property name="Status" type="s" access="read"/>
<property name="WindowId" type="i" access="read"/><property name="IconName" type="s" access="read"/>
<property name="IconPixmap" type="a(iiay)" access="read"/><property name="ToolTip" type="(sa(iiay)ss)" access="read"/>
<property name="ItemIsMenu" type="b" access="read"/>
<method name="Activate"><arg name="x" type="i" direction="in"/><arg name="y" type="i" direction="in"/></method>
<method name="SecondaryActivate"><arg name="x" type="i" direction="in"/><arg name="y" type="i" direction="in"/></method>
<method name="ContextMenu"><arg name="x" type="i" direction="in"/><arg name="y" type="i" direction="in"/></method>
<method name="Scroll"><arg name="delta" type="i" direction="in"/><arg name="orientation" type="s" direction="in"/></method>
<signal name="NewTitle"/><signal name="NewIcon"/><signal name="NewToolTip"/>
<signal name="NewStatus"><arg name="status" type="s"/></signal>
</interface></node>)xml";

/// The functions of GIO that the items use, found in the library when it is first needed.
struct Gio {
  bool loaded = false;
// One list serves twice, for the members below and for the lookups in TheGio, so a further
// function needs a single new line.
#define ZYK_GIO_FUNCTIONS(X)                    \
  X(g_dbus_connection_new_for_address_sync)     \
  X(g_dbus_connection_call_sync)                \
  X(g_dbus_connection_register_object)          \
  X(g_dbus_connection_unregister_object)        \
  X(g_dbus_connection_emit_signal)              \
  X(g_dbus_connection_signal_subscribe)         \
  X(g_dbus_connection_close_sync)               \
  X(g_dbus_connection_flush_sync)               \
  X(g_dbus_connection_is_closed)                \
  X(g_dbus_node_info_new_for_xml)               \
  X(g_dbus_method_invocation_return_value)      \
  X(g_dbus_method_invocation_return_dbus_error) \
  X(g_bus_watch_name_on_connection)             \
  X(g_variant_new_string)                       \
  X(g_variant_new_int32)                        \
  X(g_variant_new_boolean)                      \
  X(g_variant_new_fixed_array)                  \
  X(g_variant_new_array)                        \
  X(g_variant_new_tuple)                        \
  X(g_variant_new_uint32)                       \
  X(g_variant_get_child_value)                  \
  X(g_variant_get_variant)                      \
  X(g_variant_get_boolean)                      \
  X(g_variant_get_int32)                        \
  X(g_variant_unref)                            \
  X(g_variant_ref_sink)                         \
  X(g_main_context_new)                         \
  X(g_main_context_push_thread_default)         \
  X(g_main_loop_new)                            \
  X(g_main_loop_run)                            \
  X(g_main_context_invoke)                      \
  X(g_object_unref)                             \
  X(g_error_free)
// decltype takes the signature from GIO's header without using the function itself, so the program
// needs no link to the library.
#define ZYK_GIO_MEMBER(name) decltype(&::name) name = nullptr;
  ZYK_GIO_FUNCTIONS(ZYK_GIO_MEMBER)
#undef ZYK_GIO_MEMBER
};

// The lookup runs once, and `loaded` is true only when every function was found. HostPresent tests
// it; the other code calls through the pointers untested, because it is reached only after that
// test has passed.
const Gio& TheGio() {
  static const Gio gio = [] {
    Gio g;
    void* library = ::dlopen("libgio-2.0.so.0", RTLD_LAZY | RTLD_LOCAL);
    if (!library) return g;
    bool all = true;
#define ZYK_GIO_FIND(name)                                               \
  g.name = reinterpret_cast<decltype(&::name)>(::dlsym(library, #name)); \
  all = all && g.name;
    ZYK_GIO_FUNCTIONS(ZYK_GIO_FIND)
#undef ZYK_GIO_FIND
    g.loaded = all;
    return g;
  }();
  return gio;
}

// GLib's own G_VARIANT_TYPE macro can call a checking function of the library, which is not linked
// here. A type text may be cast as it stands, but nothing then checks its spelling.
const GVariantType* TypeOf(const char* text) { return reinterpret_cast<const GVariantType*>(text); }

/// An item as the host reads it: kept under the bus's lock, read by the bus's thread.
struct Item {
  uint32_t id = 0;
  Target target;
  std::vector<uint8_t> pixmap;  ///< ARGB32 in network byte order
  int width = 0, height = 0;
  std::string tip;
  std::string name;  ///< the bus name the item is known by
  // Null until Publish connects the item and again after Unpublish. Show tells a new item from a
  // published one by it.
  GDBusConnection* connection = nullptr;
  unsigned registration = 0;
  // Far enough back that the first activation is a single click even right after the system's
  // start: at 100 ms the gap is 1100, not below 500.
  int64_t lastActivate = -kDoubleClickMs * 2;
};

struct Bus {
  std::mutex lock;
  PostMouse post = nullptr;
  HostChanged changed = nullptr;
  std::string address;
  GDBusConnection* control = nullptr;  ///< watches the watcher
  // Set once by StartThread; null means that the thread is not running yet.
  GMainContext* context = nullptr;
  GDBusNodeInfo* itemNode = nullptr;  ///< kept for the program's life
  GDBusInterfaceInfo* itemInterface = nullptr;
  // Atomic because HostPresent writes it on the program's thread and the watcher's callbacks on
  // the bus's thread, without the lock.
  std::atomic<bool> hostPresent{false};
  // A registered object holds a shared_ptr of its own, so erasing an entry here does not free an
  // item that the object still uses.
  std::map<uint32_t, std::shared_ptr<Item>> items;
};

/// Lives as long as the program: its thread may still serve a call while the program ends.
Bus& TheBus() {
  static Bus* bus = new Bus;
  return *bus;
}

// The monotonic clock keeps a change of the wall clock from distorting the gap between two clicks.
// 3 s and 250000000 ns give 3250.
int64_t NowMs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<int64_t>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

/// The session bus that the environment names, or the user's bus socket; never one started for us.
std::string SessionAddress() {
  if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address) return address;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (!runtime || !*runtime) return {};
  const std::string socket = std::string(runtime) + "/bus";
  struct stat st {};
  // Without a socket at that place the address stays empty, which HostPresent takes as no bus.
  if (::stat(socket.c_str(), &st) != 0 || !S_ISSOCK(st.st_mode)) return {};
  return "unix:path=" + socket;
}

// Opens a connection of its own rather than sharing the one of g_bus_get, since each item needs a
// separate one; nor does losing the bus end the program, as it does by default with the shared
// one. The caller closes and releases it. Null means failure.
GDBusConnection* Connect(const std::string& address) {
  const Gio& g = TheGio();
  GError* error = nullptr;
  const auto flags = static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                                       G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION);
  GDBusConnection* c = g.g_dbus_connection_new_for_address_sync(address.c_str(), flags, nullptr, nullptr, &error);
  if (error) g.g_error_free(error);
  return c;
}

/// A method call answered with its value (unref'd by the caller), or nullptr.
GVariant* Call(GDBusConnection* c, const char* name, const char* path, const char* interface, const char* method,
               GVariant* args, const char* reply) {
  const Gio& g = TheGio();
  GError* error = nullptr;
  // The call takes over a floating `args`, so callers do not release it. A reply of a type other
  // than `reply` is an error and gives null. Without auto start, asking for a watcher does not
  // bring one up.
  GVariant* result = g.g_dbus_connection_call_sync(c, name, path, interface, method, args, TypeOf(reply),
                                                   G_DBUS_CALL_FLAGS_NO_AUTO_START, kCallTimeoutMs, nullptr, &error);
  if (error) g.g_error_free(error);
  return result;
}

/// Asks the watcher whether a host shows items: false when there is no watcher.
bool AskHostRegistered(GDBusConnection* c) {
  const Gio& g = TheGio();
  GVariant* args[] = {g.g_variant_new_string(kWatcher), g.g_variant_new_string("IsStatusNotifierHostRegistered")};
  GVariant* reply =
      Call(c, kWatcher, kWatcherPath, "org.freedesktop.DBus.Properties", "Get", g.g_variant_new_tuple(args, 2), "(v)");
  if (!reply) return false;
  // The answer is a boolean in a variant in a tuple. Each step inwards gives a new reference, and
  // all three must be released.
  GVariant* boxed = g.g_variant_get_child_value(reply, 0);
  GVariant* value = g.g_variant_get_variant(boxed);
  const bool registered = g.g_variant_get_boolean(value) != 0;
  g.g_variant_unref(value);
  g.g_variant_unref(boxed);
  g.g_variant_unref(reply);
  return registered;
}

// Called from the watcher's callbacks, so the handler runs on the bus's thread. The exchange lets
// only a real change through; repeated news of the same state ends here.
void SetHostPresent(bool present) {
  Bus& bus = TheBus();
  if (bus.hostPresent.exchange(present) == present) return;
  HostChanged changed;
  {
    std::lock_guard guard(bus.lock);
    changed = bus.changed;
  }
  if (changed) changed();
}

// A watcher can run without any host, so its appearing is only a reason to ask.
void WatcherAppeared(GDBusConnection* c, const gchar*, const gchar*, gpointer) { SetHostPresent(AskHostRegistered(c)); }
void WatcherVanished(GDBusConnection*, const gchar*, gpointer) { SetHostPresent(false); }
void HostSignal(GDBusConnection* c, const gchar*, const gchar*, const gchar*, const gchar* signal, GVariant*,
                gpointer) {
  // A host that registers settles the answer. After any other signal the watcher is asked, since
  // one host leaving does not mean that none remains.
  SetHostPresent(std::string_view(signal) == "StatusNotifierHostRegistered" || AskHostRegistered(c));
}

/// Runs `work` on the bus's thread and waits for it: what is registered there is served there.
void OnBusThread(Bus& bus, const std::function<void()>& work) {
  // The job lives on the caller's stack, which works because the caller waits until it is done. Do
  // not call this with the bus's lock held: a handler on that thread may be waiting for the lock,
  // and neither side would go on.
  struct Job {
    const std::function<void()>* work;
    std::promise<void> done;
  } job{&work, {}};
  auto finished = job.done.get_future();
  TheGio().g_main_context_invoke(
      bus.context,
      [](gpointer data) -> gboolean {
        auto* j = static_cast<Job*>(data);
        (*j->work)();
        j->done.set_value();
        return G_SOURCE_REMOVE;
      },
      &job);
  finished.wait();
}

/// Runs the bus's thread: the private context, for as long as the program lives.
void StartThread(Bus& bus) {
  const Gio& g = TheGio();
  bus.context = g.g_main_context_new();
  GMainLoop* loop = g.g_main_loop_new(bus.context, FALSE);
  // GIO delivers callbacks to the context that was the thread's default when they were registered.
  // The push therefore comes before the loop, so that every job the loop runs already finds the
  // private context in place.
  std::thread([context = bus.context, loop] {
    TheGio().g_main_context_push_thread_default(context);  // what is registered on this thread is served here
    TheGio().g_main_loop_run(loop);
  }).detach();
  GError* error = nullptr;
  bus.itemNode = g.g_dbus_node_info_new_for_xml(kItemXml, &error);
  if (error) g.g_error_free(error);
  // Null when the description could not be parsed; Publish then refuses every item.
  bus.itemInterface = bus.itemNode ? bus.itemNode->interfaces[0] : nullptr;
}

/// The watcher's coming and going, and its word on hosts, heard on the bus's thread.
void WatchWatcher(Bus& bus) {
  OnBusThread(bus, [&] {
    const Gio& g = TheGio();
    // No signal name is given, so HostSignal gets each signal of the watcher's interface at this
    // path.
    g.g_dbus_connection_signal_subscribe(bus.control, nullptr, kWatcher, nullptr, kWatcherPath, nullptr,
                                         G_DBUS_SIGNAL_FLAGS_NONE, HostSignal, nullptr, nullptr);
    g.g_bus_watch_name_on_connection(bus.control, kWatcher, G_BUS_NAME_WATCHER_FLAGS_NONE, WatcherAppeared,
                                     WatcherVanished, nullptr, nullptr);
  });
}

// Gives an array with one entry of width, height and bytes, or an empty one when there is no
// picture. The bytes are copied, so Show may replace the pixmap afterwards.
GVariant* PixmapOf(const Item& item) {
  const Gio& g = TheGio();
  std::vector<GVariant*> images;
  if (item.width > 0 && item.height > 0) {
    GVariant* fields[] = {g.g_variant_new_int32(item.width), g.g_variant_new_int32(item.height),
                          g.g_variant_new_fixed_array(TypeOf("y"), item.pixmap.data(), item.pixmap.size(), 1)};
    images.push_back(g.g_variant_new_tuple(fields, 3));
  }
  // The element type is stated because an empty array has no child to take it from.
  return g.g_variant_new_array(TypeOf("(iiay)"), images.data(), images.size());
}

std::string ProgramName() {
  char path[4096];
  const ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
  if (n <= 0) return "program";
  // readlink writes no closing zero, so the returned length sets the end of the text.
  const std::string whole(path, static_cast<size_t>(n));
  return whole.substr(whole.rfind('/') + 1);
}

// The caller holds the bus's lock, since Show may be changing the item. The values are returned
// floating and GIO takes them over.
GVariant* PropertyOf(const Item& item, std::string_view name) {
  const Gio& g = TheGio();
  if (name == "Category") return g.g_variant_new_string("ApplicationStatus");
  if (name == "Id") return g.g_variant_new_string((ProgramName() + "-" + std::to_string(item.id)).c_str());
  if (name == "Title") return g.g_variant_new_string(ProgramName().c_str());
  if (name == "Status") return g.g_variant_new_string("Active");
  if (name == "WindowId") return g.g_variant_new_int32(0);
  if (name == "IconName") return g.g_variant_new_string("");
  if (name == "IconPixmap") return PixmapOf(item);
  if (name == "ItemIsMenu") return g.g_variant_new_boolean(FALSE);
  if (name == "ToolTip") {
    // The fields are icon name, picture, title and text; the tip goes in as the title.
    GVariant* fields[] = {g.g_variant_new_string(""), PixmapOf(item), g.g_variant_new_string(item.tip.c_str()),
                          g.g_variant_new_string("")};
    return g.g_variant_new_tuple(fields, 4);
  }
  return nullptr;
}

GVariant* GetProperty(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar* name, GError**,
                      gpointer data) {
  const auto& item = *static_cast<std::shared_ptr<Item>*>(data);
  std::lock_guard guard(TheBus().lock);
  return PropertyOf(*item, name);
}

/// The host's clicks as the mouse messages that a click on a system tray icon brings.
void MethodCall(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar* method, GVariant*,
                GDBusMethodInvocation* invocation, gpointer data) {
  const Gio& g = TheGio();
  const auto& item = *static_cast<std::shared_ptr<Item>*>(data);
  const std::string_view name(method);
  std::vector<uint32_t> mouse;
  Bus& bus = TheBus();
  Target target;
  PostMouse post;
  {
    // Only copying and click counting happen under the lock. The handler is called after it is
    // released, on the bus's thread, and is not told the position the host sends.
    std::lock_guard guard(bus.lock);
    target = item->target;
    post = bus.post;
    if (name == "Activate") {
      // A double click resets the time, so a third quick activation starts afresh: at 10000, 10300
      // and 10500 ms the messages are down, double and down, each followed by up.
      const int64_t now = NowMs();
      const bool twice = now - item->lastActivate < kDoubleClickMs;
      item->lastActivate = twice ? -kDoubleClickMs * 2 : now;
      mouse = {twice ? kLeftDouble : kLeftDown, kLeftUp};
    } else if (name == "ContextMenu") {
      mouse = {kRightDown, kRightUp};
    } else if (name == "SecondaryActivate") {
      mouse = {kMiddleDown, kMiddleUp};
    }
  }
  if (post)
    for (uint32_t m : mouse) post(target, m);
  g.g_dbus_method_invocation_return_value(invocation, nullptr);  // Scroll too: the icon has no use for the wheel
}

// GIO calls this when it lets go of the registered object, which ends that object's hold on the
// item.
void ForgetItem(gpointer data) { delete static_cast<std::shared_ptr<Item>*>(data); }

// Names no destination, so it is a broadcast. NewIcon and NewToolTip carry no value; a host that
// hears them reads the property again.
void Emit(GDBusConnection* c, const char* signal, GVariant* args = nullptr) {
  TheGio().g_dbus_connection_emit_signal(c, nullptr, kItemPath, kItemInterface, signal, args, nullptr);
}

/// The item's own connection, owning its name, with the item's object on it, registered with the watcher.
bool Publish(Bus& bus, const std::shared_ptr<Item>& item) {
  const Gio& g = TheGio();
  // Must run without the bus's lock: while the watcher is being told of the item, a host may
  // already read its properties, and GetProperty needs the lock to answer.
  if (!bus.itemInterface) return false;
  item->connection = Connect(bus.address);
  if (!item->connection) return false;
  static const GDBusInterfaceVTable table = {MethodCall, GetProperty, nullptr, {}};
  // The object is in place before the watcher learns the name, so that a host finds it on its
  // first read.
  OnBusThread(bus, [&] {
    item->registration = g.g_dbus_connection_register_object(item->connection, kItemPath, bus.itemInterface, &table,
                                                             new std::shared_ptr<Item>(item), ForgetItem, nullptr);
  });
  // Process id and item id keep the names of several programs and items apart: process 4242 with
  // item 7 gives org.kde.StatusNotifierItem-4242-7.
  item->name = "org.kde.StatusNotifierItem-" + std::to_string(::getpid()) + "-" + std::to_string(item->id);
  GVariant* requestArgs[] = {g.g_variant_new_string(item->name.c_str()), g.g_variant_new_uint32(4)};  // no queue
  GVariant* owned = Call(item->connection, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                         "RequestName", g.g_variant_new_tuple(requestArgs, 2), "(u)");
  if (owned) g.g_variant_unref(owned);
  GVariant* registerArgs[] = {g.g_variant_new_string(item->name.c_str())};
  GVariant* done = Call(item->connection, kWatcher, kWatcherPath, kWatcher, "RegisterStatusNotifierItem",
                        g.g_variant_new_tuple(registerArgs, 1), "()");
  const bool registered = done != nullptr;
  if (done) g.g_variant_unref(done);
  // On false the connection may already be open; Show then calls Remove, which closes it.
  return item->registration != 0 && registered;
}

void Unpublish(const std::shared_ptr<Item>& item) {
  const Gio& g = TheGio();
  if (!item->connection) return;
  GVariant* passive[] = {g.g_variant_new_string("Passive")};
  Emit(item->connection, "NewStatus", g.g_variant_new_tuple(passive, 1));
  if (item->registration) g.g_dbus_connection_unregister_object(item->connection, item->registration);
  g.g_dbus_connection_flush_sync(item->connection, nullptr, nullptr);  // the host hears of it before the name goes
  g.g_dbus_connection_close_sync(item->connection, nullptr, nullptr);
  g.g_object_unref(item->connection);
  item->connection = nullptr;
}

}  // namespace

// Either handler may be null. Both are called on the bus's thread, not on the one that sets them.
void SetHandlers(PostMouse post, HostChanged changed) {
  Bus& bus = TheBus();
  std::lock_guard guard(bus.lock);
  bus.post = post;
  bus.changed = changed;
}

// Connects on first need and keeps the connection; later calls reread the environment and answer
// from the flag that the callbacks keep current.
bool HostPresent() {
  Bus& bus = TheBus();
  const std::string address = SessionAddress();
  if (address.empty()) return false;
  const Gio& g = TheGio();
  if (!g.loaded) return false;
  // A changed address or a closed connection calls for a new one, but not while items are listed.
  // Until they are removed, the last known state is the answer.
  const bool stale = bus.control && (bus.address != address || g.g_dbus_connection_is_closed(bus.control));
  if (stale && bus.items.empty()) {
    g.g_dbus_connection_close_sync(bus.control, nullptr, nullptr);
    g.g_object_unref(bus.control);  // its watch and subscription end with it
    bus.control = nullptr;
    bus.hostPresent = false;
  }
  if (!bus.control) {
    if (!bus.context) StartThread(bus);
    bus.control = Connect(address);
    if (!bus.control) return false;
    bus.address = address;
    // Asked here, so that this very call has an answer before any callback has run. Storing it
    // directly does not notify the change handler.
    bus.hostPresent = AskHostRegistered(bus.control);
    WatchWatcher(bus);
  }
  return bus.hostPresent;
}

// Adds an item or updates a known one. Unless null, `argb` must hold width times height values
// with no padding between rows. Answers false when no host is present, or when a new item cannot
// be published.
bool Show(uint32_t id, const Target& target, const uint32_t* argb, int width, int height, const std::string& tip) {
  Bus& bus = TheBus();
  if (!HostPresent()) return false;
  std::shared_ptr<Item> item;
  bool iconChanged = false, tipChanged = false;
  {
    std::lock_guard guard(bus.lock);
    auto& slot = bus.items[id];
    if (!slot) {
      slot = std::make_shared<Item>();
      slot->id = id;
    }
    item = slot;
    std::vector<uint8_t> pixmap;
    // No pixels, or a negative size, count as an empty picture, for which PixmapOf sends no image.
    const int w = argb ? std::max(0, width) : 0, h = argb ? std::max(0, height) : 0;
    pixmap.reserve(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    // Takes the highest byte first, whatever the machine's own order: 0x80FF0000 becomes 80 FF 00
    // 00, which is alpha, red, green, blue.
    for (size_t i = 0; i < static_cast<size_t>(w) * static_cast<size_t>(h); ++i)
      for (int shift = 24; shift >= 0; shift -= 8) pixmap.push_back(static_cast<uint8_t>(argb[i] >> shift));
    // Compared before the old values are overwritten. The size counts too, since 2 x 8 and 4 x 4
    // pixels can have the same bytes.
    iconChanged = pixmap != item->pixmap || w != item->width || h != item->height;
    tipChanged = tip != item->tip;
    item->target = target;
    item->pixmap = std::move(pixmap);
    item->width = w;
    item->height = h;
    item->tip = tip;
  }
  // Publishing needs no change signals, because the host has yet to read the item.
  if (!item->connection) {
    if (Publish(bus, item)) return true;
    // Left in the list, the failed item would also keep HostPresent from replacing a stale
    // connection.
    Remove(id);
    return false;
  }
  if (iconChanged) Emit(item->connection, "NewIcon");
  if (tipChanged) Emit(item->connection, "NewToolTip");
  return true;
}

// Answers false for an unknown id. The item leaves the list under the lock but is withdrawn
// without it, since Unpublish waits for the bus.
bool Remove(uint32_t id) {
  Bus& bus = TheBus();
  std::shared_ptr<Item> item;
  {
    std::lock_guard guard(bus.lock);
    const auto found = bus.items.find(id);
    if (found == bus.items.end()) return false;
    item = found->second;
    bus.items.erase(found);
  }
  Unpublish(item);
  return true;
}

}  // namespace zyk::sni
