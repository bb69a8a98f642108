/*
 * Lays out short texts and reads the placed glyphs back to check line breaks, fonts, tags and
 * fitting. Line tests go through a helper that regroups the glyphs into strings, while the others
 * inspect glyphs or sizes directly. Several limits are measured from the text itself instead of
 * written as numbers, so those cases depend less on the exact widths in a font.
 */
#include "engine/text/TextLayout.h"

#include "engine/core/Strings.h"
#include "engine/text/Fonts.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

using TextLayoutTest = EngineTest;
constexpr float kOpen = TextLayout::kUnbounded;

// The characters of each line, without blanks.
std::vector<std::string> Lines(std::string_view text, float width) {
    // A glyph's character counts code points, not bytes, so the text must be decoded before it can
    // be indexed.
    const std::u32string characters = ToCodePoints(text);
    const TextLayout layout(text, {.size = 20}, {width, kOpen});
    // The map sorts by y, which grows from line to line, so the lines come out in reading order.
    std::map<float, std::string> lines;
    for (const PlacedGlyph& glyph : layout.Glyphs()) lines[glyph.position.y] += ToUtf8(characters[glyph.character]);
    std::vector<std::string> result;
    for (const auto& [y, line] : lines) result.push_back(line);
    return result;
}

TEST_F(TextLayoutTest, BreaksLinesByTheRulesOfEachScript) {
    EXPECT_THAT(Lines("one two three\nfour", 90), ElementsAre("onetwo", "three", "four"));
    EXPECT_THAT(Lines("mmmmmm", 60), ElementsAre("mmm", "mmm"));
    // At size 20 five full-width characters fill the 100 units, but the full stop may not begin a
    // line, so it takes the character before it along.
    EXPECT_THAT(Lines("地球を作る。水", 100), ElementsAre("地球を作", "る。水"));
    EXPECT_THAT(Lines("지구를 만드세요", 110), ElementsAre("지구를", "만드세요"));
    // Even with no width at all, each line receives one character.
    EXPECT_THAT(Lines("ab", 0), ElementsAre("a", "b"));

    // A number keeps its groups and its percent sign, and spaced dashes and quotation marks stay with their words.
    const auto justFits = [](const char* text) { return TextLayout::Measure(text, {.size = 20}).x + 0.5f; };
    // The limit would let "mm 14" stay on the first line, so the number moves down whole only if
    // its inner space forbids a break.
    EXPECT_THAT(Lines("mm 14 000", justFits("mm 14 0")), ElementsAre("mm", "14000"));
    EXPECT_THAT(Lines("mm 71 %", justFits("mm 71")), ElementsAre("mm", "71%"));
    EXPECT_THAT(Lines("mm mm — mm", justFits("mm mm")), ElementsAre("mm", "mm—", "mm"));
    EXPECT_THAT(Lines("mm « mm »", justFits("mm « m")), ElementsAre("mm", "«mm»"));
    // The space after a comma does allow a break, unlike the one inside a number.
    EXPECT_THAT(Lines("mm 1440, 200", justFits("mm 1440, 2")), ElementsAre("mm1440,", "200"));
}

TEST_F(TextLayoutTest, FindsAGlyphForEveryScriptAndJoinsEmoji) {
    const TextLayout layout("AЖ水あ한←→—〖〗▶▼✓⚡💧❤️👩‍🚀🇫🇷", {});
    // The first 13 characters give one glyph each. The five emoji add one each, although the
    // heart, the astronaut and the flag consist of several code points.
    ASSERT_EQ(layout.Glyphs().size(), 18u);
    for (const PlacedGlyph& glyph : layout.Glyphs()) {
        // Index 0 is what a font uses for a missing glyph.
        EXPECT_NE(glyph.index, 0u) << glyph.character;
        EXPECT_EQ(glyph.font == FontId::Emoji, glyph.character >= 13) << glyph.character;
    }
}

TEST_F(TextLayoutTest, TheLanguageChoosesTheFormOfAChineseCharacter) {
    const auto glyphIn = [](const char* language) {
        Fonts::SetLanguage(language);
        return TextLayout("直", {}).Glyphs().at(0).index;
    };
    // Both languages share one code point here, so a different glyph can come only from the
    // language set before the layout is built.
    EXPECT_NE(glyphIn("zh"), glyphIn("ja"));
}

TEST_F(TextLayoutTest, Kerns) {
    EXPECT_LT(TextLayout::Measure("AV", {}).x, TextLayout::Measure("A", {}).x + TextLayout::Measure("V", {}).x - 0.5f);
}

TEST_F(TextLayoutTest, TagsNestAndAnythingElseIsText) {
    const TextLayout layout("a<color=#FF0000><size=50%>b</size><b><i>c</i></b></color>d", {.size = 20});
    const auto& glyphs = layout.Glyphs();
    ASSERT_EQ(layout.CharacterCount(), 4);
    // The percentage applies to the base size: 50% of 20 is 10.
    EXPECT_EQ(glyphs[1].size, 10);
    EXPECT_EQ(glyphs[2].color, Color::Hex(0xFF0000));
    EXPECT_TRUE(glyphs[2].font == FontId::Bold && glyphs[2].italic);
    EXPECT_TRUE(!glyphs[3].color && glyphs[3].size == 20 && !glyphs[3].italic);
    // Valid tags vanish, and so does the closing tag that has no opening one. An unknown name, a
    // bad value and a lone bracket stay as text.
    EXPECT_EQ(TextLayout::PlainText("1 < <b>2</b> List<int> <size=x></i><"), "1 < 2 List<int> <size=x><");
}

TEST_F(TextLayoutTest, ShrinksBeforeItSplitsAWordAndCutsAsALastResort) {
    const TextLayout shrunk("Preservation", {.size = 40, .minSize = 10}, {150, 200});
    EXPECT_EQ(shrunk.LineCount(), 1);
    EXPECT_FALSE(shrunk.Overflows());
    // Shrinking must stop near the largest size that fits, not fall straight to the minimum of 10.
    EXPECT_GT(shrunk.Size().x, 140);

    const TextLayout cut("far too many words for this box", {.size = 40, .minSize = 30, .ellipsis = true}, {150, 40});
    EXPECT_EQ(cut.FontSize(), 30);
    EXPECT_TRUE(cut.Overflows());
    // A glyph index does not depend on the font size, so the ellipsis can be compared with one
    // laid out at the default size.
    EXPECT_EQ(cut.Glyphs().back().index, TextLayout("…", {}).Glyphs()[0].index);
    EXPECT_LE(cut.Glyphs().back().position.x + cut.Glyphs().back().advance, 150);
}

}  // namespace
