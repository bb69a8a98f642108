/*
 * Checks the text, identifier and timing helpers through static calls with fixed inputs and exact
 * outputs. The text cases are picked for input where bytes, UTF-16 units and visible characters
 * differ, so a helper that counts the wrong one gives a different result. The timing test depends
 * on the order start, wait, end, read, because a measurement is fixed at its end.
 */
#include "sdk/foundation/core/Exceptions.h"
#include "sdk/foundation/diagnostics/Performance.h"
#include "sdk/foundation/diagnostics/TimeTracker.h"
#include "sdk/foundation/text/CryptographyUtility.h"
#include "sdk/foundation/text/SimpleGuid.h"
#include "sdk/foundation/text/TextUtility.h"
#include "tests/sdk/SdkTest.h"

namespace Velmora::Utility {
namespace {

using TextAndTimingTest = SdkTest;

TEST_F(TextAndTimingTest, ChangesCase) {
    using enum TextCaseFormat;
    // The second and third rows show that outer spaces go and that a space before a full stop is
    // dropped: "a. . b" becomes "A.. B". In title case a hyphen starts a new word but an
    // apostrophe does not.
    const std::tuple<const char*, TextCaseFormat, const char*> cases[] = {
        {"hello. WORLD", SentenceCase, "Hello. World"},
        {" hello. éTÉ. ", SentenceCase, "Hello. Été."},
        {"a. . b", SentenceCase, "A.. B"},
        {"it's a WELL-known ёж", TitleCase, "It's A Well-Known Ёж"},
    };
    for (const auto& [text, format, expected] : cases) EXPECT_EQ(TextUtility::ToCase(text, format), expected);
    // Turkish pairs the dotted i with İ and the dotless ı with I, so the language has to reach the
    // conversion.
    EXPECT_EQ(TextUtility::ToCase("iı", UpperCase, {"tr"}), "İI");
    EXPECT_THROW(TextUtility::ToCase("a", static_cast<TextCaseFormat>(5)), std::out_of_range);
}

TEST_F(TextAndTimingTest, CountsInUtf16Units) {
    EXPECT_TRUE(TextUtility::IsAnyCharacterRightToLeft("😀 שלום"));
    EXPECT_TRUE(TextUtility::IsAnyCharacterRightToLeft("\U00010900"));
    EXPECT_FALSE(TextUtility::IsAnyCharacterRightToLeft("😀 Latin"));
    // A surrogate without its partner makes the answer false, although a Hebrew letter follows,
    // and the units are dumped to the log in hexadecimal.
    EXPECT_FALSE(TextUtility::IsAnyCharacterRightToLeft(std::u16string{u'a', 0xD800, u'ש'}));
    EXPECT_TRUE(WasLogged("Hex string dump:\n61 D800 5E9\n"));
    // The emoji takes units two and three. A limit of 2 would split the pair, so it is left out
    // whole.
    EXPECT_EQ(TextUtility::Truncate("é😀x", 2), "é");
    EXPECT_EQ(TextUtility::Truncate("é😀x", 3), "é😀");
    EXPECT_EQ(TextUtility::RemoveWhitespaces("a\u00A0b\tc\u3000"), "abc");
}

TEST_F(TextAndTimingTest, MakesIdentifiers) {
    EXPECT_EQ(CryptographyUtility::MD5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    // Digits come before capitals and capitals before small letters. A final z wraps to 0 and
    // carries left, so "zz" grows to "000", and a carry into the hyphen turns it into 0.
    for (const auto& [previous, next] : {std::pair{"", "0"}, {"9", "A"}, {"0z", "10"}, {"zz", "000"}, {"a-z", "a00"}}) {
        EXPECT_EQ(SimpleGuid::NextGuid(previous), next);
    }
    EXPECT_THROW(SimpleGuid::NextGuid("zz", 2), Exception);
    EXPECT_EQ(SimpleGuid::NextGuidOfLength("12", 4), "0000");
}

TEST_F(TextAndTimingTest, StopwatchesMeasureUntilTheyEnd) {
    using Diagnostics::Performance;
    const TimeTracker tracker;
    Performance::StartExecution("load");
    Wait(0.5);
    Performance::EndExecution("load");
    EXPECT_EQ(tracker.ElapsedMs(), "500ms");

    std::int64_t first = 0, second = 0;
    // The second wait must not change the reading, since EndExecution has already fixed it.
    EXPECT_TRUE(Performance::TryGetExecutionTimeTicks("load", first));
    Wait(0.5);
    Performance::TryGetExecutionTimeTicks("load", second);
    EXPECT_GT(first, 0);
    EXPECT_EQ(first, second);
    EXPECT_FALSE(Performance::TryGetExecutionTimeTicks("other", first));
}

}  // namespace
}  // namespace Velmora::Utility
