#pragma once
// JSON text written straight into a string, as each file is done, in the
// very form the tool has always given (nlohmann::json's dump with an indent
// of two, invalid UTF-8 replaced): building a document of a report's
// hundreds of marks first and dumping it would cost more than the report.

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

 private:
  struct Level {
    bool IsObject;
    bool Empty;
  };
  void BeforeValue();
  void AppendQuoted(std::string_view utf8);
  void NewLine();
  void Close(char bracket);

  std::string& out_;
  int depth_;
  std::vector<Level> levels_;
};

}  // namespace kodra::cli
