/*
 * Builds the sample server's answers from one fixed table of games. Queues and MoreGames write
 * JSON whose addresses point back at the server, and Find later serves the pages and media behind
 * those addresses. Pages are generated on request, while clips and pictures are read from a folder
 * beside the program. The paths written into the JSON and those that Find compares both come from
 * Game::Path and the page constants, so the two sides must change together. Both url fields have
 * to be filled in before any answer is built.
 */
#include "tools/crosspromo/SampleCatalogue.h"

#include "engine/core/Format.h"
#include "engine/os/Files.h"
#include "sdk/crosspromo/platform/AndroidStore.h"

using namespace engine;

namespace crosspromo {
namespace {

// One advertised game. For the id "comet", Path("clip.mp4") gives "/comet/clip.mp4", which serves
// both as the address in the JSON and as the path that Find matches.
struct Game {
    std::string BundleId() const { return Concat("example.tarnwick.", id); }
    std::string Path(std::string_view file) const { return Concat("/", id, "/", file); }

    const char* id;  // also its folder of media
    const char* name;
    const char* slogan;
    const char* icon;
    const char* color;
};

// The order matters: AssetsOf gives the second game the split page, and Find lists the last two
// games on that page.
constexpr Game kGames[] = {
    {"comet", "Comet Courier", "Parcels at eleven kilometres a second.", "☄️", "#5A1830"},
    {"tide", "Tide Garden", "Grow a reef, one fish at a time.", "🐠", "#16357F"},
    {"moss", "Mossy Mines", "Dig deep. Mind the mushrooms.", "🍄", "#14523C"},
};
// File names in a game's folder with their content types. The page.html of a game is absent
// because ClipPage generates it.
constexpr std::pair<const char*, const char*> kMedia[] = {
    {"clip.mp4", "video/mp4"}, {"banner.png", "image/png"}, {"icon.gif", "image/gif"}};
constexpr const char* kSplitPage = "/split.html";

// The build links it beside the programs.
engine::Path MediaFolder() {
    // The link names the running program, so the folder is found whatever the working directory
    // is. Without /proc, read_symlink throws.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "sample-media";
}

// The server answers this address with the first of two redirects, which carry the bundle id on to
// the store page.
std::string ClickUrl(const std::string& server, const Game& game) {
    return Concat(server, "/c?app=", game.BundleId());
}

// Where several games share a page, each has an impression address of its own.
std::string ListedImpressionUrl(const std::string& server, const Game& game) {
    return Concat(server, "/i?app=", game.BundleId());
}

JsonValue Analytics(const std::string& clickUrl, const std::string& impressionUrl) {
    const auto list = [](const std::string& uri) {
        return JsonValue::Array({JsonValue::Object({{"uri", uri}, {"method", "GET"}, {"openInForeground", false}})});
    };
    return JsonValue::Object({{"onClick", list(clickUrl)}, {"onImpression", list(impressionUrl)}});
}

JsonValue ClickTargets(const Game& game) {
    return JsonValue::Object({{"googlePlay", JsonValue::Object({{"bundleId", game.BundleId()}})}});
}

// Chooses files and formats by ad unit; a unit not named here gets the interstitial assets. `game`
// must be an element of kGames itself and not a copy, because its address is compared with the
// table's and its position is taken from it.
JsonValue AssetsOf(const std::string& server, const Game& game, const std::string& unit) {
    const auto asset = [&](const char* file, const char* format) {
        return JsonValue::Object({{"url", server + game.Path(file)},
                                  {"adUnitFormat", format},
                                  {"assetId", Concat("a ", &game - kGames + 1)},
                                  {"originalName", file}});
    };
    if (unit == "banner") return JsonValue::Array({asset("banner.png", "hdBannerFormat")});
    if (unit == "embedded") return JsonValue::Array({asset("clip.mp4", "hdEmbeddedFormat")});
    if (unit == "interactiveIcons") return JsonValue::Array({asset("icon.gif", "gifInteractiveIconFormat")});
    if (unit == "rewarded")
        return JsonValue::Array({asset("page.html", "htmlRewardedFormat"), asset("clip.mp4", "videoRewardedFormat")});

    // The second interstitial is a split page. It has no clip, so it could not reward.
    if (&game == &kGames[1]) {
        // The asset helper would write "/tide/split.html", which Find does not know, so the
        // address is replaced by that of the shared page.
        return JsonValue::Array(
            {asset("split.html", "htmlInterstitialFormat").Set("url", server + kSplitPage).Set("isSplitScreen", true)});
    }
    return JsonValue::Array(
        {asset("page.html", "htmlInterstitialFormat"), asset("clip.mp4", "videoInterstitialFormat")});
}

JsonValue Item(const std::string& server, const Game& game, const std::string& unit) {
    // The names in braces go out as written; nothing here fills them in. Whatever the query says,
    // the server answers "/i" with an empty 200.
    const std::string impressionUrl =
        server + (unit == "rewarded" ? "/i?c={CAMPAIGN_ID}" : "/i?creative={CREATIVE_ID}");
    return JsonValue::Object({
        {"productName", game.name},
        {"productId", game.BundleId()},
        {"creativeId", Concat(unit, "-", game.id)},
        {"creativeName", game.name},
        {"assets", AssetsOf(server, game, unit)},
        {"clickTargets", ClickTargets(game)},
        {"analytics", Analytics(ClickUrl(server, game), impressionUrl)},
    });
}

// Only the numbered fields are filled in here: colour, name and slogan. The $asset_path_0$ mark
// stays in the page that is served.
std::string ClipPage(const Game& game) {
    return Format(R"(<!DOCTYPE html>
<html><body bgcolor="{0}">
  <h1>{1}</h1>
  <p>{2}</p>
  <video id="main_video" src="$asset_path_0$" autoplay muted></video>
  <a href="#">Play for free</a>
  <script>document.getElementById('main_video').pause();</script>
</body></html>)",
                  game.color, game.name, game.slogan);
}

// Each link carries its own click and impression addresses as data attributes, since one page
// stands for several games.
std::string ListPage(const std::string& server, std::string_view title, std::span<const Game> games) {
    std::string page = Concat(R"(<!DOCTYPE html><html><body bgcolor="#2A2070" data-installed="$whitelist_0$"><h1>)",
                              title, "</h1><p>From the makers of Globaris</p>");
    for (const Game& game : games) {
        page +=
            Format(R"(<a data-app="{0}" data-icon="{1}" data-click="{2}" data-impression="{3}">{4}</a>)",
                   game.BundleId(), game.icon, ClickUrl(server, game), ListedImpressionUrl(server, game), game.name);
    }
    return page + "</body></html>";
}

}  // namespace

