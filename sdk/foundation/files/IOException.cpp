/*
 * Translates the reason of a failed file operation into the SDK's own number. The constructor maps
 * it once through CodeOf and keeps only the result, to which HResult adds the facility bits on
 * request.
 */
#include "sdk/foundation/files/IOException.h"

#include "sdk/foundation/files/FileUtility.h"

namespace Velmora {
namespace {

// Only the value counts, not the category. Any value not listed, even 0, becomes GeneralFailure.
IOErrorCode CodeOf(std::error_code reason) {
    switch (reason.value()) {
        case ENOENT: return IOErrorCode::FileNotFound;
        case ENOTDIR: return IOErrorCode::DirectoryNotFound;
        case EACCES:
        case EPERM:
        case EISDIR: return IOErrorCode::AccessDenied;
        case ENOMEM: return IOErrorCode::OutOfMemory;
        case EROFS: return IOErrorCode::WriteProtected;
        case EBUSY:
        case ETXTBSY: return IOErrorCode::SharingViolation;
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return IOErrorCode::DiskFull;
        default: return IOErrorCode::GeneralFailure;
    }
}

}  // namespace

IOException::IOException(const std::string& message, std::error_code reason) : IOException(message, CodeOf(reason)) {}

// FileNotFound, which is 2, gives 0x80070002.
int IOException::HResult() const {
    return Utility::FileUtility::GetHResultFromErrorCode(static_cast<int>(code_));
}

}  // namespace Velmora
