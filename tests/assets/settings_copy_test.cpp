// The embedded "settings.txt": twelve value lines, each value, two tabs and
// a description, then two empty lines and a key reference that nothing
// reads. Its values are the ones the game-wide values start with, so a
// game without a settings file plays as one that never read any.
#include <gtest/gtest.h>

#include <string>

#include "core/Globals.h"
#include "core/Settings.h"
#include "platform/Embedded.h"
#include "platform/Stream.h"
#include "support/ResetGuards.h"

namespace {

platform::StreamPtr OpenCopy() {
  // The table is empty again on return; the stream reads the build's bytes,
  // which stay in memory.
  const testsupport::BuiltInFiles builtIn;
  return platform::OpenStream("incbin::settings.txt", platform::StreamMode::kRead);
}

TEST(SettingsCopyTest, GivesTheValuesTheGameStartsWith) {
  platform::StreamPtr stream = OpenCopy();
  ASSERT_NE(stream, nullptr);
  const Settings read = ReadSettings(*stream);
  ResetGameValues();
  const KeyCodes start = gKeys;
  EXPECT_EQ(read.renderer, 1);
  EXPECT_EQ(read.effects, gEffects);
  EXPECT_EQ(read.zoom, 3);
  const std::pair<int, int> keys[] = {
      {read.keys.a, start.a},         {read.keys.b, start.b},       {read.keys.start, start.start},
      {read.keys.select, start.select}, {read.keys.up, start.up},     {read.keys.down, start.down},
      {read.keys.left, start.left},   {read.keys.right, start.right}, {read.keys.speed, start.speed},
  };
  int line = 4;
  for (const auto& [copy, initial] : keys) EXPECT_EQ(copy, initial) << "line " << line++;
  EXPECT_EQ(SettingsWarning(read), "");
}

TEST(SettingsCopyTest, ValueTabsAndDescriptionOnEveryLine) {
  platform::StreamPtr stream = OpenCopy();
  ASSERT_NE(stream, nullptr);
  for (int number = 1; number <= 12; ++number) {
    SCOPED_TRACE("line " + std::to_string(number));
    const std::string line = stream->ReadLine();
    const size_t tabs = line.find("\t\t");
    ASSERT_NE(tabs, std::string::npos) << line;
    EXPECT_EQ(line.find_first_not_of("0123456789"), tabs) << "a number, then two tabs";
    EXPECT_LE(tabs, number <= 3 ? 1u : 3u) << "no more digits than the reader takes";
    ASSERT_GT(line.size(), tabs + 2);
    EXPECT_NE(line[tabs + 2], '\t') << "then the description";
  }
  EXPECT_EQ(stream->ReadLine(), "");
  EXPECT_EQ(stream->ReadLine(), "");
  EXPECT_NE(stream->ReadLine().find("Key codes"), std::string::npos) << "the key reference follows";
}

}  // namespace
