/*
 * Keeps the preferences as slots in memory and passes the changed ones to the save file in
 * batches. A read or write finds its slot by key, or through the pointer that a PrefKey remembers,
 * and a write that alters the value queues the slot. EndFrame submits the queue when the interval
 * has passed, while Flush submits at once and waits for the disk. What the writer thread reports
 * comes back the same way, as notices for TakeNotice. Until Open has made the file, changes simply
 * stay queued.
 */
#include "engine/prefs/Prefs.h"

#include <chrono>
#include <deque>
#include <unordered_map>

#include "engine/core/Console.h"
#include "engine/core/Static.h"
#include "engine/prefs/SaveFile.h"

namespace engine {

struct detail::PrefSlot {
    // Views the map node's own key, which stays put when the map grows.
    std::string_view key;
    PrefValue value;
    // True while the slot is in Store::changed, so that it is queued once however often it is
    // written.
    bool changed = false;
};

namespace {

using detail::PrefSlot;
using SteadyClock = std::chrono::steady_clock;

constexpr std::chrono::milliseconds kSaveInterval{500};

// Lets the map be searched by string_view without building a std::string.
struct TextHash : std::hash<std::string_view> {
    using is_transparent = void;
};

// Deliberately not a Static: it tells each store from those that ResetStatics() discarded.
constinit unsigned storesMade = 0;

struct Store {
    // Runs while `file` still exists. As the last member, `file` is then destroyed first, and its
    // destructor flushes what was submitted here.
    ~Store() { SubmitChanges(); }

    // A mere read also adds a slot for an unknown key. It holds std::monostate, which HasKey and
    // Keys take as absent.
    PrefSlot& SlotFor(std::string_view key) {
        auto found = slots.find(key);
        if (found == slots.end()) {
            found = slots.emplace(key, PrefSlot()).first;
            found->second.key = found->first;
        }
        return found->second;
    }

    // An equal value queues nothing. A slot that goes from 1 to 2 to 3 between two submissions is
    // queued once and sends only the 3.
    void Write(PrefSlot& slot, PrefValue value) {
        if (slot.value == value) return;
        slot.value = std::move(value);
        if (!std::exchange(slot.changed, true)) changed.push_back(&slot);
    }

    void SubmitChanges() {
        if (!file || changed.empty()) return;
        SaveFile::Values changes;
        for (PrefSlot* slot : std::exchange(changed, {})) {
            // A deleted key travels as std::monostate, which removes its row from the file.
            changes.emplace(slot->key, slot->value);
            slot->changed = false;
        }
        file->Submit(std::move(changes));
        nextSave = SteadyClock::now() + kSaveInterval;
    }

    void CollectNotices() {
        for (const auto& [notice, reason] : file->TakeReports()) {
            Console::Warning(reason.empty() ? std::string(Describe(notice))
                                            : fmt::format("{} ({})", Describe(notice), reason));
            notices.push_back(notice);
        }
    }

    // Starts at 1, so the 0 in a new PrefKey matches no store.
    const unsigned number = ++storesMade;
    std::unordered_map<std::string, PrefSlot, TextHash, std::equal_to<>> slots;  // never erased: keys point into it
    std::vector<PrefSlot*> changed;
    std::deque<SaveNotice> notices;
    SteadyClock::time_point nextSave;
    std::unique_ptr<SaveFile> file;
};
Static<Store> store;

}  // namespace

std::string_view Describe(SaveNotice notice) {
    switch (notice) {
        case SaveNotice::Restored: return "Your saved game was damaged, so an earlier copy has been restored.";
        case SaveNotice::Lost: return "Your saved game was damaged and there is no copy, so the game starts afresh.";
        case SaveNotice::Unreadable: return "Your saved game cannot be read. Progress will not be saved this time.";
        case SaveNotice::DiskFailing: return "Progress cannot be saved: the disk is full or read-only.";
        case SaveNotice::DiskRecovered: return "Progress is being saved again.";
    }
    return {};
}

int Prefs::GetInt(std::string_view key, int fallback) {
    // The stored type must match exactly: a float 3 is not converted and gives the fallback.
    const auto* value = std::get_if<int>(&Get(key));
    return value ? *value : fallback;
}

float Prefs::GetFloat(std::string_view key, float fallback) {
    const auto* value = std::get_if<float>(&Get(key));
    return value ? *value : fallback;
}

std::string Prefs::GetString(std::string_view key, std::string_view fallback) {
    const auto* value = std::get_if<std::string>(&Get(key));
    return value ? *value : std::string(fallback);
}

const PrefValue& Prefs::Get(std::string_view key) {
    return store->SlotFor(key).value;
}
bool Prefs::HasKey(std::string_view key) {
    return !std::holds_alternative<std::monostate>(Get(key));
}

std::vector<std::string> Prefs::Keys() {
    std::vector<std::string> keys;
    for (const auto& [key, slot] : store->slots) {
        if (!std::holds_alternative<std::monostate>(slot.value)) keys.push_back(key);
    }
    std::ranges::sort(keys);
    return keys;
}

void Prefs::Set(std::string_view key, PrefValue value) {
    store->Write(store->SlotFor(key), std::move(value));
}

void Prefs::DeleteAll() {
    // Slots are emptied and not erased, because PrefKeys point at them and the file must still be
    // told of each deletion.
    for (auto& [key, slot] : store->slots) store->Write(slot, {});
}

void Prefs::Save() {
    // Makes the time test in EndFrame pass, whatever is left of the interval.
    store->nextSave = {};
}

void Prefs::Open() {
    if (store->file) return;
    SaveFile::Values loaded;
    // If the constructor throws, `file` stays null and the values go on living in memory.
    store->file = std::make_unique<SaveFile>(Paths::Data(), loaded);
    for (auto& [key, value] : loaded) {
        // Assigned directly and not through Write, so that loaded values are not queued to be
        // saved again.
        if (PrefSlot& slot = store->SlotFor(key); !slot.changed) slot.value = std::move(value);
    }
    store->CollectNotices();
}

std::optional<SaveNotice> Prefs::TakeNotice() {
    if (store->notices.empty()) return std::nullopt;
    const SaveNotice notice = store->notices.front();
    store->notices.pop_front();
    return notice;
}

void Prefs::EndFrame() {
    if (!store->file) return;
    if (!store->changed.empty() && SteadyClock::now() >= store->nextSave) store->SubmitChanges();
    // Needed even in a frame without changes, since the writer may report at any time.
    store->CollectNotices();
}

void Prefs::Flush() {
    if (!store->file) return;
    store->SubmitChanges();
    store->file->Flush();
    store->CollectNotices();
}

const PrefValue& detail::PrefKey::Get() const {
    return Slot().value;
}
void detail::PrefKey::Set(PrefValue value) const {
    store->Write(Slot(), std::move(value));
}

PrefSlot& detail::PrefKey::Slot() const {
    Store& current = *store;
    // After a reset `slot_` points into a store that is gone, so the number is compared before the
    // pointer is used.
    if (store_ != current.number) {
        slot_ = &current.SlotFor(name_);
        store_ = current.number;
    }
    return *slot_;
}

}  // namespace engine
