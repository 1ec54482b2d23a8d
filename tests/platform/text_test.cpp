/*
 * Checks the platform text helpers (Hex8, clipping Left/Right/Mid, Find and Replace) and the
 * degree-based trigonometry and real-number helpers against fixed worked values.
 */
#include <string>

#include <gtest/gtest.h>

#include "platform/MathDeg.h"
#include "platform/Text.h"

namespace {

TEST(TextTest, Hex8GivesEightUpperCaseDigitsOfTheBits) {
  EXPECT_EQ(platform::Hex8(0), "00000000");
  EXPECT_EQ(platform::Hex8(0xC2), "000000C2");
  // Minus one comes out as eight F digits, so a negative value is shown by its 32-bit
  // two's-complement bits.
  EXPECT_EQ(platform::Hex8(-1), "FFFFFFFF");
  EXPECT_EQ(platform::Hex8(0x7ABCDEF0), "7ABCDEF0");
}

TEST(TextTest, SubstringsClipToTheText) {
  struct Case {
    std::string got;
    std::string expected;
  };
  // Positions are zero-based and out-of-range counts are clipped: Mid("Varnholt", -2, 3) covers
  // positions -2, -1 and 0, of which only 0 exists, giving "V".
  const Case cases[] = {
      {platform::Left("Varnholt", 4), "Varn"},   {platform::Left("ab", 5), "ab"},
      {platform::Left("ab", 0), ""},             {platform::Left("ab", -3), ""},
      {platform::Right("Varnholt", 4), "holt"},  {platform::Right("ab", 5), "ab"},
      {platform::Right("ab", -1), ""},           {platform::Mid("Varnholt", 2, 3), "rnh"},
      {platform::Mid("Varnholt", 6, 10), "lt"},  {platform::Mid("Varnholt", 8, 1), ""},
      {platform::Mid("Varnholt", -2, 3), "V"},   {platform::Mid("ab", 0, -1), ""},
  };
  // The index is streamed so a failure names its row in the table.
  for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].got, cases[i].expected) << "case " << i;
}

TEST(TextTest, FindAndReplace) {
  EXPECT_EQ(platform::Find("a[L]b[L]", "[L]"), 1);
  // A start of 2 skips the match at 1 and finds the next one at 5.
  EXPECT_EQ(platform::Find("a[L]b[L]", "[L]", 2), 5);
  EXPECT_EQ(platform::Find("a[L]b", "[D]"), -1);
  EXPECT_EQ(platform::Find("ab", "b", 9), -1);
  // A negative start searches from the beginning.
  EXPECT_EQ(platform::Find("ab", "a", -4), 0);
  EXPECT_EQ(platform::Replace("a[L]b[L]", "[L]", "\n"), "a\nb\n");
  EXPECT_EQ(platform::Replace("aaa", "a", "aa"), "aaaaaa");  // replaced text is not searched again
  // An empty search text leaves the text unchanged.
  EXPECT_EQ(platform::Replace("abc", "", "x"), "abc");
}

TEST(MathDegTest, AnglesInDegreesAndRealHelpers) {
  EXPECT_NEAR(platform::SinDeg(90), 1.0, 1e-12);
  EXPECT_NEAR(platform::SinDeg(-30), -0.5, 1e-12);
  EXPECT_NEAR(platform::CosDeg(60), 0.5, 1e-12);
  EXPECT_EQ(platform::Floor(-1.5), -2.0);
  EXPECT_EQ(platform::Min(2, -3), -3.0);
  EXPECT_EQ(platform::Max(2, -3), 2.0);
  EXPECT_EQ(platform::Remainder(-7, 3), -1.0);  // sign of the dividend
  // 7.5 - 3 * 2 = 1.5; the quotient is truncated to 3.
  EXPECT_EQ(platform::Remainder(7.5, 2), 1.5);
}

}  // namespace
