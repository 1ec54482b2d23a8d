// The table of embedded files that the build generates (see
// cmake/EmbedAssets.cmake): one entry per file, in name order, then an entry
// of null pointers. The generated table and the registry both include this
// header, so the entry's layout is written once.
#pragma once

#include <cstddef>

struct VarnholtEmbeddedEntry {
  const char* name;            // the file's path under assets/ ("graphics/qmxbrem.png")
  const unsigned char* begin;  // its bytes
  const unsigned char* end;    // one past its last byte
};

extern "C" const VarnholtEmbeddedEntry varnholt_embedded_files[];
extern "C" const std::size_t varnholt_embedded_count;  // entries before the null one
