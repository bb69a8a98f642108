#include <map>
#include <set>

#include "engine/assets/KeyedTexts.h"
#include "engine/assets/LoadError.h"
#include "engine/assets/Resources.h"
#include "engine/core/Format.h"
#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "engine/os/Device.h"
#include "game/elements/earth/Element.h"
#include "game/presentation/hints/TutorialManager.h"
#include "game/presentation/text/LocalizationManager.h"
#include "game/state/GameManager.h"
#include "game/state/NumberFormatter.h"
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

TEST_F(LanguageFilesTest, ATextAssetIsReadInTheLanguageThatHasItsOwnCopy) {
    WriteAsset("texts/sea.txt", "sea");
    WriteAsset("languages/french/texts/sea.txt", "mer");
    for (const auto& [id, path] :
         {std::pair{1, "languages/french/texts/sea.txt"}, {7, "texts/sea.txt"}, {11, "texts/sea.txt"}}) {
        LocalizationManager::ChangeLanguage(id);
        EXPECT_EQ(LocalizationManager::LocalizedAsset("texts/sea.txt"), path) << id;
    }
}

TEST_F(LanguageFilesTest, ATextPlacesItsValuesWhereItsLanguageWantsThem) {
    WriteAsset("languages/english/a.xml", R"(<Language><T Key="upgrade">Upgrade {0} to Level {1}</T></Language>)");
    WriteAsset("languages/japanese/a.xml", R"(<Language><T Key="upgrade">{0}をレベル{1}まで強化</T></Language>)");
    EXPECT_EQ(GetText("upgrade", {"Water", "100"}), "Upgrade Water to Level 100");
    LocalizationManager::ChangeLanguage(8);
    EXPECT_EQ(GetText("upgrade", {"水", "100"}), "水をレベル100まで強化");
    EXPECT_EQ(GetText("upgrade", {"水"}), "水をレベル{1}まで強化");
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

// The shown amounts and factors take the language's decimal separator at once; a number that is read back keeps its
// point.
TEST_F(LanguageFilesTest, AmountsAreWrittenWithTheSeparatorOfTheLanguage) {
    // Chinese, Japanese and Korean write a point, as English does.
    const std::set<std::string_view> comma = {"french", "portuguese", "italian", "russian", "spanish", "german"};
    for (int id = 0; id < static_cast<int>(LocalizationManager::languageFiles.size()); ++id) {
        const std::string_view language = LocalizationManager::languageFiles[id];
        const std::string separator = comma.contains(language) ? "," : ".";
        LocalizationManager::ChangeLanguage(id);
        EXPECT_EQ(NumberFormatter::FormatEveryThirdPower(1234567, true), "1" + separator + "23M") << language;
        EXPECT_EQ(NumberFormatter::FormatEveryThirdPower(12.5f, false), "12" + separator + "5") << language;
        EXPECT_EQ(NumberFormatter::FormatEveryThirdPower(-2.25f, false), "-2" + separator + "25") << language;
        EXPECT_EQ(NumberFormatter::FormatEveryThirdPower(12.5f, true), "12") << language;
        EXPECT_EQ(NumberFormatter::FormatEveryThirdPower(10000, false), "10k") << language;
        EXPECT_EQ(NumberFormatter::Decimals(1.125f, "##.###"), "1" + separator + "125") << language;
        EXPECT_EQ(ToText(12.5f), "12.5") << language;
        EXPECT_EQ(TryParseFloat(ToText(0.25f, "0.##")), 0.25f) << language;
    }
    LocalizationManager::ChangeLanguage(-1);
    EXPECT_EQ(NumberFormatter::FormatEveryThirdPower(15300, false), "15.3k");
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

namespace {

using Texts = std::map<std::string, std::string>;

Texts TextsOf(std::string_view language) {
    Texts texts;
    for (const std::string& file : Resources::List("languages/" + std::string(language), ".xml")) {
        for (auto& entry : ReadKeyedTexts(file, "Language")) texts.insert(std::move(entry));
    }
    return texts;
}

// Words with two Latin letters or more; a letter beyond ASCII (Brasília) does not split its word.
int LatinWords(std::string_view text) {
    int words = 0, letters = 0;
    for (const char c : std::string(text) + ' ') {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalpha(byte)) {
            ++letters;
        } else if (byte < 0x80) {
            words += letters >= 2;
            letters = 0;
        }
    }
    return words;
}

}  // namespace

// A text that reads as it does in English was most likely never translated. In a language of Latin script a single
// word often is the same (Mars, Euro, Land), but a phrase is not, apart from a few names. In another script no Latin
// word is left, apart from two that those languages use as they are.
TEST_F(LanguageFilesTest, EveryLanguageTranslatesItsTexts) {
    const std::set<std::string_view> latinScript = {"french", "portuguese", "italian", "spanish", "german"};
    const std::set<std::string_view> names = {"Sri Lanka",    "Sri Jayawardenepura Kotte",
                                              "Abu Dhabi",    "Kuala Lumpur",
                                              "Buenos Aires", "New Delhi",
                                              "Burj Khalifa", "Taj Mahal"};
    const std::set<std::string_view> loanwords = {"AI", "OK"};
    const Texts english = TextsOf("english");
    for (const std::string_view language : LocalizationManager::languageFiles) {
        if (language == "english") continue;
        for (const auto& [key, text] : TextsOf(language)) {
            if (!english.contains(key) || english.at(key) != text) continue;
            const bool suspicious = latinScript.contains(language) ? LatinWords(text) >= 2 && !names.contains(text)
                                                                   : LatinWords(text) >= 1 && !loanwords.contains(text);
            EXPECT_FALSE(suspicious) << language << " leaves " << key << " in English: " << text;
        }
    }
}

// A translation may leave out a value that English names, but a place for one that English lacks would show as it is.
TEST_F(LanguageFilesTest, NoTranslationAsksForAValueThatEnglishLacks) {
    const Texts english = TextsOf("english");
    for (const std::string_view language : LocalizationManager::languageFiles) {
        for (const auto& [key, text] : TextsOf(language)) {
            if (!english.contains(key)) continue;
            for (size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
                const std::string place = text.substr(open, text.find('}', open) - open + 1);
                EXPECT_TRUE(Contains(english.at(key), place)) << language << " " << key << " has " << place;
            }
        }
    }
}

// A language's copy of a text asset lines up with the English one. The country texts keep the countries in the same
// places with the same English names and figures, since the map points and saved keys go by those names.
TEST_F(LanguageFilesTest, EveryLanguageHasItsCopyOfEachTextAsset) {
    std::vector<std::string> assets = Resources::List("texts/world2", ".txt");
    assets.push_back("texts/proverbs.txt");
    for (const std::string& asset : assets) {
        const std::vector<std::string> english = Split(Resources::ReadText(asset).value(), '\n');
        const bool countries = asset.starts_with("texts/world2/");
        for (const std::string_view language : LocalizationManager::languageFiles) {
            if (language == "english") continue;
            const std::string copy = "languages/" + std::string(language) + "/" + asset;
            const std::optional<std::string> text = Resources::ReadText(copy);
            ASSERT_TRUE(text) << copy;
            const std::vector<std::string> lines = Split(*text, '\n');
            ASSERT_EQ(lines.size(), english.size()) << copy;
            for (size_t i = 0; i < lines.size(); ++i) {
                EXPECT_FALSE(lines[i].empty()) << copy << ":" << i + 1;
                if (!countries) continue;
                const std::vector<std::string> fields = Split(lines[i], '\t'), theirs = Split(english[i], '\t');
                ASSERT_EQ(fields.size(), 9u) << copy << ":" << i + 1;
                for (const size_t same : {0, 1, 3, 4, 5}) EXPECT_EQ(fields[same], theirs[same]) << copy << ":" << i + 1;
                for (const size_t own : {2, 6, 7, 8}) EXPECT_FALSE(fields[own].empty()) << copy << ":" << i + 1;
                EXPECT_NE(fields[8], theirs[8]) << copy << ":" << i + 1 << " has the English facts";
            }
        }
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

// A text built around a number is translated whole, so that each language orders and inflects it in its own way.
TEST_F(LocalizationTest, ALockNamesWhatItNeedsInTheOrderOfTheLanguage) {
    OpenGame();
    const Gates& gates = GameManager::Instance()->Elements[GameManager::kLand]->gates;
    for (const auto& [id, text] : {std::pair{0, "Activates at  100 Water "},
                                   {4, "Требуется  Вода: 100 "},
                                   {7, "Aktiv ab  100 Wasser "},
                                   {8, "解放条件  水 100 "}}) {
        LocalizationManager::ChangeLanguage(id);
        EXPECT_EQ(gates.Text(), text) << id;
    }
}

// The hand's caption goes by the message, which arrives in the player's language.
TEST_F(LocalizationTest, TheHandKeepsItsCaptionInEveryLanguage) {
    Prefs::SetInt("currentLanguageID", 7);
    OpenGame();
    const auto hints = TutorialManager::Instance();
    hints->AnimateHand(FindNode("Controls/Settings"), GetText("tap_create_water"));
    EXPECT_TRUE(hints->g_HandTxtObj->Active());
    hints->AnimateHand(FindNode("Controls/Settings"), "");
    EXPECT_FALSE(hints->g_HandTxtObj->Active());
}
