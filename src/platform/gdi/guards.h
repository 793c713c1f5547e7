// Scope guards of the drawing layer: an object owned, an object selected into a DC, a DC made, a DC's state saved.
//
//   gdi::OwnedObject brush(win::CreateSolidBrush(color));   // DeleteObject at the end
//   gdi::SelectedObject pen(dc, pen.Get());                  // the old pen back at the end
//   gdi::MemoryDC memory(dc);                                // CreateCompatibleDC ... DeleteDC
//   gdi::SavedDC state(dc);                                  // SaveDC ... RestoreDC
//   gdi::SelectedPalette logical(dc, palette);               // SelectPalette + RealizePalette ... the old one back
//   gdi::TextColors colors(dc, 0x000000, 0xFFFFFF);          // the old text and background colours back at the end
#pragma once

#include <utility>

#include <zyk/platform/gdi/dc/dc.h>
#include <zyk/platform/gdi/dc/objects.h>
#include <zyk/platform/gdi/dc/palette.h>

namespace zyk::gdi {

/// Owns a pen, brush, font, bitmap, region or palette: deletes it when the scope (or the owner) ends.
class OwnedObject {
 public:
  OwnedObject() = default;
  explicit OwnedObject(win::HGDIOBJ object) : object_(object) {}
  ~OwnedObject() { Reset(); }
  OwnedObject(OwnedObject&& other) noexcept : object_(other.Release()) {}
  OwnedObject& operator=(OwnedObject&& other) noexcept {
    if (this != &other) Reset(other.Release());
    return *this;
  }

  win::HGDIOBJ Get() const { return object_; }
  explicit operator bool() const { return object_ != 0; }
  /// Gives the object up to the caller, who deletes it.
  win::HGDIOBJ Release() { return std::exchange(object_, 0); }
  /// Deletes the object held and holds `object` instead.
  void Reset(win::HGDIOBJ object = 0) {
    if (const win::HGDIOBJ old = std::exchange(object_, object)) win::DeleteObject(old);
  }

 private:
  win::HGDIOBJ object_ = 0;
};

/// Selects an object into a DC and the one it replaced back when the scope ends. A failed selection (a stale
/// object) selects nothing back.
class SelectedObject {
 public:
  SelectedObject(win::HDC dc, win::HGDIOBJ object) : dc_(dc), old_(object ? win::SelectObject(dc, object) : 0) {}
  ~SelectedObject() { Restore(); }
  SelectedObject(const SelectedObject&) = delete;
  SelectedObject& operator=(const SelectedObject&) = delete;

  /// The object that was selected before.
  win::HGDIOBJ Old() const { return old_; }
  /// Selects the old object back now.
  void Restore() {
    if (const win::HGDIOBJ old = std::exchange(old_, 0)) win::SelectObject(dc_, old);
  }

 private:
  win::HDC dc_;
  win::HGDIOBJ old_;
};

/// Selects a palette into a DC and realises it; the old palette goes back (in the background) when the scope ends.
class SelectedPalette {
 public:
  SelectedPalette(win::HDC dc, win::HPALETTE palette) : dc_(dc) {
    if (!dc || !palette) return;
    old_ = win::SelectPalette(dc, palette, win::FALSE);
    win::RealizePalette(dc);
  }
  ~SelectedPalette() {
    if (old_) win::SelectPalette(dc_, old_, win::TRUE);
  }
  SelectedPalette(const SelectedPalette&) = delete;
  SelectedPalette& operator=(const SelectedPalette&) = delete;

 private:
  win::HDC dc_;
  win::HPALETTE old_ = 0;
};

/// A memory DC compatible with another one (0: the screen), deleted when the scope ends.
class MemoryDC {
 public:
  explicit MemoryDC(win::HDC compatibleWith = 0) : dc_(win::CreateCompatibleDC(compatibleWith)) {}
  ~MemoryDC() {
    if (dc_) win::DeleteDC(dc_);
  }
  MemoryDC(const MemoryDC&) = delete;
  MemoryDC& operator=(const MemoryDC&) = delete;

  win::HDC Get() const { return dc_; }
  operator win::HDC() const { return dc_; }

 private:
  win::HDC dc_;
};

/// Saves a DC's state (objects, clip, colours, origins) and restores it when the scope ends.
class SavedDC {
 public:
  explicit SavedDC(win::HDC dc) : dc_(dc), level_(win::SaveDC(dc)) {}
  ~SavedDC() {
    if (level_) win::RestoreDC(dc_, level_);
  }
  SavedDC(const SavedDC&) = delete;
  SavedDC& operator=(const SavedDC&) = delete;

 private:
  win::HDC dc_;
  int level_;
};

/// Sets a DC's text and background colours (the two a one-bit copy converts through) and puts the old ones back
/// when the scope ends.
class TextColors {
 public:
  TextColors(win::HDC dc, win::COLORREF text, win::COLORREF back)
      : dc_(dc), text_(win::SetTextColor(dc, text)), back_(win::SetBkColor(dc, back)) {}
  ~TextColors() {
    win::SetTextColor(dc_, text_);
    win::SetBkColor(dc_, back_);
  }
  TextColors(const TextColors&) = delete;
  TextColors& operator=(const TextColors&) = delete;

 private:
  win::HDC dc_;
  win::COLORREF text_, back_;
};

}  // namespace zyk::gdi
