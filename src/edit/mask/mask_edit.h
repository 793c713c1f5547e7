// The mask edit: a single-line edit restricted to one kind of value (a whole number in a base from 2 to 36, an
// unsigned one, a fractional number, a currency amount, a date, a time, or a text that follows a character mask).
// Every typed character and every inserted string is filtered, the whole text is checked after each change and
// the text of just before comes back when the check fails, unfilled mask positions show a blank character, and
// the value comes out through typed getters. Float, currency, date and time values are also kept in the form file
// as a number beside the text.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <zyk/edit/mask/mask_rules.h>
#include <zyk/edit/single/custom_edit.h>
#include <zyk/platform/rtl/datetime/datetime.h>
#include <zyk/platform/rtl/exceptions.h>

namespace zyk {

ZYK_ENUM(TZYKMaskType, meInteger, meWord, meFloat, meCurrency, meDate, meTime, meMask)
/// Decides a character at a position of the mask class 'r'; `ok` comes in false.
using TZYKOnUserRule = Event<void(TObject* sender, bool& ok, char32_t c, int32_t at)>;
ZYK_EXCEPTION(EZYKWrongDataType, Exception);

class TZYKCustomMaskEdit : public TZYKCustomEdit {
  ZYK_CLASS(TZYKCustomMaskEdit, TZYKCustomEdit)

 public:
  void Create(TComponent* owner) override;
  void Loaded() override;
  void SetText(const TCaption& value) override;

  const std::string& Mask() const { return mask_; }
  /// In meMask the text becomes the mask's template.
  void SetMask(const std::string& value);
  TZYKMaskType MaskType() const { return maskType_; }
  /// Gives the text a starting value of the new type.
  void SetMaskType(TZYKMaskType value);
  int32_t NumberBase() const { return numberBase_; }
  /// 2 to 36 (a value outside is brought inside); the text is not checked again.
  void SetNumberBase(int32_t value);
  char32_t BlankChar() const { return blankChar_; }
  void SetBlankChar(char32_t value);

  /// The typed values; each raises EZYKWrongDataType when MaskType is another type, and the platform's
  /// conversion error when the text does not convert.
  int32_t AsInteger() const;
  uint32_t AsCardinal() const;
  double AsFloat() const;
  TDateTime AsDate() const;
  TDateTime AsTime() const;
  double AsCurrency() const;
  /// The text as it is stored: unfilled mask positions are spaces.
  std::string AsString() const { return Text(); }

  /// The text that the mask defines: a space at every open position, the literal at every fixed one.
  std::u32string Template() const;
  /// Whether `c` may stand at mask position `at` (1-based).
  bool CharFitsMask(int32_t at, char32_t c);
  /// Whether the whole text fits the mask; a space fills any open position.
  bool TextFitsMask();

  TZYKOnUserRule OnUserRule;

 protected:
  void DefineProperties(TFiler& filer) override;
  void Dispatch(TMessage& message) override;
  void ChangedText(int32_t at) override;
  void BeforeChangeText() override;
  void HandleInsertText(int32_t pos, std::string& s) override;
  void CreateSpecialText(std::string& s) override;
  void GetCommandKey(uint16_t& key, TShiftState shift) override;

 private:
  void CharTypedInMask(TMessage& message);
  bool Accepts(char32_t c);
  bool AcceptsCurrency(char32_t c);
  /// Whether an inserted string of the mask type is refused.
  bool Refuses(int32_t pos, const std::string& s) const;
  /// Whether the text with `s` inserted at `pos` would hold more than one separator or a misplaced sign.
  bool BreaksNumber(int32_t pos, const std::string& s) const;
  /// The 1-based place of CurrencyString in the text, 0 when it is missing.
  int32_t CurrencyAt() const;
  /// The number the "DateTime" block holds; false when the text does not convert.
  bool StoredValue(long double& value) const;
  void ReadValue(TReader& reader);
  void DeleteInMask();
  void CheckType(TZYKMaskType wanted, const char* message) const;

  std::u32string restore_;
  /// The text before the replacement that runs, taken before its selection is removed.
  std::u32string before_;
  std::string mask_;
  std::vector<TZYKMaskPosition> positions_;
  TZYKMaskType maskType_ = meMask;
  int32_t numberBase_ = 10;
  char32_t blankChar_ = U'_';
  bool restoring_ = false;
};

/// The mask edit of the palette.
class TZYKMaskEdit : public TZYKCustomMaskEdit {
  ZYK_CLASS(TZYKMaskEdit, TZYKCustomMaskEdit)
  void Anchor() override;
};

}  // namespace zyk
