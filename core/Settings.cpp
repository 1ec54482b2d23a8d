/*
 * Reads the twelve-line settings file. ReadSettings takes three one-character values (renderer,
 * effects, zoom), then nine three-character key codes in KeyFields order, noting every line that
 * held a NUL byte. LoadSettings prefers the disk file and falls back to the embedded copy. It
 * copies the values into the globals through Apply, and only for the disk file writes the warning
 * SettingsWarning builds. Last, it sets gMarkerFile when the marker file opens.
 */
#include "core/Settings.h"

#include <array>

#include "core/TextToInt.h"
#include "platform/Fatal.h"
#include "platform/KeyTable.h"
#include "platform/Warning.h"

namespace {

constexpr int kFirstKeyLine = 4;
constexpr const char* kFileName = "settings.txt";
constexpr const char* kEmbeddedCopy = "incbin::settings.txt";

void Apply(const Settings& settings) {
  gEffects = settings.effects;
  gZoomX = gZoomY = settings.zoom;
  gKeys = settings.keys;
}

// This order is both the order of the key lines in the file and the order behind the line numbers
// in warnings. ReadSettings and SettingsWarning both depend on it.
std::array<int*, 9> KeyFields(KeyCodes& keys) {
  return {&keys.a, &keys.b, &keys.start, &keys.select, &keys.up,
          &keys.down, &keys.left, &keys.right, &keys.speed};
}

// "line 4" or "lines 4-12".
std::string LineSpan(int first, int last) {
  if (first == last) return "line " + std::to_string(first);
  return "lines " + std::to_string(first) + "-" + std::to_string(last);
}

// "line 2", "lines 1-12" or "lines 2, 5-7" for an ascending list of lines.
std::string LineList(const std::vector<int>& lines) {
  std::string text;
  for (size_t i = 0; i < lines.size();) {
    size_t j = i;
    while (j + 1 < lines.size() && lines[j + 1] == lines[j] + 1) ++j;
    if (!text.empty()) text += ", ";
    text += lines[i] == lines[j] ? std::to_string(lines[i])
                                 : std::to_string(lines[i]) + "-" + std::to_string(lines[j]);
    i = j + 1;
  }
  return (lines.size() == 1 ? "line " : "lines ") + text;
}

}  // namespace

Settings ReadSettings(platform::Stream& stream) {
  Settings settings;
  int line = 0;
  // The value of the next line: its first `characters` characters as an integer.
  auto value = [&](size_t characters) {
    bool nul = false;
    const int result = TextToInt(stream.ReadLine(characters, &nul));
    // Every read counts, so NUL lines are numbered 1 to 12 whatever their content.
    ++line;
    if (nul) settings.linesWithNul.push_back(line);
    return result;
  };
  settings.renderer = value(1);
  settings.effects = value(1);
  settings.zoom = value(1);
  if (settings.effects == 0) settings.zoom = 1;
  for (int* key : KeyFields(settings.keys)) *key = value(3);
  return settings;
}

std::string SettingsWarning(const Settings& settings) {
  std::vector<std::string> faults;
  if (!settings.linesWithNul.empty()) {
    faults.push_back(LineList(settings.linesWithNul) +
                     (settings.linesWithNul.size() == 1 ? " holds" : " hold") +
                     " NUL bytes (saved as UTF-16?)");
  }
  // Key lines without a key, in runs of neighbouring lines with one code.
  KeyCodes keys = settings.keys;
  // Works on a copy because KeyFields hands out pointers into a non-const KeyCodes.
  const std::array<int*, 9> codes = KeyFields(keys);
  int keyless = 0;
  for (size_t i = 0; i < codes.size();) {
    const int code = *codes[i];
    size_t j = i;
    while (j + 1 < codes.size() && *codes[j + 1] == code) ++j;
    if (!platform::VirtualKeyHasKey(code)) {
      const int first = kFirstKeyLine + static_cast<int>(i);
      const int last = kFirstKeyLine + static_cast<int>(j);
      faults.push_back(LineSpan(first, last) + (first == last ? " gives" : " give") + " no key (code " +
                       std::to_string(code) + ")");
      keyless += last - first + 1;
    }
    i = j + 1;
  }
  if (faults.empty()) return {};

  std::string text = std::string(kFileName) + ": ";
  for (size_t i = 0; i < faults.size(); ++i) {
    // Faults are joined with ", ", and the last one with " and ".
    if (i > 0) text += i + 1 == faults.size() ? " and " : ", ";
    text += faults[i];
  }
  // The closing clause depends on the keyless line count: all nine, some, or none. With none, the
  // only fault can be the NUL lines.
  if (keyless == static_cast<int>(codes.size())) {
    text += "; the game cannot be controlled";
  } else if (keyless > 0) {
    text += keyless == 1 ? "; that key cannot be pressed" : "; those keys cannot be pressed";
  } else {
    text += "; it should be plain text";
  }
  return text;
}

int LoadSettings() {
  platform::StreamPtr stream = platform::OpenStream(kFileName, platform::StreamMode::kRead);
  // Records the source, because only a disk file gets a warning.
  const bool onDisk = stream != nullptr;
  if (!onDisk) stream = platform::OpenStream(kEmbeddedCopy, platform::StreamMode::kRead);
  // Start-up registers the embedded files before it reads the settings.
  if (!stream) platform::RuntimeError(std::string("Missing '") + kEmbeddedCopy + "'. Cannot continue.");
  const Settings settings = ReadSettings(*stream);
  stream->Close();
  Apply(settings);
  if (onDisk) {
    const std::string warning = SettingsWarning(settings);
    if (!warning.empty()) platform::WriteWarning(warning);
  }
  // Opened only to test that it can be; when it cannot, gMarkerFile is left as it was.
  if (platform::StreamPtr marker =
          platform::OpenStream("surprise.bin", platform::StreamMode::kReadWrite)) {
    gMarkerFile = 1;
    marker->Close();
  }
  return 0;
}
