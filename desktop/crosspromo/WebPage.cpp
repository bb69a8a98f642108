/*
 * Turns a downloaded HTML page into a flat list of blocks to draw, without building a tree.
 * WebPage::Parse first puts the replacements into the text and collects the file URLs among them,
 * then a Reader walks the result once from front to back. The helpers shorten the view they are
 * given, so what is left of it is the reading position, and the order of calls matters. One block
 * at most is open at a time and gathers text until a tag or the end of the page closes it.
 */
#include "desktop/crosspromo/WebPage.h"

#include <charconv>
#include <map>
#include <set>

#include "engine/core/Strings.h"
#include "engine/os/Files.h"

using namespace engine;

namespace desktop {
namespace {

constexpr std::string_view kFileScheme = "file://";

struct Tag {
    std::string name;
    std::map<std::string, std::string> attributes;
};

// Each removes what it gives from the front of the text.
std::string_view TakeUntilAny(std::string_view& text, std::string_view stops) {
    const std::string_view taken = text.substr(0, text.find_first_of(stops));
    text.remove_prefix(taken.size());
    return taken;
}

// A missing end takes all the rest, and the min keeps the cut inside the text. Unclosed markup
// therefore ends the reading without overrunning it.
std::string_view TakeThrough(std::string_view& text, std::string_view end) {
    const std::string_view taken = text.substr(0, text.find(end));
    text.remove_prefix(std::min(taken.size() + end.size(), text.size()));
    return taken;
}

void SkipBlanks(std::string_view& text) {
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
}

// "&amp;" comes last, so that "&amp;lt;" ends as "&lt;" and is not decoded a second time into "<".
std::string WithoutEntities(std::string_view text) {
    constexpr std::pair<const char*, const char*> kEntities[] = {{"&lt;", "<"},  {"&gt;", ">"},   {"&quot;", "\""},
                                                                 {"&#39;", "'"}, {"&nbsp;", " "}, {"&amp;", "&"}};
    std::string plain(text);
    for (const auto& [entity, character] : kEntities) plain = Replace(plain, entity, character);
    return plain;
}

std::vector<std::string> Words(std::string text) {
    std::ranges::replace_if(text, [](char c) { return kBlanks.find(c) != kBlanks.npos; }, ' ');
    return Split(text, ' ', EmptyPieces::Drop);
}

// An unquoted value ends at a blank or ">". A quoted one runs to the next quote of the same kind,
// so it may hold blanks, ">" and the other quote.
std::string TakeValue(std::string_view& text) {
    SkipBlanks(text);
    if (!text.starts_with('"') && !text.starts_with('\'')) return WithoutEntities(TakeUntilAny(text, " \t\r\n>"));
    const std::string_view quote = text.substr(0, 1);
    text.remove_prefix(1);
    return WithoutEntities(TakeThrough(text, quote));
}

// From after its "<" to after its ">".
Tag TakeTag(std::string_view& text) {
    // Names are lower-cased for the comparisons in Apply, while values keep their case. An
    // attribute without "=" is kept with an empty value.
    Tag tag{ToLower(TakeUntilAny(text, " \t\r\n>"))};
    for (SkipBlanks(text); !text.empty() && !text.starts_with('>'); SkipBlanks(text)) {
        std::string& value = tag.attributes[ToLower(TakeUntilAny(text, " \t\r\n=>"))];
        SkipBlanks(text);
        if (!text.starts_with('=')) continue;
        text.remove_prefix(1);
        value = TakeValue(text);
    }
    TakeThrough(text, ">");
    return tag;
}

// A banner's address is a plain path, the others' are escaped.
std::string FileAt(std::string_view url) {
    // AddMedia passes only sources found in the media set, and Parse admits only those that start
    // with the scheme, so the prefix is cut without a check.
    url.remove_prefix(kFileScheme.size());
    if (Files::Exists(url)) return std::string(url);
    std::string path(TakeThrough(url, "%"));
    // For "a%20b.png" the path starts as "a", "20" is read as hexadecimal 32, a blank, and "b.png"
    // follows. An escape that does not start with a hexadecimal digit becomes "?".
    while (url.size() >= 2) {
        unsigned char byte = '?';
        std::from_chars(url.data(), url.data() + 2, byte, 16);
        url.remove_prefix(2);
        path += static_cast<char>(byte);
        path += TakeThrough(url, "%");
    }
    return path;
}

class Reader {
public:
    explicit Reader(std::set<std::string> media) : media_(std::move(media)) {}

