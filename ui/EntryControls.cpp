#include "ui/EntryControls.h"

#include <cstdint>
#include <cstring>

#include "qtsupport/QtText.h"
#include "records/FieldText.h"
#include "records/RecordLayout.h"

namespace kodra {

void LoadControls(std::span<const EntryControl> controls, const void* record, FormControls& form) {
  const char* bytes = static_cast<const char*>(record);
  for (const EntryControl& c : controls) {
    const char* field = bytes + c.Field.Offset;
    switch (c.Kind) {
      case ControlKind::Line:
      case ControlKind::Lines:
      case ControlKind::Combo:
        form.SetText(c.Name, FromRecordText(ReadFieldBytes(field, c.Field.Width)));
        break;
      case ControlKind::Check: {
        std::int16_t flag;
        std::memcpy(&flag, field, sizeof flag);
        if (flag == FlagYes) form.SetCheck(c.Name, Qt::Checked);
        if (flag == FlagNo) form.SetCheck(c.Name, Qt::Unchecked);
        break;
      }
      case ControlKind::Option: break;
    }
  }
}

void StoreText(const QString& text, FieldSlot field, void* record) {
  WriteFieldBytes(static_cast<char*>(record) + field.Offset, field.Width, ToRecordText(text));
}

void StoreControls(std::span<const EntryControl> controls, const FormControls& form, void* record) {
  for (const EntryControl& c : controls) {
    switch (c.Kind) {
      case ControlKind::Line:
      case ControlKind::Lines:
      case ControlKind::Combo: StoreText(form.Text(c.Name), c.Field, record); break;
      case ControlKind::Check: {
        const Qt::CheckState state = form.Check(c.Name);
        if (state == Qt::PartiallyChecked) break;
        const std::int16_t flag = ToFlag(state == Qt::Checked);
        std::memcpy(static_cast<char*>(record) + c.Field.Offset, &flag, sizeof flag);
        break;
      }
      case ControlKind::Option: break;
    }
  }
}

}  // namespace kodra
