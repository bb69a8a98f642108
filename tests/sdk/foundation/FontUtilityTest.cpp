/*
 * Checks when a text keeps the requested font and when it is given the default one.
 */
#include "sdk/foundation/visual/FontUtility.h"

#include "tests/sdk/SdkTest.h"

using engine::FontId, Velmora::Utility::FontUtility;

using FontUtilityTest = SdkTest;

TEST_F(FontUtilityTest, FallsBackAtTheFirstCharacterThatTheFontLacks) {
    for (const char* text : {"", "\t\r\n\u00A0", "Вода 💧"})
        EXPECT_EQ(FontUtility::ValidateText(FontId::Bold, text), FontId::Bold);
    EXPECT_EQ(FontUtility::ValidateText(FontId::Bold, "a水火"), FontUtility::DefaultFont());
    // 27700 is 水 in decimal (0x6C34). 火 adds no second warning.
    EXPECT_THAT(Logged(engine::LogKind::Warning),
                testing::ElementsAre(testing::HasSubstr("Unsupported character 水 (27700) in text \"a水火\"")));
}
