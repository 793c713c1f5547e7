#include <zyk/platform/gdi/bitmaps/image_list.h>

#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include <zyk/platform/gdi/bitmaps/bitmap.h>
#include <zyk/platform/gdi/bitmaps/blit.h>
#include <zyk/platform/gdi/bitmaps/icon.h>
#include <zyk/platform/gdi/bitmaps/painted_icon.h>
#include <zyk/platform/gdi/dc/dc.h>
#include <zyk/platform/gdi/dc/objects.h>

namespace zyk::win {

namespace {

struct ImageList {
  int cx = 0, cy = 0;
  bool shared = false;
  std::vector<HICON> icons;  ///< each at the list's size, owned by the list
};

struct Lists {
  std::mutex lock;
  std::map<HIMAGELIST, std::unique_ptr<ImageList>> byHandle;
  HIMAGELIST next = 0x1A000001;  // a range of its own, so that other handles are not taken for lists
};

Lists& TheLists() {
  static Lists* lists = new Lists;  // lives until exit: the system's lists are never freed
  return *lists;
}

/// The list behind a handle, under the lock; nullptr for any other value.
ImageList* Get(HIMAGELIST list) {
  auto it = TheLists().byHandle.find(list);
  return it == TheLists().byHandle.end() ? nullptr : it->second.get();
}

/// A copy of the icon at cx x cy.
HICON Resized(HICON icon, int cx, int cy) {
  // The image XORed onto black is the image; the mask ANDed onto white is the mask.
  return gdi::PaintIcon(cx, cy, [&](HDC image, HDC mask) {
    return DrawIconEx(image, 0, 0, icon, cx, cy, 0, 0, DI_IMAGE) && DrawIconEx(mask, 0, 0, icon, cx, cy, 0, 0, DI_MASK);
  });
}

HIMAGELIST Make(int cx, int cy, bool shared) {
  if (cx <= 0 || cy <= 0) return 0;
  Lists& lists = TheLists();
  std::lock_guard guard(lists.lock);
  auto list = std::make_unique<ImageList>();
  list->cx = cx;
  list->cy = cy;
  list->shared = shared;
  const HIMAGELIST handle = lists.next++;
  lists.byHandle[handle] = std::move(list);
  return handle;
}

}  // namespace

HIMAGELIST ImageList_Create(int cx, int cy, UINT, int, int) { return Make(cx, cy, false); }
HIMAGELIST ImageList_CreateShared(int cx, int cy) { return Make(cx, cy, true); }

BOOL ImageList_Destroy(HIMAGELIST list) {
  std::unique_ptr<ImageList> gone;
  {
    Lists& lists = TheLists();
    std::lock_guard guard(lists.lock);
    auto it = lists.byHandle.find(list);
    if (it == lists.byHandle.end() || it->second->shared) return FALSE;
    gone = std::move(it->second);
    lists.byHandle.erase(it);
  }
  for (HICON icon : gone->icons) DestroyIcon(icon);
  return TRUE;
}

int ImageList_AddIcon(HIMAGELIST list, HICON icon) {
  int cx, cy;
  if (!icon || !ImageList_GetIconSize(list, &cx, &cy)) return -1;
  const HICON copy = Resized(icon, cx, cy);
  if (!copy) return -1;
  std::lock_guard guard(TheLists().lock);
  ImageList* l = Get(list);
  if (!l) {
    DestroyIcon(copy);
    return -1;
  }
  l->icons.push_back(copy);
  return static_cast<int>(l->icons.size()) - 1;
}

int ImageList_GetImageCount(HIMAGELIST list) {
  std::lock_guard guard(TheLists().lock);
  const ImageList* l = Get(list);
  return l ? static_cast<int>(l->icons.size()) : 0;
}

BOOL ImageList_GetIconSize(HIMAGELIST list, int* cx, int* cy) {
  std::lock_guard guard(TheLists().lock);
  const ImageList* l = Get(list);
  if (!l || !cx || !cy) return FALSE;
  *cx = l->cx;
  *cy = l->cy;
  return TRUE;
}

BOOL ImageList_Draw(HIMAGELIST list, int index, HDC dc, int x, int y, UINT style) {
  HICON icon = 0;
  {
    std::lock_guard guard(TheLists().lock);
    const ImageList* l = Get(list);
    if (!l || index < 0 || index >= static_cast<int>(l->icons.size())) return FALSE;
    icon = l->icons[static_cast<size_t>(index)];
  }
  return DrawIconEx(dc, x, y, icon, 0, 0, 0, 0, (style & ILD_MASK) ? DI_MASK : DI_NORMAL);
}

HICON ImageList_GetIcon(HIMAGELIST list, int index, UINT) {
  std::lock_guard guard(TheLists().lock);
  const ImageList* l = Get(list);
  if (!l || index < 0 || index >= static_cast<int>(l->icons.size())) return 0;
  return CopyIcon(l->icons[static_cast<size_t>(index)]);
}

}  // namespace zyk::win
