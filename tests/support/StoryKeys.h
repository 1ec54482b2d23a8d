// The key scripts the runner tests share: taps of a key, and the route of a
// new game (`--new-game`) through the story of the first rooms, whole and
// up to the end of Tolvra's introduction.
#pragma once

#include <string>
#include <vector>

namespace story_keys {

// A hit of `key` on each pass of `passes`: down on the pass, up on the next.
inline std::string TapsOf(const std::string& key, const std::vector<int>& passes) {
  std::string script;
  for (int pass : passes) {
    script += std::to_string(pass) + " " + key + " down\n" + std::to_string(pass + 1) + " " + key + " up\n";
  }
  return script;
}

// A new game up to the end of Tolvra's introduction: the two counting
// fairies of room 194 (dialogs 12 and 13), up to the path and left to the
// edge (dialog 10, then the scroll), in room 193 round the raised step down
// to the pond fairy (dialogs 11 and 14), her dialog 16, A at the book
// drop's wait (2720) and her dialog 15, closed on pass 3110.
inline std::string StoryKeysThroughHerIntroduction() {
  return "130 RIGHT down\n180 RIGHT up\n183 UP down\n198 UP up\n" + TapsOf("A", {203, 492}) +
         "500 DOWN down\n537 DOWN up\n" + TapsOf("A", {542, 800}) +
         "808 UP down\n826 UP up\n830 LEFT down\n949 LEFT up\n" + TapsOf("A", {1089}) +
         "1145 UP down\n1153 UP up\n1155 LEFT down\n1235 LEFT up\n1238 DOWN down\n"
         "1285 DOWN up\n1288 LEFT down\n1305 LEFT up\n" +
         TapsOf("A", {1310, 1679, 1685, 1994, 2314, 2720, 3110});
}

// A new game through the story of the first rooms (4560 passes): the
// fairies, dialog 10 at the left edge and Tolvra's music, her introduction
// with the book drop, then up and right into the guarded right edge
// (dialog 18, closed on 3600), back left and down to the book, dialogs 19
// and 20 (closed on 3925 and 4256), and the opening again from pass 4256.
inline std::string StoryKeys() {
  return StoryKeysThroughHerIntroduction() + "3120 UP down\n3170 UP up\n3172 RIGHT down\n3280 RIGHT up\n" +
         TapsOf("A", {3600}) + "3610 LEFT down\n3640 LEFT up\n3642 DOWN down\n3700 DOWN up\n" +
         TapsOf("A", {3925, 4256});
}

}  // namespace story_keys
