#include "core/Settings.h"

#include "core/TextToInt.h"
#include "platform/Text.h"

namespace {

// The value of the next line: its first `characters` characters as an integer.
int ReadValue(platform::Stream& stream, int characters) {
  return TextToInt(platform::Left(stream.ReadLine(), characters));
}

void Apply(const Settings& settings) {
  gEffects = settings.effects;
  gZoomX = gZoomY = settings.zoom;
  gKeys = settings.keys;
}

}  // namespace

Settings ReadSettings(platform::Stream& stream) {
  Settings settings;
  settings.renderer = ReadValue(stream, 1);
  settings.effects = ReadValue(stream, 1);
  settings.zoom = ReadValue(stream, 1);
  if (settings.effects == 0) settings.zoom = 1;
  int* const keys[] = {&settings.keys.a,    &settings.keys.b,    &settings.keys.start,
                       &settings.keys.select, &settings.keys.up,  &settings.keys.down,
                       &settings.keys.left, &settings.keys.right, &settings.keys.speed};
  for (int* key : keys) *key = ReadValue(stream, 3);
  return settings;
}

int LoadSettings() {
  platform::StreamPtr stream = platform::OpenStream("settings.txt", platform::StreamMode::kRead);
  if (!stream) stream = platform::OpenStream("incbin::settings.txt", platform::StreamMode::kRead);
  if (stream) {
    Apply(ReadSettings(*stream));
    stream->Close();
  } else {
    // Neither copy opens: the built-in defaults, which are the embedded copy's values.
    Settings defaults;
    defaults.renderer = 1;
    defaults.effects = 1;
    defaults.zoom = 3;
    Apply(defaults);
  }
  if (platform::StreamPtr marker =
          platform::OpenStream("surprise.bin", platform::StreamMode::kReadWrite)) {
    gMarkerFile = 1;
    marker->Close();
  }
  return 0;
}
