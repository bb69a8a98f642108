#pragma once

#include <system_error>

#include "sdk/foundation/core/Exceptions.h"

namespace Velmora {

// The SDK's numbers for file errors. They are the same on every platform, and are not errno values.
enum class IOErrorCode {
    None = 0,
    FileNotFound = 2,
    DirectoryNotFound = 3,
    AccessDenied = 5,
    OutOfMemory = 14,
    WriteProtected = 19,
    GeneralFailure = 31,
    SharingViolation = 32,
    HandleDiskFull = 39,
    DiskFull = 112,
};

// A file operation failed.
class IOException : public Exception {
public:
    IOException(const std::string& message, IOErrorCode code) : Exception(message), code_(code) {}
    IOException(const std::string& message, std::error_code reason);
    explicit IOException(const std::system_error& error) : IOException(error.what(), error.code()) {}

    IOErrorCode Code() const { return code_; }
    int HResult() const;
    bool IsDiskFull() const { return code_ == IOErrorCode::DiskFull || code_ == IOErrorCode::HandleDiskFull; }

private:
    IOErrorCode code_;
};

}  // namespace Velmora
