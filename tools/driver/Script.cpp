/*
 * Runs a text script against a Driver, one command per line. Each line is split into words, its
 * first word is looked up in a table, the number of arguments is checked against the usage text,
 * and the command's function gets the rest as a Line. Most commands start the game through the
 * Driver if it is not running; set does not, which lets a script prepare the save first. The first
 * error ends the script and is reported with the script's name and line number.
 */
#include "tools/driver/Script.h"

#include <algorithm>
#include <compare>

#include "engine/core/Format.h"
#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Scene.h"
#include "tools/driver/Crawl.h"

using namespace engine;

namespace drive {
namespace {

// One line of a script.
struct Line {
    Driver& driver;
    std::ostream& out;
    // The arguments only, without quotes and escapes; index 0 is the first word after the
    // command's name.
    std::vector<std::string> words;
    // Everything after the command's name, as it was written.
    std::string rest;

    // Throws for a missing word. Accepts has already checked that the required ones are there, so
    // optional ones are read through Or or Seconds.
    const std::string& operator[](std::size_t index) const { return words.at(index); }
    std::string Or(std::size_t index, std::string fallback) const {
        return index < words.size() ? words[index] : fallback;
    }
    double Seconds(std::size_t index, double fallback = 0) const {
        const double seconds = index < words.size() ? ParseDouble(words[index]) : fallback;
        // Written as a negation so that NaN, which fails every comparison, is refused along with
        // negative numbers. An infinite time would never end.
        if (!(seconds >= 0) || std::isinf(seconds)) throw Failure("{} is not a length of time", words[index]);
        return seconds;
    }
};

struct Command {
    std::string_view name;
    // Capitals are required, [brackets] optional, and "..." allows any number more.
    std::string_view arguments;
    std::string_view help;
    void (*run)(Line&);
};

// Splits at blanks outside double quotes, and cuts the comment off the text.
std::vector<std::string> TakeWords(std::string& text) {
    std::vector<std::string> words;
    // These differ: a quoted blank stays inside its word. So tap "My Button" gives two words, and
    // a"b c"d gives the single word ab cd.
    bool quoted = false, inWord = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (!quoted && kBlanks.find(c) != kBlanks.npos) {
            inWord = false;
        } else if (c == '#' && !inWord) {
            // A # opens a comment only where a word could start, so a#b stays whole. Shortening
            // the text ends the loop and also takes the comment out of the caller's copy, from
            // which RunLine cuts the rest.
            text.resize(i);
        } else {
            // The opening quote already starts the word, so that "" yields an empty argument
            // instead of none.
            if (!std::exchange(inWord, true)) words.emplace_back();
            if (c == '"') {
                quoted = !quoted;
            } else {
                // A backslash is special only within quotes, where it takes the next character as
                // it is: "a\"b" becomes a"b. Elsewhere it is an ordinary character.
                words.back() += c == '\\' && quoted && i + 1 < text.size() ? text[++i] : c;
            }
        }
    }
    if (quoted) throw Failure("a quotation mark is not closed");
    return words;
}

// An absent value is equal to "" and to 0, which is how the game reads most of them.
std::partial_ordering Compare(const PrefValue& value, const std::string& expected) {
    // A saved float is compared as a float. The float nearest to 0.1 differs from the double
    // nearest to 0.1, so comparing as doubles would make == 0.1 fail right after 0.1 was saved.
    if (const auto* number = std::get_if<float>(&value)) return *number <=> ParseFloat(expected);
    const auto actual = TryParseDouble(value == PrefValue() ? "0" : SavedText(value));
    const auto wanted = TryParseDouble(expected);
    // Text that holds numbers is compared by value when both sides parse: "10" is then above "9",
    // though it sorts below it as text.
    if (actual && wanted) return *actual <=> *wanted;
    // Reached when either side is no number. An absent value becomes empty text here, which makes
    // it equal to "".
    return SavedText(value) <=> expected;
}

// If one side is NaN the order is unordered, and of these operators only != holds.
bool Holds(std::partial_ordering order, std::string_view op) {
    if (op == "==") return order == 0;
    if (op == "!=") return order != 0;
    if (op == "<") return order < 0;
    if (op == "<=") return order <= 0;
    if (op == ">") return order > 0;
    if (op == ">=") return order >= 0;
    throw Failure("\"{}\" is not one of == != < <= > >=", op);
}

void Get(Line& line) {
    line.driver.Start();
    // An absent key prints as KEY= with nothing after it, the same as one saved as empty text.
    line.out << line[0] << "=" << SavedText(Prefs::Get(line[0])) << "\n";
}

// Does not start the game, unlike the other commands on saved values. At the top of a script the
// values are therefore in place before the game first reads them.
void Set(Line& line) {
    if (line[1] == "int") return Prefs::SetInt(line[0], ParseInt(line[2]));
    if (line[1] == "float") return Prefs::SetFloat(line[0], ParseFloat(line[2]));
    if (line[1] == "text") return Prefs::SetString(line[0], line[2]);
    throw Failure("\"{}\" is not int, float or text", line[1]);
}

void Expect(Line& line) {
    line.driver.Start();
    const PrefValue& value = Prefs::Get(line[0]);
    if (Holds(Compare(value, line[2]), line[1])) return;
    throw Failure("{} is {}, not {} {}", line[0], value == PrefValue() ? "absent" : SavedText(value), line[1], line[2]);
}

void ExpectEvent(Line& line) {
    line.driver.Start();
    // The list spans restarts, so an event sent before a restart still meets the expectation.
    if (std::ranges::count(line.driver.Events(), line[0]) == 0) throw Failure("there was no event \"{}\"", line[0]);
}

void Drag(Line& line) {
    std::vector<Vec2> points;
    for (const std::string& word : line.words) {
        // Each word may be a point such as 360,900 or a target. Targets are located before the
        // drag begins, so they give the places from before anything moved.
        const auto point = ParsePoint(word);
        points.push_back(point ? *point : line.driver.Look().Locate(word));
    }
    line.driver.Drag(points);
}

void PrintControls(Line& line) {
    for (const Spot& spot : line.driver.Look().Controls()) {
        line.out << fmt::format("{}\t{:.0f},{:.0f}\t{}\n", spot.path, spot.point->x, spot.point->y, spot.text);
    }
}

void PrintTexts(Line& line, const std::vector<Spot>& texts) {
    for (const Spot& spot : texts) line.out << spot.path << "\t" << spot.text << "\n";
}

void PrintTree(Line& line) {
    line.driver.Start();
    // With a path only that node's tree is printed; without one, every top node of the scene is.
    if (!line.words.empty()) return Sight::PrintTree(*line.driver.FindNode(line[0]), line.out);
    for (const auto& top : Scene::Root().ChildSpan()) Sight::PrintTree(*top, line.out);
}

void Crawl(Line& line) {
    Crawler::Settings settings;
    if (!line.words.empty()) settings.depth = ParseInt(line[0]);
    // Only a given depth can fail this, as the default is 2, so the message can rely on the first
    // word.
    if (settings.depth < 1) throw Failure("{} is not a depth", line[0]);
    // The words after the depth are the taps made after each start: crawl 3 A B explores three
    // taps deep from where A and B lead. A target therefore needs a depth before it.
    if (line.words.size() > 1) settings.prelude.assign(line.words.begin() + 1, line.words.end());
    const CrawlReport report = Crawler(line.driver, settings).Run();
    // Printed before the check, so that the details are there even when the command fails. Only
    // dead controls and traps fail it; those that just play a sound or were lost are merely
    // listed.
    report.Print(line.out);
    if (!report.dead.empty() || report.Traps() > 0) {
        throw Failure("{} controls do nothing and {} screens have no way out", report.dead.size(), report.Traps());
    }
}

void PrintEvents(Line& line) {
    line.driver.Start();
    for (const std::string& event : line.driver.Events()) line.out << event << "\n";
}

// The arguments text is more than help: Accepts counts its words to decide how many are allowed,
// so its spacing and brackets must match what the function reads.
constexpr Command kCommands[] = {
    {"wait", "SECONDS", "steps frames of 1/60 s without drawing", [](Line& l) { l.driver.Wait(l.Seconds(0)); }},
    {"play", "SECONDS", "the same, drawing every frame", [](Line& l) { l.driver.Play(l.Seconds(0)); }},
    {"wait-for", "TARGET [SECONDS]", "waits until a tap would reach it",
     [](Line& l) { l.driver.WaitFor(l[0], l.Seconds(1, 30)); }},
    {"away", "SECONDS", "pauses, moves the wall clock on, resumes", [](Line& l) { l.driver.Away(l.Seconds(0)); }},
    {"video", "finish|abandon", "closes the ad on screen, at its end or at once",
     [](Line& l) {
         if (l[0] == "finish") return l.driver.FinishVideo();
         if (l[0] == "abandon") return l.driver.AbandonVideo();
         throw Failure("\"{}\" is neither finish nor abandon", l[0]);
     }},
    {"restart", "", "quits and starts again on the same save", [](Line& l) { l.driver.Restart(); }},

    {"tap", "TARGET", "presses through the real hit test", [](Line& l) { l.driver.Tap(l[0]); }},
    {"hold", "TARGET SECONDS", "the same, for longer", [](Line& l) { l.driver.Hold(l[0], l.Seconds(1)); }},
    {"drag", "X,Y X,Y ...", "drags through the points", Drag},
    {"wheel", "NOTCHES [TARGET]", "positive zooms in or scrolls up",
     [](Line& l) { l.driver.Wheel(ParseFloat(l[0]), l.Or(1, "")); }},
    {"key", "NAME [SECONDS]", "presses a key, or a chord such as ctrl+3",
     [](Line& l) { l.driver.PressKey(l[0], l.Seconds(1)); }},
    {"type", "TEXT", "types into the focused field", [](Line& l) { l.driver.Type(l[0]); }},
    {"scroll-to", "TARGET", "drags its scroll view until it is in view", [](Line& l) { l.driver.ScrollTo(l[0]); }},
    {"monkey", "SECONDS", "plays at random", [](Line& l) { l.driver.Monkey(l.Seconds(0)); }},
    {"crawl", "[DEPTH] [TARGET] ...", "taps every control of every screen within DEPTH taps (2), after the TARGETs",
     Crawl},
    {"call", "CALL ...", "runs Manager.Method(arguments)", [](Line& l) { l.driver.Call(l.rest); }},

    {"controls", "", "prints every control that a tap would reach", PrintControls},
    {"texts", "", "prints every visible label", [](Line& l) { PrintTexts(l, l.driver.Look().Texts()); }},
    {"overflows", "", "prints the visible labels that do not fit",
     [](Line& l) { PrintTexts(l, l.driver.Look().Overflows()); }},
    {"tree", "[PATH]", "prints nodes with their rectangles and components", PrintTree},
    {"events", "", "prints the analytics events so far", PrintEvents},
    {"shot", "FILE.png", "draws the current frame", [](Line& l) { l.driver.Shot(l[0]); }},

    {"get", "KEY", "prints a saved value", Get},
    {"set", "KEY int|float|text VALUE", "writes one; at the top of a script, before the game starts", Set},
    {"expect", "KEY OP VALUE", "checks a saved value with == != < <= > >=", Expect},
    {"expect-event", "NAME", "checks that an analytics event was sent", ExpectEvent},
    {"expect-text", "TEXT", "checks that a visible text contains this",
     [](Line& l) {
         if (!l.driver.Shows(l[0])) throw Failure("no visible text contains \"{}\"", l[0]);
     }},
    {"expect-no-text", "TEXT", "checks that none does",
     [](Line& l) {
         if (l.driver.Shows(l[0])) throw Failure("\"{}\" is on the screen", l[0]);
     }},
    {"expect-reachable", "TARGET", "checks that a tap would reach it", [](Line& l) { l.driver.Look().Locate(l[0]); }},
    {"expect-unreachable", "TARGET", "checks that none would",
     [](Line& l) {
         if (l.driver.CanReach(l[0])) throw Failure("\"{}\" can be reached", l[0]);
     }},
};

bool Accepts(const Command& command, std::size_t count) {
    // Empty pieces are dropped, so a command without arguments has no names, and each name has a
    // first character to look at.
    const auto names = Split(command.arguments, ' ', EmptyPieces::Drop);
    const std::size_t optional =
        std::ranges::count_if(names, [](const auto& name) { return name[0] == '[' || name == "..."; });
    // "TARGET [SECONDS]" has two names, one of them optional, and takes 1 or 2 arguments. "X,Y X,Y
    // ..." has three, with "..." counted as optional, and takes 2 or more.
    return count >= names.size() - optional && (count <= names.size() || command.arguments.ends_with("..."));
}

// The text is a copy because TakeWords cuts the comment off it.
void RunLine(Driver& driver, std::string text, std::ostream& out) {
    std::vector<std::string> words = TakeWords(text);
    // Blank lines and those with only a comment do nothing and do not start the game.
    if (words.empty()) return;
    const auto command = std::ranges::find(kCommands, words[0], &Command::name);
    if (command == std::end(kCommands)) throw Failure("there is no command \"{}\"", words[0]);
    if (!Accepts(*command, words.size() - 1)) throw Failure("usage: {} {}", command->name, command->arguments);
    // The rest comes from the text and not from the words, so that quotes and spacing inside a
    // call's arguments survive.
    Line line{driver, out, {words.begin() + 1, words.end()}, Trim(Trim(text).substr(words[0].size()))};
    command->run(line);
    // Output appears at once, even if the next command runs for long or fails.
    out.flush();
}

}  // namespace

std::string SavedText(const PrefValue& value) {
    if (const auto* number = std::get_if<int>(&value)) return ToText(*number);
    if (const auto* number = std::get_if<float>(&value)) return ToText(*number);
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    // An absent value has none of these types and gives empty text. Callers that must tell it from
    // saved empty text compare with PrefValue() first.
    return {};
}

void RunScript(Driver& driver, std::istream& script, std::string_view name, std::ostream& out) {
    std::string text;
    // Counts from 1 as editors do, including blank lines and comments.
    for (int number = 1; std::getline(script, text); ++number) {
        try {
            RunLine(driver, text, out);
        } catch (const std::exception& error) {
            throw Failure("{}:{}: {}", name, number, error.what());
        }
    }
}

std::string CommandHelp() {
    std::string help;
    for (const Command& command : kCommands) {
        // Name and arguments are joined first, so that the padding to 30 columns covers both and
        // the help texts line up. A longer usage would not be cut; it would push its help to the
        // right.
        help += fmt::format("  {:<30}{}\n", fmt::format("{} {}", command.name, command.arguments), command.help);
    }
    return help;
}

}  // namespace drive
