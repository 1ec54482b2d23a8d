// Writes the runner's recording of the mixed sound: a WAV file of 16-bit
// stereo PCM at 44100 Hz, appended to as the frame clock mixes and given its
// sizes when it is finished.
#pragma once

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

namespace sim {

class WavRecorder {
 public:
  // Creates (or replaces) the file with a header of no samples yet.
  bool Open(const std::string& path);
  // Appends `frames` frames of two values each (left, then right).
  void Append(const int16_t* samples, size_t frames);
  // Writes the sizes into the header and closes the file; false when any
  // write failed or the sound grew too long for a WAV file.
  bool Finish();
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
  std::ofstream file_;
  uint64_t dataBytes_ = 0;
  bool failed_ = false;
};

}  // namespace sim
