#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/prefs/Prefs.h"
#include "engine/prefs/SaveDatabase.h"

namespace engine {

// The save in one folder: locks it against a second game, recovers it when damaged, and writes it on its own thread.
class SaveFile {
public:
    using Values = SaveDatabase::Values;
    struct Report {
        SaveNotice notice;
        std::string reason;
    };

    // Loads the save into `loaded`, or throws SaveInUseError.
    SaveFile(const Path& folder, Values& loaded);
    ~SaveFile();

    // The changes are written in one transaction, together with any earlier ones that are still waiting.
    void Submit(Values changes);
    // Waits until everything submitted has been written, or has been tried once more.
    void Flush();
    std::vector<Report> TakeReports();

private:
    class FolderLock {
    public:
        explicit FolderLock(const Path& folder);
        FolderLock(const FolderLock&) = delete;
        ~FolderLock();

    private:
        int descriptor_;
    };

    void Load();
    bool LoadCopy();
    void KeepCopy() const;
    void SetDamagedFileAside() const;
    void WriteInBackground();
    std::optional<std::string> TryWrite(const Values& changes);

    const FolderLock lock_;
    const Path file_;
    const Path copy_;

    // The writer's own, once it runs
    Values values_;  // all of them, so that a file that is damaged or deleted in mid-game can be made again
    enum class Condition { Sound, Missing, Damaged, Unreadable } condition_ = Condition::Sound;

    // Shared with the writer
    std::mutex mutex_;
    std::condition_variable changed_;
    Values waiting_;
    std::vector<Report> reports_;
    unsigned requested_ = 0;  // the number of the latest request to write, and of the latest one tried
    unsigned tried_ = 0;
    bool closing_ = false;

    std::thread writer_;
};

}  // namespace engine
