/*
 * Paints a frame into the client rectangle through the Win32 DrawEdge call or the library's
 * standard frame routine, as the style says. The setters store a value and repaint only when it
 * differs; the next Paint turns the stored fields into an edge kind and flag bits. The
 * enumerations index the two tables directly, so a table and its enumeration must keep the same
 * order.
 */
#include <zyk/extended/edges/draw_edge.h>

#include <zyk/foundation/graphics/frames.h>
#include <zyk/platform/gdi/shapes/edge.h>
#include <zyk/platform/rtl/objects/properties.h>

namespace zyk {

namespace {

/// The edge kind by TZYKEdgeStyle.
constexpr win::UINT kEdges[] = {win::BDR_RAISEDINNER, win::BDR_RAISEDOUTER, win::BDR_SUNKENINNER, win::BDR_SUNKENOUTER,
                                win::EDGE_BUMP,       win::EDGE_ETCHED,     win::EDGE_RAISED,     win::EDGE_SUNKEN};

/// The diagonal flags by TZYKDiagonalStyle.
constexpr win::UINT kDiagonals[] = {win::BF_DIAGONAL_ENDBOTTOMLEFT, win::BF_DIAGONAL_ENDBOTTOMRIGHT,
                                    win::BF_DIAGONAL_ENDTOPLEFT, win::BF_DIAGONAL_ENDTOPRIGHT};

}  // namespace

ZYK_CLASS_DEFINITION(TZYKDrawEdge)
void TZYKDrawEdge::Describe(ClassBuilder<TZYKDrawEdge>& c) {
  // The defaults repeat the field initialisers in the class; change both together.
  c.Property("DiagonalStyle", &TZYKDrawEdge::DiagonalStyle, &TZYKDrawEdge::SetDiagonal).Default(dsEndBottomLeft);
  c.Property("EdgeStyle", &TZYKDrawEdge::EdgeStyle, &TZYKDrawEdge::SetEdgeStyle).Default(etEtched);
  c.Indexed("Filled", 0, &TZYKDrawEdge::GetBoolean, &TZYKDrawEdge::SetBoolean).Default(false);
  c.Property("FrameSides", &TZYKDrawEdge::FrameSides, &TZYKDrawEdge::SetFrame).Default(kZYKAllFrameSides);
  c.Property("StandardStyle", &TZYKDrawEdge::StandardStyle, &TZYKDrawEdge::SetShape).Default(lsSingleLowered);
  c.Indexed("Soft", 1, &TZYKDrawEdge::GetBoolean, &TZYKDrawEdge::SetBoolean).Default(false);
  c.Property("Style", &TZYKDrawEdge::Style, &TZYKDrawEdge::SetStyle).Default(esEdge);
  c.Publish({"About", "Align", "DiagonalStyle", "EdgeStyle", "Enabled", "Filled", "FrameSides", "ParentShowHint",
             "StandardStyle", "ShowHint", "Soft", "Style", "Visible"});
}

void TZYKDrawEdge::Create(TComponent* owner) {
  Inherited::Create(owner);
  SetControlStyle(ControlStyle() + TControlStyle{csReplicatable});
  SetBounds(Left(), Top(), 40, 40);
}

void TZYKDrawEdge::SetBoolean(int index, bool value) {
  if (index == 0) {
    Change(filled_, value);
  } else if (index == 1) {
    Change(soft_, value);
  } else {
    Invalidate();
  }
}

void TZYKDrawEdge::Paint() {
  TRect r = ClientRect();
  // These two bits serve all three styles. The sides are added for esEdge alone, so FrameSides has
  // no effect on a diagonal or a standard frame.
  win::UINT flags = (soft_ ? win::BF_SOFT : 0) | (filled_ ? win::BF_MIDDLE : 0);
  TCanvas& canvas = Canvas();
  switch (style_) {
    case esEdge:
      // With only the top and left sides chosen, the flags hold BF_TOP and BF_LEFT, and the other
      // two sides get no edge.
      if (frameSides_.Contains(fsBottom)) flags |= win::BF_BOTTOM;
      if (frameSides_.Contains(fsTop)) flags |= win::BF_TOP;
      if (frameSides_.Contains(fsRight)) flags |= win::BF_RIGHT;
      if (frameSides_.Contains(fsLeft)) flags |= win::BF_LEFT;
      win::DrawEdge(canvas.Handle(), &r, kEdges[edgeStyle_], flags);
      break;
    case esDiagonal:
      win::DrawEdge(canvas.Handle(), &r, kEdges[edgeStyle_], flags | kDiagonals[diagonalStyle_]);
      break;
    case esStandard:
      // BF_SOFT and BF_MIDDLE both fit in 16 bits, so the cast loses nothing.
      ZYKDrawStdFrame(canvas, r, standardStyle_, static_cast<uint16_t>(flags));
      break;
  }
}

}  // namespace zyk
