#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/prefs/PrefValue.h"

namespace engine {

// Something about the save that the player should be told.
enum class SaveNotice {
    Restored,       // the save was damaged; it was set aside and the last sound copy is in use
    Lost,           // the save was damaged and there is no copy; it was set aside and the game starts afresh
    Unreadable,     // the save cannot be read; it is left untouched and this run is not saved
    DiskFailing,    // the disk is full or read-only; the game goes on and keeps trying
    DiskRecovered,  // everything has been saved after all
};

// The notice as an English sentence.
std::string_view Describe(SaveNotice notice);

// Another game is running on the same save.
struct SaveInUseError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The saved state: a typed map in memory whose changes reach the disk in the background, whole frames at a time.
// Main thread only. A value with a fixed meaning is better declared once as a Saved<T>.
class Prefs {
public:
    // Reading. An absent key, or one that holds another type, gives the fallback.
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static bool GetBool(std::string_view key, bool fallback = false) { return GetInt(key, fallback) != 0; }
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static const PrefValue& Get(std::string_view key);
    static bool HasKey(std::string_view key);
    static std::vector<std::string> Keys();  // sorted

    // Writing
    static void SetInt(std::string_view key, int value) { Set(key, value); }
    static void SetFloat(std::string_view key, float value) { Set(key, value); }
    static void SetBool(std::string_view key, bool value) { SetInt(key, value); }
    static void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
    static void Set(std::string_view key, PrefValue value);
    static void DeleteKey(std::string_view key) { Set(key, {}); }
    static void DeleteAll();
    static void Save();  // only hurries: the write starts when this frame ends

    // For the application. Open loads Paths::Data()/prefs.db or throws SaveInUseError; values set before it win.
    // Without it the values live in memory only.
    static void Open();
    static std::optional<SaveNotice> TakeNotice();  // the oldest that nobody has taken yet

    // For the engine's loop, between frames. Flush waits until the disk has everything or has refused it.
    static void EndFrame();
    static void Flush();
};

namespace detail {

struct PrefSlot;

// A key that remembers where its value lives, so that reading needs no look-up.
class PrefKey {
public:
    explicit PrefKey(std::string name) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }
    const PrefValue& Get() const;
    void Set(PrefValue value) const;

private:
    PrefSlot& Slot() const;

    std::string name_;
    mutable PrefSlot* slot_ = nullptr;
    mutable unsigned store_ = 0;  // which store `slot_` is in: a static key outlives ResetStatics()
};

}  // namespace detail
}  // namespace engine
