#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Velmora::Firebase {

// The bridge to the remote-configuration SDK.
class RemoteConfigBridge {
public:
    struct FetchResult {
        bool fetched = false;  // false if the SDK had nothing new
        std::vector<std::pair<std::string, std::string>> changedEntries;
        std::vector<std::string> removedEntries;
    };

    // Called on any thread.
    class JavaNativeProxy {
    public:
        virtual ~JavaNativeProxy() = default;
        virtual void InitializeSucceeded() = 0;
        virtual void FetchSucceeded(const FetchResult& fetchData) = 0;
        virtual void FetchFailed() = 0;
        // Unasked, when the publisher changes a value.
        virtual void UpdateValues(const FetchResult& fetchData) = 0;
    };

    virtual ~RemoteConfigBridge() = default;
    virtual void SetListener(std::shared_ptr<JavaNativeProxy> listener) = 0;
    virtual void Initialize(std::int64_t minimumFetchIntervalSeconds) = 0;
    virtual void Fetch() = 0;
};

}  // namespace Velmora::Firebase
