// The registry of files built into the executable. The build generates a
// table of every file under assets/ (see cmake/EmbedAssets.cmake).
#include "platform/Embedded.h"

#include <map>

#include "platform/EmbeddedTable.h"

namespace platform {
namespace {

// std::less<> lets find take a string_view without building a std::string, and keeps the names
// sorted.
std::map<std::string, EmbeddedFile, std::less<>>& Registry() {
  static std::map<std::string, EmbeddedFile, std::less<>> registry;
  return registry;
}

}  // namespace

void RegisterEmbeddedFiles() {
  // The count leaves out the closing null entry, so that entry is never registered. Each size is
  // end minus begin.
  for (std::size_t i = 0; i < varnholt_embedded_count; ++i) {
    const VarnholtEmbeddedEntry& entry = varnholt_embedded_files[i];
    RegisterEmbeddedFile(entry.name, entry.begin, static_cast<size_t>(entry.end - entry.begin));
  }
}

void RegisterEmbeddedFile(const std::string& name, const unsigned char* data, size_t size) {
  // A name registered again replaces its entry, so repeated registration adds no duplicates.
  Registry().insert_or_assign(name, EmbeddedFile{name, data, size});
}

void UnregisterEmbeddedFile(const std::string& name) { Registry().erase(name); }

void ResetEmbeddedFiles() { Registry().clear(); }

const EmbeddedFile* FindEmbeddedFile(std::string_view name) {
  auto it = Registry().find(name);
  // The pointer refers to the map's node. It stays valid until that name is removed or the
  // registry is cleared.
  return it == Registry().end() ? nullptr : &it->second;
}

std::vector<std::string> EmbeddedFileNames() {
  std::vector<std::string> names;
  names.reserve(Registry().size());
  for (const auto& [name, file] : Registry()) names.push_back(name);
  return names;
}

}  // namespace platform
