#include "records/FieldText.h"

#include <algorithm>
#include <cstring>

namespace kodra {

std::string StoredFieldBytes(const char* field, std::size_t width) {
  const auto* end = static_cast<const char*>(std::memchr(field, '\0', width));
  return std::string(field, end ? static_cast<std::size_t>(end - field) : width);
}

std::string ReadFieldBytes(const char* field, std::size_t width) {
  return std::string(TrimBlanks(StoredFieldBytes(field, width)));
}

void WriteFieldBytes(char* field, std::size_t width, std::string_view text) {
  const std::string_view trimmed = TrimBlanks(text);
  const std::size_t n = std::min(width, trimmed.size());
  // An empty view may have no data pointer at all, which memcpy must not see.
  if (n > 0) std::memcpy(field, trimmed.data(), n);
  std::memset(field + n, ' ', width - n);
}

}  // namespace kodra
