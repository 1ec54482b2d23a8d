// Reading "settings.txt": the value characters of each line, the integer
// conversion, short files, the embedded fallback and the marker-file test.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/Globals.h"
#include "core/Settings.h"
#include "core/TextToInt.h"
#include "platform/Embedded.h"
#include "platform/Fatal.h"
#include "platform/Stream.h"
#include "support/ResetGuards.h"
#include "support/ScratchFolder.h"

namespace {

// The twelve lines of the shipped file with `line` (1-based) replaced.
std::string SettingsWith(int line, const std::string& value) {
  // Renderer, effects and zoom, then nine key codes for a, b, start, select, up, down, left, right
  // and speed.
  std::string lines[12] = {"1", "1", "3", "65", "83", "70", "68", "38", "40", "37", "39", "81"};
  // line must be 1 to 12; no other value is checked.
  lines[line - 1] = value;
  std::string text;
  for (const auto& l : lines) text += l + "\t\tdescription\r\n";
  return text + "\r\n\r\nA = 65\r\n";
}

Settings ParseText(const std::string& text) {
  static std::string stored;  // the embedded entry points at this text
  // Each call overwrites the one stored text, so only one parse can use it at a time.
  stored = text;
  platform::RegisterEmbeddedFile("test/settings.txt",
                                 reinterpret_cast<const unsigned char*>(stored.data()),
                                 stored.size());
  // Read through the "incbin::" prefix, the way the game names embedded files.
  platform::StreamPtr stream = platform::OpenStream("incbin::test/settings.txt", platform::StreamMode::kRead);
  EXPECT_NE(stream, nullptr);
  Settings settings = ReadSettings(*stream);
  // Removed after reading, so the next call registers its own text.
  platform::UnregisterEmbeddedFile("test/settings.txt");
  return settings;
}

// Leading blanks are skipped, $ means hexadecimal and % binary, a sign may come before the prefix,
// reading stops at the first non-digit, no digits give 0, and "4294967297" (2^32 + 1) wraps to 1
// in 32 bits.
TEST(TextToInt, ConvertsLikeTheSettingsReader) {
  struct Case {
    const char* text;
    int32_t value;
  } cases[] = {
      {"65", 65},   {" 65", 65}, {"\t7", 7},  {"$41", 65}, {"$ff", 255}, {"%101", 5},
      {"65 text", 65}, {"-1", -1}, {"+12", 12}, {"-$10", -16}, {"", 0},  {"x1", 0},
      {"$", 0},     {"%2", 0},   {"12a", 12}, {"4294967297", 1},
  };
  for (const auto& c : cases) EXPECT_EQ(TextToInt(c.text), c.value) << '"' << c.text << '"';
}

// The zoom line takes one value character ("10" gives 1) and key lines up to three ("8123" gives
// 812). Effects 0 forces zoom 1 and effects 2 keeps it, zoom 0 stays 0 here, and missing lines
// read as 0, with a missing effects line again forcing zoom 1.
TEST(Settings, LineValuesTable) {
  struct Case {
    const char* name;
    std::string text;
    int effects, zoom, a, speed;
  } cases[] = {
      {"shipped values", SettingsWith(1, "1"), 1, 3, 65, 81},
      {"blank before 65", SettingsWith(4, " 65"), 1, 3, 65, 81},
      {"dollar 41 is hexadecimal", SettingsWith(4, "$41"), 1, 3, 65, 81},
      {"65 then text", SettingsWith(4, "65 text"), 1, 3, 65, 81},
      {"lone 6", SettingsWith(4, "6"), 1, 3, 6, 81},
      {"four digits: only three read", SettingsWith(12, "8123"), 1, 3, 65, 812},
      {"zoom 10 reads its first digit", SettingsWith(3, "10"), 1, 1, 65, 81},
      {"effects 0 forces zoom 1", SettingsWith(2, "0"), 0, 1, 65, 81},
      {"effects 2 keeps the zoom", SettingsWith(2, "2"), 2, 3, 65, 81},
      {"zoom 0 is read as 0", SettingsWith(3, "0"), 1, 0, 65, 81},
      {"short file: missing lines are 0", "1\n1\n4\n66\n", 1, 4, 66, 0},
      {"missing effects line", "1\n", 0, 1, 0, 0},
      {"empty file", "", 0, 1, 0, 0},
  };
  for (const auto& c : cases) {
    const Settings s = ParseText(c.text);
    EXPECT_EQ(s.effects, c.effects) << c.name;
    EXPECT_EQ(s.zoom, c.zoom) << c.name;
    EXPECT_EQ(s.keys.a, c.a) << c.name;
    EXPECT_EQ(s.keys.speed, c.speed) << c.name;
  }
}

TEST(Settings, EveryKeyLineInOrder) {
  const Settings s = ParseText("0\n1\n2\n1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n");
  EXPECT_EQ(s.renderer, 0);
  const int keys[] = {s.keys.a, s.keys.b, s.keys.start, s.keys.select, s.keys.up,
                      s.keys.down, s.keys.left, s.keys.right, s.keys.speed};
  for (int i = 0; i < 9; ++i) EXPECT_EQ(keys[i], i + 1);
}

// `text` as UTF-16 (little- or big-endian), as some editors save it.
std::string Utf16(const std::string& text, bool bigEndian) {
  std::string out;
  for (char c : text) {
    out += bigEndian ? std::string(1, '\0') + c : std::string(1, c) + '\0';
  }
  return out;
}

// Files that a user's editor may have written: what is read, and the
// warning it gets (none for a file the game reads as meant).
TEST(Settings, BadFilesTable) {
  const std::string shipped = SettingsWith(1, "1");
  const std::string noKeys =
      "settings.txt: lines 1-12 hold NUL bytes (saved as UTF-16?) and lines 4-12 give no key (code 0); "
      "the game cannot be controlled";
  struct Case {
    const char* name;
    std::string text;
    int effects, zoom, a, b, speed;
    std::string warning;
  } cases[] = {
      {"shipped", shipped, 1, 3, 65, 83, 81, ""},
      {"UTF-16", Utf16(shipped, false), 0, 1, 0, 0, 0, noKeys},
      {"UTF-16 with byte-order mark", "\xff\xfe" + Utf16(shipped, false), 0, 1, 0, 0, 0, noKeys},
      {"UTF-16 big-endian with byte-order mark", "\xfe\xff" + Utf16(shipped, true), 0, 1, 0, 0, 0, noKeys},
      // The mark spoils line 1 only, whose value has no effect.
      {"UTF-8 with byte-order mark", "\xef\xbb\xbf" + shipped, 1, 3, 65, 83, 81, ""},
      {"key code 0", SettingsWith(5, "0"), 1, 3, 65, 0, 81,
       "settings.txt: line 5 gives no key (code 0); that key cannot be pressed"},
      {"key code 999", SettingsWith(12, "999"), 1, 3, 65, 83, 999,
       "settings.txt: line 12 gives no key (code 999); that key cannot be pressed"},
      {"code 7 has no key", SettingsWith(4, "7"), 1, 3, 7, 83, 81,
       "settings.txt: line 4 gives no key (code 7); that key cannot be pressed"},
      {"short file", "1\n1\n3\n65\n", 1, 3, 65, 0, 0,
       "settings.txt: lines 5-12 give no key (code 0); those keys cannot be pressed"},
      {"renderer 0, key code -81", SettingsWith(4, "-81").replace(0, 1, "0"), 1, 3, -81, 83, 81,
       "settings.txt: line 4 gives no key (code -81); that key cannot be pressed"},
      {"NUL in a description", SettingsWith(6, std::string("70 \0", 4)), 1, 3, 65, 83, 81,
       "settings.txt: line 6 holds NUL bytes (saved as UTF-16?); it should be plain text"},
      {"NUL past line 12 is never read", shipped + std::string(4, '\0'), 1, 3, 65, 83, 81, ""},
      {"empty file", "", 0, 1, 0, 0, 0,
       "settings.txt: lines 4-12 give no key (code 0); the game cannot be controlled"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Settings s = ParseText(c.text);
    EXPECT_EQ(s.effects, c.effects);
    EXPECT_EQ(s.zoom, c.zoom);
    EXPECT_EQ(s.keys.a, c.a);
    EXPECT_EQ(s.keys.b, c.b);
    EXPECT_EQ(s.keys.speed, c.speed);
    EXPECT_EQ(SettingsWarning(s), c.warning);
  }
}

TEST(Settings, WarningNamesEveryKeylessRun) {
  // Neighbouring keyless lines with the same code merge into one run (4-5, 10-12); runs are joined
  // by commas and a final "and", and "those keys" appears because more than one key is lost.
  Settings s = ParseText("1\n1\n3\n0\n0\n70\n999\n38\n40\n0\n0\n0\n");
  EXPECT_EQ(SettingsWarning(s),
            "settings.txt: lines 4-5 give no key (code 0), line 7 gives no key (code 999) and "
            "lines 10-12 give no key (code 0); those keys cannot be pressed");
}

// LoadSettings in a scratch folder as the current directory.
class LoadSettingsTest : public ::testing::Test {
 protected:
  // The globals are reset and the current directory moved into the scratch folder, where
  // LoadSettings looks for settings.txt and surprise.bin; the embedded fallback has zoom 2, unlike
  // the shipped 3, so the copy that was read can be told apart.
  void SetUp() override {
    ResetGameValues();
    old_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_);
    // Static, so the registered bytes are still there after SetUp returns.
    static const std::string embedded = SettingsWith(3, "2");  // effects 1, zoom 2
    platform::RegisterEmbeddedFile("settings.txt",
                                   reinterpret_cast<const unsigned char*>(embedded.data()),
                                   embedded.size());
  }
  void TearDown() override {
    // The old directory comes back before the fixture's scratch folder is destroyed along with the
    // fixture.
    std::filesystem::current_path(old_);
    ResetGameValues();
  }
  void Write(const std::string& name, const std::string& text) { std::ofstream(dir_ / name) << text; }

  const testsupport::EmbeddedFilesReset files_;  // the fixture copy goes
  std::filesystem::path old_;
  scratch::ScratchFolder scratch_{"varnholt-settings"};
  const std::filesystem::path dir_ = scratch_.Path();
};

TEST_F(LoadSettingsTest, DiskFileWinsOverTheEmbeddedCopy) {
  Write("settings.txt", SettingsWith(4, "90"));
  LoadSettings();
  EXPECT_EQ(gZoomX, 3);
  EXPECT_EQ(gZoomY, 3);
  EXPECT_EQ(gKeys.a, 90);
}

TEST_F(LoadSettingsTest, ShortDiskFileDoesNotFallBack) {
  // A two-line disk file is used as it stands: the missing lines read as 0 and are not taken from
  // the embedded copy, so zoom stays 0 here.
  Write("settings.txt", "1\n1\n");
  LoadSettings();
  EXPECT_EQ(gEffects, 1);
  EXPECT_EQ(gZoomX, 0);
  EXPECT_EQ(gKeys.a, 0);
  EXPECT_EQ(gKeys.speed, 0);
}

TEST_F(LoadSettingsTest, NoDiskFileReadsTheEmbeddedCopy) {
  LoadSettings();
  EXPECT_EQ(gEffects, 1);
  EXPECT_EQ(gZoomX, 2);
  EXPECT_EQ(gKeys.b, 83);
}

// Start-up registers the embedded copy first, so only a broken build lacks
// it: a clear fatal error rather than values from nowhere.
TEST_F(LoadSettingsTest, NoFileAtAllIsAFatalError) {
  // Drops the fallback registered in SetUp, so neither a disk file nor an embedded copy exists.
  platform::UnregisterEmbeddedFile("settings.txt");
  try {
    LoadSettings();
    FAIL() << "LoadSettings returned without any settings file";
  } catch (const platform::FatalError& error) {
    EXPECT_STREQ(error.what(), "Missing 'incbin::settings.txt'. Cannot continue.");
  }
}

// The marker counts only as a file that opens for reading and writing at
// once. The permission bits decide, also for a superuser (whom the system
// itself would let write a read-only file); a folder of that name never
// opens as a file.
TEST_F(LoadSettingsTest, MarkerFileNeedsReadAndWrite) {
  namespace fs = std::filesystem;
  struct Case {
    const char* name;
    // make builds whatever should stand at the marker path before LoadSettings runs.
    void (*make)(const fs::path& marker);  // nullptr: no marker at all
    int flag;
  } cases[] = {
      {"no marker", nullptr, 0},
      {"a read-only file",
       [](const fs::path& m) {
         std::ofstream(m) << "";
         // Read bits for everyone but no write bit.
         fs::permissions(m, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
       },
       0},
      {"a write-only file",
       [](const fs::path& m) {
         std::ofstream(m) << "";
         fs::permissions(m, fs::perms::owner_write);
       },
       0},
      {"a folder", [](const fs::path& m) { fs::create_directory(m); }, 0},
      {"a folder holding a file",
       [](const fs::path& m) {
         fs::create_directory(m);
         // Even with content inside, a folder is still not a file.
         std::ofstream(m / "x") << "x";
       },
       0},
      {"an empty read-write file", [](const fs::path& m) { std::ofstream(m) << ""; }, 1},
      {"a read-write file with content", [](const fs::path& m) { std::ofstream(m) << "abc"; }, 1},
  };
  const fs::path marker = dir_ / "surprise.bin";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetGameValues();
    if (c.make) c.make(marker);
    LoadSettings();
    EXPECT_EQ(gMarkerFile, c.flag);
    std::error_code ignored;
    // Write permission comes back first so that removal also works after the read-only and
    // write-only cases; the errors are ignored when nothing was made.
    fs::permissions(marker, fs::perms::owner_all, ignored);
    fs::remove_all(marker, ignored);
  }
}

// LoadSettings only ever sets gMarkerFile; between tests the reset in SetUp and TearDown clears
// it.
TEST_F(LoadSettingsTest, MarkerFlagOnceSetStays) {
  Write("surprise.bin", "");
  LoadSettings();
  EXPECT_EQ(gMarkerFile, 1);
  std::filesystem::remove(dir_ / "surprise.bin");
  LoadSettings();
  EXPECT_EQ(gMarkerFile, 1) << "the flag, once set, stays";
}

}  // namespace
