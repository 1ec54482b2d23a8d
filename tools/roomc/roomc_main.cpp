// roomc: compiles a map's text source into its room files.
//   roomc SOURCE.txt OUTPUT_DIR
// writes OUTPUT_DIR/XX.Bin and XXO.Bin for every room, and ERROR.bin.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "RoomSource.h"

namespace {

// Truncates any existing file. A failed open or a short write both leave the stream failed, which
// gives false.
bool WriteFile(const std::filesystem::path& path, const std::vector<unsigned char>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

}  // namespace

// Exits with 2 on wrong usage and 1 on any other error. The rooms are written in ascending number
// order, stopping at the first failure and leaving the files already written.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: roomc SOURCE.txt OUTPUT_DIR\n");
    return 2;
  }
  // Read in binary so the text reaches ParseMapSource unchanged; the parser itself drops the CRs.
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "roomc: cannot read %s\n", argv[1]);
    return 1;
  }
  std::stringstream text;
  text << in.rdbuf();
  roomc::MapSource map;
  std::string error;
  if (!roomc::ParseMapSource(text.str(), map, error)) {
    std::fprintf(stderr, "roomc: %s: %s\n", argv[1], error.c_str());
    return 1;
  }
  std::filesystem::path outDir(argv[2]);
  std::filesystem::create_directories(outDir);
  for (const auto& [number, room] : map.rooms) {
    roomc::Grid grid;
    if (!roomc::ResolveRoom(map, room, grid, error)) {
      std::fprintf(stderr, "roomc: %s\n", error.c_str());
      return 1;
    }
    std::string stem = roomc::RoomFileStem(number);
    if (!WriteFile(outDir / (stem + ".Bin"), roomc::TileFileBytes(grid)) ||
        !WriteFile(outDir / (stem + "O.Bin"), roomc::ObjectFileBytes(room))) {
      std::fprintf(stderr, "roomc: cannot write room %d into %s\n", number, argv[2]);
      return 1;
    }
  }
  // The fallback room gets only a tile file, no object file.
  if (map.hasFallback) {
    roomc::Grid grid;
    if (!roomc::ResolveRoom(map, map.fallback, grid, error) ||
        !WriteFile(outDir / "ERROR.bin", roomc::TileFileBytes(grid))) {
      std::fprintf(stderr, "roomc: cannot write ERROR.bin: %s\n", error.c_str());
      return 1;
    }
  }
  return 0;
}
