/*
 * Drives the assets service through real requests to a loopback server and checks two things: what
 * callers are told, and which files remain in the cache folder. Start writes a configuration that
 * points at the server and starts the SDK. Replies may be set before or after it, but must be in
 * place before the request that needs them. Requests make progress only while the engine is
 * stepped, so the helpers step until a callback or a request reports its end. Checks made without
 * stepping therefore show that an answer came within the call itself.
 */
#include "engine/assets/AssetBundle.h"
#include "engine/core/Clock.h"
#include "engine/core/Strings.h"
#include "engine/os/Files.h"
#include "engine/render/Texture.h"
#include "sdk/foundation/assets/IAssetsService.h"
#include "sdk/foundation/assets/cache/AssetsUtility.h"
#include "sdk/foundation/assets/cache/Cache.h"
#include "sdk/foundation/core/Core.h"
#include "tests/sdk/SdkTest.h"
#include "tests/support/FullDisk.h"
#include "tests/support/LoopbackServer.h"

namespace Velmora::Assets {
namespace {

using engine::Files;
using testing::ElementsAre;
using testing::IsEmpty;
using Status = AssetsRequestStatusCode;

// The images are one pixel high, and the width is the mark by which a test tells which of several
// images was loaded.
std::string Png(int width) {
    return engine::Bitmap(width, 1).EncodePng();
}

struct AssetsServiceTest : SdkTest {
    struct Outcome {
        bool done = false;
        bool successful = false;
        Status status{};
        std::string error;
        std::string file;
    };

    // The fields are pasted unquoted between the braces of the variant, so they must already be
    // JSON. Resource("a", "") gives {"identifier": "a", "defaultVariant": {}}; the doubled braces
    // are how fmt writes single ones.
    static std::string Resource(std::string identifier, std::string variantFields) {
        return fmt::format(R"({{"identifier": "{}", "defaultVariant": {{{}}}}})", identifier, variantFields);
    }

    // Reads serverUrl when called, so a test that wants another address must set it beforehand. A
    // failed ASSERT leaves only this helper, not the test that called it.
    void Start(const std::vector<std::string>& resources = {}, int timeout = 5000) {
        Configure(
            fmt::format(R"({{"CoreAssets": {{"timeout": {}, "serverConfig": {{"url": "{}"}}, "resources": [{}]}}}})",
                        timeout, serverUrl, engine::Join(",", resources)));
        StartSdk();
        assets = Core::Assets();
        ASSERT_TRUE(assets && assets->IsInitialized());
    }

    // Keeps a reference, so the outcome must outlive the request. Each call overwrites the whole
    // outcome, which leaves the last ending visible if there are several.
    static IAssetsService::DownloadCallback NoteIn(Outcome& outcome) {
        return [&outcome](IAssetFileDownloadRequest& request) {
            outcome = {true, request.IsSuccessful(), request.StatusCode(), request.Error(), request.DestinationPath()};
        };
    }

    // The same recorder is given for success and for failure, so the wait ends whichever of the
    // two is called. The wait also keeps the local outcome alive until the callback has used it.
    Outcome Download(const std::string& url, std::uint32_t version) {
        Outcome outcome;
        assets->DownloadTemporaryResource(url, version, {}, NoteIn(outcome), NoteIn(outcome));
        EXPECT_TRUE(StepUntil([&] { return outcome.done; }));
        return outcome;
    }

    // Holds the request by value, which keeps it alive while the engine is stepped. EXPECT is used
    // because an ASSERT cannot stand in a function that returns a value.
    template <class Request>
    static std::shared_ptr<Request> Finished(std::shared_ptr<Request> request) {
        EXPECT_TRUE(StepUntil([&] { return request->IsDone(); }));
        return request;
    }

    // The bytes are written under the bare base path first, because AdoptFile takes over a file
    // that is already there. It then has its extension and a .meta file beside it: base "Temp/x"
    // ends as Temp/x.png and Temp/x.meta.
    static void PutInCache(const std::string& base, std::string_view bytes, std::uint32_t version) {
        Files::Write(Cache::FullPath(base), bytes);
        Cache::AdoptFile(base, version, "image/png");
    }

    // Names are relative to the files folder and keep the order in which List returns them; the
    // tests compare them with ElementsAre, which is sensitive to order.
    static std::vector<std::string> CachedFiles() {
        std::vector<std::string> names;
        for (const engine::Path& file : Files::List(engine::Paths::Files(), Files::Depth::All)) {
            names.push_back(file.lexically_relative(engine::Paths::Files()));
        }
        return names;
    }

