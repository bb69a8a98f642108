/*
 * Looks up texts by key in the chosen language and falls back to English, reading each language's
 * files into memory once. The saved language id drives everything: the lookup, the decimal
 * separator, the choice of translated assets and the shapes of Chinese characters. The id may be
 * -1 or out of range, so the public lookups check it before they index with it. Changing the
 * language stores the id first and then has the labels and the scene rebuilt.
 */
#include "game/presentation/text/LocalizationManager.h"

#include <map>

#include "engine/assets/KeyedTexts.h"
#include "engine/assets/Resources.h"
#include "engine/core/Strings.h"
#include "engine/os/Device.h"
#include "engine/text/Fonts.h"
#include "engine/ui/Label.h"
#include "game/state/DataManager.h"

namespace game {

using namespace engine;

namespace {

constexpr int kNeverChosen = -1;
// Follows the list of folders, so a new language only has to be added to the arrays in the header.
constexpr int kLanguageCount = static_cast<int>(LocalizationManager::languageFiles.size());

using Language = std::map<std::string, std::string, std::less<>>;

struct Texts {
    Saved<int> currentID{"currentLanguageID", kNeverChosen};
    // An empty optional means not read yet, which differs from a language that was read and has no
    // entries.
    std::array<std::optional<Language>, kLanguageCount> languages;
};
Static<Texts> texts;

// Read on first use, because a scene's labels ask for their texts while the scene is still being built.
const Language& LanguageOf(int id) {
    // The id is not checked here, so callers must pass one from 0 to kLanguageCount - 1. The
    // returned reference stays good, because an entry is never replaced once filled.
    std::optional<Language>& language = texts->languages[id];
    if (language) return *language;
    Language entries;
    for (const std::string& file :
         Resources::List(fmt::format("languages/{}", LocalizationManager::languageFiles[id]), ".xml")) {
        // Inserting leaves an existing key alone, so of two files that define the same key the one
        // listed first wins.
        for (auto& entry : ReadKeyedTexts(file, "Language")) entries.insert(std::move(entry));
    }
    return language.emplace(std::move(entries));
}

int DeviceLanguageID() {
    // Only its region says how Chinese is written.
    constexpr std::pair<std::string_view, int> kLocales[] = {
        {"fr", 1}, {"pt", 2}, {"it", 3}, {"ru", 4},    {"zh_TW", 5}, {"zh_HK", 5}, {"zh_MO", 5},
        {"es", 6}, {"de", 7}, {"ja", 8}, {"zh_CN", 9}, {"zh_SG", 9}, {"ko", 10}};
    const std::string language = Device::Language();
    for (const auto& [locale, id] : kLocales) {
        // An entry matches the bare language or the language with its region. "fr" gives 1 in any
        // region, while "zh" needs one: with region "HK" it becomes "zh_HK" and gives 5. "zh" with
        // a region not in the table ends up as English.
        if (locale == language || locale == language + "_" + Device::Region()) return id;
    }
    return LocalizationManager::kEnglish;
}

// The same Chinese character is drawn a little differently in each of the languages that use it.
void ChooseCharacterForms(int id) {
    const std::map<int, std::string_view> forms{{5, "zh-TW"}, {8, "ja"}, {10, "ko"}};
    Fonts::SetLanguage(forms.contains(id) ? forms.at(id) : "zh");
}

}  // namespace

std::string LocalizationManager::GetText(std::string_view key) {
    return FindText(key).value_or("Undefined");
}

std::string LocalizationManager::GetText(std::string_view key, std::initializer_list<std::string_view> values) {
    std::string text = GetText(key);
    int position = 0;
    // The format yields "{0}", then "{1}" and so on. With the values "5" and "Iron", "{1} of {0}"
    // becomes "Iron of 5".
    for (const std::string_view value : values) text = Replace(text, fmt::format("{{{}}}", position++), value);
    return text;
}

std::optional<std::string> LocalizationManager::FindText(std::string_view key) {
    // An id of -1 is skipped, so before a language is chosen the texts are English.
    for (const int id : {currentLanguageID().Get(), kEnglish}) {
        if (id < 0 || id >= kLanguageCount) continue;
        const Language& language = LanguageOf(id);
        if (const auto found = language.find(key); found != language.end()) return found->second;
    }
    return std::nullopt;
}

char LocalizationManager::DecimalSeparator() {
    const int id = currentLanguageID();
    return id >= 0 && id < kLanguageCount ? decimalSeparators[id] : '.';
}

std::string LocalizationManager::LocalizedAsset(std::string_view path) {
    const int id = currentLanguageID();
    if (id < 0 || id >= kLanguageCount) return std::string(path);
    // For id 1 and the path "a.txt" this is "languages/french/a.txt". If there is no such file,
    // the path is returned as it came.
    std::string translated = fmt::format("languages/{}/{}", languageFiles[id], path);
    return Resources::Exists(translated) ? translated : std::string(path);
}

Saved<int>& LocalizationManager::currentLanguageID() {
    return texts->currentID;
}

void LocalizationManager::SetLanguage(int id) {
    if (id == currentLanguageID()) return;
    // Stored before the labels and the scene are refreshed, because their texts are looked up
    // through this id.
    currentLanguageID() = id;
    ChooseCharacterForms(id);
    Label::Retranslate();  // for the labels that outlast the reload
    DataManager::Instance()->ReloadScene();
}

// Has to run before OnCreate to have its effect, since OnCreate replaces a missing choice with
// English. The character forms are set on each call, whether or not a language was detected.
void LocalizationManager::DetectLanguageAndSetIt() {
    if (currentLanguageID() == kNeverChosen) currentLanguageID() = DeviceLanguageID();
    ChooseCharacterForms(currentLanguageID());
}

void LocalizationManager::OnCreate() {
    GetNode()->SetPersistent(true);
    if (currentLanguageID() == kNeverChosen) currentLanguageID() = kEnglish;
    ChooseCharacterForms(currentLanguageID());
    // Reads all the languages up front, so that later lookups and language changes need no file
    // access.
    for (int id = 0; id < kLanguageCount; ++id) LanguageOf(id);
}

}  // namespace game
