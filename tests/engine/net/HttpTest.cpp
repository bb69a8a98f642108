/*
 * Drives the HTTP client against a loopback server and checks what arrives on either side. The
 * tests tell the server how to answer a path, send a request, then look at the response, the
 * requests the server recorded or the downloaded file. Send and Get give a task to await, while
 * Perform hands back its response directly.
 */
#include "engine/net/Http.h"

#include "engine/async/MainThread.h"
#include "engine/os/Files.h"
#include "engine/os/Gzip.h"
#include "tests/support/EngineTest.h"
#include "tests/support/FullDisk.h"
#include "tests/support/LoopbackServer.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

struct HttpTest : EngineTest {
    LoopbackServer server;
    Path folder = Home() / "downloads";
};

TEST_F(HttpTest, CarriesMethodHeadersAndBodyBothWays) {
    // The body travels packed, so the client has to unpack it before it can equal "pong".
    server.On("/echo", {.body = Gzip::Compress("pong"), .headers = {{"Content-Encoding", "gzip"}, {"X-Kind", "a"}}});
    const HttpResponse response = Await(Http::Send({.url = server.Url("/echo?q=a b"),
                                                    .method = "PUT",
                                                    .headers = {{"X-Token", "7"}},
                                                    .body = "ping",
                                                    .decompress = true}));
    EXPECT_TRUE(response.IsSuccess()) << response.errorText;
    EXPECT_EQ(response.body, "pong");
    EXPECT_EQ(response.headers.Find("x-kind"), "a");
    const LoopbackServer::Request sent = server.Requests().at(0);
    EXPECT_EQ(sent.method + " " + sent.target + " " + sent.body, "PUT /echo?q=a%20b ping");
    EXPECT_EQ(sent.headers.Find("X-Token"), "7");
}

TEST_F(HttpTest, NamesEachKindOfFailureAndLeavesNoFile) {
    Files::Write(Home() / "secret", "secret");
    const std::string secret = "file://" + (Home() / "secret").string();
    server.On("/stall", {.body = "abc", .stall = true});
    // 500 bytes at 10 ms each need 5 s, so the overall limit of 100 ms ends this answer although
    // bytes keep arriving.
    server.On("/slow", {.body = std::string(500, 'x'), .secondsPerByte = 0.01});
    // The redirect leads to a file that exists, so following it would succeed. Refusing it counts
    // as Connection, since the address asked for was itself good.
    server.On("/escape", {.status = 302, .headers = {{"Location", secret}}});
    const std::pair<HttpRequest, HttpError> cases[] = {
        {{.url = secret}, HttpError::BadRequest},
        {{.url = server.Url("/"), .headers = {{"A", "b\r\nC: d"}}}, HttpError::BadRequest},
        {{.url = server.Url("/escape")}, HttpError::Connection},
        {{.url = LoopbackServer::UnreachableUrl()}, HttpError::Connection},
        {{.url = server.Url("/missing")}, HttpError::Status},
        {{.url = server.Url("/stall"), .stallTimeout = 100ms}, HttpError::Timeout},
        {{.url = server.Url("/slow"), .timeout = 100ms}, HttpError::Timeout},
    };
    // The request is a copy, because the table is const and downloadTo has yet to be set.
    for (auto [request, expected] : cases) {
        request.downloadTo = folder / "file";
        EXPECT_EQ(Await(Http::Send(request)).error, expected) << request.url;
        EXPECT_THAT(Files::List(folder), testing::IsEmpty());
    }
}

TEST_F(HttpTest, DownloadsThroughARedirectWithProgressOnTheMainThread) {
    server.On("/old", {.status = 302, .body = "moved", .headers = {{"Location", "/new"}}});
    // 60 bytes at 10 ms each take about 600 ms, longer than the stall limit of 500 ms, so that
    // limit has to run from the latest data and not from the start.
    server.On("/new", {.body = std::string(60, 'x'), .secondsPerByte = 0.01});
    std::vector<float> progress;
    const HttpResponse response = Await(Http::Send({.url = server.Url("/old"),
                                                    .stallTimeout = 500ms,
                                                    .downloadTo = folder / "file",
                                                    .onProgress = [&](HttpProgress step) {
                                                        EXPECT_TRUE(MainThread::IsCurrent());
                                                        progress.push_back(step.Fraction());
                                                    }}));
    EXPECT_EQ(response.finalUrl, server.Url("/new"));
    EXPECT_EQ(Files::Read(folder / "file"), std::string(60, 'x'));
    ASSERT_GT(progress.size(), 1u);
    EXPECT_EQ(progress.back(), 1);
}

TEST_F(HttpTest, AFullDiskKeepsTheOldFile) {
    server.On("/file", {.body = "new"});
    Files::Write(folder / "file", "old");
    // The FullDisk temporary lives to the end of the whole expression, so it covers the download
    // and is gone before the file is read back.
    const HttpResponse response =
        (FullDisk(), Http::Perform({.url = server.Url("/file"), .downloadTo = folder / "file"}));
    EXPECT_EQ(response.error, HttpError::File);
    EXPECT_EQ(Files::Read(folder / "file"), "old");
}

TEST_F(HttpTest, CancellingEndsARequestToASilentServer) {
    server.On("/stall", {.stall = true});
    const CancellationSource source;
    const Task<HttpResponse> task = Http::Get(server.Url("/stall"), source.Token());
    // Cancelling waits until the server has the request, so that it meets a transfer under way.
    ASSERT_TRUE(StepUntil([&] { return !server.Requests().empty(); }));
    source.Cancel();
    EXPECT_THROW(Await(task), CancelledError);
}

}  // namespace
}  // namespace engine
