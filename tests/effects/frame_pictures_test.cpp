// The window's pictures of whole runs at every zoom, against checksums
// recorded from a build whose pictures are known good: the opening with its
// steady wave and the masked frames after it, a game started from the file
// select with the ripple under the dialog, and a new game that walks into a
// room scroll and then warps to another room. Every step of the
// post-process (frame copy, status rows, capture overlay, distortion, zoom,
// fade) and of the layer replay shows in these pictures, so any change to a
// drawing path that moves a single pixel fails here with the pass and zoom.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/PixelBuffer.h"
#include "support/RunnerTrace.h"
#include "support/ScratchFolder.h"

namespace fs = std::filesystem;

namespace {

using runner_trace::Quote;

struct Shot {
  int pass;
  uint64_t checksum[4];  // at zoom 1, 2, 3, 4
};

struct PictureRun {
  std::string name;
  std::string args;  // runner options besides --root, --frames and --shot
  std::string keys;  // the key script
  std::vector<Shot> shots;
};

// 64-bit FNV-1a over the pixels (0xAARRGGBB, low byte first), row by row.
uint64_t Checksum(const platform::PixelBuffer& picture) {
  uint64_t hash = 0xcbf29ce484222325ull;
  const uint32_t* pixel = picture.Data();
  const size_t count = static_cast<size_t>(picture.Width()) * static_cast<size_t>(picture.Height());
  for (size_t i = 0; i < count; ++i) {
    for (int shift = 0; shift < 32; shift += 8) {
      hash ^= (pixel[i] >> shift) & 0xFFu;
      hash *= 0x100000001b3ull;
    }
  }
  return hash;
}

std::string Hex(uint64_t value) {
  std::ostringstream out;
  out << "0x" << std::hex << value << "ull";
  return out.str();
}

// A hit of `key` on pass `pass`.
std::string Tap(int pass, const std::string& key) {
  return std::to_string(pass) + " " + key + " down\n" + std::to_string(pass + 1) + " " + key + " up\n";
}

// Start on the title, Start again, A on the file select and on its message
// speed, then A every sixth pass through the awakening's dialog.
std::string GameStartKeys() {
  std::string keys = Tap(60, "F") + Tap(120, "F") + Tap(200, "A") + Tap(230, "A");
  for (int pass = 612; pass <= 1128; pass += 6) keys += Tap(pass, "A");
  return keys;
}

const std::vector<PictureRun>& Runs() {
  static const std::vector<PictureRun> runs{
      // The opening as it plays with no key: the credits and pictures of its
      // first part, the relic room under the steady wave (3388 to 3651) as
      // it fades out, and the title after it, cleared in the mask colour.
      {"opening", "", "", {
          {100, {0x38d3ded6b3aa9c84ull, 0x34fa93baef83009dull, 0x7d9b3aac2d9c969cull, 0xd812481adc39ed85ull}},
          {1000, {0x3a3c22e9152f6a00ull, 0x942328918546d475ull, 0x38292db69c05e880ull, 0xd1e798dcf2d2fc25ull}},
          {2300, {0xb1eda11b590fe055ull, 0x471b2d3df8609f75ull, 0xa64bb200b94a3bcdull, 0xcec37c86c13f5825ull}},
          {3450, {0xfa6d14845090644dull, 0x115bc38cb1c5946dull, 0x25a4dfcb92870fd9ull, 0xac619be3d2450345ull}},
          {3500, {0x53f8e301c62ad1a0ull, 0xbbaca3463812142dull, 0x6eaa22a225a9ec84ull, 0x8fc5a64efedd4ac5ull}},
          {3580, {0x787d9b73027d6b8bull, 0xaa222ffd7620bd2dull, 0x47085d581a4541c7ull, 0xdd2eaf5a9b9f49c5ull}},
          {3620, {0xb73251d1238c1092ull, 0x81b937bc035eaf95ull, 0x762dcc27c3f8b4c2ull, 0x50c0dba415617e25ull}},
          {3630, {0xc876372ce95ada1ull, 0xbdaad65378f1dd5ull, 0xad42f412e18dabcdull, 0x5be8a0a057e57625ull}},
          {3700, {0x75a98535e70c9c31ull, 0xfeda8bfd3c532385ull, 0x239fb98c0f246e41ull, 0xfa063d4f4f47bca5ull}},
          {4200, {0xc17370599f449819ull, 0xe503065530111765ull, 0xf4e7c7b6bd2ca519ull, 0xca6ddd63a8e66225ull}}}},


      // Start, the file select, the awakening with its dialog, and the ripple
      // of the first room (1268 to 1388) as the hero lands.
      {"game start", "", GameStartKeys(), {
          {130, {0xc850103d09c4eb25ull, 0x1188fc7bf8ad4325ull, 0x1eb4dfc16adb2b25ull, 0x40a37a98364ea325ull}},
          {160, {0xff9b65554edcd057ull, 0xaf13a66e6cd97e65ull, 0x52e28000ce0beb1bull, 0xf3f31e435866c725ull}},
          {240, {0xebe7846bc78f8fd7ull, 0xd1783bce64b438c5ull, 0xe575b2bf0a8466afull, 0x168b3535f1956e5ull}},
          {400, {0x9a9068420d626a45ull, 0x411ba79b1a520b65ull, 0x71a2fb389b297925ull, 0x60d10c8db6ad3525ull}},
          {900, {0x53e23eadca74c1fdull, 0xa543846726dea45ull, 0x19551509e724b06dull, 0xb1b49e634383dca5ull}},
          {1268, {0x274dc390f1e29cadull, 0xc0d76f055ca06fe5ull, 0xe8453698d17992fdull, 0xa9a73fa0c5581525ull}},
          {1300, {0x9c9318b043fe51e9ull, 0x90cd943e59c0bf45ull, 0xb285592be4d77919ull, 0x57f0dc5cc4e87da5ull}},
          {1350, {0xfbe8be1833e89c45ull, 0xeab51e20a74b21c5ull, 0xcb0225ef0b4ddb05ull, 0x2cd60ac64677a3a5ull}},
          {1388, {0xbce187a68e371639ull, 0xaf9eee04215e8345ull, 0xecc1dfe30f105ea9ull, 0x3ec3aa35a644d0a5ull}},
          {1389, {0x8f9f87502a6d8adull, 0x274f940b66eaff65ull, 0x2b48ac8f5dd85f3dull, 0xabe1634b2fc09125ull}},
          {1400, {0x995e7b86dccd492dull, 0xb66bd686633d5065ull, 0x822888b15babda7dull, 0xa333b1d5d0be0d25ull}}}},

      // A new game (the ripple from pass 0), a walk right through the room
      // scroll (207 to 255), then a warp to room 193: waves growing under a
      // fade to white, the room swap at 465, the waves dying down as the
      // fade clears, and the undistorted captures the frame shows after it.
      {"walk and warp", "--new-game --warp 300:2:193", "120 RIGHT down\n240 RIGHT up\n", {
          {30, {0xb17fdb6ad0ee9f61ull, 0x4ac9bd2373bab5a5ull, 0x2a834adfb330aa41ull, 0x86ad37b991f43225ull}},
          {100, {0xb4772ca9f96c5f15ull, 0xa445cc9be694b485ull, 0x6bd3e36f91e03f55ull, 0x67ee3f2994ae61a5ull}},
          {210, {0x4b8c6174f0f12751ull, 0xbe91cc5096897a5ull, 0x7e38b3ab067b99c1ull, 0xe57e6ff942f5ca25ull}},
          {230, {0x53df05453ec5c625ull, 0xaefa9cffca3775e5ull, 0x4753587251fd42b5ull, 0x62c72372f4d6cd25ull}},
          {256, {0xae338df8da295441ull, 0x9a00ca5316367145ull, 0x4bf2babf7c3d16c1ull, 0x312e96b487ab3ca5ull}},
          {301, {0x7b477b9369d73f99ull, 0x68145cd4fe592d45ull, 0x33ceab18d32d3ff9ull, 0xf44bf29ca00853a5ull}},
          {340, {0xde85377ecf2d2381ull, 0x859f28183b19ed05ull, 0x98fb48066f562551ull, 0x62f131905042bba5ull}},
          {400, {0xb5400b6431e9ea0full, 0x238d99dc28c8b7f5ull, 0xefb1f322d631fa5full, 0x3cd05e8d63b25ba5ull}},
          {464, {0x17cf3d8e2a4d1325ull, 0x854a916d40cde325ull, 0xd53b972833a49325ull, 0x159ed529b6d12325ull}},
          {465, {0x17cf3d8e2a4d1325ull, 0x854a916d40cde325ull, 0xd53b972833a49325ull, 0x159ed529b6d12325ull}},
          {500, {0x84321ecaa7bdb70cull, 0x9e01568dd76b9645ull, 0xbfa562eb231293a0ull, 0x5c92101f4d753e65ull}},
          {570, {0xacfe98b21b9db53dull, 0x9d99867e93cbc05dull, 0x5f5762e207725c29ull, 0xd2d04e13516d0b85ull}},
          {629, {0xd6c5074c7f7e817dull, 0x98bd5e7d0168afcdull, 0x54cd9b10277cfbb9ull, 0x4e0dbb4d44e0fd05ull}},
          {630, {0xd6c5074c7f7e817dull, 0x98bd5e7d0168afcdull, 0x54cd9b10277cfbb9ull, 0x4e0dbb4d44e0fd05ull}},
          {660, {0x2584229a9a682d3dull, 0x1713b5c04ed003cdull, 0x62acb4caf4feec09ull, 0xf7e0291c19968505ull}}}},

  };
  return runs;
}

// The built-in settings with the zoom line set.
std::string SettingsWithZoom(int zoom) {
  return "1\n1\n" + std::to_string(zoom) + "\n65\n83\n70\n68\n38\n40\n37\n39\n81\n";
}

struct Case {
  size_t run;
  int zoom;
};

class FramePicturesTest : public ::testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
    fs::copy(fs::path(VARNHOLT_BIN_DIR) / "Rooms", root_ / "Rooms", fs::copy_options::recursive);
  }
  scratch::ScratchFolder folder_{"varnholt-pictures"};
  const fs::path root_ = folder_.Path();
};

