#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Console.h"

namespace Velmora::TesterGUI {

struct ConsoleMessage {
    std::string message;
    engine::LogKind type = engine::LogKind::Info;
    int sequenceNumber = 0;
};

// A list that drops a chunk of its oldest items once it is that much over its capacity. Without one it is unbounded.
template <class T>
class LimitedList {
public:
    explicit LimitedList(int capacity = 0, int removeOverlap = 0)
        : capacity_(capacity), removeOverlap_(removeOverlap) {}

    void Add(T item) {
        list_.push_back(std::move(item));
        // Even with no chunk configured, the list must not grow for ever.
        if (capacity_ > 0 && Count() > capacity_ + removeOverlap_) RemoveOldest(std::max(removeOverlap_, 1));
    }
    void RemoveOldest(int count) { list_.erase(list_.begin(), list_.begin() + count); }
    void Clear() { list_.clear(); }

    int Count() const { return static_cast<int>(list_.size()); }
    const std::vector<T>& Items() const { return list_; }

private:
    int capacity_;
    int removeOverlap_;
    std::vector<T> list_;
};

class MessageList : public LimitedList<ConsoleMessage> {
public:
    using LimitedList::LimitedList;

    // One message a line, numbered from 1.
    explicit MessageList(const std::vector<std::string>& lines) {
        for (const std::string& line : lines) Add({line, engine::LogKind::Info, Count() + 1});
    }
};

}  // namespace Velmora::TesterGUI
