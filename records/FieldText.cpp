#include "records/FieldText.h"

#include <algorithm>
#include <cstring>

namespace kodra {

std::string StoredFieldBytes(const char* field, std::size_t width) {
  return std::string(StoredFieldView(field, width));
}

std::string ReadFieldBytes(const char* field, std::size_t width) {
  return std::string(TrimBlanks(StoredFieldView(field, width)));
}

void WriteFieldBytes(char* field, std::size_t width, std::string_view text) {
  const std::string_view trimmed = TrimBlanks(text);
  const std::size_t n = std::min(width, trimmed.size());
  // An empty view may have no data pointer at all, which memcpy must not see.
  // The text may lie in the field itself (TakeField), hence memmove.
  if (n > 0) std::memmove(field, trimmed.data(), n);
  std::memset(field + n, ' ', width - n);
}

std::string_view TakeFieldBytes(char* field, std::size_t width) {
  const std::string_view stored = StoredFieldView(field, width);
  const std::string_view text = TrimBlanks(stored);
  const std::size_t n = text.size();
  // A field already trimmed, left-aligned and blank-padded (no zero byte,
  // only blanks after its text) stays as it is: writing it back would
  // write the same bytes.
  const bool asWritten = stored.size() == width && (n == 0 || text.data() == field);
  if (!asWritten) WriteFieldBytes(field, width, text);
  return std::string_view(field, n);
}

}  // namespace kodra
