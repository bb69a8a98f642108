/*
 * Turns download outcomes into fixed English texts, and folds HTTP status numbers into three of
 * those outcomes.
 */
#include "sdk/foundation/web/FileDownloaderStatusCode.h"

namespace Velmora::Web {

using enum FileDownloaderStatusCode;

std::string_view GetMessage(FileDownloaderStatusCode statusCode) {
    switch (statusCode) {
        case Success: return "File has been successfully downloaded.";
        case UnknownError: return "Unknown file downloading error.";
        case Timeout: return "Request timed out.";
        case FileSaveFailed: return "Unknown error while saving file on disk.";
        case NoSpaceOnDisk: return "Not enough space on disk to save file.";
        case FileAlreadyExist:
            return "Destination target file exists. Set OverwriteIfExists to true, if you want to enable file "
                   "overwrites";
        case BadWebRequest: return "Invalid web request.";
        case WebRequestCanceled: return "Web request has been cancelled.";
        case ServerError: return "Unknown server error.";
    }
    // Reached only by a value outside the enumerators, which a cast can produce.
    return {};
}

FileDownloaderStatusCode AnalyzeHttpStatusCode(int httpStatusCode) {
    // Integer division leaves the class of the status: 204 gives 2 and Success, 503 gives 5 and
    // ServerError, while 302, 404 and 0 all end as BadWebRequest.
    switch (httpStatusCode / 100) {
        case 2: return Success;
        case 5: return ServerError;
        default: return BadWebRequest;
    }
}

}  // namespace Velmora::Web
