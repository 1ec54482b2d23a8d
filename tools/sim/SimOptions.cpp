/*
 * Parses the runner's command line into SimOptions, and answers for each pass whether its trace
 * line carries a picture checksum. ParseSimOptions walks the arguments once and takes an option's
 * value from the argument that follows it. A repeated flag therefore overwrites the earlier value,
 * while --shot, --warp and --picture-hash-passes add to their lists. Every number goes through
 * ParseCount, which takes only plain digit strings of one to nine characters: no sign, no empty
 * value, no int overflow. Parsing stops at the first bad argument with `error` set, and options
 * filled before it stay set.
 */
#include "tools/sim/SimOptions.h"

#include <cctype>

namespace sim {

const char* const kSimUsage =
    "usage: varnholt-sim [--root DIR] [--frames N] [--keys FILE] [--trace] [--debug-log]\n"
    "                    [--shot FRAME:FILE.png]... [--new-game] [--warp FRAME:MAP:ROOM]...\n"
    "                    [--decoder-delay MICROSECONDS] [--sound-memory]\n"
    "                    [--audio FILE.wav] [--picture-hash] [--picture-hash-passes PASSES]\n"
    "Runs the game on the headless backend in DIR (default: this executable's folder).\n"
    "  --frames N              stop after N passes (exit status 0)\n"
    "  --keys FILE             key script: lines \"FRAME KEY down|up\"\n"
    "  --trace                 one line of key=value fields per pass on standard output\n"
    "  --debug-log             the program's debug log on stderr (also VARNHOLT_DEBUG_LOG=1)\n"
    "  --shot FRAME:FILE.png   save the window's picture after pass FRAME (repeatable)\n"
    "  --new-game              begin a new game in place of the opening\n"
    "  --warp FRAME:MAP:ROOM   ask for a map warp to ROOM of MAP before pass FRAME (1 or more)\n"
    "  --decoder-delay US      slow every music decoder down by US microseconds per step\n"
    "  --sound-memory          after the last pass, the bytes of decoded sound alive, on stderr\n"
    "  --audio FILE.wav        record the mixed sound of every pass (16-bit stereo, 44100 Hz)\n"
    "  --picture-hash          add picture=<FNV-1a of the window's picture> to every trace line\n"
    "  --picture-hash-passes PASSES\n"
    "                          the same on the trace lines of PASSES only: PASS or FIRST-LAST,\n"
    "                          comma-separated (100,250-300)\n";

namespace {

bool ParseCount(const std::string& text, int& value) {
  // Nine digits at most means 999999999 at most, below the int limit, so the stoi below cannot
  // throw.
  if (text.empty() || text.size() > 9) return false;
  for (char c : text) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  }
  value = std::stoi(text);
  return true;
}

// "PASS" or "FIRST-LAST" (FIRST not above LAST), comma-separated.
bool ParsePassRanges(const std::string& text, std::vector<PassRange>& ranges) {
  // Splits on commas; "100,250-300" gives {100,100} then {250,300}. An empty item, as in "5," or
  // ",5", fails ParseCount and rejects the whole text, though ranges pushed before it stay in the
  // list.
  size_t start = 0;
  while (true) {
    const size_t comma = text.find(',', start);
    const std::string item = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    const size_t dash = item.find('-');
    PassRange range{0, 0};
    // With no dash, substr(0, npos) is the whole item. "-5" fails here because the part before the
    // dash is empty, and "5-" fails below because the part after it is empty.
    if (!ParseCount(item.substr(0, dash), range.first)) return false;
    range.last = range.first;
    if (dash != std::string::npos && !ParseCount(item.substr(dash + 1), range.last)) return false;
    // A reversed range such as "300-250" is refused rather than swapped.
    if (range.last < range.first) return false;
    ranges.push_back(range);
    if (comma == std::string::npos) return true;
    start = comma + 1;
  }
}

}  // namespace

