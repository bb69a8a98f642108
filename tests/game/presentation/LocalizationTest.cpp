#include <set>

#include "engine/assets/KeyedTexts.h"
#include "engine/assets/LoadError.h"
#include "engine/assets/Resources.h"
#include "engine/os/Device.h"
#include "game/presentation/text/LocalizationManager.h"
#include "tests/game/presentation/PresentationTest.h"

using namespace engine;
using namespace game;

using LanguageFilesTest = EngineTest;
using LocalizationTest = PresentationTest;

TEST_F(LanguageFilesTest, ALookupFallsBackToEnglishAndThenToUndefined) {
    WriteAsset("languages/english/a.xml",
               R"(<Language><T Key="both">sea</T><T Key="blank">x</T><T Key="en">sky</T></Language>)");
    WriteAsset("languages/french/a.xml", R"(<Language><T Key="both">m<b>er</b> </T><T Key="blank"/></Language>)");
    WriteAsset("languages/french/b.xml", R"(<Language><T Key="both">later</T></Language>)");

    LocalizationManager::ChangeLanguage(1);
    EXPECT_EQ(GetText("both"), "mer ");
    EXPECT_EQ(GetText("blank"), "");
    EXPECT_EQ(GetText("en"), "sky");
    EXPECT_EQ(GetText("Both"), "Undefined");
    LocalizationManager::ChangeLanguage(11);
    EXPECT_EQ(GetText("both"), "sea");
}

TEST_F(LanguageFilesTest, TheDeviceDecidesOnlyUntilALanguageIsChosen) {
    for (const auto& [locale, id] : {std::pair{"pt_BR", 2}, {"zh_TW", 5}, {"zh_CN", 9}, {"zh", 0}, {"fi_FI", 0}}) {
        LocalizationManager::ChangeLanguage(-1);
        Device::OverrideLocale(locale);
        LocalizationManager::DetectLanguageAndSetIt();
        Device::OverrideLocale("ko_KR");
        LocalizationManager::DetectLanguageAndSetIt();
        EXPECT_EQ(LocalizationManager::currentLanguageID(), id) << locale;
    }
}

// A second entry would never show, and the translation of a key that English lacks is a misspelling.
TEST_F(LanguageFilesTest, EveryLanguageHasEachEnglishKeyOnce) {
    std::optional<std::set<std::string>> english;
    for (const std::string_view language : LocalizationManager::languageFiles) {
        std::set<std::string> seen;
        for (const std::string& file : Resources::List("languages/" + std::string(language), ".xml")) {
            for (const auto& [key, text] : ReadKeyedTexts(file, "Language")) {
                EXPECT_TRUE(seen.insert(key).second) << file << " repeats " << key;
            }
        }
        if (!english) english = seen;
        std::vector<std::string> unmatched;
        std::ranges::set_symmetric_difference(*english, seen, std::back_inserter(unmatched));
        EXPECT_EQ(unmatched, std::vector<std::string>()) << language;
    }
}

TEST_F(LocalizationTest, AScreenWithAnUnknownKeyDoesNotLoad) {
    Start();
    Resources::AddFile("faulty.xml", R"(<Label name="Title" key="no_such_key"/>)");
    EXPECT_THROW(Template::Load("faulty").Build(), LoadError);
}

TEST_F(LocalizationTest, ChoosingFrenchReloadsOnceAndChoosingItAgainDoesNot) {
    Device::OverrideLocale("de_DE");
    OpenGame();
    EXPECT_EQ(Prefs::GetInt("currentLanguageID", -1), 0);

    for (const bool reloads : {true, false}) {
        const Ref<UIManager> before = Ui();
        RunScript("tap Controls/Settings\n tap Content/Language\n wait 1\n tap Languages/French\n wait 0.1");
        EXPECT_EQ(!before, reloads);
        if (reloads) OpenGame();
    }
    EXPECT_TRUE(Shows("Langue"));
    EXPECT_EQ(Scene::FindAll<LocalizationManager>().Count(), 1);
}
