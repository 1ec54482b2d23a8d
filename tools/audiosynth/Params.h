// "key=value" parameter lists as the sound sources write them, with ranges
// written "from:to" and lists written "a,b,c".
#pragma once

#include <map>
#include <string>
#include <vector>

namespace audiosynth {

struct Range {
  double from = 0.0;
  double to = 0.0;
};

class Params {
 public:
  // Reads the words of a line: every word of the form key=value.
  // Words without "=" are collected as plain words.
  explicit Params(const std::vector<std::string>& words);

  bool Has(const std::string& key) const { return values_.count(key) != 0; }
  std::string Text(const std::string& key, const std::string& fallback) const;
  double Number(const std::string& key, double fallback) const;
  // "a" gives a..a, "a:b" gives a..b; each part a number or a note name.
  Range Span(const std::string& key, Range fallback) const;
  std::vector<std::string> List(const std::string& key) const;
  const std::vector<std::string>& Plain() const { return plain_; }
  // Keys that were never read: a misspelt key shows up here.
  std::vector<std::string> Unused() const;

 private:
  std::map<std::string, std::string> values_;
  mutable std::map<std::string, bool> used_;
  std::vector<std::string> plain_;
};

// Splits a line at white space; a word that begins with '#' starts a
// comment that runs to the end of the line.
std::vector<std::string> SplitWords(const std::string& line);

}  // namespace audiosynth