bool HashesPicture(const SimOptions& options, int pass) {
  // --picture-hash covers every pass, whatever ranges were given.
  if (options.pictureHash) return true;
  for (const PassRange& range : options.picturePasses) {
    if (pass >= range.first && pass <= range.last) return true;
  }
  return false;
}

bool ParseSimOptions(const std::vector<std::string>& args, SimOptions& options, bool& help, std::string& error) {
  help = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // On success `i` moves onto the value, so the loop's own ++i steps past it and the value is
    // never read as an option.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        error = arg + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string text;
    if (arg == "--help" || arg == "-h") {
      // --help does not end the loop: later arguments are still parsed and can still make the call
      // fail.
      help = true;
    } else if (arg == "--trace") {
      options.trace = true;
    } else if (arg == "--debug-log") {
      options.debugLog = true;
    } else if (arg == "--new-game") {
      options.newGame = true;
    } else if (arg == "--sound-memory") {
      options.soundMemory = true;
    } else if (arg == "--picture-hash") {
      options.pictureHash = true;
    } else if (arg == "--picture-hash-passes") {
      if (!value(text)) return false;
      if (!ParsePassRanges(text, options.picturePasses)) {
        error = "--picture-hash-passes needs PASS or FIRST-LAST, comma-separated, got \"" + text + "\"";
        return false;
      }
    } else if (arg == "--audio") {
      if (!value(options.audioFile)) return false;
      // An explicit empty name is refused because an empty audioFile means no recording.
      if (options.audioFile.empty()) {
        error = "--audio needs a file name";
        return false;
      }
    } else if (arg == "--decoder-delay") {
      if (!value(text)) return false;
      if (!ParseCount(text, options.decoderDelayMicroseconds)) {
        error = "--decoder-delay needs a number of microseconds, got \"" + text + "\"";
        return false;
      }
    } else if (arg == "--root") {
      if (!value(options.root)) return false;
    } else if (arg == "--keys") {
      if (!value(options.keysFile)) return false;
    } else if (arg == "--frames") {
      if (!value(text)) return false;
      if (!ParseCount(text, options.frames)) {
        error = "--frames needs a number of passes, got \"" + text + "\"";
        return false;
      }
    } else if (arg == "--shot") {
      if (!value(text)) return false;
      size_t colon = text.find(':');
      // The path is everything after the first colon, so "12:out:a.png" saves to "out:a.png". Pass
      // 0 is accepted for shots.
      Shot shot{0, colon == std::string::npos ? "" : text.substr(colon + 1)};
      if (colon == std::string::npos || !ParseCount(text.substr(0, colon), shot.pass) || shot.path.empty()) {
        error = "--shot needs FRAME:FILE.png, got \"" + text + "\"";
        return false;
      }
      options.shots.push_back(shot);
    } else if (arg == "--warp") {
      if (!value(text)) return false;
      const size_t first = text.find(':');
      // The second colon is looked for only after the first; with no first colon it stays npos and
      // the test below fails.
      const size_t second = first == std::string::npos ? first : text.find(':', first + 1);
      Warp warp{0, 0, 0};
      // "5:2:17" gives pass 5, map 2 and room 17. The pass must be 1 or more because the warp is
      // requested after pass - 1 is presented. A further colon leaves non-digits in ROOM and fails
      // it; map and room are not range-checked here.
      if (second == std::string::npos || !ParseCount(text.substr(0, first), warp.pass) || warp.pass < 1 ||
          !ParseCount(text.substr(first + 1, second - first - 1), warp.map) ||
          !ParseCount(text.substr(second + 1), warp.room)) {
        error = "--warp needs FRAME:MAP:ROOM with FRAME 1 or more, got \"" + text + "\"";
        return false;
      }
      options.warps.push_back(warp);
    } else {
      error = "unknown option \"" + arg + "\"";
      return false;
    }
  }
  return true;
}

}  // namespace sim
