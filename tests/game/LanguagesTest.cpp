/*
 * Compares the text keys of ten languages with the English ones, read from the XML files by a
 * regular expression, so that neither a missing nor a surplus key goes unnoticed.
 */
#include <gmock/gmock.h>

#include <regex>

#include "engine/assets/Resources.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Resources;
using LanguagesTest = EngineTest;

std::set<std::string> KeysOf(const std::string& language) {
    std::set<std::string> keys;
    const std::regex key("<Text Key=\"([^\"]+)\"");
    for (const std::string& file : Resources::List("languages/" + language, ".xml")) {
        const std::string text = Resources::ReadText(file).value();
        for (std::sregex_iterator match(text.begin(), text.end(), key), end; match != end; ++match) {
            // The set drops a repeated key, so the result of insert is the one chance to notice
            // it.
            EXPECT_TRUE(keys.insert((*match)[1]).second) << (*match)[1] << " stands twice in " << language;
        }
    }
    return keys;
}

TEST_F(LanguagesTest, EveryLanguageHasExactlyTheEnglishKeys) {
    const std::set<std::string> english = KeysOf("english");
    // If no English file were found, languages without files would match it and the test would
    // pass on nothing.
    ASSERT_FALSE(english.empty());
    for (const char* language : {"french", "portuguese", "italian", "russian", "chinese_traditional", "spanish",
                                 "german", "japanese", "chinese_simplified", "korean"}) {
        std::vector<std::string> unmatched;
        // Needs sorted input, which std::set gives.
        std::ranges::set_symmetric_difference(english, KeysOf(language), std::back_inserter(unmatched));
        EXPECT_THAT(unmatched, testing::IsEmpty()) << language;
    }
}

}  // namespace
