/*
 * Tests the stream layer. OpenStream resolves a location that starts with "incbin::" to an
 * embedded file registered under the rest of the name, and any other location to a disk path in
 * which backslashes count as separators. OpenDiskStream opens a path exactly as written. The
 * StreamTest fixture registers a three-byte embedded file and a scratch folder for each test, then
 * unregisters the file in TearDown and gives the owner full rights on the folder again. The cases
 * cover short reads past the end, line reading with a kept prefix and a NUL flag, writing, open
 * modes, CreateEmptyFile and CreateMarkerFile.
 */
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Embedded.h"
#include "platform/Stream.h"
#include "support/ScratchFolder.h"

namespace fs = std::filesystem;
using platform::OpenStream;
using platform::StreamMode;

namespace {

class StreamTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Registered under the bare name; the tests reach it through locations of the form
    // "incbin::test/three.bin".
    platform::RegisterEmbeddedFile("test/three.bin", kThree, sizeof kThree);
  }
  void TearDown() override {
    platform::UnregisterEmbeddedFile("test/three.bin");
    // perm_options::add keeps whatever bits are already set and only adds owner read, write and
    // execute.
    fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add);
  }

  std::string Path(const std::string& name) const { return (dir_ / name).string(); }

  void WriteFile(const std::string& name, const std::string& bytes) const {
    // This makes nested names such as "Rooms/2/C2.Bin" writable. For a plain name the parent is
    // the scratch folder itself, which already exists.
    fs::create_directories((dir_ / name).parent_path());
    // The temporary ofstream closes at the end of the statement, so the file is complete before
    // any test opens it.
    std::ofstream(dir_ / name, std::ios::binary) << bytes;
  }

  std::string ReadFile(const std::string& name) const {
    std::ifstream file(dir_ / name, std::ios::binary);
    // Reads every byte unchanged, NULs and carriage returns included. A missing file gives an
    // empty string.
    return std::string(std::istreambuf_iterator<char>(file), {});
  }

  // With little-endian reading, the first two bytes form 0x1234 and leave 0x56 alone at the end.
  static constexpr unsigned char kThree[3] = {0x34, 0x12, 0x56};
  scratch::ScratchFolder scratch_{"varnholt-stream"};
  // Members initialise in declaration order, so scratch_ exists before dir_ takes its path.
  const fs::path dir_ = scratch_.Path();
};

