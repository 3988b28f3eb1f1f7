#pragma once
// Reading and writing the fixed-width text fields of the records. Field bytes
// are Windows-1252 text; nothing here converts them.

#include <cstddef>
#include <string>
#include <string_view>

#include "text/TextHelpers.h"

namespace kodra {

std::string ReadFieldBytes(const char* field, std::size_t width);
void WriteFieldBytes(char* field, std::size_t width, std::string_view text);

// The field's text up to its first zero byte, without blanks at either end.
template <std::size_t N>
std::string ReadField(const char (&field)[N]) {
  return ReadFieldBytes(field, N);
}

// Trimmed, left-aligned, blank-padded and cut to the field's width.
template <std::size_t N>
void WriteField(char (&field)[N], std::string_view text) {
  WriteFieldBytes(field, N, text);
}

// The field's trimmed text, written back into the record: every reading
// of a field by the analysis leaves it trimmed (a never-written field, all
// zero bytes, becomes all blanks).
template <std::size_t N>
std::string TakeField(char (&field)[N]) {
  std::string text = ReadField(field);
  WriteField(field, text);
  return text;
}

// The blank test of the analysis: true when nothing is left after trimming.
// Like every blank test of the program it writes the trimmed text back.
template <std::size_t N>
bool TestBlank(char (&field)[N]) {
  return TakeField(field).empty();
}

// Every byte up to the first zero byte, blanks kept: the long comment
// fields as stored.
std::string StoredFieldBytes(const char* field, std::size_t width);

template <std::size_t N>
std::string StoredField(const char (&field)[N]) {
  return StoredFieldBytes(field, N);
}

}  // namespace kodra
