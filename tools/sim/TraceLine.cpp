/*
 * Builds one space-separated key=value line from platform state after a pass: window size, quoted
 * caption and clear colour, then the fields appended by the game and play hooks, the sounds
 * started, the mixer's playing channels and, when a picture is passed, its checksum.
 */
#include "tools/sim/TraceLine.h"

#include <charconv>
#include <string>
#include <vector>

#include "core/RunnerHooks.h"
#include "platform/Display.h"
#include "platform/Graphics.h"
#include "platform/Mixer.h"
#include "platform/Sound.h"
#include "tools/sim/PictureHash.h"

namespace sim {
namespace {

std::string Quoted(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    // Escaping quotes and backslashes keeps a caption such as a"b from ending the quoted field
    // early; it is written as "a\"b".
    if (c == '"' || c == '\\') out.push_back('\\');
    out.push_back(c);
  }
  return out + "\"";
}

// The shortest text that reads back as the same float.
std::string Shortest(float value) {
  char text[32];
  // std::to_chars for a float with no precision gives the shortest round-trip form, and 32
  // characters is enough room for it.
  const std::to_chars_result result = std::to_chars(text, text + sizeof text, value);
  return std::string(text, result.ptr);
}

}  // namespace

std::string TraceLine(int pass, const platform::PixelBuffer* picture) {
  int r = 0, g = 0, b = 0;
  platform::GetClearColor(r, g, b);
  std::string line = "pass=" + std::to_string(pass);
  line += " window=" + std::to_string(platform::WindowWidth()) + "x" + std::to_string(platform::WindowHeight());
  line += " caption=" + Quoted(platform::WindowCaption());
  line += " clear=" + std::to_string(r) + "," + std::to_string(g) + "," + std::to_string(b);
  AppendGameTrace(line);
  AppendPlayTrace(line);
  std::vector<std::string> started = platform::TakeSoundStarts();
  // The list fields are left out when they have no items, and their items are joined by commas
  // with no spaces.
  for (size_t i = 0; i < started.size(); ++i) line += (i == 0 ? " sounds=" : ",") + started[i];
  const std::vector<platform::Mixer::PlayingChannel> playing = platform::TheMixer().PlayingChannels();
  for (size_t i = 0; i < playing.size(); ++i) {
    const platform::Mixer::PlayingChannel& channel = playing[i];
    // Each channel appears as number:name:volume:rate.
    line += (i == 0 ? " playing=" : ",") + std::to_string(channel.number) + ":" + channel.name + ":" +
            Shortest(channel.volume) + ":" + Shortest(channel.rate);
  }
  // A null picture leaves out the picture field entirely.
  if (picture) line += " picture=" + sim::PictureHash(*picture);
  return line;
}

}  // namespace sim
