/*
 * Checks the text and number helpers: formatting by pattern, parsing, dates, Unicode, seeded
 * random numbers and JSON. Much of it is tables of inputs with expected results, next to lists of
 * malformed inputs that must be refused by an exception or an empty result.
 */
#include "engine/core/Format.h"

#include <gmock/gmock.h>

#include "engine/core/JsonValue.h"
#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"

namespace engine {
namespace {

TEST(Format, WritesValuesByPattern) {
    const DateTime date = DateTime(2032, 2, 29, 17, 5, 9).AddMilliseconds(40);
    // Halves round away from zero on the shortest decimal text: 2.675f is stored slightly below
    // 2.675, yet gives 2.68. Rounding may carry, as in 999.996 to 1000 and 9.996E4 to 1.00E+005.
    // 26 hours are 1 day and 2 hours, and hh shows just the 2.
    const std::tuple<FormatArgument, const char*, const char*> cases[] = {
        {true, "", "True"},
        {0.1f, "", "0.1"},
        {1e20f, "", "100000000000000000000"},
        {-1.5e-7, "", "-0.00000015"},
        {0.f, "", "0"},
        {INFINITY, "0.##", "Infinity"},
        {2.675f, "0.##", "2.68"},
        {999.996, "0.##", "1000"},
        {1.204, "0.##", "1.2"},
        {-0.001, "0.##", "0"},
        {0.5f, "##.##", ".5"},
        {0, "##.##", ""},
        {0.5, "0", "1"},
        {7, "00", "07"},
        {-7, "D3", "-007"},
        {120, "00", "120"},
        {3, "F2", "3.00"},
        {0.005, "F2", "0.01"},
        {-1234567.5, "N0", "-1,234,568"},
        {1234.5, "#,##0.0 km", "1,234.5 km"},
        {0.256, "0.#%", "25.6%"},
        {255, "x4", "00ff"},
        {99960, "E2", "1.00E+005"},
        {date, "", "02/29/2032 17:05:09"},
        {date, "yy-MM-dd 'at' h:mm tt, ddd .fff", "32-02-29 at 5:05 PM, Sun .040"},
        {date, "s", "2032-02-29T17:05:09"},
        {TimeSpan(26, 3, 4), "hh\\:mm\\:ss", "02:03:04"},
        {-TimeSpan(26, 3, 4), "", "-1.02:03:04"},
    };
    for (const auto& [value, pattern, expected] : cases) EXPECT_EQ(ToText(value, pattern), expected) << pattern;
}

TEST(Format, FillsPlacesAndRefusesMalformedOnes) {
    // Doubled braces stand for one, a positive width pads on the left and a negative one on the
    // right, and the pattern runs from the first colon to the closing brace.
    EXPECT_EQ(Format("{{{1}}} {0,3}|{0,-3}|{2:HH:mm}", 7, "é", DateTime(2030, 1, 1, 9)), "{é}   7|7  |09:00");
    for (const char* text : {"{1}", "{", "}", "{x}", "{-1}", "{0,99999999}", "{0:Q}"}) {
        EXPECT_THROW(Format(text, 1), FormatError) << text;
    }
}

TEST(Numbers, SaturatesAndParsesStrictly) {
    // A plain cast of an out-of-range float is undefined behaviour, so the helpers clamp, and turn
    // NaN into 0.
    EXPECT_EQ(ToInt(3e38f), std::numeric_limits<int>::max());
    EXPECT_EQ(ToLong(-INFINITY), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(ToInt(NAN), 0);
    // Goes to the even neighbour, unlike the patterns above, where 0.5 gives 1.
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(ParseFloat(" +1.5e3 "), 1500);
    for (const char* text : {"", "1x", "1.5", "+-1", "99999999999"}) EXPECT_EQ(TryParseInt(text), std::nullopt) << text;
}

TEST(DateTime, ParsesOnlyRealDates) {
    const DateTime date(2030, 12, 31, 23, 59, 58);
    EXPECT_EQ(DateTime::Parse(date.ToString()), date);
    EXPECT_EQ(DateTime::Parse("2030-12-31T23:59:58.25Z"), date.AddSeconds(0.25));
    // Two seconds past 23:59:58 cross into the new year, and a date without a time means midnight.
    EXPECT_EQ(date.AddSeconds(2), DateTime::Parse("2031-01-01"));
    EXPECT_EQ(DateTime::UnixEpoch().Ticks(), 621'355'968'000'000'000);
    for (const char* text : {"", "02/30/2030", "2030-01-01T24:00", "2030-01-01 x", "0000-01-01", "1/1"}) {
        EXPECT_EQ(DateTime::TryParse(text), std::nullopt) << text;
    }
    EXPECT_THROW((void)date.AddDays(1e7), std::out_of_range);
    EXPECT_THROW(TimeSpan::FromSeconds(NAN), std::out_of_range);
}

TEST(Strings, HandleEveryAlphabetAndBrokenText) {
    EXPECT_EQ(ToUpper("éж中a"), "ÉЖ中A");
    // The cut-off sequence E2 82 and the encoded surrogate ED A0 80 become one U+FFFD each, and
    // the z between them survives.
    EXPECT_EQ(ToCodePoints("😀\xE2\x82z\xED\xA0\x80"), U"😀\uFFFDz\uFFFD");
    EXPECT_THAT(Split("a,,b,", ','), testing::ElementsAre("a", "", "b", ""));
    // Unlike in Split, a final separator adds no empty entry, and a carriage return with its
    // newline is one break.
    EXPECT_THAT(SplitLines("a\r\n\nb\n"), testing::ElementsAre("a", "", "b"));
    EXPECT_EQ(UrlEncode("x y/é~"), "x%20y%2F%C3%A9~");
}

TEST(Random, RepeatsWithASeedAndExcludesTheUpperInteger) {
    const auto draw = [] {
        Random::Seed(5);
        std::vector<int> numbers(200);
        std::ranges::generate(numbers, [] { return Random::Range(-1, 2); });
        return numbers;
    };
    const std::vector<int> numbers = draw();
    EXPECT_EQ(draw(), numbers);
    EXPECT_THAT(std::set(numbers.begin(), numbers.end()), testing::ElementsAre(-1, 0, 1));
    EXPECT_EQ(Random::Range(4, 4), 4);
}

TEST(JsonValue, RoundTripsInOrderAndSurvivesBadText) {
    JsonValue value = JsonValue::Object({{"z", 0.1f}, {"a", JsonValue::ArrayOf(std::vector{1, 2})}});
    value.Set("t", "\"é\"").Set("z", 0.3f);
    // Setting z again keeps its place at the front, and t is appended.
    EXPECT_EQ(value.ToString(), R"({"z":0.3,"a":[1,2],"t":"\"é\""})");
    EXPECT_EQ(JsonValue::Parse(value.ToString(true)), value);
    EXPECT_EQ(value["a"][1].AsInt(), 2);
    EXPECT_EQ(value["a"][2]["x"].AsInt(-1), -1);
    // The second text nests 100,000 arrays, which would exhaust the stack of a parser that
    // recurses without limit.
    for (const std::string& text : {std::string("{\"a\":"), std::string(100'000, '[') + std::string(100'000, ']')}) {
        EXPECT_FALSE(JsonValue::TryParse(text));
    }
}

}  // namespace
}  // namespace engine