std::string SampleCatalogue::StorePage(const std::string& bundleId) {
    return Velmora::CrossPromo::Android::AndroidStore::GetStoreLink(bundleId, "com.android.vending", "sample");
}

// Answers with one queue for each ad unit asked for, in the order of the query, and each queue
// offers all the games in table order. Two units thus give two queues of three items. The product
// id and queue name are echoed from the query.
JsonValue SampleCatalogue::Queues(const JsonValue& query, const std::string& pattern) const {
    constexpr int kSelectorTimeoutMs = 2000;
    JsonValue queues = JsonValue::Array();
    for (const JsonValue& unit : query["adUnits"].Items()) {
        JsonValue items = JsonValue::Array();
        for (const Game& game : kGames) items.Add(Item(url, game, unit.AsString()));
        const JsonValue selector =
            JsonValue::Object({{"adUnit", unit}, {"defaultPattern", pattern}, {"timeoutMs", kSelectorTimeoutMs}});
        queues.Add(JsonValue::Object({{"adUnit", unit}, {"queue", items}, {"selectorData", selector}}));
    }
    return JsonValue::Object({{"productId", query["productId"]},
                              {"queueName", query["queueName"]},
                              {"waterfallId", "42"},
                              {"queues", queues}});
}

// One page serves all the games, so click targets and analytics are keyed by bundle id here, where
// Queues puts them into each item. Only the page's own address uses the TLS port; the tracking
// addresses stay on the plain one.
JsonValue SampleCatalogue::MoreGames() const {
    JsonValue clickTargets, analytics;
    for (const Game& game : kGames) {
        clickTargets.Set(game.BundleId(), ClickTargets(game));
        analytics.Set(game.BundleId(), Analytics(ClickUrl(url, game), ListedImpressionUrl(url, game)));
    }
    return JsonValue::Object(
        {{"htmlUrl", moreGamesUrl + kMoreGamesPage}, {"clickTargets", clickTargets}, {"analytics", analytics}});
}

// Compares the whole path exactly, fixed pages first and then game by game. "/moss/icon.gif" fails
// every page test, matches the third entry of kMedia for the third game, and is read from disk as
// image/gif. An unknown path gives nullopt, which the server turns into a 404.
std::optional<SampleCatalogue::File> SampleCatalogue::Find(const std::string& path) const {
    constexpr const char* kHtml = "text/html";
    if (path == kBannerPage) return File{R"(<html><body><img src="$asset_path_0$"></body></html>)", kHtml};
    if (path == kMoreGamesPage) return File{ListPage(url, "More games", kGames), kHtml};
    if (path == kSplitPage) return File{ListPage(url, "Pick your next game", std::span(kGames).last(2)), kHtml};
    for (const Game& game : kGames) {
        if (path == game.Path("page.html")) return File{ClipPage(game), kHtml};
        for (const auto& [file, contentType] : kMedia) {
            if (path == game.Path(file)) return File{Files::Read(MediaFolder() / game.id / file), contentType};
        }
    }
    return std::nullopt;
}

}  // namespace crosspromo