    // Must stay above serverUrl, whose initializer asks the server for its address; members are
    // initialized in the order of their declaration.
    LoopbackServer server;
    std::string serverUrl = server.Url("/");
    std::shared_ptr<IAssetsService> assets;
};

// The literal path pins how a URL is turned into a cache name, so a change to that derivation
// shows up here.
TEST_F(AssetsServiceTest, ATemporaryResourceIsFetchedOnceForEachVersion) {
    EXPECT_EQ(AssetsUtility::GetTemporaryBasePathForUrl("abc"), "Temp/abc_1099313834");
    Start();
    const std::string url = server.Url("/logo.bin");
    const std::string base = AssetsUtility::GetTemporaryBasePathForUrl(url);
    server.On("/logo.bin", {.body = "three", .contentType = "image/png"});
    EXPECT_EQ(Files::Read(Download(url, 3).file), "three");
    EXPECT_EQ(Files::Read(Cache::FullPath(base + ".meta")),
              R"({"fileVersion":3,"mimeType":"image/png","fileExtension":".png"})");

    // Version 3 is already cached, so the callback has run before the call returns and the server
    // still counts one request.
    Outcome again;
    assets->DownloadTemporaryResource(url, 3, {}, NoteIn(again), {});
    EXPECT_TRUE(again.successful);
    EXPECT_EQ(server.Requests().size(), 1u);

    server.On("/logo.bin", {.body = "four", .contentType = "image/png"});
    EXPECT_EQ(Files::Read(Download(url, 4).file), "four");
    // A new version with another type must also remove the old file: the .png of version 4 goes
    // when the .jpg of version 5 arrives, and one .meta serves both.
    server.On("/logo.bin", {.body = "five", .contentType = "image/jpeg"});
    EXPECT_EQ(Download(url, 5).file, assets->GetCachedTemporaryResourcePath(url));
    EXPECT_THAT(CachedFiles(), ElementsAre(base + ".jpg", base + ".meta"));

    // Deleting the last temporary resource takes the emptied folder with it.
    assets->DeleteTemporaryResource(url);
    EXPECT_FALSE(Files::FolderExists(Cache::FullPath("Temp")));
}

// No step lies between the two calls, so the second one starts while the first is still open.
// Neither may spoil the other's file, although both have the same address and version.
TEST_F(AssetsServiceTest, TwoDownloadsOfOneAddressBothSucceed) {
    Start();
    server.On("/logo", {.body = "bytes", .contentType = "image/png"});
    Outcome first;
    assets->DownloadTemporaryResource(server.Url("/logo"), 1, {}, NoteIn(first), NoteIn(first));
    const Outcome second = Download(server.Url("/logo"), 1);
    ASSERT_TRUE(StepUntil([&] { return first.done; }));
    EXPECT_TRUE(first.successful && second.successful);
    EXPECT_EQ(Files::Read(first.file), "bytes");
}

// The short timeout lets the stalled reply fail soon. Each failure has its own status, and an
// address without a reply counts as a bad request.
TEST_F(AssetsServiceTest, AFailedDownloadSaysWhyAndLeavesNoFile) {
    Start({}, 300);
    server.On("/busy", {.status = 503});
    server.On("/stall", {.body = "abc", .stall = true});
    server.On("/fine", {.body = "abc"});
    EXPECT_EQ(Download(server.Url("/missing"), 1).status, Status::BadWebRequest);
    EXPECT_EQ(Download(server.Url("/busy"), 1).status, Status::ServerError);
    const Outcome stalled = Download(server.Url("/stall"), 1);
    EXPECT_EQ(stalled.status, Status::UnknownError);
    EXPECT_EQ(stalled.error, "Request timed out.");
    // The temporary FullDisk lives until the end of the whole expression, so the download on the
    // right of the comma runs while the disk is full. The extra parentheses keep the macro from
    // splitting at that comma.
    EXPECT_EQ((FullDisk(), Download(server.Url("/fine"), 1)).status, Status::NoSpaceOnDisk);
    EXPECT_EQ(Download("", 1).error, "Request failed during processing.");
    EXPECT_THAT(CachedFiles(), IsEmpty());
}

// The resource has no default variant, so loading it by name alone throws until "de" is added as
// one to look for. A second load during the download is answered at once with AlreadyDownloading
// instead of joining the first.
TEST_F(AssetsServiceTest, AVariantIsDownloadedOnceAndFoundAgainAfterARestart) {
    server.On("/de.png", {.body = Png(3), .contentType = "image/png"});
    Start({R"({"identifier": "flag", "variants": [{"identifier": "de", "serverRelativePath": "/de.png"}]})"});
    EXPECT_THROW(assets->LoadTexture("flag"), ArgumentException);
    assets->AddDefaultVariant("de");
    const auto first = assets->LoadTexture("flag");
    EXPECT_EQ(assets->LoadTexture("flag")->StatusCode, Status::AlreadyDownloading);
    EXPECT_EQ(Finished(first)->LoadedTexture->Width(), 3);
    EXPECT_FALSE(assets->IsDownloadingResource("flag"));

    assets->Deinitialize();
    assets->Initialize();
    // Names the variant outright, so the lookup after the restart does not depend on the default
    // variants added before it. The load succeeds without a step and without a second request,
    // hence from the cache.
    const ResourceName german("flag", "de");
    EXPECT_TRUE(assets->LoadTexture(german)->IsSuccessful());
    EXPECT_EQ(Files::Read(assets->GetCachedResourcePath(german)), Png(3));
    EXPECT_EQ(server.Requests().size(), 1u);
}

TEST_F(AssetsServiceTest, DownloadingAResourceIsTrackedAndNotDoneTwiceAtOnce) {
    server.On("/a", {.body = "abc"});
    Start({Resource("a", R"("serverRelativePath": "a")")});
    Outcome first, second;
    assets->DownloadResource("a", {}, NoteIn(first));
    const auto tracking = assets->GetCurrentDownloadRequest("a");
    // Only the failure callback is given here, and it has to run within the call. The first
    // download, followed through the tracking request, goes on undisturbed.
    assets->DownloadResource("a", {}, {}, NoteIn(second));
    EXPECT_TRUE(second.done && !second.successful);
    EXPECT_TRUE(Finished(tracking)->IsSuccessful());
    EXPECT_TRUE(first.successful && assets->IsResourceUpToDate("a") && !assets->IsDownloadingResource("a"));
    assets->DeleteCachedResource("a");
    EXPECT_THAT(CachedFiles(), IsEmpty());
}

// One cancellation runs the callback twice, first with ClientClosedRequest and then with
// WebRequestCanceled, so a callback must bear a second call. The wait lasts until the service no
// longer lists the download.
TEST_F(AssetsServiceTest, ACancelledRequestFinishesTwice) {
    server.On("/stall", {.stall = true});
    Start({Resource("a", R"("serverRelativePath": "stall")")});
    std::vector<Status> endings;
    assets->LoadTexture("a", [&](ITextureRequest& request) { endings.push_back(request.StatusCode); });
    assets->CancelDownload("a");
    ASSERT_TRUE(StepUntil([&] { return !assets->IsDownloadingResource("a"); }));
    EXPECT_THAT(endings, ElementsAre(Status::ClientClosedRequest, Status::WebRequestCanceled));
}

// Version 1 at the present path is below the required 2, while the path built from
// serverRelativePath holds version 2. That file is taken over under the resource's own name, and
// nothing stays behind in old/. Width 2 proves which image was loaded.
TEST_F(AssetsServiceTest, AFileAtTheFormerPathReplacesAnOutdatedOne) {
    Start({Resource("a", R"("serverRelativePath": "old/a", "requiredVersion": 2)")});
    PutInCache("AssetBundles/a", Png(1), 1);
    PutInCache("AssetBundles/old/a", Png(2), 2);
    EXPECT_EQ(assets->LoadTexture("a")->LoadedTexture->Width(), 2);
    EXPECT_THAT(CachedFiles(), ElementsAre("AssetBundles/a.meta", "AssetBundles/a.png"));
}

TEST_F(AssetsServiceTest, AnUndecodableImageFails) {
    Start();
    // One body is no image at all; the other ends inside the PNG header, whose signature and first
    // chunk take 33 bytes.
    for (const std::string& bytes : {std::string("plain text"), Png(9).substr(0, 30)}) {
        server.On("/image", {.body = bytes});
        // The size serves as the version, 10 and then 30, so the second round cannot be answered
        // with what was cached for the first.
        const auto request = Finished(assets->LoadTemporaryTexture(server.Url("/image"), bytes.size()));
        EXPECT_FALSE(request->IsSuccessful() || request->LoadedTexture);
        EXPECT_EQ(request->StatusCode, Status::ResourceLoadFailed);
    }
}

TEST_F(AssetsServiceTest, ABundleLoadsOnceAndNotAcrossTheEndOfTheSdk) {
    server.On("/pack", {.body = engine::AssetBundle{"pack", {{"a.txt", "1:2"}}}.Encode()});
    // Both resources fetch the same bundle and differ only in resourceName. With it, a loaded
    // "pack" is found again and the same object is returned; without it, the load fails while
    // "pack" is in memory.
    Start({Resource("named", R"("serverRelativePath": "pack", "resourceName": "pack")"),
           Resource("unnamed", R"("serverRelativePath": "pack")")});
    const auto bundle = Finished(assets->LoadBundle("named"))->Bundle;
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->files.at("a.txt"), "1:2");
    EXPECT_EQ(assets->LoadBundle("named")->Bundle, bundle);
    EXPECT_EQ(Finished(assets->LoadBundle("unnamed"))->StatusCode, Status::ResourceLoadFailed);

