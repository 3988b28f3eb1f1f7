#pragma once
// How the solid set writers read record text: trimmed, with the trimmed text
// written back into the record as every reading of a field does, or the long
// comment fields exactly as stored.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "records/FieldText.h"

namespace kodra {

template <std::size_t N>
std::string TakeTrimmed(char (&field)[N]) {
  std::string text = ReadField(field);
  WriteField(field, text);
  return text;
}

// Every byte up to the first zero byte, blanks kept.
template <std::size_t N>
std::string StoredText(const char (&field)[N]) {
  const void* zero = std::memchr(field, '\0', N);
  const std::size_t length = zero ? static_cast<const char*>(zero) - field : N;
  return std::string(field, length);
}

inline const char* FlagText(std::int16_t flag) {
  return flag != 0 ? "True" : "False";
}

}  // namespace kodra
