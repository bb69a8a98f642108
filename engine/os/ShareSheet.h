#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Static.h"

namespace engine {

// What the player passes on to other apps. Any member may be empty.
struct ShareContent {
    std::string title;
    std::string subject;
    std::string text;
    std::vector<std::filesystem::path> files;
};

// The platform's way of passing content on.
class ShareTarget {
public:
    virtual ~ShareTarget() = default;
    virtual void Share(const ShareContent& content) = 0;
};

// Offers content to other apps, and reports no outcome. Nothing happens until a target is plugged in.
class ShareSheet {
public:
    static void Open(const ShareContent& content) {
        if (*target_) (*target_)->Share(content);
    }
    static void Use(std::shared_ptr<ShareTarget> target) { target_ = std::move(target); }

private:
    static inline Static<std::shared_ptr<ShareTarget>> target_;
};

}  // namespace engine
