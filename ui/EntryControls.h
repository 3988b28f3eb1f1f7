#pragma once
// What the entry windows' load and store steps need of their controls,
// apart from the widgets: one table of the controls (tab, caption, name,
// kind, record field, input rule) from which a window builds its widgets,
// and the controls' texts and check states by name (FormControls), which a
// window answers from its widgets and a test from a map.

#include <QString>
#include <Qt>
#include <cstddef>
#include <span>

namespace kodra {

enum class ControlKind {
  Line,   // one-line text box
  Lines,  // multi-line text box (comments)
  Combo,  // drop-down list that also takes typed text
  Check,  // check box over a flag
  Option  // option button; the window stores the group itself
};

// Where a control's value lies in its record.
struct FieldSlot {
  std::size_t Offset = 0;
  std::size_t Width = 0;
};

#define KODRA_FIELD(Record, Field)                 \
  ::kodra::FieldSlot {                             \
    offsetof(Record, Field), sizeof(Record::Field) \
  }

struct EntryControl {
  const char* Tab;
  int Column;           // 0: the tab's left half, 1: its right half
  const char* Frame;    // the frame's caption; "" outside a frame
  const char* Caption;  // the label, or the text of a check box or option button
  const char* Name;
  ControlKind Kind;
  FieldSlot Field;
  int Max = 0;          // longest text allowed while typing; 0: no such rule
  bool Digits = false;  // only digits, "." and Backspace from the keyboard
  const char* Hint = "";
};

class FormControls {
 public:
  virtual ~FormControls() = default;
  // A multi-line box's text has CR LF between its lines, as records keep it.
  virtual QString Text(const QString& name) const = 0;
  virtual void SetText(const QString& name, const QString& text) = 0;
  virtual Qt::CheckState Check(const QString& name) const = 0;
  virtual void SetCheck(const QString& name, Qt::CheckState state) = 0;
};

// Every text and combo box from its field, blanks trimmed (zero bytes show
// as nothing); every check box from its flag: checked for -1, cleared for
// 0, left as it is for any other value.
void LoadControls(std::span<const EntryControl> controls, const void* record, FormControls& form);

// Every text and combo box into its field: blanks trimmed, left-aligned,
// blank-padded or cut to the field's width. Every check box into its flag:
// -1 checked, 0 cleared, unchanged in the grey third state.
void StoreControls(std::span<const EntryControl> controls, const FormControls& form, void* record);

// One text into its field, as StoreControls writes it.
void StoreText(const QString& text, FieldSlot field, void* record);

}  // namespace kodra
