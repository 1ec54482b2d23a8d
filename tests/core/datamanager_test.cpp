// The typed-record writer's byte format.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "core/Animation.h"
#include "core/DataManager.h"
#include "core/Globals.h"
#include "support/ScratchFolder.h"

namespace {

using Bytes = std::vector<unsigned char>;

// Each test queues typed records into a fresh DataManager, writes them to a file in a scratch
// folder and compares the file's raw bytes. FileBytes reads the whole file in binary mode, so a
// missing file gives an empty vector, and Path gives the full path handed to the writer. scratch_
// is declared before dir_, so the folder exists before dir_ takes its path.
class DataManagerTest : public ::testing::Test {
 protected:

  std::vector<unsigned char> FileBytes(const std::string& name) {
    std::ifstream in(dir_ / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  std::string Path(const std::string& name) { return (dir_ / name).string(); }

  scratch::ScratchFolder scratch_{"varnholt-data"};
  const std::filesystem::path dir_ = scratch_.Path();
};


// Each record starts with its type in four little-endian bytes, then four bytes that hold the
// string length for type 2 and zero otherwise. Type 1 adds a four-byte little-endian integer, and
// a leading $ reads the value as hex (0x1234 gives 34 12 00 00). Type 0 adds one byte holding the
// low eight bits (300 - 256 = 44 = 0x2C). Type 3 ends at the header.
TEST_F(DataManagerTest, RecordBytesTable) {
  struct Case {
    int type;
    const char* value;
    Bytes bytes;
  } cases[] = {
      {2, "abc", {2, 0, 0, 0, 3, 0, 0, 0, 0x61, 0x62, 0x63}},
      {1, "-1", {1, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}},
      {1, "$1234", {1, 0, 0, 0, 0, 0, 0, 0, 0x34, 0x12, 0, 0}},
      {0, "300", {0, 0, 0, 0, 0, 0, 0, 0, 0x2C}},
      {3, "ignored", {3, 0, 0, 0, 0, 0, 0, 0}},
      {2, "", {2, 0, 0, 0, 0, 0, 0, 0}},
  };
  // A new writer for each case rewrites one.bin, so the file holds exactly that case's record.
  for (const auto& c : cases) {
    DataManager writer;
    writer.QueueData(c.type, c.value);
    writer.WriteData(Path("one.bin"));
    EXPECT_EQ(FileBytes("one.bin"), c.bytes) << "type " << c.type << " value " << c.value;
  }
}

TEST_F(DataManagerTest, EmptyQueueReplacesTheFileWithAnEmptyOne) {
  std::ofstream(dir_ / "old.bin") << "previous content";
  DataManager writer;
  writer.WriteData(Path("old.bin"));
  EXPECT_TRUE(FileBytes("old.bin").empty());
  EXPECT_EQ(writer._filename, Path("old.bin"));
}

TEST_F(DataManagerTest, QueueStaysUntilFlushed) {
  DataManager writer;
  writer.QueueData(0, "7");
  writer.WriteData(Path("first.bin"));
  writer.QueueData(0, "8");
  // Writing does not empty the queue, so the second file holds the first record again before the
  // new one.
  writer.WriteData(Path("second.bin"));
  EXPECT_EQ(FileBytes("second.bin"), (Bytes{0, 0, 0, 0, 0, 0, 0, 0, 7, 0, 0, 0, 0, 0, 0, 0, 0, 8}));
  writer.FlushData();
  writer.WriteData(Path("third.bin"));
  EXPECT_TRUE(FileBytes("third.bin").empty());
}

TEST_F(DataManagerTest, UnwritableFileIsSkipped) {
  DataManager writer;
  writer.QueueData(1, "5");
  // A file that cannot be opened gives 0, and the queued record stays queued.
  EXPECT_EQ(writer.WriteData(Path("no/such/folder/x.bin")), 0);
  EXPECT_EQ(writer._queue->Count(), 1);
}

TEST_F(DataManagerTest, AnimationExportRecords) {
  ResetGameValues();
  gDataManager = std::make_shared<DataManager>();
  Animation animation;
  animation._frames = 1;
  animation._startframe = 1;
  animation._imageindex = {4, 5};
  animation.DimOffsets();
  animation.AddOffset(1, -2, 3);
  animation._flipx[0] = 1;
  animation._animationspeed = 8;
  animation._loop = 0;
  animation._curframe = 1;  // not exported
  animation.QueueAnimationData();

  std::vector<std::string> values;
  std::vector<int> types;
  // The exported fields arrive as type-1 records in queue order; each per-frame array is written
  // as its length followed by its entries, as "2", "4", "5" for _imageindex.
  gDataManager->_queue->ForEach<Data>([&](const std::shared_ptr<Data>& d) {
    types.push_back(d->_type);
    values.push_back(d->_value);
  });
  const std::vector<std::string> expected = {"1", "1", "2", "4", "5", "2", "0", "-2", "2", "0",
                                             "3", "2", "1", "0", "2", "0", "0", "0", "8", "0"};
  EXPECT_EQ(values, expected);
  EXPECT_EQ(types, std::vector<int>(expected.size(), 1));
  ResetGameValues();
}

}  // namespace
