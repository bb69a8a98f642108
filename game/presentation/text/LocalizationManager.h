#pragma once

#include <array>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "engine/prefs/Saved.h"
#include "game/state/Singleton.h"

namespace game {

// Every text of the game, by key, in the player's language. It lives in the boot scene and outlasts scene loads.
class LocalizationManager : public Singleton<LocalizationManager> {
public:
    static constexpr int kEnglish = 0;
    // The folders under assets/languages, by language id. A language is all the XML files in its folder.
    static constexpr std::array<std::string_view, 11> languageFiles = {
        "english", "french",   "portuguese",         "italian", "russian", "chinese_traditional", "spanish",
        "german",  "japanese", "chinese_simplified", "korean"};
    // What each of them writes between the whole part of a number and its fraction, in the same order.
    static constexpr std::array<char, 11> decimalSeparators = {'.', ',', ',', ',', ',', '.', ',', ',', '.', '.', '.'};

    // The text in the current language, or else in English, or else "Undefined".
    static std::string GetText(std::string_view key);
    static std::optional<std::string> FindText(std::string_view key);
    // The text of a key with "{0}", "{1}", ... replaced by the values, since languages order words differently.
    static std::string GetText(std::string_view key, std::initializer_list<std::string_view> values);
    // A text asset in the current language: the file of the same path in the language's folder, where there is one.
    static std::string LocalizedAsset(std::string_view path);

    // The decimal separator of the current language; a point until one is chosen.
    static char DecimalSeparator();

    // -1 until the first start.
    static engine::Saved<int>& currentLanguageID();
    // Reloads the scene if this is a change, so that every text is built again.
    static void SetLanguage(int id);
    // Without a reload.
    static void ChangeLanguage(int ID) { currentLanguageID() = ID; }
    // Takes the device's language, unless one has been chosen.
    static void DetectLanguageAndSetIt();

private:
    void OnCreate() override;
};

inline std::string GetText(std::string_view key) {
    return LocalizationManager::GetText(key);
}

inline std::string GetText(std::string_view key, std::initializer_list<std::string_view> values) {
    return LocalizationManager::GetText(key, values);
}

}  // namespace game
