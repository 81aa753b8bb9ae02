/*
 * Checks how a DateTime converts to and from calendar fields, saved text and fractional seconds.
 * Many inputs and expected values are built by At from civil fields, so a break in FromCivil shows
 * up across these tests. Encode and Decode both take a UTC offset in seconds, and the text stands
 * for an instant rather than a wall-clock reading.
 */
#include "engine/time/date_time.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// The optional is dereferenced unchecked, so the fields passed in must name a date that exists.
DateTime At(int y, int mo, int d, int h, int mi, int s, int64_t sub = 0) {
  return *DateTime::FromCivil({y, mo, d, h, mi, s, sub});
}

constexpr int64_t kTokyo = 9 * 3600;

TEST(DateTime, EncodesLocalTimeAsTheSavesSignedValue) {
  // 09:45:12 in Tokyo is 00:45:12 UTC: 639335835120000000 ticks, with bit 63 set on top.
  EXPECT_EQ(At(2026, 12, 23, 9, 45, 12).Encode(kTokyo), "-8584036201734775808");
}

TEST(DateTime, RoundTripsToTheTickUnderTheSameOffset) {
  const struct {
    DateTime time;
    int64_t offset;
  } cases[] = {
      {At(2026, 12, 23, 9, 45, 12, 1234567), kTokyo},
      {At(2024, 2, 29, 23, 59, 59, 9999999), 0},
      {At(1999, 12, 31, 0, 0, 0), -5 * 3600},
      {At(2030, 6, 1, 12, 0, 0, 1), 5 * 3600 + 45 * 60},
      {At(9999, 12, 31, 23, 59, 59, 9999999), 0},
  };
  for (const auto& c : cases) {
    const std::string text = c.time.Encode(c.offset);
    SCOPED_TRACE(text);
    EXPECT_EQ(text.front(), '-');
    EXPECT_EQ(DateTime::Decode(text, c.offset), c.time);
  }
}

TEST(DateTime, DecodingUnderAnotherOffsetKeepsTheInstant) {
  // 09:00 at +9 h is 00:00 UTC, so offset 0 reads back midnight and -8 h reads 16:00 on the day
  // before.
  const std::string text = At(2026, 12, 23, 9, 0, 0).Encode(kTokyo);
  EXPECT_EQ(DateTime::Decode(text, 0), At(2026, 12, 23, 0, 0, 0));
  EXPECT_EQ(DateTime::Decode(text, -8 * 3600), At(2026, 12, 22, 16, 0, 0));
}

TEST(DateTime, DecodeRejectsTextThatIsNoSavedTime) {
  // Blanks, a plus sign and numbers that do not fit 64 bits are refused; the last entry is one
  // below the smallest int64_t.
  for (const char* text : {"", "-", "abc", "12a", " -5", "-5 ", "+5", "1.5", "99999999999999999999",
                           "-9223372036854775809"}) {
    EXPECT_FALSE(DateTime::Decode(text, 0)) << '"' << text << '"';
  }
  // A tick count beyond year 9999 once the kind bits are gone.
  EXPECT_FALSE(DateTime::Decode("-4611686018427387905", 0));
  // Shifting year one's first instant west leaves the calendar.
  EXPECT_FALSE(DateTime::Decode(DateTime{}.Encode(0), -3600));
}

TEST(DateTime, CivilFieldsRoundTripAndImpossibleDatesAreRefused) {
  const CivilTime civil{2028, 2, 29, 7, 8, 9, 42};
  EXPECT_EQ(DateTime::FromCivil(civil)->ToCivil(), civil);
  EXPECT_EQ(DateTime{}.ToCivil(), CivilTime{});
  // Each row breaks a single field, such as 29 February in a common year or hour 24.
  for (const CivilTime& bad : {CivilTime{2025, 2, 29}, CivilTime{2026, 13, 1}, CivilTime{0, 1, 1},
                               CivilTime{2026, 4, 31}, CivilTime{2026, 1, 1, 24},
                               CivilTime{2026, 1, 1, 0, 60}, CivilTime{2026, 1, 1, 0, 0, 0, -1}}) {
    EXPECT_FALSE(DateTime::FromCivil(bad)) << bad.year << '-' << bad.month << '-' << bad.day;
  }
}

TEST(DateTime, MeasuresAndMovesInFractionalSeconds) {
  const DateTime start = At(2026, 12, 31, 23, 59, 59);
  // 1.25 s after 23:59:59 is 00:00:00.25 on the next day, and 0.25 s is 2,500,000 ticks.
  const DateTime later = *start.PlusSeconds(1.25);
  EXPECT_EQ(later, At(2027, 1, 1, 0, 0, 0, 2'500'000));
  EXPECT_DOUBLE_EQ(SecondsBetween(start, later), 1.25);
  EXPECT_DOUBLE_EQ(SecondsBetween(later, start), -1.25);
  // A default DateTime is the earliest one, so even half a second back leaves the range.
  EXPECT_FALSE(DateTime{}.PlusSeconds(-0.5));
  EXPECT_FALSE(start.PlusSeconds(1e300));
}

TEST(DateTime, FormatsWithAFractionOnlyWhenThereIsOne) {
  EXPECT_EQ(FormatDateTime(At(2026, 3, 4, 5, 6, 7)), "2026-03-04T05:06:07");
  EXPECT_EQ(FormatDateTime(At(2026, 3, 4, 5, 6, 7, 5'000'000)), "2026-03-04T05:06:07.5000000");
}

}  // namespace
}  // namespace engine