    // Without the unload, the next request would be answered with the bundle in memory and there
    // would be nothing to cut off. The request must still finish, unsuccessfully, and a little
    // further stepping must not bring the bundle in late.
    engine::AssetBundle::Unload("pack");
    const auto cutOff = assets->LoadBundle("named");
    Core::Deinitialize();
    EXPECT_FALSE(Finished(cutOff)->IsSuccessful());
    EXPECT_FALSE(StepUntil([] { return engine::AssetBundle::FindLoaded("pack") != nullptr; }, 0.05));
}

TEST_F(AssetsServiceTest, APackageCopyIsPreferredAndUnsafeResourcesAreRefused) {
    WriteAsset("StreamingAssets/a.png", Png(5));
    // Has to come before Start, which copies the address into the configuration. With no server,
    // the packaged copy is the only source.
    serverUrl = "";
    // Version 5 in the package exceeds the required 3, which is accepted but logged. The others
    // are refused for an identifier or path that leads out of its folder, or for having no source
    // at all.
    Start({Resource("packed", R"("streamingAssetsPath": "a.png", "versionInStreamingAssets": 5, "requiredVersion": 3)"),
           Resource("../../prefs.db", ""), Resource("outside", R"("streamingAssetsPath": "/etc/passwd")"),
           Resource("former", R"("serverRelativePath": "../x")"), Resource("serverless", "")});
    EXPECT_EQ(Finished(assets->LoadTexture("packed"))->LoadedTexture->Width(), 5);
    EXPECT_TRUE(WasLogged("Resource \"packed\" version in streaming assets is higher than required."));

    for (const char* name : {"../../prefs.db", "outside", "former", "serverless", "unknown"}) {
        EXPECT_THROW(assets->LoadTexture(name), ArgumentException) << name;
    }
    EXPECT_THROW(assets->DeleteCachedResource("../../prefs.db"), ArgumentException);
    // Asking about the state of such a resource does not throw, unlike loading it.
    EXPECT_FALSE(assets->IsDownloadingResource("serverless"));
}

// Of the five files, "gone/x" has no definition, "unused" was not touched for 8 days and "cut" has
// a broken .meta. "a.meta.b" stays, so a .meta in the middle of a name must not be taken for the
// ending.
TEST_F(AssetsServiceTest, TheStartSweepsWhatIsUndefinedUnusedOrDamaged) {
    for (const char* base : {"AssetBundles/kept", "AssetBundles/gone/x", "Temp/unused", "Temp/cut", "Temp/a.meta.b"}) {
        PutInCache(base, "bytes", 1);
    }
    Files::Write(Cache::FullPath("Temp/cut.meta"), R"({"fileVersion":1,"mime)");
    // All files age by 8 days, and then two are marked as used again. "cut" is among them so that
    // only its damaged .meta can be the reason for its removal, whereas "kept" stays without a
    // mark because it is defined.
    engine::Clock::Advance(engine::TimeSpan::FromDays(8));
    Cache::NoteAccess("Temp/a.meta.b.png");
    Cache::NoteAccess("Temp/cut.png");

    Start({Resource("kept", "")});
    EXPECT_THAT(CachedFiles(), ElementsAre("AssetBundles/kept.meta", "AssetBundles/kept.png", "Temp/a.meta.b.meta",
                                           "Temp/a.meta.b.png"));
}

}  // namespace
}  // namespace Velmora::Assets
