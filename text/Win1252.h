#pragma once
// Windows-1252 <-> UTF-8. Record text stays Windows-1252 bytes everywhere in
// the core; it becomes Unicode only where it meets the windows or the console.

#include <cstddef>
#include <string>
#include <string_view>

namespace kodra {

// Every byte value maps to one character: 0x00-0x7F and 0xA0-0xFF as in
// Latin-1, 0x80-0x9F through the Windows-1252 table; the five bytes that
// table leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1
// control of the same number, so every byte string survives a round trip.
std::string Win1252ToUtf8(std::string_view bytes);
// The same, appended to `out`.
void AppendWin1252AsUtf8(std::string& out, std::string_view bytes);

// A character Windows-1252 cannot hold, or a malformed UTF-8 sequence,
// becomes "?".
std::string Utf8ToWin1252(std::string_view utf8);

// One character at a time, for text that mixes Windows-1252 bytes with any
// Unicode (rich text).
char32_t Win1252CodePoint(unsigned char byte);
// The byte that holds `c` in Windows-1252, or -1 when the code page has none.
int Win1252Byte(char32_t c);
// Appends `c` (up to U+10FFFF) as UTF-8.
void AppendUtf8(std::string& out, char32_t c);
// Reads the UTF-8 character at `pos` into `c` and moves past it; a malformed
// or cut-short sequence gives false and moves past one byte.
bool NextUtf8(std::string_view s, std::size_t& pos, char32_t& c);

}  // namespace kodra
