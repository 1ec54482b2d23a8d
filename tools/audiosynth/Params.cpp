/*
 * Splits a source line into words and sorts them into key=value pairs and plain words. Each getter
 * returns its fallback for a missing key, marks a present key as read, and parses the value.
 * Number and Span accept note names before plain numbers. Unused lists every key no getter has
 * asked for, so it only makes sense after all reads are done.
 */
#include "Params.h"

#include <cctype>
#include <stdexcept>

#include "NoteName.h"

namespace audiosynth {

std::vector<std::string> SplitWords(const std::string& line) {
  std::vector<std::string> words;
  std::string word;
  for (char c : line) {
    // '#' starts a comment only at the start of a word, so "f#4" stays one word and "a #b" keeps
    // only "a".
    if (c == '#' && word.empty()) break;  // a comment starts a word; "f#4" is a note
    if (std::isspace(static_cast<unsigned char>(c))) {
      if (!word.empty()) words.push_back(word);
      word.clear();
    } else {
      word += c;
    }
  }
  if (!word.empty()) words.push_back(word);
  return words;
}

Params::Params(const std::vector<std::string>& words) {
  for (const std::string& w : words) {
    const size_t eq = w.find('=');
    if (eq == std::string::npos) {
      plain_.push_back(w);
    } else {
      // The split is at the first '=', so a value may hold more '='. A repeated key keeps its last
      // value.
      values_[w.substr(0, eq)] = w.substr(eq + 1);
    }
  }
}

std::string Params::Text(const std::string& key, const std::string& fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  used_[key] = true;
  return it->second;
}

double Params::Number(const std::string& key, double fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  used_[key] = true;
  double hz = 0.0;
  // ParseFrequency rejects zero and negative values, so "0" and "-3" are read by stod instead. A
  // value that neither accepts, or that has trailing text, throws.
  if (!ParseFrequency(it->second, &hz)) {
    // Zero and negative numbers are not frequencies but still numbers.
    size_t used = 0;
    try {
      hz = std::stod(it->second, &used);
    } catch (const std::exception&) {
      // A stod exception is folded into used = 0, so every malformed value ends as the same
      // runtime_error naming the key.
      used = 0;
    }
    if (used != it->second.size()) throw std::runtime_error("bad number for " + key + ": " + it->second);
  }
  return hz;
}

Range Params::Span(const std::string& key, Range fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  used_[key] = true;
  const std::string& v = it->second;
  const size_t colon = v.find(':');
  auto parse = [&](const std::string& part) {
    double x = 0.0;
    if (ParseFrequency(part, &x)) return x;
    size_t used = 0;
    try {
      x = std::stod(part, &used);
    } catch (const std::exception&) {
      used = 0;
    }
    if (used != part.size() || part.empty()) throw std::runtime_error("bad value for " + key + ": " + v);
    return x;
  };
  Range r;
  r.from = parse(v.substr(0, colon));
  // Without a colon, to equals from. "200:c5" gives 200 to about 523.25 Hz. Text after a second
  // colon stays in the second part and fails to parse.
  r.to = colon == std::string::npos ? r.from : parse(v.substr(colon + 1));
  return r;
}

std::vector<std::string> Params::List(const std::string& key) const {
  std::vector<std::string> items;
  auto it = values_.find(key);
  if (it == values_.end()) return items;
  used_[key] = true;
  std::string item;
  for (char c : it->second) {
    if (c == ',') {
      items.push_back(item);
      item.clear();
    } else {
      item += c;
    }
  }
  // The last item is always pushed, so "a,,b" yields three items with an empty middle and an empty
  // value yields one empty item.
  items.push_back(item);
  return items;
}

std::vector<std::string> Params::Unused() const {
  std::vector<std::string> keys;
  // The std::map yields the unread keys in sorted order.
  for (const auto& [key, value] : values_) {
    if (!used_.count(key)) keys.push_back(key);
  }
  return keys;
}

}  // namespace audiosynth
