#include "tools/driver/Crawl.h"
#include "tools/driver/Script.h"

#include <algorithm>
#include <deque>
#include <map>
#include <regex>
#include <set>

#include "desktop/shell/DesktopShell.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/state/World.h"

using namespace engine;

namespace drive {
namespace {

// Long enough for a popup to come up or a camera to arrive.
constexpr double kSettleSeconds = 1.5;
// The sound with which every button answers a press; it tells nothing about what the button did.
constexpr std::string_view kClick = "button";
constexpr std::string_view kEscape = "key:escape";
// Not a tap: the player waits as long as a tap takes.
constexpr std::string_view kIdle = "wait";
constexpr int kFramesOfPress = 2;
// Controls tried as a way out of a screen that the back key does not leave, after those named like one.
constexpr int kMostExits = 8;

const std::regex kExitLike("close|back|exit|cancel|later|continue|done|ok|no|skip|collect|claim|x$", std::regex::icase);

using Controls = std::set<std::string>;

std::string Describe(const std::vector<std::string>& taps) {
    return taps.empty() ? "the first screen" : Join(" > ", taps);
}

// The deepest node that holds all of them.
std::string CommonAncestor(const Controls& paths) {
    std::vector<std::string> common = Split(*paths.begin(), '/');
    for (const std::string& path : paths) {
        const std::vector<std::string> names = Split(path, '/');
        const auto [mismatch, rest] = std::ranges::mismatch(common, names);
        common.erase(mismatch, common.end());
    }
    if (paths.size() == 1 && !common.empty()) common.pop_back();
    return common.empty() ? "/" : Join("/", common);
}

Controls Minus(const Controls& a, const Controls& b) {
    Controls rest;
    std::ranges::set_difference(a, b, std::inserter(rest, rest.end()));
    return rest;
}

template <class Map>
void NoteDifferences(const Map& a, const Map& b, std::set<std::string>& into) {
    for (const auto& [key, value] : a) {
        const auto other = b.find(key);
        if (other == b.end() || other->second != value) into.insert(key);
    }
    for (const auto& [key, value] : b) {
        if (!a.contains(key)) into.insert(key);
    }
}

template <class Map>
bool SameBut(const Map& a, const Map& b, const std::set<std::string>& noise) {
    std::set<std::string> differing;
    NoteDifferences(a, b, differing);
    return std::ranges::all_of(differing, [&](const std::string& key) { return noise.contains(key); });
}

// Whether the controls that came and went all belong to one scroll view, which only moved.
bool AllInOneScrollView(const Controls& gained, const Controls& covered) {
    std::optional<const Node*> view;
    for (const Controls* controls : {&gained, &covered}) {
        for (const std::string& path : *controls) {
            Ref<Node> node;
            try {
                node = Sight::FindNode(path);
            } catch (const Failure&) {
                return false;
            }
            const auto scroll = node->FindInParents<ScrollView>();
            if (!scroll || (view && *view != scroll->GetNode().Get())) return false;
            view = scroll->GetNode().Get();
        }
    }
    return true;
}

}  // namespace

// All that a player could tell about the game at one moment, and what was heard on the way there.
struct Crawler::Glimpse {
    std::string scene;
    Controls controls;
    std::map<std::string, std::string> texts, saved;
    std::set<std::string> sounds;
    // Switches and sliders, and what went outside the game: links opened and things shared.
    std::map<std::string, std::string> states;
};

// What differs between two runs that nobody touched differently: timers that read the real clock, and the like.
struct Noise {
    std::set<std::string> texts, saved, states;
    Controls controls;
};

int CrawlReport::Traps() const {
    return static_cast<int>(std::ranges::count_if(
        screens, [](const Screen& screen) { return !screen.path.empty() && screen.wayOut.empty(); }));
}

void CrawlReport::Print(std::ostream& out) const {
    for (const Screen& screen : screens) {
        out << fmt::format("screen\t{}\t{}\t{}\n", screen.name,
                           screen.path.empty()     ? "-"
                           : screen.wayOut.empty() ? "TRAP"
                                                   : screen.wayOut,
                           Describe(screen.path));
    }
    for (const std::string& control : dead) out << "dead\t" << control << "\n";
    for (const std::string& control : soundOnly) out << "sound only\t" << control << "\n";
    for (const std::string& control : lost) out << "lost\t" << control << "\n";
    for (const std::string& control : openTabs) out << "open tab\t" << control << "\n";
    out << fmt::format(
        "crawled: {} screens, {} controls tapped, {} dead, {} traps, {} sound only, {} open tabs, {} lost, {} "
        "restarts\n",
        screens.size(), tapped, dead.size(), Traps(), soundOnly.size(), openTabs.size(), lost.size(), restarts);
}

void Crawler::Restore(const std::vector<std::string>& path) {
    driver_.Quit();
    std::filesystem::remove_all(driver_.options.home);
    std::filesystem::copy(snapshot_, driver_.options.home, std::filesystem::copy_options::recursive);
    driver_.options.now = startedAt_;
    driver_.Prepare();
    for (const auto& [key, value] : preset_) Prefs::Set(key, value);
    driver_.Start();
    ++report_.restarts;
    driver_.Wait(settings_.startSeconds);
    for (const std::vector<std::string>* taps : {&std::as_const(settings_.prelude), &path}) {
        for (const std::string& tap : *taps) {
            Act(tap);
            driver_.Wait(kSettleSeconds);
        }
    }
}

void Crawler::Act(const std::string& tap) {
    if (tap == kEscape) return driver_.PressKey("escape");
    if (tap == kIdle) return driver_.Step(kFramesOfPress);
    driver_.Tap(tap);
}

// Restores the state at the end of `path`, does the last of `taps` without waiting between, and looks.
Crawler::Glimpse Crawler::Watch(const std::vector<std::string>& taps) {
    Glimpse glimpse;
    std::vector<std::string> path = taps;
    std::optional<std::string> last;
    if (!path.empty()) {
        last = path.back();
        path.pop_back();
    }
    Restore(path);
    int frames = static_cast<int>(kSettleSeconds * 60);
    if (last) {
        Act(*last);
        frames -= kFramesOfPress;
    }
    for (int frame = 0; frame < frames; ++frame) {
        driver_.Step();
        for (const Ref<AudioSource>& source : Scene::FindAll<AudioSource>()) {
            if (source->IsPlaying() && source->clip) glimpse.sounds.insert(source->clip.File().stem().string());
        }
    }
    glimpse.scene = Scene::Name();
    const Sight sight = driver_.Look();
    for (const Spot& spot : sight.Controls()) {
        if (!ContainsIgnoreCase(spot.path, "tester")) glimpse.controls.insert(spot.path);
    }
    for (const Spot& spot : sight.Texts()) glimpse.texts[spot.path] += spot.text;
    for (const std::string& key : Prefs::Keys()) glimpse.saved[key] = SavedText(Prefs::Get(key));
    for (const Ref<Toggle>& toggle : Scene::FindAll<Toggle>()) {
        glimpse.states[Sight::PathOf(*toggle->GetNode())] = toggle->IsOn() ? "on" : "off";
    }
    for (const Ref<Slider>& slider : Scene::FindAll<Slider>()) {
        glimpse.states[Sight::PathOf(*slider->GetNode())] = ToText(slider->Value());
    }
    const desktop::DesktopShell& shell = desktop::DesktopShell::Install();
    glimpse.states["links opened"] = ToText(static_cast<int>(shell.openedLinks.size()));
    glimpse.states["things shared"] = ToText(static_cast<int>(shell.shared.size()));
    return glimpse;
}

// After the tap in `after`, what `before` lost is back and what it gained is gone, as far as the screen before would
// show them by then if it had been left alone. `path` ends with the tap that opened the screen.
bool Crawler::Returns(const std::vector<std::string>& path, const Glimpse& before, const Glimpse& after,
                      const std::string& exit) {
    std::vector<std::string> taps = path;
    taps.push_back(exit);
    const Glimpse back = Watch(taps);
    taps.back() = kIdle;
    taps[taps.size() - 2] = kIdle;
    const Glimpse alone = Watch(taps);
    if (back.scene != alone.scene) return false;
    // The control that opened the screen may have been used up by it, as a purchase is.
    for (const std::string& control : Minus(before.controls, after.controls)) {
        if (control == path.back()) continue;
        if (alone.controls.contains(control) && !back.controls.contains(control)) return false;
    }
    for (const std::string& control : Minus(after.controls, before.controls)) {
        if (back.controls.contains(control) && !alone.controls.contains(control)) return false;
    }
    return true;
}

std::string Crawler::FindWayOut(const std::vector<std::string>& path, const Glimpse& before, const Glimpse& after) {
    if (Returns(path, before, after, std::string(kEscape))) return "key escape";
    const std::string& opener = path.back();
    const auto parentOf = [](const std::string& control) { return control.substr(0, control.rfind('/') + 1); };
    const Controls added = Minus(after.controls, before.controls);
    std::vector<std::string> candidates;
    const auto consider = [&](const Controls& controls, auto&& test) {
        for (const std::string& control : controls) {
            if (control != opener && std::ranges::count(candidates, control) == 0 && test(control)) {
                candidates.push_back(control);
            }
        }
    };
    consider(added, [](const std::string& control) {
        return std::regex_search(control.substr(control.rfind('/') + 1), kExitLike);
    });
    // A tab is left by another tab, and a world by another arrow; a shortcut to a tab by the tab that was open.
    consider(after.controls, [&](const std::string& control) {
        return parentOf(control) == parentOf(opener) || openTabs_.contains(control);
    });
    consider(added, [](const std::string&) { return true; });
    if (candidates.size() > kMostExits) candidates.resize(kMostExits);
    for (const std::string& exit : candidates) {
        try {
            if (Returns(path, before, after, exit)) return "tap " + exit;
        } catch (const Failure&) {
        }
    }
    return {};
}

CrawlReport Crawler::Run() {
    if (!driver_.IsStarted()) {
        for (const std::string& key : Prefs::Keys()) preset_.emplace_back(key, Prefs::Get(key));
    }
    driver_.Quit();
    driver_.Prepare();
    startedAt_ = Clock::Now();
    const Path home = driver_.options.home;
    snapshot_ = home.parent_path() / (home.filename().string() + ".crawl");
    std::filesystem::remove_all(snapshot_);
    std::filesystem::create_directories(home);
    std::filesystem::copy(home, snapshot_, std::filesystem::copy_options::recursive);
    std::filesystem::create_directories(home);

    struct Visit {
        std::vector<std::string> path;
        // Those that the tap to this screen brought; all of them on the first.
        std::optional<Controls> controls;
    };
    std::deque<Visit> queue{{{}, std::nullopt}};
    std::set<std::string> seen;
    Noise noise;
    while (!queue.empty()) {
        const Visit visit = queue.front();
        queue.pop_front();
        const Glimpse before = Watch(visit.path), again = Watch(visit.path);
        NoteDifferences(before.texts, again.texts, noise.texts);
        NoteDifferences(before.saved, again.saved, noise.saved);
        NoteDifferences(before.states, again.states, noise.states);
        for (const auto& control : Minus(before.controls, again.controls)) noise.controls.insert(control);
        for (const auto& control : Minus(again.controls, before.controls)) noise.controls.insert(control);
        if (visit.path.empty()) {
            report_.screens.push_back({before.controls.empty() ? "/" : CommonAncestor(before.controls), {}, {}});
            seen.insert(report_.screens.back().name);
        }

        // A tab that changes nothing was open already. Any of them may lead back from a shortcut to another.
        openTabs_.clear();
        for (const std::string& control : before.controls) {
            const Ref<Node> parent = Sight::FindNode(control)->Parent();
            if (parent && parent->Name() == "Tabs") openTabs_.insert(control);
        }

        for (const std::string& control : visit.controls.value_or(before.controls)) {
            if (!before.controls.contains(control) || noise.controls.contains(control)) continue;
            std::vector<std::string> taps = visit.path;
            taps.push_back(control);
            const std::string where = fmt::format("{}\t{}", control, Describe(visit.path));
            Glimpse after;
            try {
                after = Watch(taps);
                ++report_.tapped;
            } catch (const Failure&) {
                report_.lost.push_back(where);
                continue;
            }

            const Controls gained = Minus(Minus(after.controls, before.controls), noise.controls);
            const Controls covered = Minus(Minus(before.controls, after.controls), noise.controls);
            const bool changed = after.scene != before.scene || !gained.empty() || !covered.empty() ||
                                 !SameBut(before.texts, after.texts, noise.texts) ||
                                 !SameBut(before.saved, after.saved, noise.saved) ||
                                 !SameBut(before.states, after.states, noise.states);
            if (!changed) {
                std::set<std::string> heard = after.sounds;
                for (const std::string& sound : before.sounds) heard.erase(sound);
                heard.erase(std::string(kClick));
                (!heard.empty()                ? report_.soundOnly
                 : openTabs_.contains(control) ? report_.openTabs
                                               : report_.dead)
                    .push_back(where);
                continue;
            }
            if (after.scene == before.scene &&
                (gained.empty() || covered.empty() || AllInOneScrollView(gained, covered))) {
                continue;
            }

            const std::string name = after.scene != before.scene ? "scene " + after.scene : CommonAncestor(gained);
            if (!seen.insert(name).second) continue;
            // A step that put its own screen away, such as one of the tutorial's, leads on and not into a popup.
            bool ledOn = false;
            try {
                ledOn = !Sight::FindNode(control)->ActiveInHierarchy();
            } catch (const Failure&) {
                ledOn = true;
            }
            std::string wayOut = FindWayOut(taps, before, after);
            if (wayOut.empty() && ledOn) wayOut = "none, it leads on";
            // Each world has its buttons to the others, which the player sees once the camera has arrived.
            const auto world = [](const Glimpse& glimpse) {
                const auto found = glimpse.saved.find(game::kActiveWorldKey);
                return found == glimpse.saved.end() ? "" : found->second;
            };
            if (wayOut.empty() && world(before) != world(after)) {
                wayOut = "none, it is another world";
            }
            report_.screens.push_back({name, taps, wayOut});
            if (static_cast<int>(taps.size()) < settings_.depth) queue.push_back({taps, gained});
        }
    }

    driver_.Quit();
    std::filesystem::remove_all(home);
    std::filesystem::copy(snapshot_, home, std::filesystem::copy_options::recursive);
    std::filesystem::remove_all(snapshot_);
    driver_.options.now = startedAt_;
    driver_.Prepare();
    for (const auto& [key, value] : preset_) Prefs::Set(key, value);
    return report_;
}

}  // namespace drive
