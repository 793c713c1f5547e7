/*
 * Hands the painting of a control to whoever sets OnPaint, and starts it at 160 by 150, opaque and
 * unable to hold other controls.
 */
#include <zyk/platform/dialogs/page_sample.h>

#include <zyk/platform/rtl/objects/properties.h>

namespace zyk {

ZYK_CLASS_DEFINITION(TPageSample)
void TPageSample::Describe(ClassBuilder<TPageSample>& c) { c.Publish({"Visible"}); }

void TPageSample::Create(TComponent* owner) {
  Inherited::Create(owner);
  SetControlStyle(ControlStyle() - TControlStyle{csAcceptsControls, csSetCaption} + TControlStyle{csOpaque});
  SetBounds(0, 0, 160, 150);
}

void TPageSample::Paint() { OnPaint(this); }

}  // namespace zyk
