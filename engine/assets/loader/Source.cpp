/*
 * Turns a parsed XML file, or a named template within one, into a list of elements whose
 * parameters, conditions, includes and repeats are already resolved. Load finds the root through a
 * cache of parsed files; Expand checks the arguments, fills in the defaults and walks the tree
 * with ExpandInto and ExpandChildren, which call each other. An include goes back through Load and
 * Expand with its own attributes as arguments, so the recursion crosses files, and a shared
 * nesting count bounds it. Parsed trees are const and shared: expansion builds new elements from
 * them.
 */
#include "engine/assets/loader/Source.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "engine/assets/Resources.h"
#include "engine/core/Static.h"
#include "engine/reflect/TextValues.h"

namespace engine::detail {
namespace {

constexpr std::string_view kExtension = ".xml";
// At most this many NestingGuards are alive at once. It limits depth, so a long enough chain of
// different files meets it too.
constexpr int kMaxNesting = 24;

// Keyed by path without extension or '#name'. A null entry is left by a file that could not be
// read or parsed, and the next lookup tries it again.
Static<std::map<std::string, std::shared_ptr<const XmlElement>, std::less<>>> parsedFiles;
Static<int> nesting;

// Searches depth first, the element itself included, so the first match in document order wins. A
// <Template> without a name that is met on the way throws.
const XmlElement* FindTemplate(const XmlElement& element, std::string_view name) {
    if (element.tag == "Template" && element.Require("name") == name) return &element;
    for (const XmlElement& child : element.children) {
        if (const XmlElement* found = FindTemplate(child, name)) return found;
    }
    return nullptr;
}

// Gives null for a missing file or template, but malformed XML throws from ParseXml.
std::shared_ptr<const XmlElement> FindElement(std::string_view path) {
    const std::size_t hash = path.find('#');
    const std::string file(path.substr(0, hash));
    auto& root = (*parsedFiles)[file];
    if (!root) {
        const auto text = Resources::ReadText(file + std::string(kExtension));
        if (!text) return nullptr;
        root = std::make_shared<XmlElement>(ParseXml(file, *text));
    }
    if (hash == path.npos) return root;
    const XmlElement* named = FindTemplate(*root, path.substr(hash + 1));
    // This pointer aims at the template but shares ownership of the whole tree, so a Source on it
    // survives ForgetAll.
    return named ? std::shared_ptr<const XmlElement>(root, named) : nullptr;
}

// Expand replaces a root of these kinds with its children. Template has to be among them, because
// ExpandInto drops one.
bool IsGrouping(const XmlElement& element) {
    return element.tag == "Scene" || element.tag == "Group" || element.tag == "Assets" || element.tag == "Template";
}

bool IsNameCharacter(unsigned char c) {
    return std::isalnum(c) || c == '_';
}

// Replaces $name and ${name}, while "$$" gives one '$' and a '$' before any other non-letter
// stays. With x = 3, "${x}px for $5 or $$x" becomes "3px for $5 or $x". Inserted values are not
// scanned again.
std::string Substitute(std::string_view text, const Parameters& parameters, const Place& place) {
    std::string result;
    for (std::size_t dollar = text.find('$'); dollar != text.npos; dollar = text.find('$')) {
        result += text.substr(0, dollar);
        text.remove_prefix(dollar + 1);
        const bool braced = text.starts_with('{');
        if (!braced && (text.empty() || !std::isalpha(static_cast<unsigned char>(text[0])))) {
            result += '$';
            text.remove_prefix(text.starts_with('$') ? 1 : 0);
            continue;
        }
        // The '$' is already gone, so for "{x}px" the end is 2, the name is the 1 character after
        // the brace, and 3 characters are removed below. An unbraced name may run to the end of
        // the text.
        const std::size_t end =
            braced ? text.find('}') : std::ranges::find_if_not(text, IsNameCharacter) - text.begin();
        if (end == text.npos) place.Fail("'${' is not closed");
        const std::string_view name = braced ? text.substr(1, end - 1) : text.substr(0, end);
        const auto found = parameters.find(name);
        if (found == parameters.end()) place.Fail(fmt::format("there is no parameter '{}'", name));
        result += found->second;
        text.remove_prefix(end + (braced ? 1 : 0));
    }
    return result += text;
}

// Empty, "false" and "0" count as false, and any other text as true, even "False". When both
// attributes are given, both must let the element through.
bool IsWanted(const XmlElement& element, const Parameters& parameters) {
    const auto holds = [&](const std::string& condition) {
        const std::string value = Substitute(condition, parameters, element.place);
        return !value.empty() && value != "false" && value != "0";
    };
    const std::string* when = element.Find("if");
    const std::string* unless = element.Find("unless");
    return (!when || holds(*when)) && (!unless || !holds(*unless));
}

// The element without its children and its conditions.
XmlElement SubstituteIn(const XmlElement& element, const Parameters& parameters) {
    XmlElement result{element.tag, element.place, Substitute(element.text, parameters, element.place)};
    for (const auto& [name, text] : element.attributes) {
        if (name == "if" || name == "unless") continue;
        std::string value = Substitute(text, parameters, element.place);
        // An attribute that becomes empty through its parameters is left out, as if never written;
        // one written as "" is kept.
        if (!value.empty() || text.empty()) result.attributes.emplace_back(name, std::move(value));
    }
    return result;
}

// A component may be called Row too, so only the childless ones of a table count.
bool IsTableRow(const XmlElement& repeat, const XmlElement& child) {
    return child.tag == "Row" && child.children.empty() && !repeat.Find("count") && !repeat.Find("each");
}

void ExpandInto(std::vector<XmlElement>& result, const XmlElement& element, const Parameters& parameters);

// The parent must be the parsed element, as a substituted one has no children. Table rows are
// skipped because RowsOf has read them as data.
void ExpandChildren(std::vector<XmlElement>& result, const XmlElement& parent, const Parameters& parameters) {
    for (const XmlElement& child : parent.children) {
        if (parent.tag != "Repeat" || !IsTableRow(parent, child)) ExpandInto(result, child, parameters);
    }
}

// Expects an element from SubstituteIn: its values are final and its conditions gone, so what
// remains besides 'folder' or 'file' is an argument for the included source.
void Include(std::vector<XmlElement>& result, const XmlElement& include) {
    Parameters arguments(include.attributes.begin(), include.attributes.end());
    std::vector<std::string> paths;
    if (const auto folder = arguments.extract("folder")) {
        paths = Resources::List(folder.mapped(), kExtension);
        // FindElement appends the extension again, so it must come off here.
        for (std::string& path : paths) path.resize(path.size() - kExtension.size());
    } else {
        paths.push_back(include.place.Resolve(include.Require("file")));
        arguments.erase("file");
    }

    // One guard covers the whole list, so a folder of many files adds a single level.
    const NestingGuard guard(include.place);
    for (const std::string& path : paths) {
        auto included = include.place.Blame(path, [&] { return Source::Load(path).Expand(arguments); });
        std::ranges::move(included, std::back_inserter(result));
    }
}

// Gives one set of parameters for each repetition. 'count' goes before 'each', and both before
// table rows. A count of 0 gives no rows and is no error.
std::vector<Parameters> RowsOf(const XmlElement& repeat, const Parameters& parameters) {
    std::vector<Parameters> rows;
    const auto attribute = [&](const std::string& text) { return Substitute(text, parameters, repeat.place); };
    if (const std::string* count = repeat.Find("count")) {
        const std::string text = attribute(*count);
        rows.resize(repeat.place.Blame("count", [&] { return ReadText<unsigned>(text); }));
    } else if (const std::string* each = repeat.Find("each")) {
        const std::string items = attribute(*each);
        for (std::string_view item : SplitItems(items)) rows.push_back({{"it", std::string(item)}});
    } else {
        for (const XmlElement& row : repeat.children) {
            if (!IsTableRow(repeat, row) || !IsWanted(row, parameters)) continue;
            Parameters& values = rows.emplace_back();
            for (const auto& [name, text] : row.attributes) values[name] = attribute(text);
        }
        if (rows.empty()) repeat.place.Fail("<Repeat> needs 'count', 'each' or rows");
    }
    return rows;
}

// Neither try_emplace nor insert overwrites, so the order of these steps sets the precedence: the
// row's own values, then i and n, then the attributes of <Repeat>, then the outer parameters. A
// count of 3 gives i = 0, 1, 2 and n = 1, 2, 3.
void Repeat(std::vector<XmlElement>& result, const XmlElement& repeat, const Parameters& parameters) {
    int index = 0;
    for (Parameters& row : RowsOf(repeat, parameters)) {
        row.try_emplace("i", std::to_string(index));
        row.try_emplace("n", std::to_string(++index));
        // These see only the outer parameters, so an attribute of <Repeat> can't use this repeat's
        // own i or n.
        for (const auto& [name, text] : repeat.attributes)
            row.try_emplace(name, Substitute(text, parameters, repeat.place));
        row.insert(parameters.begin(), parameters.end());
        ExpandChildren(result, repeat, row);
    }
}

void ExpandInto(std::vector<XmlElement>& result, const XmlElement& element, const Parameters& parameters) {
    // Conditions are tested before anything else is substituted, so an unwanted element may name
    // parameters that don't exist.
    if (element.tag == "Params" || element.tag == "Template" || !IsWanted(element, parameters)) return;
    if (element.tag == "Group") return ExpandChildren(result, element, parameters);
    if (element.tag == "Repeat") return Repeat(result, element, parameters);

    XmlElement expanded = SubstituteIn(element, parameters);
    if (element.tag == "Include") return Include(result, expanded);
    // The children come from the parsed element and land in the new one, which is appended only
    // once complete.
    ExpandChildren(expanded.children, element, parameters);
    result.push_back(std::move(expanded));
}

}  // namespace

Source Source::Load(std::string_view path) {
    auto root = FindElement(path);
    if (!root) throw std::invalid_argument(fmt::format("there is no file or template '{}'", path));
    return Source(std::move(root));
}

// Parses and caches the file, so it throws for malformed XML instead of giving false.
bool Source::Exists(std::string_view path) {
    return FindElement(path) != nullptr;
}

void Source::ForgetAll() {
    parsedFiles->clear();
}

// When a template holds exactly one element, <Params> is looked for inside that element, otherwise
// among the root's direct children. The pointer stays valid while this Source holds its tree.
const XmlElement* Source::Declaration() const {
    const bool wrapsOne = root_->tag == "Template" && root_->children.size() == 1;
    const auto& children = wrapsOne ? root_->children[0].children : root_->children;
    const auto found = std::ranges::find(children, "Params", &XmlElement::tag);
    return found == children.end() ? nullptr : &*found;
}

bool Source::HasParameter(std::string_view name) const {
    return Declaration() && Declaration()->Find(name);
}

// Arguments that were not declared are refused first; without a <Params>, that means any argument.
std::vector<XmlElement> Source::Expand(Parameters arguments) const {
    for (const auto& [name, value] : arguments) {
        if (!HasParameter(name)) throw std::invalid_argument(fmt::format("there is no parameter '{}'", name));
    }
    if (const XmlElement* declaration = Declaration()) {
        // Defaults are filled in order of declaration, so one may use the given arguments and the
        // defaults before it: with a="4" b="$a", b becomes 4. A default of "?" marks a parameter
        // that must be given.
        for (const auto& [name, fallback] : declaration->attributes) {
            if (arguments.contains(name)) continue;
            if (fallback == "?") throw std::invalid_argument(fmt::format("the parameter '{}' must be given", name));
            arguments[name] = Substitute(fallback, arguments, declaration->place);
        }
    }

    std::vector<XmlElement> result;
    if (IsGrouping(*root_)) {
        ExpandChildren(result, *root_, arguments);
    } else {
        ExpandInto(result, *root_, arguments);
    }
    return result;
}

NestingGuard::NestingGuard(const Place& place) {
    // The check comes before the increment, since a constructor that throws gets no destructor
    // call to undo it.
    if (*nesting == kMaxNesting) place.Fail("this refers to itself");
    ++*nesting;
}

NestingGuard::~NestingGuard() {
    --*nesting;
}

}  // namespace engine::detail