    WebPage Read(std::string_view html) {
        while (!html.empty() && page_.blocks.size() < WebPage::kMostBlocks) {
            const std::string_view text = TakeThrough(html, "<");
            // Tags that Apply does not know leave the block open, so "<p>Play <b>now</b></p>"
            // gives the single text "Play now". Text outside a block is dropped.
            if (open_) open_->text += text;
            if (html.starts_with("!--")) {
                TakeThrough(html, "-->");
            } else if (Tag tag = TakeTag(html); tag.name == "script" || tag.name == "style") {
                // The content is skipped whole, since a "<" in a script would otherwise be taken
                // for a tag.
                TakeThrough(html, "</" + tag.name + ">");
            } else {
                Apply(tag);
            }
        }
        CloseBlock();
        return std::move(page_);
    }

private:
    using Kind = WebPage::Kind;

    void Apply(Tag& tag) {
        const std::string& name = tag.name;
        if (name == "body") return ReadBody(tag);
        if (name == "img") return AddMedia(Kind::Picture, tag.attributes["src"]);
        if (name == "video") return AddMedia(Kind::Video, tag.attributes["src"]);
        if (name == "h1") return OpenBlock(Kind::Heading);
        if (name == "p") return OpenBlock(Kind::Text);
        if (name == "a") return tag.attributes.contains("data-app") ? OpenGame(tag) : OpenBlock(Kind::Link);
        if (name == "/h1" || name == "/p" || name == "/a") CloseBlock();
    }

    void ReadBody(Tag& tag) {
        const std::string& color = tag.attributes["bgcolor"];
        // Any other form leaves the background empty, and WebPageView then keeps the fill of its
        // template.
        if (color.size() == 7 && color[0] == '#' && color.find_first_not_of("0123456789abcdefABCDEF", 1) == color.npos)
            page_.background = color;
        // OpenGame looks each game up in this list, so the body tag has to come before the games.
        installed_ = Split(tag.attributes["data-installed"], ", ");
    }

    // Each file is used once, so a page cannot ask for more decoding than it was given files.
    void AddMedia(Kind kind, const std::string& source) {
        if (media_.erase(source) > 0) page_.blocks.push_back({.kind = kind, .file = FileAt(source)});
    }

    void OpenBlock(Kind kind) {
        // A block that was never closed ends here, so blocks do not nest.
        CloseBlock();
        open_ = {.kind = kind};
    }

    void OpenGame(Tag& tag) {
        OpenBlock(Kind::Game);
        open_->appId = tag.attributes["data-app"];
        open_->icon = tag.attributes["data-icon"];
        open_->clickLinks = Words(tag.attributes["data-click"]);
        open_->impressionLinks = Words(tag.attributes["data-impression"]);
        open_->isInstalled = std::ranges::count(installed_, open_->appId) > 0;
    }

    void CloseBlock() {
        // This empties open_ first, so a stray closing tag finds nothing to close and has no
        // effect.
        std::optional<WebPage::Block> block = std::exchange(open_, std::nullopt);
        if (!block) return;
        // Entities are decoded before the blanks are collapsed, so a run of "&nbsp;" shrinks to
        // one blank too. The length is cut in code points, which keeps the bytes of a UTF-8
        // character together.
        block->text =
            ToUtf8(ToCodePoints(Join(" ", Words(WithoutEntities(block->text)))).substr(0, WebPage::kLongestText));
        if (!block->text.empty()) page_.blocks.push_back(std::move(*block));
    }

    std::set<std::string> media_;
    std::vector<std::string> installed_;
    std::optional<WebPage::Block> open_;
    WebPage page_;
};

}  // namespace

WebPage WebPage::Parse(std::string html, const JsonValue& replacements) {
    std::set<std::string> media;
    for (const auto& [placeholder, value] : replacements.Members()) {
        const std::string replacement = value.AsString();
        html = Replace(html, placeholder, replacement);
        // The set holds the URL as it now stands in the page, which is what AddMedia compares with
        // a tag's src.
        if (placeholder.starts_with("$asset_path_") && replacement.starts_with(kFileScheme)) media.insert(replacement);
    }
    return Reader(std::move(media)).Read(html);
}

}  // namespace desktop
