// The embedded dialog file: 24 lines of printable text whose display lines
// fit the dialog box (16 characters, 16 lines) and whose codes are known.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Embedded.h"
#include "platform/Stream.h"
#include "support/ResetGuards.h"

namespace {

const std::vector<std::string> kCodes = {"[L]", "[D]", "[R]", "[G]", "[B]", "[Y]", "[P]"};

// The raw lines of the file, split at line feeds (a carriage return before
// one is dropped); a final line feed ends the last line.
std::vector<std::string> DialogLines() {
  const platform::EmbeddedFile* file = platform::FindEmbeddedFile("misc/dialog000.dia");
  if (!file) return {};
  std::vector<std::string> lines(1);
  for (size_t i = 0; i < file->size; ++i) {
    const char c = static_cast<char>(file->data[i]);
    if (c == '\n') {
      if (!lines.back().empty() && lines.back().back() == '\r') lines.back().pop_back();
      lines.emplace_back();
    } else {
      lines.back() += c;
    }
  }
  if (lines.back().empty()) lines.pop_back();
  return lines;
}

// Splits a dialog at "[L]" into its display lines, as the box does.
std::vector<std::string> DisplayLines(const std::string& text) {
  std::vector<std::string> out;
  size_t from = 0;
  for (size_t at; (at = text.find("[L]", from)) != std::string::npos; from = at + 3) out.push_back(text.substr(from, at - from));
  out.push_back(text.substr(from));
  return out;
}

// The characters a display line shows: everything but its colour codes.
std::string Visible(const std::string& line) {
  std::string out;
  for (size_t k = 0; k < line.size();) {
    bool code = false;
    for (const std::string& c : kCodes) code = code || line.compare(k, 3, c) == 0;
    if (code) {
      k += 3;
    } else {
      out += line[k++];
    }
  }
  return out;
}

// The build's files, registered for each test.
class DialogFileTest : public ::testing::Test {
 private:
  const testsupport::BuiltInFiles builtIn_;
};

TEST_F(DialogFileTest, HoldsTwentyFourLinesOfPrintableText) {
  const std::vector<std::string> lines = DialogLines();
  ASSERT_EQ(lines.size(), 24u);
  for (size_t i = 0; i < lines.size(); ++i) {
    SCOPED_TRACE("line " + std::to_string(i));
    EXPECT_FALSE(lines[i].empty());
    for (char c : lines[i]) EXPECT_TRUE(c >= 32 && c <= 126) << "byte " << static_cast<int>(static_cast<unsigned char>(c));
  }
}

TEST_F(DialogFileTest, EveryDisplayLineFitsTheBox) {
  const std::vector<std::string> lines = DialogLines();
  for (size_t i = 0; i < lines.size(); ++i) {
    SCOPED_TRACE("line " + std::to_string(i) + ": " + lines[i]);
    const std::vector<std::string> display = DisplayLines(lines[i]);
    EXPECT_LE(display.size(), 16u) << "the box shows at most 16 display lines";
    EXPECT_FALSE(display.back().empty()) << "a trailing [L] adds an empty display line";
    for (const std::string& d : display) {
      EXPECT_LE(Visible(d).size(), 16u) << "'" << Visible(d) << "' is wider than the box";
      EXPECT_FALSE(Visible(d).empty()) << "an empty display line";
    }
  }
}

// Brackets only ever open one of the seven codes: anything else would be
// printed as it stands.
TEST_F(DialogFileTest, UsesOnlyKnownCodes) {
  const std::vector<std::string> lines = DialogLines();
  for (size_t i = 0; i < lines.size(); ++i) {
    SCOPED_TRACE("line " + std::to_string(i) + ": " + lines[i]);
    for (size_t k = 0; k < lines[i].size(); ++k) {
      if (lines[i][k] != '[' && lines[i][k] != ']') continue;
      bool known = false;
      for (const std::string& c : kCodes) {
        known = known || lines[i].compare(k, 3, c) == 0 || (k >= 2 && lines[i].compare(k - 2, 3, c) == 0);
      }
      EXPECT_TRUE(known) << "stray bracket at " << k;
    }
  }
}

// The game reads the file through a stream, one line per dialog: the texts
// it gets are the file's lines, with nothing left over.
TEST_F(DialogFileTest, ReadsBackLineByLineThroughAStream) {
  const std::vector<std::string> lines = DialogLines();
  platform::StreamPtr stream = platform::OpenStream("incbin::misc/dialog000.dia", platform::StreamMode::kRead);
  ASSERT_NE(stream, nullptr);
  for (size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(stream->ReadLine(), lines[i]) << "line " << i;
  EXPECT_EQ(stream->ReadLine(), "");
  EXPECT_TRUE(stream->Eof());
}

}  // namespace
