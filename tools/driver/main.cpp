/*
 * Turns the command line into Options and a script name, plays that script or standard input on a
 * Driver, and reports the outcome as an exit status. Parse() and its helpers throw on bad input,
 * and main() tells misuse from a failed run by whether the parsed arguments exist yet. The Driver
 * is made in Run(), after the arguments have been accepted.
 */
#include <fstream>
#include <iostream>

#include "engine/core/Console.h"
#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "tools/driver/Script.h"

using namespace drive;
using namespace engine;

namespace {

// The exit status once the arguments were accepted and something threw later, an unreadable script
// included.
constexpr int kFailed = 1;
// The exit status when the arguments themselves were refused; the usage goes with it.
constexpr int kMisused = 2;

// Ends in a blank line because CommandHelp() is printed straight after it. The defaults in
// brackets are plain text and have to be kept in step by hand.
constexpr std::string_view kUsage = R"(Usage: globaris-drive --home DIR [OPTION]... [SCRIPT]
Plays the real game without a display, as a script or standard input says.

  --home DIR                    holds all that the run saves; a second run on it is a restart
  --seed N                      of the random numbers (1)
  --now 2030-01-01T12:00:00     the wall clock (where the last run on DIR left it)
  --consent accept|refuse|ask   the answer to the consent screen (accept)
  --offline                     the device reports no network
  --scene NAME                  the first scene (Boot)
  --size WIDTH[xHEIGHT]         of shots (720x1280)
  --verbose                     prints the whole console log
  --help, --version

One command a line; # starts a comment, and texts with blanks go in double quotes. A TARGET is X,Y (from the bottom
left of 720 x 1280), a node's path or its unique tail, or a visible text.

)";

struct Arguments {
    Options options;
    // Empty for standard input.
    std::string script;
};

desktop::ConsentAnswer ParseConsent(std::string_view text) {
    if (text == "accept") return desktop::ConsentAnswer::Accept;
    if (text == "refuse") return desktop::ConsentAnswer::Refuse;
    if (text == "ask") return desktop::ConsentAnswer::Ask;
    throw Failure("\"{}\" is not accept, refuse or ask", text);
}

glm::ivec2 ParseSize(std::string_view text) {
    const auto sides = Split(text, 'x');
    const int width = ParseInt(sides[0]);
    // A width alone gets the height of a 9:16 screen: "720" becomes 720 x 1280.
    const glm::ivec2 size{width, sides.size() > 1 ? ParseInt(sides[1]) : ToInt(width * 16.0 / 9)};
    if (sides.size() > 2 || size.x < 1 || size.y < 1) throw Failure("\"{}\" is not a size", text);
    return size;
}

Arguments Parse(const std::vector<std::string>& words) {
    Arguments arguments;
    for (auto word = words.begin(); word != words.end(); ++word) {
        const std::string& name = *word;
        // Moves the loop's own iterator on, so a value is not read as the next option. The
        // reference name still points at the option's word, which the error message needs.
        const auto value = [&]() -> const std::string& {
            if (++word == words.end()) throw Failure("{} needs a value", name);
            return *word;
        };
        if (name == "--home") {
            arguments.options.home = std::filesystem::absolute(value());
        } else if (name == "--seed") {
            arguments.options.seed = ParseLong(value());
        } else if (name == "--now") {
            arguments.options.now = DateTime::Parse(value());
        } else if (name == "--consent") {
            arguments.options.consent = ParseConsent(value());
        } else if (name == "--offline") {
            arguments.options.online = false;
        } else if (name == "--scene") {
            arguments.options.scene = value();
        } else if (name == "--size") {
            arguments.options.shotSize = ParseSize(value());
        } else if (name == "--verbose") {
            Console::SetEchoThreshold(LogKind::Info);
        } else if (name.starts_with('-') || !arguments.script.empty()) {
            // The script may stand anywhere among the options, but a second one is refused.
            throw Failure("\"{}\" is not expected", name);
        } else {
            arguments.script = name;
        }
    }
    if (arguments.options.home.empty()) throw Failure("--home is missing");
    return arguments;
}

void Run(const Arguments& arguments) {
    // An empty name leaves the stream failed, which selects standard input below. A given name
    // that cannot be opened ends the run before a Driver exists.
    std::ifstream file(arguments.script);
    if (!arguments.script.empty() && !file) throw Failure("cannot read {}", arguments.script);
    Driver driver(arguments.options);
    RunScript(driver, file ? file : std::cin, file ? arguments.script : "stdin", std::cout);
    // Not reached when a command throws.
    driver.Quit();
}

}  // namespace

int main(int count, char** values) {
    const std::vector<std::string> words(values + 1, values + count);
    // Looked for before parsing, so it works without --home and beside words that Parse() would
    // refuse.
    if (std::ranges::count(words, "--help") > 0) {
        std::cout << kUsage << CommandHelp();
        return 0;
    }
    if (std::ranges::count(words, "--version") > 0) {
        std::cout << "globaris-drive " GLOBARIS_VERSION "\n";
        return 0;
    }

    std::optional<Arguments> arguments;
    try {
        arguments = Parse(words);
        Run(*arguments);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << "\n";
        // Still empty only if Parse() threw, so a failing script does not bury its message under
        // the usage.
        if (!arguments) std::cerr << "\n" << kUsage << CommandHelp();
    }
    // Worker threads end before the process does.
    ResetStatics();
    return arguments ? kFailed : kMisused;
}
