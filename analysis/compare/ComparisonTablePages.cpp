/*
 * Lays table sections on pages by counting the lines each piece takes. One Pages object receives
 * the sections in order through Put, which tries the whole section, then its groups, then single
 * rows; Done moves the pages out and so comes last.
 */
#include "analysis/compare/ComparisonTablePages.h"

namespace kodra {

namespace {

class Pages {
 public:
  Pages(int linesPerPage, const LinesOfText& linesOf)
      : perPage_(linesPerPage), linesOf_(linesOf), pages_(1) {}

  void Put(const TableSection& section) {
    const std::string whole = TableSectionText(section);
    if (Fits(whole)) {
      Add(whole);
      return;
    }
    bool opened = false;  // the section has begun
    bool headed = false;  // its opening is on this page
    // The opening a new page would begin with, and the one this page
    // needs before the next rows.
    const auto openingOnNewPage = [&]() -> std::string {
      return opened && !section.OpeningRepeats ? std::string() : section.Opening;
    };
    const auto opening = [&]() -> std::string {
      return headed ? std::string() : openingOnNewPage();
    };
    const auto nextPage = [&] {
      pages_.emplace_back();
      used_ = 0;
      headed = false;
    };
    for (const std::vector<std::string>& group : section.Groups) {
      std::string rows;
      for (const std::string& row : group) rows += row;
      if (!Fits(opening() + rows) && used_ > 0) {
        // The page is turned only if an empty one holds the group with its opening; a longer group
        // starts on what is left of this page.
        if (Lines(openingOnNewPage() + rows) <= perPage_) nextPage();
      }
      if (Fits(opening() + rows)) {
        Add(opening() + rows);
        opened = headed = true;
        continue;
      }
      for (const std::string& row : group) {
        // A row too tall even for an empty page is put there all the same: turning again would
        // only leave a blank page.
        if (!Fits(opening() + row) && used_ > 0) nextPage();
        Add(opening() + row);
        opened = headed = true;
      }
    }
  }

  std::vector<std::string> Done() { return std::move(pages_); }

 private:
  // Only lines ended by CR LF are counted; text after the last one would take no room.
  int Lines(std::string_view text) const {
    int lines = 0;
    for (std::size_t start = 0, end; (end = text.find("\r\n", start)) != text.npos;
         start = end + 2) {
      lines += linesOf_(text.substr(start, end - start));
    }
    return lines;
  }
  bool Fits(const std::string& text) const { return used_ + Lines(text) <= perPage_; }
  void Add(const std::string& text) {
    pages_.back() += text;
    used_ += Lines(text);
  }

  int perPage_;
  // Held by reference: the caller's function has to outlive this object.
  const LinesOfText& linesOf_;
  std::vector<std::string> pages_;
  int used_ = 0;
};

}  // namespace

std::vector<std::string> ComparisonTablePages(const std::vector<TableSection>& sections,
                                              int linesPerPage, const LinesOfText& linesOf) {
  Pages pages(linesPerPage, linesOf);
  for (const TableSection& section : sections) pages.Put(section);
  return pages.Done();
}

}  // namespace kodra
