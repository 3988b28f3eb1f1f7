#pragma once
// JSON text written straight into a string, as each file is done, in the
// very form the tool has always given (nlohmann::json's dump with an indent
// of two, invalid UTF-8 replaced): building a document of a report's
// hundreds of marks first and dumping it would cost more than the report.

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace kodra::cli {

class JsonWriter {
 public:
  // `depth`: the nesting the written value stands at (1 for an element of
  // an array the caller writes itself).
  explicit JsonWriter(std::string& out, int depth = 0) : out_(out), depth_(depth) {}

  void BeginObject();
  void EndObject();
  void BeginArray();
  void EndArray();
  void Key(std::string_view key);
  void String(std::string_view utf8);
  void Win1252String(std::string_view bytes);  // record text, written as UTF-8
  void Int(long long value);
  void Bool(bool value);
  void Null();
  // Any value (the few small members of a command's output).
  void Value(const nlohmann::ordered_json& value);

  // An array of `count` objects with the same whole-number members,
  // `names` in order, `values(i)` those of object i: a report's hundreds of
  // marks, each written in one piece instead of a call for every bracket,
  // key and number. The same text as the calls above would write.
  template <std::size_t N, class Values>
  void IntObjects(const std::array<std::string_view, N>& names, std::size_t count, Values values);

 private:
  struct Level {
    bool IsObject;
    bool Empty;
  };
  static bool IsPlainKey(std::string_view key);  // written as it is, between quotes
  void BeforeValue();
  void AppendQuoted(std::string_view utf8);
  // The end of `out_` made n bytes longer, for the caller to fill.
  char* Grow(std::size_t n);
  std::size_t Indent() const;  // of a line at the current level
  void NewLine();
  void Close(char bracket);

  std::string& out_;
  int depth_;
  std::vector<Level> levels_;
};

template <std::size_t N, class Values>
void JsonWriter::IntObjects(const std::array<std::string_view, N>& names, std::size_t count,
                            Values values) {
  BeginArray();
  const std::size_t indent = Indent();
  // The most one object takes: its line and bracket, each member's line,
  // name and number (20 characters at most), the closing line.
  constexpr std::size_t MostDigits = 20;
  std::size_t most = 2 + indent + 1 + 2 + indent;
  bool plain = true;
  for (std::string_view name : names) {
    most += 2 + indent + 2 + name.size() + 4 + MostDigits;
    plain = plain && IsPlainKey(name);
  }
  char piece[1024];
  if (!plain || most > sizeof piece) {
    for (std::size_t i = 0; i < count; ++i) {
      const std::array<long long, N> row = values(i);
      BeginObject();
      for (std::size_t m = 0; m < N; ++m) {
        Key(names[m]);
        Int(row[m]);
      }
      EndObject();
    }
    EndArray();
    return;
  }
  for (std::size_t i = 0; i < count; ++i) {
    const std::array<long long, N> row = values(i);
    char* p = piece;
    if (i > 0) *p++ = ',';
    *p++ = '\n';
    p = std::fill_n(p, indent, ' ');
    *p++ = '{';
    for (std::size_t m = 0; m < N; ++m) {
      if (m > 0) *p++ = ',';
      *p++ = '\n';
      p = std::fill_n(p, indent + 2, ' ');
      *p++ = '"';
      p = std::copy(names[m].begin(), names[m].end(), p);
      *p++ = '"';
      *p++ = ':';
      *p++ = ' ';
      p = std::to_chars(p, p + MostDigits, row[m]).ptr;
    }
    *p++ = '\n';
    p = std::fill_n(p, indent, ' ');
    *p++ = '}';
    out_.append(piece, static_cast<std::size_t>(p - piece));
  }
  levels_.back().Empty = count == 0;
  EndArray();
}

}  // namespace kodra::cli
