// The LB_ messages a list box answers, in its default handler, so that a descendant sees each one first.
#include <zyk/platform/vcl/stdctrls/lists/list_box.h>

#include <algorithm>
#include <cstring>

#include <zyk/platform/rtl/sysutils/strings.h>
#include <zyk/platform/user/controls/list_messages.h>
#include <zyk/platform/vcl/stdctrls/lists/detail/list_rows.h>

namespace zyk {

namespace {

// A null LParam reads as empty text. The result is a copy, so the sender's buffer is not needed
// afterwards.
std::string MessageText(const TMessage& message) {
  return std::string(message.LParam ? reinterpret_cast<const char*>(message.LParam) : "");
}

}  // namespace

// Stops at the first group that knows the message. True means answered, even when the answer is
// LB_ERR; false means that none of the groups takes it.
bool TCustomListBox::ListMessage(TMessage& message) {
  return LineMessage(message) || SelectionMessage(message) || MultipleSelectionMessage(message) ||
         PlaceMessage(message) || SizeMessage(message);
}

win::LRESULT TCustomListBox::FindLine(const TMessage& message, bool exact) const {
  const int count = static_cast<int>(rows_.size());
  if (count == 0) return win::LB_ERR;
  const auto index = static_cast<int>(message.WParam);
  const std::string wanted = MessageText(message);
  // The search begins after the given line: 4 of 10 starts at 5, while -1 or 10 starts at 0.
  const int start = index >= 0 && index < count ? index + 1 : 0;
  const int found = list_rows::FindFrom(count, start, [&](int i) {
    const std::string& t = rows_[static_cast<size_t>(i)].text;
    return exact ? AnsiCompareText(t, wanted) == 0 : list_rows::StartsWithIgnoringCase(t, wanted);
  });
  return found >= 0 ? found : win::LB_ERR;
}

// index, valid and count are worked out before the switch, so count is the number of lines before
// any change made here.
bool TCustomListBox::LineMessage(TMessage& message) {
  const int count = static_cast<int>(rows_.size());
  const auto index = static_cast<int>(message.WParam);
  const bool valid = index >= 0 && index < count;
  win::LRESULT& result = message.Result;
  switch (message.Msg) {
    case win::LB_ADDSTRING:
      // -1 lets InsertRow choose the place: where the text sorts in a sorted list, the end
      // otherwise.
      result = InsertRow(-1, MessageText(message), nullptr);
      return true;
    case win::LB_INSERTSTRING:
      if (index > count) {
        result = win::LB_ERR;
      } else {
        // An explicit place is kept even in a sorted list. A negative index is turned into count
        // here, because InsertRow would take it as a request for the sorted place.
        result = InsertRow(index < 0 ? count : index, MessageText(message), nullptr);
      }
      return true;
    case win::LB_DELETESTRING:
      if (valid) DeleteRow(index);
      // The size is read again after the deletion, since count is out of date by then: deleting
      // one of 5 lines answers 4.
      result = valid ? static_cast<win::LRESULT>(rows_.size()) : win::LB_ERR;
      return true;
    case win::LB_RESETCONTENT:
      ResetRows();
      return true;
    case win::LB_GETCOUNT:
      result = count;
      return true;
    case win::LB_GETTEXTLEN:
      // Counted in bytes, not characters, and without the terminating zero.
      result = valid ? static_cast<win::LRESULT>(rows_[static_cast<size_t>(index)].text.size()) : win::LB_ERR;
      return true;
    case win::LB_GETTEXT:
      // The buffer must hold LB_GETTEXTLEN bytes and the terminating zero.
      if (!valid || !message.LParam) {
        result = win::LB_ERR;
      } else {
        const std::string& t = rows_[static_cast<size_t>(index)].text;
        std::memcpy(reinterpret_cast<char*>(message.LParam), t.c_str(), t.size() + 1);
        result = static_cast<win::LRESULT>(t.size());
      }
      return true;
    case win::LB_GETITEMDATA:
      result = valid ? reinterpret_cast<win::LRESULT>(rows_[static_cast<size_t>(index)].object) : win::LB_ERR;
      return true;
    case win::LB_SETITEMDATA:
      // The row just holds this pointer: neither DeleteRow nor ResetRows frees the object.
      if (valid) rows_[static_cast<size_t>(index)].object = reinterpret_cast<TObject*>(message.LParam);
      result = valid ? win::LB_OKAY : win::LB_ERR;
      return true;
    case win::LB_FINDSTRING:
      result = FindLine(message, false);
      return true;
    case win::LB_FINDSTRINGEXACT:
      result = FindLine(message, true);
      return true;
    default:
      return false;
  }
}

bool TCustomListBox::SelectionMessage(TMessage& message) {
  const int count = static_cast<int>(rows_.size());
  const auto index = static_cast<int>(message.WParam);
  const bool valid = index >= 0 && index < count;
  win::LRESULT& result = message.Result;
  switch (message.Msg) {
    case win::LB_GETCURSEL:
      // A multiple selection has no single current line, so the focused one is given. The focus
      // stands at 0 even in an empty list, hence the test of count.
      result = multiSelect_ ? (count ? caret_ : win::LB_ERR) : cursel_;
      return true;
    case win::LB_SETCURSEL:
      if (multiSelect_) {
        result = win::LB_ERR;
      } else {
        // An index outside the list, such as -1, removes the selection and still answers LB_ERR.
        SetCurSel(index);
        result = valid ? index : win::LB_ERR;
      }
      return true;
    case win::LB_GETSEL:
      result = valid ? IsSelected(index) : win::LB_ERR;
      return true;
    case win::LB_SELECTSTRING: {
      // WParam is the line to search after, as for LB_FINDSTRING. When nothing matches, the
      // selection stays as it was.
      const win::LRESULT found = FindLine(message, false);
      if (found != win::LB_ERR) {
        if (multiSelect_) {
          SetSelected(static_cast<int>(found), true);
        } else {
          SetCurSel(static_cast<int>(found));
        }
      }
      result = found;
      return true;
    }
    default:
      return false;
  }
}

// In LB_SETSEL and LB_SELITEMRANGE WParam is the on/off value, so index holds a line for
// LB_SELITEMRANGEEX and a capacity for LB_GETSELITEMS.
bool TCustomListBox::MultipleSelectionMessage(TMessage& message) {
  const int count = static_cast<int>(rows_.size());
  const auto index = static_cast<int>(message.WParam);
  win::LRESULT& result = message.Result;
  switch (message.Msg) {
    case win::LB_SETSEL: {
      // LParam is the line; -1 stands for every line.
      const auto line = static_cast<int>(message.LParam);
      if (!multiSelect_ || line < -1 || line >= count) {
        result = win::LB_ERR;
      } else if (line == -1) {
        // On an empty list this passes 0 and -1, which SelectRange turns away before it clamps.
        SelectRange(0, count - 1, message.WParam != 0);
      } else {
        // The line has been checked above because SetSelected raises EListError for one outside
        // the list.
        SetSelected(line, message.WParam != 0);
      }
      return true;
    }
    case win::LB_GETSELCOUNT:
      result = multiSelect_ ? SelCount() : win::LB_ERR;
      return true;
    case win::LB_GETSELITEMS: {
      if (!multiSelect_) {
        result = win::LB_ERR;
        return true;
      }
      auto* out = reinterpret_cast<int*>(message.LParam);
      int n = 0;
      // WParam is the number of ints the buffer holds. Lines come in ascending order: with 1, 4
      // and 6 selected and room for 2, it stores 1 and 4 and answers 2.
      for (int i = 0; i < count && n < index; ++i)
        if (rows_[static_cast<size_t>(i)].selected) out[n++] = i;
      result = n;
      return true;
    }
    case win::LB_SELITEMRANGE:
    case win::LB_SELITEMRANGEEX: {
      if (!multiSelect_) {
        result = win::LB_ERR;
        return true;
      }
      // The plain message packs both ends into LParam, sixteen bits for each. The EX form has the
      // first line in WParam and the last in LParam, and the order of the two says what to do: 2
      // to 5 selects, 5 to 2 deselects the same lines.
      int from = message.Msg == win::LB_SELITEMRANGE ? win::LOWORD(message.LParam) : index;
      int to = message.Msg == win::LB_SELITEMRANGE ? win::HIWORD(message.LParam) : static_cast<int>(message.LParam);
      bool select = message.Msg == win::LB_SELITEMRANGE ? message.WParam != 0 : from <= to;
      SelectRange(from, to, select);
      return true;
    }
    default:
      return false;
  }
}

bool TCustomListBox::PlaceMessage(TMessage& message) {
  const int count = static_cast<int>(rows_.size());
  const auto index = static_cast<int>(message.WParam);
  const bool valid = index >= 0 && index < count;
  win::LRESULT& result = message.Result;
  switch (message.Msg) {
    case win::LB_GETTOPINDEX:
      result = top_;
      return true;
    case win::LB_SETTOPINDEX:
      SetTopIndex(index);
      result = valid || count == 0 ? win::LB_OKAY : win::LB_ERR;
      return true;
    case win::LB_GETCARETINDEX:
      result = caret_;
      return true;
    case win::LB_SETCARETINDEX:
      // Moves the focus and scrolls to it, but leaves the selection and the anchor alone.
      if (valid) SetCaret(index);
      result = valid ? win::LB_OKAY : win::LB_ERR;
      return true;
    case win::LB_GETANCHORINDEX:
      result = anchor_;
      return true;
    case win::LB_SETANCHORINDEX:
      // Nothing is repainted; the anchor shows its effect when a later Shift press or key extends
      // from it.
      if (valid) anchor_ = index;
      result = valid ? win::LB_OKAY : win::LB_ERR;
      return true;
    case win::LB_GETITEMRECT: {
      auto* r = reinterpret_cast<win::RECT*>(message.LParam);
      // Index 0 is accepted for an empty list too: ItemRect then gives the place where the first
      // line would stand.
      if (!r || (index != 0 && !valid)) {
        result = win::LB_ERR;
      } else {
        *r = ItemRect(index);
      }
      return true;
    }
    case win::LB_ITEMFROMPOINT: {
      const TPoint p{win::GET_X_LPARAM(message.LParam), win::GET_Y_LPARAM(message.LParam)};
      const int at = ItemAtPos(p, true);
      // The high word marks a miss and the low word names the last line: with 5 lines the answer
      // is 65540, which is 4 with 1 in the high word. An empty list gives 0 in the low word.
      result = at >= 0 ? at : win::MAKELONG(static_cast<win::WORD>(std::max(0, count - 1)), 1);
      return true;
    }
    default:
      return false;
  }
}

bool TCustomListBox::SizeMessage(TMessage& message) {
  const int count = static_cast<int>(rows_.size());
  const auto index = static_cast<int>(message.WParam);
  const bool valid = index >= 0 && index < count;
  win::LRESULT& result = message.Result;
  switch (message.Msg) {
    case win::LB_GETITEMHEIGHT:
      // Rows have heights of their own under lbOwnerDrawVariable alone. An invalid index there
      // gets the common height.
      result = Variable() && valid ? rows_[static_cast<size_t>(index)].height : FixedHeight();
      return true;
    case win::LB_SETITEMHEIGHT: {
      const int h = win::LOWORD(message.LParam);
      if (h <= 0 || h > list_rows::kMaxItemHeight) {
        result = win::LB_ERR;
      } else if (Variable() && valid) {
        rows_[static_cast<size_t>(index)].height = h;
        RowsChanged();
      } else if (style_ != lbStandard) {
        // Reached for fixed rows, and for variable ones when the index names no line; the value is
        // then the height new rows start with. Under lbStandard the height comes from the font, so
        // a value in range changes nothing.
        itemHeight_ = h;
        RowsChanged();
      }
      return true;
    }
    case win::LB_SETTABSTOPS:
      if (message.WParam == 0) {
        tabWidth_ = 0;
      } else if (message.LParam) {
        // WParam counts the stops, but just the first is read, and it serves as the distance
        // between all of them.
        tabWidth_ = *reinterpret_cast<const int*>(message.LParam);
      }
      Invalidate();
      result = win::TRUE;
      return true;
    case win::LB_SETCOLUMNWIDTH:
    case win::LB_INITSTORAGE:
    case win::LB_SETHORIZONTALEXTENT:
    case win::LB_GETHORIZONTALEXTENT:
      // Acknowledged without any effect: no width, extent or storage is kept for these messages.
      result = 0;
      return true;
    default:
      return false;
  }
}

}  // namespace zyk
