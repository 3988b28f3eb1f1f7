#pragma once
// Reading and writing the fixed-width text fields of the records. Field bytes
// are Windows-1252 text; nothing here converts them.

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

#include "text/TextHelpers.h"

namespace kodra {

// The stored bytes up to the first zero byte, blanks kept.
inline std::string_view StoredFieldView(const char* field, std::size_t width) {
  const auto* end = static_cast<const char*>(std::memchr(field, '\0', width));
  return std::string_view(field, end ? static_cast<std::size_t>(end - field) : width);
}

std::string ReadFieldBytes(const char* field, std::size_t width);
void WriteFieldBytes(char* field, std::size_t width, std::string_view text);
// Trims the field in place (TakeField) and returns its text.
std::string_view TakeFieldBytes(char* field, std::size_t width);

// The field's text up to its first zero byte, without blanks at either
// end, as a view into the record.
template <std::size_t N>
std::string_view FieldView(const char (&field)[N]) {
  return TrimBlanks(StoredFieldView(field, N));
}

// The same text as a string of its own.
template <std::size_t N>
std::string ReadField(const char (&field)[N]) {
  return std::string(FieldView(field));
}

// Trimmed, left-aligned, blank-padded and cut to the field's width.
template <std::size_t N>
void WriteField(char (&field)[N], std::string_view text) {
  WriteFieldBytes(field, N, text);
}

// The field's trimmed text, written back into the record: every reading
// of a field by the analysis leaves it trimmed (a never-written field, all
// zero bytes, becomes all blanks). The view is into the record.
template <std::size_t N>
std::string_view TakeFieldView(char (&field)[N]) {
  return TakeFieldBytes(field, N);
}

template <std::size_t N>
std::string TakeField(char (&field)[N]) {
  return std::string(TakeFieldView(field));
}

// The blank test of the analysis: true when nothing is left after trimming.
// Like every blank test of the program it writes the trimmed text back.
template <std::size_t N>
bool TestBlank(char (&field)[N]) {
  return TakeFieldView(field).empty();
}

// Every byte up to the first zero byte, blanks kept: the long comment
// fields as stored.
std::string StoredFieldBytes(const char* field, std::size_t width);

template <std::size_t N>
std::string StoredField(const char (&field)[N]) {
  return StoredFieldBytes(field, N);
}

// The same as a view into the record.
template <std::size_t N>
std::string_view StoredFieldView(const char (&field)[N]) {
  return StoredFieldView(field, N);
}

}  // namespace kodra