TEST_P(FramePicturesTest, EveryShotMatchesItsRecordedChecksum) {
  const PictureRun& run = Runs()[GetParam().run];
  const int zoom = GetParam().zoom;
  std::ofstream(root_ / "settings.txt") << SettingsWithZoom(zoom);
  std::ofstream(root_ / "keys.txt") << run.keys;
  std::string command = Quote(std::string(VARNHOLT_BIN_DIR) + "/varnholt-sim") + " --root " +
                        Quote(root_.string()) + " " + run.args + " --keys " +
                        Quote((root_ / "keys.txt").string()) + " --frames " +
                        std::to_string(run.shots.back().pass + 1);
  for (const Shot& shot : run.shots) {
    command += " --shot " + std::to_string(shot.pass) + ":" +
               Quote((root_ / ("shot-" + std::to_string(shot.pass) + ".png")).string());
  }
  command += " >" + Quote((root_ / "out.txt").string()) + " 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;

  std::string actual;  // printed on failure: the values of a change meant to move pixels
  for (const Shot& shot : run.shots) {
    const auto picture =
        platform::LoadPixelBufferPNG((root_ / ("shot-" + std::to_string(shot.pass) + ".png")).string());
    ASSERT_TRUE(picture) << "pass " << shot.pass;
    ASSERT_EQ(picture->Width(), 160 * zoom);
    ASSERT_EQ(picture->Height(), 144 * zoom);
    const uint64_t checksum = Checksum(*picture);
    actual += "pass " + std::to_string(shot.pass) + ": " + Hex(checksum) + "\n";
    EXPECT_EQ(Hex(checksum), Hex(shot.checksum[zoom - 1]))
        << run.name << ", zoom " << zoom << ", pass " << shot.pass;
  }
  if (HasFailure()) std::printf("%s zoom %d\n%s", run.name.c_str(), zoom, actual.c_str());
}

std::vector<Case> AllCases() {
  std::vector<Case> cases;
  for (size_t run = 0; run < Runs().size(); ++run) {
    for (int zoom = 1; zoom <= 4; ++zoom) cases.push_back({run, zoom});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(RunsAtEveryZoom, FramePicturesTest, ::testing::ValuesIn(AllCases()),
                         [](const ::testing::TestParamInfo<Case>& param) {
                           std::string name = Runs()[param.param.run].name;
                           for (char& c : name) {
                             if (c == ' ') c = '_';
                           }
                           return name + "_zoom" + std::to_string(param.param.zoom);
                         });

}  // namespace
