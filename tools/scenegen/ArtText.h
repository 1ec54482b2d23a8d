// Pixel art kept as text: a palette of one-character keys and named grids.
//
//   # comment
//   key . mask            (transparent)
//   key K 24 16 40        (a colour)
//   art hero              (a named grid; its rows follow until a blank line)
//   ..KK..
//   .KggK.
//
// A grid may use the keys of every palette line above it in the file.
#pragma once

#include <map>
#include <string>

#include "Canvas.h"

namespace scenegen {

class ArtText {
 public:
  // Reads every *.txt file of `folder`; false (with a message on stderr)
  // when a file cannot be read or has a key that its palette lacks.
  bool LoadFolder(const std::string& folder);
  bool LoadFile(const std::string& path);

  // The named grid; exits with a message when it is missing, since every
  // picture that asks for a piece needs it.
  const Canvas& Piece(const std::string& name) const;

 private:
  std::map<std::string, Canvas> pieces_;
};

}  // namespace scenegen
