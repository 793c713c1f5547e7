// What xcb hands back (replies, events, errors) is the caller's to free(): held here, it is freed on every way out.
//
//   XcbReply<xcb_get_property_reply_t> reply(xcb_get_property_reply(c, cookie, nullptr));
//   if (!reply) return;
#pragma once

#include <cstdlib>
#include <memory>

namespace zyk::display {

struct XcbFree {
  void operator()(void* p) const { std::free(p); }
};

template <class T>
using XcbReply = std::unique_ptr<T, XcbFree>;

}  // namespace zyk::display
