#include "tools/sim/TraceLine.h"

#include <string>
#include <vector>

#include "core/RunnerHooks.h"
#include "platform/Display.h"
#include "platform/Graphics.h"
#include "platform/Sound.h"

namespace sim {
namespace {

std::string Quoted(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out.push_back('\\');
    out.push_back(c);
  }
  return out + "\"";
}

}  // namespace

std::string TraceLine(int pass) {
  int r = 0, g = 0, b = 0;
  platform::GetClearColor(r, g, b);
  std::string line = "pass=" + std::to_string(pass);
  line += " window=" + std::to_string(platform::WindowWidth()) + "x" + std::to_string(platform::WindowHeight());
  line += " caption=" + Quoted(platform::WindowCaption());
  line += " clear=" + std::to_string(r) + "," + std::to_string(g) + "," + std::to_string(b);
  AppendGameTrace(line);
  AppendPlayTrace(line);
  std::vector<std::string> started = platform::TakeSoundStarts();
  for (size_t i = 0; i < started.size(); ++i) line += (i == 0 ? " sounds=" : ",") + started[i];
  return line;
}

}  // namespace sim
