#include "cli/JsonWriter.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>

#include "text/Win1252.h"

namespace kodra::cli {

namespace {

constexpr char Hex[] = "0123456789abcdef";

bool IsPlain(unsigned char b) {
  return b >= 0x20 && b != '"' && b != '\\' && b < 0x80;
}

void AppendEscaped(std::string& out, unsigned char b) {
  switch (b) {
    case '"': out += "\\\""; return;
    case '\\': out += "\\\\"; return;
    case '\b': out += "\\b"; return;
    case '\f': out += "\\f"; return;
    case '\n': out += "\\n"; return;
    case '\r': out += "\\r"; return;
    case '\t': out += "\\t"; return;
    default: break;
  }
  const char code[] = {'\\', 'u', '0', '0', Hex[b >> 4], Hex[b & 0xF]};
  out.append(code, sizeof code);
}

// Of eight bytes (the first in the lowest bits), the top bit of each that
// needs more than copying: not ASCII, a control character, a quote or a
// backslash. The test for a byte below n, (w - n) & ~w, can only mark
// wrongly a byte above one it marks rightly, as a borrow runs upwards: the
// lowest mark is always the first such byte.
static_assert(std::endian::native == std::endian::little,
              "eight bytes are read with the first in the lowest bits");
std::uint64_t NotPlainMarks(std::uint64_t w) {
  constexpr std::uint64_t Ones = 0x0101010101010101u;
  constexpr std::uint64_t Tops = 0x8080808080808080u;
  const std::uint64_t quote = w ^ (Ones * '"');
  const std::uint64_t backslash = w ^ (Ones * '\\');
  const std::uint64_t below =
      ((w - Ones * 0x20) & ~w) | ((quote - Ones) & ~quote) | ((backslash - Ones) & ~backslash);
  return (below | w) & Tops;
}

// The same for sixteen bytes at once, in the compiler's vectors: each byte
// of the two halves 0xFF where it is not plain. Exact byte by byte.
using Bytes16 = unsigned char __attribute__((vector_size(16)));
struct Marks16 {
  std::uint64_t Low, High;
};
Marks16 NotPlainMarks16(const char* at) {
  Bytes16 v;
  std::memcpy(&v, at, sizeof v);
  const auto marks = reinterpret_cast<Bytes16>((v < 0x20) | (v == '"') | (v == '\\') | (v >= 0x80));
  Marks16 m;
  std::memcpy(&m, &marks, sizeof m);
  return m;
}

bool PlainWord(std::uint64_t w) {
  return NotPlainMarks(w) == 0;
}

// `b` (not plain, below 0x80) as JSON writes it, at p; returns its end.
char* PutEscaped(char* p, unsigned char b) {
  char second = 0;
  switch (b) {
    case '"': second = '"'; break;
    case '\\': second = '\\'; break;
    case '\b': second = 'b'; break;
    case '\f': second = 'f'; break;
    case '\n': second = 'n'; break;
    case '\r': second = 'r'; break;
    case '\t': second = 't'; break;
    default: break;
  }
  *p++ = '\\';
  if (second != 0) {
    *p++ = second;
    return p;
  }
  const char code[] = {'u', '0', '0', Hex[b >> 4], Hex[b & 0xF]};
  return std::copy(code, code + sizeof code, p);
}

// A code point below 0x10000 in UTF-8 at p; returns its end.
char* PutUtf8(char* p, char32_t c) {
  if (c < 0x80) {
    *p++ = static_cast<char>(c);
  } else if (c < 0x800) {
    *p++ = static_cast<char>(0xC0 | (c >> 6));
    *p++ = static_cast<char>(0x80 | (c & 0x3F));
  } else {
    *p++ = static_cast<char>(0xE0 | (c >> 12));
    *p++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    *p++ = static_cast<char>(0x80 | (c & 0x3F));
  }
  return p;
}

// How many of the bytes from `from` are plain (IsPlain), eight at a time.
std::size_t PlainRun(std::string_view s, std::size_t from) {
  std::size_t i = from;
  for (; i + 8 <= s.size(); i += 8) {
    std::uint64_t w;
    std::memcpy(&w, s.data() + i, sizeof w);
    if (!PlainWord(w)) break;
  }
  while (i < s.size() && IsPlain(static_cast<unsigned char>(s[i]))) ++i;
  return i - from;
}

bool IsValidUtf8(std::string_view s) {
  std::size_t pos = 0;
  while (pos < s.size()) {
    if (static_cast<unsigned char>(s[pos]) < 0x80) {
      ++pos;
      continue;
    }
    char32_t c = 0;
    if (!NextUtf8(s, pos, c)) return false;
  }
  return true;
}

}  // namespace

bool JsonWriter::IsPlainKey(std::string_view key) {
  return PlainRun(key, 0) == key.size();
}

char* JsonWriter::Grow(std::size_t n) {
  const std::size_t at = out_.size();
  out_.resize(at + n);
  return out_.data() + at;
}

std::size_t JsonWriter::Indent() const {
  return static_cast<std::size_t>(2 * (depth_ + static_cast<int>(levels_.size())));
}

void JsonWriter::NewLine() {
  const std::size_t indent = Indent();
  char* p = Grow(1 + indent);
  *p = '\n';
  std::memset(p + 1, ' ', indent);
}

void JsonWriter::BeforeValue() {
  if (levels_.empty() || levels_.back().IsObject) return;  // a key came first
  Level& array = levels_.back();
  if (!array.Empty) out_ += ',';
  array.Empty = false;
  NewLine();
}

void JsonWriter::Key(std::string_view key) {
  Level& object = levels_.back();
  const bool first = object.Empty;
  object.Empty = false;
  if (!IsPlainKey(key)) {
    if (!first) out_ += ',';
    NewLine();
    AppendQuoted(key);
    out_ += ": ";
    return;
  }
  // The comma, the line, the quoted key and its colon in one piece.
  const std::size_t indent = Indent();
  char* p = Grow((first ? 0 : 1) + 1 + indent + key.size() + 4);
  if (!first) *p++ = ',';
  *p++ = '\n';
  p = std::fill_n(p, indent, ' ');
  *p++ = '"';
  p = std::copy(key.begin(), key.end(), p);
  std::memcpy(p, "\": ", 3);
}

void JsonWriter::BeginObject() {
  BeforeValue();
  out_ += '{';
  levels_.push_back({true, true});
}

void JsonWriter::BeginArray() {
  BeforeValue();
  out_ += '[';
  levels_.push_back({false, true});
}

void JsonWriter::Close(char bracket) {
  const bool empty = levels_.back().Empty;
  levels_.pop_back();
  if (empty) {
    out_ += bracket;
    return;
  }
  const std::size_t indent = Indent();
  char* p = Grow(1 + indent + 1);
  *p = '\n';
  std::memset(p + 1, ' ', indent);
  p[1 + indent] = bracket;
}

void JsonWriter::EndObject() {
  Close('}');
}

void JsonWriter::EndArray() {
  Close(']');
}

void JsonWriter::String(std::string_view utf8) {
  BeforeValue();
  AppendQuoted(utf8);
}

void JsonWriter::AppendQuoted(std::string_view utf8) {
  if (PlainRun(utf8, 0) == utf8.size()) {
    // Nothing to escape, nothing beyond ASCII: most keys and values.
    char* p = Grow(utf8.size() + 2);
    *p = '"';
    std::memcpy(p + 1, utf8.data(), utf8.size());
    p[utf8.size() + 1] = '"';
    return;
  }
  if (!IsValidUtf8(utf8)) {
    // A path given on the command line may be any bytes.
    out_ += nlohmann::ordered_json(std::string(utf8))
                .dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    return;
  }
  out_ += '"';
  std::size_t i = 0;
  while (i < utf8.size()) {
    std::size_t run = i + PlainRun(utf8, i);
    while (run < utf8.size() && static_cast<unsigned char>(utf8[run]) >= 0x80) {
      run += 1 + PlainRun(utf8, run + 1);
    }
    out_.append(utf8.data() + i, run - i);
    if (run == utf8.size()) break;
    AppendEscaped(out_, static_cast<unsigned char>(utf8[run]));
    i = run + 1;
  }
  out_ += '"';
}

void JsonWriter::Win1252String(std::string_view bytes) {
  BeforeValue();
  out_ += '"';
  // A piece at a time into room for its worst (every byte six), sixteen or
  // eight plain bytes copied at once, the first that is not found from the
  // marks.
  constexpr std::size_t Piece = 2048;
  char room[6 * Piece + 16];
  for (std::size_t from = 0; from < bytes.size(); from += Piece) {
    const std::string_view piece = bytes.substr(from, Piece);
    const std::size_t n = piece.size();
    char* p = room;
    std::size_t i = 0;
    while (i < n) {
      if (i + 16 <= n) {
        const Marks16 marks = NotPlainMarks16(piece.data() + i);
        std::memcpy(p, piece.data() + i, 16);
        if ((marks.Low | marks.High) == 0) {
          p += 16;
          i += 16;
          continue;
        }
        const auto plain =
            static_cast<std::size_t>(marks.Low != 0 ? std::countr_zero(marks.Low) / 8
                                                    : 8 + std::countr_zero(marks.High) / 8);
        p += plain;
        i += plain;
      } else if (i + 8 <= n) {
        std::uint64_t w;
        std::memcpy(&w, piece.data() + i, sizeof w);
        const std::uint64_t marks = NotPlainMarks(w);
        std::memcpy(p, &w, sizeof w);
        if (marks == 0) {
          p += 8;
          i += 8;
          continue;
        }
        const auto plain = static_cast<std::size_t>(std::countr_zero(marks) / 8);
        p += plain;
        i += plain;
      }
      const auto b = static_cast<unsigned char>(piece[i++]);
      if (IsPlain(b)) {
        *p++ = static_cast<char>(b);
      } else if (b >= 0x80) {
        p = PutUtf8(p, Win1252CodePoint(b));
      } else {
        p = PutEscaped(p, b);
      }
    }
    out_.append(room, static_cast<std::size_t>(p - room));
  }
  out_ += '"';
}

void JsonWriter::Int(long long value) {
  BeforeValue();
  char text[24];
  const auto r = std::to_chars(text, text + sizeof text, value);
  out_.append(text, r.ptr);
}

void JsonWriter::Bool(bool value) {
  BeforeValue();
  out_ += value ? "true" : "false";
}

void JsonWriter::Null() {
  BeforeValue();
  out_ += "null";
}

void JsonWriter::Value(const nlohmann::ordered_json& value) {
  switch (value.type()) {
    case nlohmann::ordered_json::value_t::object:
      BeginObject();
      for (const auto& [key, member] : value.items()) {
        Key(key);
        Value(member);
      }
      EndObject();
      return;
    case nlohmann::ordered_json::value_t::array:
      BeginArray();
      for (const auto& element : value) Value(element);
      EndArray();
      return;
    case nlohmann::ordered_json::value_t::string:
      String(value.get_ref<const std::string&>());
      return;
    case nlohmann::ordered_json::value_t::boolean: Bool(value.get<bool>()); return;
    case nlohmann::ordered_json::value_t::number_integer: Int(value.get<long long>()); return;
    case nlohmann::ordered_json::value_t::number_unsigned:
      BeforeValue();
      out_ += value.dump();
      return;
    case nlohmann::ordered_json::value_t::number_float:
      // The shortest form that reads back, as the library writes it.
      BeforeValue();
      out_ += value.dump();
      return;
    default: Null(); return;
  }
}

}  // namespace kodra::cli
