#include "cli/JsonWriter.h"

#include <charconv>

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

void JsonWriter::NewLine() {
  out_ += '\n';
  out_.append(static_cast<std::size_t>(2 * (depth_ + static_cast<int>(levels_.size()))), ' ');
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
  if (!object.Empty) out_ += ',';
  object.Empty = false;
  NewLine();
  AppendQuoted(key);
  out_ += ": ";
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
  if (!empty) {
    out_ += '\n';
    out_.append(static_cast<std::size_t>(2 * (depth_ + static_cast<int>(levels_.size()))), ' ');
  }
  out_ += bracket;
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
  if (!IsValidUtf8(utf8)) {
    // A path given on the command line may be any bytes.
    out_ += nlohmann::ordered_json(std::string(utf8))
                .dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    return;
  }
  out_ += '"';
  std::size_t i = 0;
  while (i < utf8.size()) {
    std::size_t run = i;
    while (run < utf8.size() && (IsPlain(static_cast<unsigned char>(utf8[run])) ||
                                 static_cast<unsigned char>(utf8[run]) >= 0x80)) {
      ++run;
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
  std::size_t i = 0;
  while (i < bytes.size()) {
    std::size_t run = i;
    while (run < bytes.size() && IsPlain(static_cast<unsigned char>(bytes[run]))) ++run;
    out_.append(bytes.data() + i, run - i);
    if (run == bytes.size()) break;
    const auto b = static_cast<unsigned char>(bytes[run]);
    if (b >= 0x80) {
      AppendUtf8(out_, Win1252CodePoint(b));
    } else {
      AppendEscaped(out_, b);
    }
    i = run + 1;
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