TEST_F(StreamTest, IncbinKindIgnoresCaseButNameDoesNot) {
  struct Case {
    std::string location;
    bool opens;
  };
  // Only the "incbin" kind is compared without case. The name after it must match the registered
  // one exactly, the separator must be two colons, and an empty or unregistered name does not
  // open.
  const Case cases[] = {
      {"incbin::test/three.bin", true},  {"Incbin::test/three.bin", true},
      {"INCBIN::test/three.bin", true},  {"incbin::Test/three.bin", false},
      {"incbin:test/three.bin", false},  {"incbin::", false},
      {"incbin::test/missing.bin", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(OpenStream(c.location, StreamMode::kRead) != nullptr, c.opens) << c.location;
  }
}

TEST_F(StreamTest, EmbeddedStreamsAreReadOnly) {
  // Every mode that could write refuses an embedded file, and a read stream refuses WriteByte as
  // well.
  EXPECT_EQ(OpenStream("incbin::test/three.bin", StreamMode::kWrite), nullptr);
  EXPECT_EQ(OpenStream("incbin::test/three.bin", StreamMode::kReadWrite), nullptr);
  auto stream = OpenStream("incbin::test/three.bin", StreamMode::kRead);
  ASSERT_NE(stream, nullptr);
  EXPECT_FALSE(stream->WriteByte(1));
}

TEST_F(StreamTest, UShortPastTheEndReadsZeroesOnEveryKindOfStream) {
  WriteFile("three.bin", std::string(reinterpret_cast<const char*>(kThree), sizeof kThree));
  for (const std::string& location : {std::string("incbin::test/three.bin"), Path("three.bin")}) {
    auto stream = OpenStream(location, StreamMode::kRead);
    ASSERT_NE(stream, nullptr) << location;
    EXPECT_EQ(stream->ReadUShort(), 0x1234) << location;
    EXPECT_FALSE(stream->Eof()) << location;
    // Traced: 0x34 and 0x12 give 0x1234. Only 0x56 is left, so it becomes the low byte with a zero
    // high byte, and Eof turns true only after this read.
    EXPECT_EQ(stream->ReadUShort(), 0x0056) << location;  // high byte missing
    EXPECT_TRUE(stream->Eof()) << location;
    EXPECT_EQ(stream->ReadUShort(), 0) << location;
    EXPECT_EQ(stream->ReadByte(), -1) << location;
  }
}

TEST_F(StreamTest, ReadLineStopsAtLineFeedAndDropsCarriageReturns) {
  // A lone carriage return inside "e\rf" is dropped rather than ending the line, and the last line
  // has no line feed.
  WriteFile("lines.txt", "ab\r\ncd\n\ne\rf\nlast");
  auto stream = OpenStream(Path("lines.txt"), StreamMode::kRead);
  ASSERT_NE(stream, nullptr);
  for (const char* expected : {"ab", "cd", "", "ef", "last"}) EXPECT_EQ(stream->ReadLine(), expected);
  EXPECT_TRUE(stream->Eof());
  EXPECT_EQ(stream->ReadLine(), "");
}

// Lines longer than the disk stream's read block, and the kept prefix: the
// same lines on a disk file and on an embedded one.
TEST_F(StreamTest, ReadLineKeepsThePrefixAndPassesOverTheRest) {
  const std::string longLine = "65" + std::string(100000, 'x');
  const std::string text = longLine + "\r\n" + "\r\r4\r2\n" + std::string(40000, 'y') + '\0' + "z\n" +
                           std::string("ab\0\n", 4) + "tail";
  WriteFile("long.txt", text);
  // The registration gets a pointer into this string, so it is static and its bytes stay in place
  // until they are unregistered below.
  static std::string embedded;
  embedded = text;
  platform::RegisterEmbeddedFile("test/long.txt", reinterpret_cast<const unsigned char*>(embedded.data()),
                                 embedded.size());
  struct Line {
    size_t keep;
    std::string expected;
    bool nul;
  };
  // keep is the most characters returned. nul reports a NUL byte anywhere in the line, even past
  // the kept part. Traced for the second line: "\r\r4\r2\n" drops its carriage returns and leaves
  // "42", which fits in 3. The npos entry keeps the whole line, embedded NUL included.
  const Line lines[] = {
      {3, "65x", false},                  // 100 kB line, three characters kept
      {3, "42", false},                   // carriage returns do not count
      {1, "y", true},                     // NUL byte far past the kept part
      {std::string::npos, std::string("ab\0", 3), true},
      {2, "ta", false},                   // last line, no line feed
      {3, "", false},                     // past the end
  };
  for (const std::string& location : {Path("long.txt"), std::string("incbin::test/long.txt")}) {
    auto stream = OpenStream(location, StreamMode::kRead);
    ASSERT_NE(stream, nullptr) << location;
    int number = 0;
    for (const Line& line : lines) {
      ++number;
      // The flag starts opposite to the expected value, so the check fails if ReadLine leaves it
      // untouched.
      bool nul = !line.nul;
      EXPECT_EQ(stream->ReadLine(line.keep, &nul), line.expected) << location << " line " << number;
      EXPECT_EQ(nul, line.nul) << location << " line " << number;
    }
    EXPECT_TRUE(stream->Eof()) << location;
  }
  platform::UnregisterEmbeddedFile("test/long.txt");
}

TEST_F(StreamTest, BackslashesAreSeparators) {
  WriteFile("Rooms/2/C2.Bin", "xy");
  auto stream = OpenStream(dir_.string() + "\\Rooms\\2\\C2.Bin", StreamMode::kRead);
  ASSERT_NE(stream, nullptr);
  EXPECT_EQ(stream->ReadLine(), "xy");
  // HostPath turns each backslash into a slash.
  EXPECT_EQ(platform::HostPath("Rooms\\2\\C2.Bin"), "Rooms/2/C2.Bin");
}

TEST_F(StreamTest, ADiskStreamOpensThePathAsItIs) {
  // These are two different files: one whose name holds a backslash, and b.txt inside folder a.
  WriteFile("a\\b.txt", "as written");
  WriteFile("a/b.txt", "as a location");
  platform::OpenFailure failure;
  auto stream = platform::OpenDiskStream(Path("a\\b.txt"), StreamMode::kRead, failure);
  ASSERT_NE(stream, nullptr) << failure.why;
  EXPECT_EQ(stream->ReadLine(), "as written");
  EXPECT_EQ(OpenStream(Path("a\\b.txt"), StreamMode::kRead)->ReadLine(), "as a location");
  // OpenDiskStream does not resolve "incbin::", so the location is just a disk path that does not
  // exist.
  EXPECT_EQ(platform::OpenDiskStream("incbin::test/three.bin", StreamMode::kRead, failure), nullptr);
  EXPECT_TRUE(failure.missing);
  // The path exists but is a folder, so missing stays false and why carries the system's error
  // text.
  EXPECT_EQ(platform::OpenDiskStream(Path("a"), StreamMode::kRead, failure), nullptr);
  EXPECT_FALSE(failure.missing);
  EXPECT_EQ(failure.why, "Is a directory");
}

TEST_F(StreamTest, WritesBytesLittleEndianIntsAndRawStrings) {
  auto stream = OpenStream(Path("out.bin"), StreamMode::kWrite);
  ASSERT_NE(stream, nullptr);
  // Expected bytes: FF; -2 as FE FF FF FF; 0x01020304 as 04 03 02 01; then "hi" with no length or
  // terminator, 11 bytes in all.
  EXPECT_TRUE(stream->WriteByte(0x1FF));  // only the low byte
  EXPECT_TRUE(stream->WriteInt(-2));
  EXPECT_TRUE(stream->WriteInt(0x01020304));
  EXPECT_TRUE(stream->WriteString("hi"));
  EXPECT_EQ(stream->ReadByte(), -1);  // a write-only stream reads nothing
  stream->Close();
  EXPECT_EQ(ReadFile("out.bin"), std::string("\xFF\xFE\xFF\xFF\xFF\x04\x03\x02\x01hi", 11));
}

TEST_F(StreamTest, OpenModesNeedTheRightFile) {
  WriteFile("plain.bin", "abc");
  WriteFile("readonly.bin", "abc");
  // Only read bits remain, so every mode that writes must fail on this file.
  fs::permissions(dir_ / "readonly.bin", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  fs::create_directories(dir_ / "folder");
  struct Case {
    std::string name;
    StreamMode mode;
    bool opens;
  };
  // kRead and kReadWrite need an existing regular file; kReadWrite and kWrite also need write
  // permission. A folder never opens, and kWrite does not create missing folders.
  const Case cases[] = {
      {"missing.bin", StreamMode::kRead, false},      {"missing.bin", StreamMode::kReadWrite, false},
      {"plain.bin", StreamMode::kRead, true},         {"plain.bin", StreamMode::kReadWrite, true},
      {"readonly.bin", StreamMode::kRead, true},      {"readonly.bin", StreamMode::kReadWrite, false},
      {"readonly.bin", StreamMode::kWrite, false},    {"folder", StreamMode::kRead, false},
      {"folder", StreamMode::kReadWrite, false},      {"nofolder/x.bin", StreamMode::kWrite, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(OpenStream(Path(c.name), c.mode) != nullptr, c.opens) << c.name << " mode " << static_cast<int>(c.mode);
  }
  // A refused open must not have truncated the read-only file.
  EXPECT_EQ(ReadFile("readonly.bin"), "abc");
}

TEST_F(StreamTest, ReadWriteKeepsContentAndCanMixReadingAndWriting) {
  WriteFile("rw.bin", "abcd");
  // kReadWrite keeps the content. Traced: after reading 'a', the write replaces 'b' at the current
  // position, and the next read continues with 'c'.
  auto stream = OpenStream(Path("rw.bin"), StreamMode::kReadWrite);
  ASSERT_NE(stream, nullptr);
  EXPECT_EQ(stream->ReadByte(), 'a');
  EXPECT_TRUE(stream->WriteByte('X'));
  EXPECT_EQ(stream->ReadByte(), 'c');
  stream->Close();
  EXPECT_EQ(ReadFile("rw.bin"), "aXcd");
}

TEST_F(StreamTest, CreateEmptyFileCreatesAndTruncates) {
  WriteFile("marker.bin", "old content");
  EXPECT_TRUE(platform::CreateEmptyFile(Path("marker.bin")));
  EXPECT_TRUE(platform::CreateEmptyFile(Path("new.bin")));
  EXPECT_EQ(fs::file_size(dir_ / "marker.bin"), 0u);
  EXPECT_EQ(fs::file_size(dir_ / "new.bin"), 0u);
  EXPECT_FALSE(platform::CreateEmptyFile(Path("nofolder/x.bin")));
  WriteFile("readonly.bin", "abc");
  fs::permissions(dir_ / "readonly.bin", fs::perms::owner_read);
  // Creation is refused here and the content is left as it was.
  EXPECT_FALSE(platform::CreateEmptyFile(Path("readonly.bin")));
  EXPECT_EQ(ReadFile("readonly.bin"), "abc");
  // The newly created empty file is a regular file that opens for reading and writing.
  EXPECT_NE(OpenStream(Path("new.bin"), StreamMode::kReadWrite), nullptr);
}

// The marker is created empty where nothing stands, and nothing that stands
// there is changed: no file is truncated and no link followed. Where no
// marker that start-up would count (a regular file that can be read and
// written) stands afterwards, one line on standard error says why. The
// permission bits decide, also for a superuser.
TEST_F(StreamTest, CreateMarkerFileChangesNothingThatStandsThere) {
  // Link targets live here, beside "folder", so removing "folder" after each case does not remove
  // them.
  const fs::path outside = dir_ / "outside";
  fs::create_directory(outside);
  const auto readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  struct Case {
    const char* name;
    std::function<void(const fs::path& marker)> make;  // empty: nothing there
    const char* because;  // the reason on standard error; nullptr: made, no line
    const char* content;  // what the marker (or what it links to) holds afterwards; nullptr: nothing there
  } cases[] = {
      {"nothing", {}, nullptr, ""},
      {"an empty file", [](const fs::path& m) { std::ofstream(m) << ""; }, nullptr, ""},
      {"a file that holds data", [](const fs::path& m) { std::ofstream(m) << "abc"; }, nullptr, "abc"},
      {"a read-only file",
       [&](const fs::path& m) {
         std::ofstream(m) << "abc";
         fs::permissions(m, readOnly);
       },
       "Permission denied", "abc"},
      {"a write-only file",
       [](const fs::path& m) {
         std::ofstream(m) << "abc";
         fs::permissions(m, fs::perms::owner_write);
       },
       "Permission denied", "abc"},
      {"a link to a file that holds data",
       [&](const fs::path& m) {
         std::ofstream(outside / "data") << "data";
         fs::create_symlink(outside / "data", m);
       },
       "a symbolic link is in its place, and links are not followed", "data"},
      {"a dangling link", [&](const fs::path& m) { fs::create_symlink(outside / "none", m); },
       "a symbolic link is in its place, and links are not followed", nullptr},
      {"a folder", [](const fs::path& m) { fs::create_directory(m); }, "Is a directory", nullptr},
      {"a pipe nobody reads", [](const fs::path& m) { ASSERT_EQ(std::system(("mkfifo '" + m.string() + "'").c_str()), 0); },
       "No such device or address", nullptr},
      {"a read-only folder", [&](const fs::path& m) { fs::permissions(m.parent_path(), fs::perms::owner_read | fs::perms::owner_exec); },
       "Permission denied", nullptr},
  };
  // The marker sits one level down, so the read-only folder case can take rights from its parent
  // alone.
  const fs::path marker = dir_ / "folder" / "surprise.bin";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::create_directory(dir_ / "folder");
    if (c.make) c.make(marker);
    // Capture covers only the call, so said holds just what CreateMarkerFile printed.
    testing::internal::CaptureStderr();
    const bool made = platform::CreateMarkerFile(marker.string());
    const std::string said = testing::internal::GetCapturedStderr();
    // Rights are restored before the checks so the marker can be read and then removed. nofollow
    // changes a link itself rather than its target, and the error when nothing is there is
    // ignored.
    fs::permissions(dir_ / "folder", fs::perms::owner_all);
    std::error_code ignored;
    fs::permissions(marker, fs::perms::owner_all, fs::perm_options::add | fs::perm_options::nofollow, ignored);
    EXPECT_EQ(made, c.because == nullptr);
    EXPECT_EQ(said, c.because ? marker.string() + ": cannot be written (" + c.because + ")\n" : "");
    // For a link the content is checked on its target. The target was created with an absolute
    // path, and relative turns it into a name under dir_ for ReadFile.
    const fs::path holder = fs::is_symlink(fs::symlink_status(marker)) ? fs::read_symlink(marker) : marker;
    if (c.content) {
      EXPECT_TRUE(fs::is_regular_file(holder));
      EXPECT_EQ(ReadFile(fs::relative(holder, dir_).string()), c.content);
    } else {
      EXPECT_FALSE(fs::is_regular_file(holder));
    }
    // Exactly the cases whose name contains "link" must still find a link in place, not replaced
    // by a file.
    EXPECT_EQ(fs::is_symlink(fs::symlink_status(marker)), std::string(c.name).find("link") != std::string::npos);
    fs::remove_all(dir_ / "folder");
    fs::remove_all(outside / "data", ignored);
  }
  testing::internal::CaptureStderr();
  // The parent folder is not created, and the message carries the missing-file error text.
  EXPECT_FALSE(platform::CreateMarkerFile(Path("nofolder/surprise.bin")));
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            Path("nofolder/surprise.bin") + ": cannot be written (No such file or directory)\n");
}

}  // namespace
