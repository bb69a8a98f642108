/*
 * Gives the outcomes an asset request can end with, a message text for each, and the translation
 * from the file downloader's own status codes into them.
 */
#pragma once

#include "sdk/foundation/web/FileDownloaderStatusCode.h"

namespace Velmora::Assets {

enum class AssetsRequestStatusCode {
    Success = 0,
    UnknownError = 1,
    ResourceSaveFailed = 100,
    NoSpaceOnDisk = 101,
    ResourceLoadFailed = 200,
    BadWebRequest = 400,
    WebRequestCanceled = 401,
    AlreadyDownloading = 402,
    ClientClosedRequest = 499,
    ServerError = 500,
};

std::string_view GetMessage(AssetsRequestStatusCode statusCode);  // empty for an unknown code
AssetsRequestStatusCode AnalyzeFileDownloaderStatusCode(Web::FileDownloaderStatusCode code);

}  // namespace Velmora::Assets
