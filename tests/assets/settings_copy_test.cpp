// The embedded "settings.txt": twelve value lines with the default values,
// each value, two tabs and a description, then two empty lines and a key
// reference that nothing reads.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "platform/Embedded.h"
#include "platform/Stream.h"

namespace {

// The value of a line as the settings reader takes it: its first character
// (lines 1 to 3) or first three characters (lines 4 to 12), read as a
// decimal number.
int ValueOf(const std::string& line, int number) {
  const std::string text = line.substr(0, number <= 3 ? 1 : 3);
  int value = 0;
  for (char c : text) {
    if (!std::isdigit(static_cast<unsigned char>(c))) break;
    value = value * 10 + (c - '0');
  }
  return value;
}

TEST(SettingsCopyTest, HoldsTheDefaultValuesInTheReadLayout) {
  platform::RegisterEmbeddedFiles();
  platform::StreamPtr stream = platform::OpenStream("incbin::settings.txt", platform::StreamMode::kRead);
  ASSERT_NE(stream, nullptr);
  struct Line {
    int value;
    const char* meaning;
  };
  const Line kLines[] = {{1, "renderer"},   {1, "effects"}, {3, "zoom"},  {65, "A"},    {83, "B"},
                         {70, "Start"},     {68, "Select"}, {38, "Up"},   {40, "Down"}, {37, "Left"},
                         {39, "Right"},     {81, "speed toggle"}};
  int number = 0;
  for (const Line& expected : kLines) {
    ++number;
    SCOPED_TRACE(std::string("line ") + std::to_string(number) + " (" + expected.meaning + ")");
    const std::string line = stream->ReadLine();
    EXPECT_EQ(ValueOf(line, number), expected.value);
    const std::string digits = std::to_string(expected.value);
    ASSERT_GT(line.size(), digits.size() + 2);
    EXPECT_EQ(line.substr(0, digits.size() + 2), digits + "\t\t") << "value, then two tabs";
    EXPECT_NE(line[digits.size() + 2], '\t') << "then the description";
  }
  EXPECT_EQ(stream->ReadLine(), "");
  EXPECT_EQ(stream->ReadLine(), "");
  EXPECT_NE(stream->ReadLine().find("Key codes"), std::string::npos) << "the key reference follows";
}

}  // namespace
