// The JSON the tool writes as it goes is the text the JSON library's dump
// gives for the same document, whatever the strings hold.

#include <gtest/gtest.h>

#include <array>
#include <nlohmann/json.hpp>
#include <string_view>
#include <vector>

#include "cli/JsonWriter.h"
#include "text/Win1252.h"

namespace kodra::cli {
namespace {

using nlohmann::ordered_json;

std::string Dumped(const ordered_json& value) {
  return value.dump(2, ' ', false, ordered_json::error_handler_t::replace);
}

std::string Written(const ordered_json& value, int depth = 0) {
  std::string out;
  JsonWriter json(out, depth);
  json.Value(value);
  return out;
}

TEST(JsonWriter, WritesWhatTheLibraryDumps) {
  std::string every;
  for (int b = 1; b < 128; ++b) every += static_cast<char>(b);
  const ordered_json cases[] = {
      ordered_json::object(),
      ordered_json::array(),
      {{"file", "a.cpd"}, {"type", nullptr}, {"ok", true}, {"n", -12}, {"big", 1234567890123}},
      {{"empty", ordered_json::array()}, {"none", ordered_json::object()}},
      {{"list", {1, 2, {{"x", ordered_json::array({"a", "b"})}}}}, {"after", false}},
      {{"figures", {{"a", 0.4856}, {"b", 100.0}, {"c", 1e20}, {"d", 1.5e-7}, {"e", nullptr}}}},
      {{"every byte", every}},
      {{"utf-8", "Caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x8C\xA7 \xC2\x9D"}},
      // Bytes that are no UTF-8 (a path may hold any): replaced as the
      // library replaces them.
      {{"bad",
        "a\xFF"
        "b\xC3"},
       {"cut", "\xE2\x82"},
       {"overlong", "\xC0\xAF"}},
      ordered_json::array({ordered_json::object(), {{"k", "v"}}, ordered_json::array()}),
  };
  for (const ordered_json& value : cases) {
    EXPECT_EQ(Written(value), Dumped(value)) << Dumped(value);
  }
  // An element of an array the caller writes itself.
  const ordered_json element = {{"file", "a"}, {"marks", {{{"code", 1}}}}};
  const std::string inArray = Dumped(ordered_json::array({element}));
  EXPECT_EQ("[\n  " + Written(element, 1) + "\n]", inArray);
}

TEST(JsonWriter, RecordTextIsWrittenAsItsUtf8) {
  std::string bytes;
  for (int b = 1; b < 256; ++b) bytes += static_cast<char>(b);
  std::string out;
  JsonWriter json(out);
  json.Win1252String(bytes);
  EXPECT_EQ(out, Dumped(ordered_json(Win1252ToUtf8(bytes))));
}

// Plain text is copied sixteen or eight bytes at a time: every byte that is
// not plain, at every place in a run of plain ones and at its ends, in
// keys, values and record text alike.
TEST(JsonWriter, EveryByteAtEveryPlaceOfAWord) {
  for (int b = 1; b < 256; ++b) {
    for (std::size_t at = 0; at < 41; ++at) {
      std::string text(40, 'x');
      text.insert(at, 1, static_cast<char>(b));
      const ordered_json value = {{text, text}, {"list", {text, "ab", text.substr(at)}}};
      ASSERT_EQ(Written(value), Dumped(value)) << b << " at " << at;
      std::string out;
      JsonWriter json(out);
      json.Win1252String(text);
      ASSERT_EQ(out, Dumped(ordered_json(Win1252ToUtf8(text)))) << b << " at " << at;
    }
  }
}

// Objects of whole numbers written in one piece each: the same text as the
// library's, with none, one and several, at the top and inside an object,
// with numbers at their widest and a name that needs escaping (written the
// long way).
TEST(JsonWriter, WholeNumberObjectsAsTheLibraryDumpsThem) {
  const std::vector<std::array<long long, 3>> rows = {
      {1, 0, -7}, {3, 1839, 39}, {-9223372036854775807LL - 1, 9223372036854775807LL, 0}};
  for (const std::array<std::string_view, 3>& names :
       {std::array<std::string_view, 3>{"code", "start", "length"},
        std::array<std::string_view, 3>{"a\"b", "", "\xC3\xA9"}}) {
    for (std::size_t count = 0; count <= rows.size(); ++count) {
      ordered_json array = ordered_json::array();
      for (std::size_t i = 0; i < count; ++i) {
        ordered_json object = ordered_json::object();
        for (std::size_t m = 0; m < 3; ++m) object[std::string(names[m])] = rows[i][m];
        array.push_back(object);
      }
      for (int depth : {0, 1}) {
        std::string out;
        JsonWriter json(out, depth);
        json.BeginObject();
        json.Key("marks");
        json.IntObjects(names, count, [&](std::size_t i) { return rows[i]; });
        json.Key("after");
        json.Bool(true);
        json.EndObject();
        EXPECT_EQ(out, Written({{"marks", array}, {"after", true}}, depth)) << count;
      }
    }
  }
}

}  // namespace
}  // namespace kodra::cli
