/*
 * Runs real requests against a loopback server and compares both sides: what the caller is told
 * and what the server received. A test sets up the server's answer, sends the request, then steps
 * the engine until the request has finished, because completion arrives asynchronously. Downloads
 * go the same way but end in a file under the test's home directory, which a later download of the
 * same address then finds.
 */
#include "engine/async/MainThread.h"
#include "engine/os/Files.h"
#include "sdk/foundation/web/FileDownloadRequest.h"
#include "sdk/foundation/web/WebRequest.h"
#include "tests/sdk/SdkTest.h"
#include "tests/support/LoopbackServer.h"

namespace Velmora::Web {
namespace {

using Status = FileDownloaderStatusCode;

struct WebTest : SdkTest {
    WebTest() { StartSdk(); }

    // Sends the request and tells which events came, in order, and on which thread.
    static std::string Exchange(const std::shared_ptr<WebRequest>& request) {
        // The handlers write to this plain string, possibly on a worker thread. The atomic flag is
        // set last, so once the waiting thread sees it, the whole string is visible too. The
        // handlers hold references to both locals, so the function has to stay until the callback
        // has run.
        std::string events;
        std::atomic<bool> finished = false;
        request->Succeeded.Add([&] { events += "succeeded "; });
        request->Failed.Add([&] { events += "failed "; });
        request->Executed.Add([&] { events += "executed "; });
        request->Send([&] {
            events += engine::MainThread::IsCurrent() ? "on main" : "on worker";
            finished = true;
        });
        EXPECT_TRUE(StepUntil([&] { return finished.load(); }));
        return events;
    }

    LoopbackServer server;
};

TEST_F(WebTest, ARequestCarriesItsParametersAndHeaders) {
    server.On("/a", {.body = "answer", .headers = {{"X-Id", "7"}}});
    const auto request = std::make_shared<WebRequest>(
        server.Url("/a"), UrlEncodedPayload::CreateFromDictionary({{"a", "1"}, {"b", "x y"}}));
    request->SetRequestHeader("user-agent", "Tester");
    request->SetRequestHeader("Range", "bytes=0-1");
    request->Authorization = "Token 1";

    // The outcome event comes before Executed, and the Send callback comes last. Without dispatch
    // to the main thread it runs on a worker.
    EXPECT_EQ(Exchange(request), "succeeded executed on worker");
    EXPECT_EQ(request->Response()->Text(), "answer");
    EXPECT_EQ(request->GetResponseHeader("x-id"), "7");
    const LoopbackServer::Request sent = server.Requests().at(0);
    // For a GET the payload travels in the query, with the space written as %20 and not as a plus.
    EXPECT_EQ(sent.method + " " + sent.target, "GET /a?a=1&b=x%20y");
    EXPECT_EQ(sent.headers.Find("User-Agent"), "Tester");
    EXPECT_EQ(sent.headers.Find("Authorization"), "Token 1");
}

TEST_F(WebTest, AFailedRequestKeepsWhatTheServerSaid) {
    // Set before the requests are made, so both give their callback on the main thread, unlike the
    // request in the test above.
    WebRequest::DispatchEventsToMainThreadByDefault = true;
    const auto missing = std::make_shared<WebRequest>(server.Url("/missing"));
    EXPECT_EQ(Exchange(missing), "failed executed on main");
    EXPECT_EQ(missing->Response()->code, 404);
    // An error status counts as a failure, yet the code and body remain readable.
    EXPECT_EQ(missing->Response()->Text(), "Not found");

    server.On("/stall", {.stall = true});
    const auto stalled = std::make_shared<WebRequest>(server.Url("/stall"));
    // The server holds back its answer, so the timeout has to end this request. A response with a
    // message must exist even then.
    stalled->Timeout = 50;
    EXPECT_EQ(Exchange(stalled), "failed executed on main");
    EXPECT_NE(stalled->Response()->message, "");

    // An unsupported scheme is reported by an exception instead of the Failed event.
    EXPECT_THROW(std::make_shared<WebRequest>("ftp://example.com/")->Send(), ArgumentException);
}

TEST_F(WebTest, ADownloadIsNamedAfterItsAddressAndDoesNotOverwrite) {
    // Sixty bytes at 0.01 seconds each make the transfer last about 0.6 seconds.
    server.On("/slow.txt", {.body = std::string(60, 'x'), .secondsPerByte = 0.01});
    const auto start = [&] {
        const auto request =
            std::make_shared<FileDownloadRequest>(server.Url("/slow.txt"), Utility::TargetDirectory::Cache, 400);
        request->StartDownload();
        return request;
    };
    const auto first = start();
    ASSERT_TRUE(StepUntil([&] { return first->Completed(); }));
    EXPECT_EQ(first->StatusCode(), Status::Success) << first->Error();
    EXPECT_EQ(first->DownloadProgress(), 1);
    EXPECT_EQ(engine::Files::Size(Home() / "cache/slow.txt"), 60);

    // The status is read straight after the start, without stepping, and the server still counts
    // one request: the existing file is noticed before anything is sent.
    EXPECT_EQ(start()->StatusCode(), Status::FileAlreadyExist);
    EXPECT_EQ(server.Requests().size(), 1u);
}

}  // namespace
}  // namespace Velmora::Web
