/*
 * Names the ways a file download can end, each with a fixed number.
 */
#pragma once

#include <string_view>

namespace Velmora::Web {

enum class FileDownloaderStatusCode {
    Success = 0,
    UnknownError = 1,
    Timeout = 2,
    FileSaveFailed = 100,
    NoSpaceOnDisk = 101,
    FileAlreadyExist = 102,
    BadWebRequest = 400,
    // Not HTTP's 401: AnalyzeHttpStatusCode turns that status into BadWebRequest.
    WebRequestCanceled = 401,
    ServerError = 500,
};

std::string_view GetMessage(FileDownloaderStatusCode statusCode);  // empty for an unknown code
FileDownloaderStatusCode AnalyzeHttpStatusCode(int httpStatusCode);

}  // namespace Velmora::Web
