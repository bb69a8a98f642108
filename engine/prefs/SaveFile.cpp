/*
 * Loads the save when constructed and from then on writes it from a background thread. Submit
 * merges changes into a waiting batch and raises a request number; the writer takes the batch,
 * writes it without holding the mutex and records the number as tried, which is what Flush waits
 * for. A failed batch goes back to wait and is retried every second. A missing or damaged file is
 * rebuilt from the full set of values in memory.
 */
#include "engine/prefs/SaveFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <utility>

#include "engine/os/Files.h"

namespace engine {
namespace {

constexpr std::chrono::seconds kRetryInterval{1};

}  // namespace

// The folder itself is locked, which works on a full or read-only disk and ends with the process however that ends.
SaveFile::FolderLock::FolderLock(const Path& folder) : descriptor_(open(folder.c_str(), O_RDONLY | O_CLOEXEC)) {
    // Only a lock held elsewhere stops the game. If the folder cannot be opened, or locking fails
    // for another reason, it goes on without the lock.
    if (descriptor_ >= 0 && flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // The destructor does not run when a constructor throws.
        close(descriptor_);
        throw SaveInUseError("The game is already running on the save in " + folder.string() + ".");
    }
}

SaveFile::FolderLock::~FolderLock() {
    if (descriptor_ >= 0) close(descriptor_);
}

SaveFile::SaveFile(const Path& folder, Values& loaded)
    : lock_(folder), file_(folder / "prefs.db"), copy_(folder / "prefs.last-good.db") {
    Load();
    loaded = values_;
    // Has the file made anew at once, without waiting for a change. No mutex is needed before the
    // thread starts.
    if (condition_ == Condition::Missing || condition_ == Condition::Damaged) ++requested_;
    writer_ = std::thread(&SaveFile::WriteInBackground, this);
}

SaveFile::~SaveFile() {
    // Must come before `closing_` is set, because the writer then returns without looking at
    // waiting changes.
    Flush();
    {
        std::lock_guard lock(mutex_);
        closing_ = true;
    }
    changed_.notify_all();
    writer_.join();
}

void SaveFile::Submit(Values changes) {
    std::lock_guard lock(mutex_);
    changes.merge(waiting_);  // keeps the newer value of a key that is in both
    waiting_ = std::move(changes);
    ++requested_;
    changed_.notify_all();
}

void SaveFile::Flush() {
    std::unique_lock lock(mutex_);
    // Raised even when nothing is waiting, so that the writer wakes and a failed batch gets
    // another try now.
    ++requested_;
    changed_.notify_all();
    changed_.wait(lock, [this] { return tried_ == requested_; });
}

std::vector<SaveFile::Report> SaveFile::TakeReports() {
    std::lock_guard lock(mutex_);
    return std::exchange(reports_, {});
}

void SaveFile::Load() {
    if (!Files::Exists(file_)) {
        condition_ = Condition::Missing;
        return;
    }
    try {
        values_ = SaveDatabase::Read(file_);
        // Reached only after a sound read, so a damaged save never replaces the good copy.
        KeepCopy();
    } catch (const SaveDatabase::Error& error) {
        condition_ = error.damaged ? Condition::Damaged : Condition::Unreadable;
        // The copy is loaded for an unreadable save too: the game then runs on its values, though
        // nothing is written.
        const SaveNotice recovery = LoadCopy() ? SaveNotice::Restored : SaveNotice::Lost;
        reports_.push_back({error.damaged ? recovery : SaveNotice::Unreadable, error.what()});
    }
}

bool SaveFile::LoadCopy() {
    try {
        values_ = SaveDatabase::Read(copy_);
        return true;
    } catch (const SaveDatabase::Error&) {
        return false;
    }
}

void SaveFile::KeepCopy() const {
    try {
        SaveDatabase::Replace(copy_, values_);
    } catch (const std::runtime_error&) {
        // The older copy stays, and the first real write reports the disk.
    }
}

// Copied rather than moved, so that a kill before the new file is in place still finds a save to recover.
void SaveFile::SetDamagedFileAside() const {
    const std::string damaged = Files::Read(file_);
    // Takes the first free number: with 1 and 2 present it writes prefs.damaged-3.db.
    for (int number = 1;; ++number) {
        const Path aside = file_.parent_path() / fmt::format("prefs.damaged-{}.db", number);
        if (!Files::Exists(aside)) return Files::Write(aside, damaged);
    }
}

void SaveFile::WriteInBackground() {
    bool failing = false;
    std::unique_lock lock(mutex_);
    while (true) {
        const bool asked = changed_.wait_for(lock, kRetryInterval, [this] { return closing_ || tried_ != requested_; });
        if (closing_) return;
        // A wait that times out matters only after a failure, when it is time to retry.
        if (!asked && !failing) continue;

        // Read together with the batch. If request 4 is being written and a Submit makes it 5,
        // `tried_` becomes 4 and the loop goes round again.
        const unsigned request = requested_;
        Values changes = std::exchange(waiting_, {});
        lock.unlock();
        const std::optional<std::string> failure = TryWrite(changes);
        lock.lock();

        // Keys submitted during the write keep their newer value: a failed a=1 does not replace a
        // waiting a=2.
        if (failure) waiting_.merge(changes);
        // Reports only the change between working and failing, not each failed retry.
        if (failure.has_value() != failing) {
            failing = !failing;
            reports_.push_back({failing ? SaveNotice::DiskFailing : SaveNotice::DiskRecovered, failure.value_or("")});
        }
        // Set after the report is added, so whoever returns from Flush finds it.
        tried_ = request;
        changed_.notify_all();
    }
}

// Returns the reason for a failure.
std::optional<std::string> SaveFile::TryWrite(const Values& changes) {
    if (condition_ == Condition::Unreadable) return std::nullopt;
    // Done before writing, so that a rebuilt file includes these changes. Repeating it on a retry
    // does no harm.
    for (const auto& [key, value] : changes) values_[key] = value;
    if (!Files::Exists(file_)) condition_ = Condition::Missing;
    try {
        if (condition_ == Condition::Damaged) {
            SetDamagedFileAside();
            // Reached only once the damaged file has been copied; if that throws, the next try
            // starts with the copying again.
            condition_ = Condition::Missing;
        }
        if (condition_ == Condition::Missing) {
            SaveDatabase::Replace(file_, values_);
            condition_ = Condition::Sound;
        } else if (!changes.empty()) {
            SaveDatabase::Update(file_, changes);
        }
        return std::nullopt;
    } catch (const SaveDatabase::Error& error) {
        if (!error.damaged || condition_ != Condition::Sound) return error.what();
        condition_ = Condition::Damaged;
        // Goes one level deep at most, as the condition is no longer Sound.
        return TryWrite(changes);
    } catch (const FileError& error) {
        return error.what();
    }
}

}  // namespace engine
