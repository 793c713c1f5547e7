#include <zyk/extended/combo/module_pictures.h>

#include <zyk/resources/extended_resources.h>

namespace zyk {

void LoadModulePicture(TBitmap& bitmap, int id) {
  resources::Registerextended_resources();  // registering again is harmless
  bitmap.LoadFromResourceID(0, id);
}

}  // namespace zyk
