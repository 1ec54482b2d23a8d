/*
 * Checks the table of embedded files, read through incbin:: streams: every asset in the source
 * tree is built in with the same bytes and with no entries beyond them, and entries registered at
 * run time can be replaced and removed.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/Embedded.h"
#include "platform/Stream.h"
#include "support/ResetGuards.h"

namespace fs = std::filesystem;

namespace {

// Reads byte by byte until ReadByte gives a negative value at the end of the stream.
std::string ReadAll(platform::Stream& stream) {
  std::string bytes;
  for (int c = stream.ReadByte(); c >= 0; c = stream.ReadByte()) bytes.push_back(static_cast<char>(c));
  return bytes;
}

// Each test leaves the embedded table empty, as the process began.
class EmbeddedTest : public ::testing::Test {
 private:
  testsupport::EmbeddedFilesReset files_;
};

// Every file under assets/ (except READMEs and dot files) is built in under
// its path below assets/, byte for byte.
TEST_F(EmbeddedTest, EveryAssetIsBuiltInUnderItsName) {
  platform::RegisterEmbeddedFiles();
  platform::RegisterEmbeddedFiles();  // a second call changes nothing
  const fs::path assets = fs::path(VARNHOLT_SOURCE_DIR) / "assets";
  size_t expected = 0;
  for (const auto& entry : fs::recursive_directory_iterator(assets)) {
    std::string leaf = entry.path().filename().string();
    // Only the files counted here are expected in the table, so these skips must match what the
    // build leaves out.
    if (!entry.is_regular_file() || leaf.starts_with(".") || leaf.starts_with("README")) continue;
    ++expected;
    // generic_string gives forward slashes on every platform, matching the incbin:: names.
    std::string name = fs::relative(entry.path(), assets).generic_string();
    auto stream = platform::OpenStream("incbin::" + name, platform::StreamMode::kRead);
    ASSERT_NE(stream, nullptr) << name;
    std::ifstream file(entry.path(), std::ios::binary);
    const std::string built = ReadAll(*stream), onDisk(std::istreambuf_iterator<char>(file), {});
    EXPECT_EQ(built.size(), onDisk.size()) << name;
    // EXPECT_TRUE on the comparison keeps a failure from printing both files whole.
    EXPECT_TRUE(built == onDisk) << name << " differs from the file on disk";
  }
  // An equal count also shows the second RegisterEmbeddedFiles call added no duplicates.
  EXPECT_EQ(platform::EmbeddedFileNames().size(), expected);
}

TEST_F(EmbeddedTest, FixturesCanBeAddedReplacedAndRemoved) {
  static const unsigned char kFirst[] = {1, 2};
  static const unsigned char kSecond[] = {3};
  platform::RegisterEmbeddedFile("test/fixture", kFirst, sizeof kFirst);
  // Registering a name again replaces its entry: the table then points at kSecond, and the name is
  // listed once.
  platform::RegisterEmbeddedFile("test/fixture", kSecond, sizeof kSecond);
  const platform::EmbeddedFile* file = platform::FindEmbeddedFile("test/fixture");
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(file->data, kSecond);
  EXPECT_EQ(file->size, 1u);
  auto names = platform::EmbeddedFileNames();
  EXPECT_EQ(std::count(names.begin(), names.end(), "test/fixture"), 1);

  platform::UnregisterEmbeddedFile("test/fixture");
  EXPECT_EQ(platform::FindEmbeddedFile("test/fixture"), nullptr);
  EXPECT_EQ(platform::OpenStream("incbin::test/fixture", platform::StreamMode::kRead), nullptr);
}

}  // namespace
