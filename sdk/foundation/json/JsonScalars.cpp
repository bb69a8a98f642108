/*
 * Turns text into reflected values and reflected values back into text, one value at a time.
 * TryParseValueType makes a fresh value of the wanted type and hands it to ReadScalar, which picks
 * a reader by the type's kind; the reader writes into that value and reports whether the text
 * fitted. A reader that fails may leave a wrong number behind, so the caller drops that value and
 * makes a new one. Pointers and optionals are handled by parsing their element first and wrapping
 * the result.
 */
#include "sdk/foundation/json/JsonScalars.h"

#include <any>
#include <charconv>
#include <cmath>

#include "engine/core/DateTime.h"
#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "engine/reflect/TypeBuilder.h"
#include "sdk/foundation/core/Exceptions.h"

namespace Velmora::Serialization::Json {
namespace {

using engine::DateTime;
using engine::TimeSpan;
using engine::Type;
using engine::TypeKind;
using engine::Value;

// Writes first, then reads back to see whether the number survived: 300 stored in one unsigned
// byte would come back as 44 and is refused. The sign test matters for 64-bit unsigned types,
// where -1 could come back unchanged.
bool StoreIfItFits(const Value& into, std::optional<std::int64_t> number) {
    if (!number) return false;
    into.SetInteger(*number);
    return into.ToInteger() == *number && (*number >= 0 || into.GetType().IsSigned());
}

bool ReadInteger(const Value& into, std::string_view text) {
    if (into.GetType().IsSigned() || into.GetType().Size() < sizeof(std::uint64_t)) {
        return StoreIfItFits(into, engine::TryParseLong(text));
    }
    // from_chars accepts neither leading blanks nor a plus sign, so both are taken off first. This
    // path exists for unsigned 64-bit numbers, whose upper half does not fit the signed result of
    // TryParseLong.
    const std::string digits = engine::TrimStart(engine::Trim(text), "+");
    std::uint64_t number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    into.SetInteger(static_cast<long long>(number));
    return error == std::errc() && end == digits.data() + digits.size();
}

bool ReadCharacter(const Value& into, std::string_view text) {
    const std::u32string characters = engine::ToCodePoints(text);
    // One character stands for itself, even a digit: "7" gives the code 55, while "65" is read as
    // the code 65.
    return StoreIfItFits(
        into, characters.size() == 1 ? std::optional<std::int64_t>(characters[0]) : engine::TryParseLong(text));
}

// Also with thousands separators, the currency sign, or parentheses for a minus.
bool ReadFloat(const Value& into, std::string_view text) {
    std::string plain = engine::Trim(engine::Replace(engine::Replace(text, ",", ""), "¤", ""));
    // "(1,234.5)" has lost its comma by now and turns from "(1234.5)" into "-1234.5".
    if (plain.starts_with('(') && plain.ends_with(')')) plain = "-" + plain.substr(1, plain.size() - 2);
    const std::optional<double> number =
        into.As<float>() ? std::optional<double>(engine::TryParseFloat(plain)) : engine::TryParseDouble(plain);
    if (number) into.SetDouble(*number);
    return number.has_value();
}

bool ReadEnum(const Value& into, std::string_view text) {
    // Numbers are tried before names, and a number need not belong to a member. Names must match
    // exactly, case included.
    if (StoreIfItFits(into, engine::TryParseInt(text))) return true;
    for (const auto& member : into.GetType().EnumMembers()) {
        if (member.name == text) return StoreIfItFits(into, member.number);
    }
    return false;
}

// "[-]d", or "[-][d.]hh:mm[:ss[.fffffff]]".
std::optional<TimeSpan> TryParseTimeSpan(std::string_view text) {
    constexpr int kMaxDays = 10'675'198;
    const std::string trimmed = engine::Trim(text);
    const bool isNegative = trimmed.starts_with('-');
    const std::vector<std::string> parts = engine::Split(trimmed.substr(isNegative ? 1 : 0), ':');
    std::vector<std::string> front = engine::Split(parts[0], '.');
    if (parts.size() > 3 || front.size() > (parts.size() == 1 ? 1 : 2)) return std::nullopt;
    // Fills in the missing half of "d.hh". A number alone is days, so "5" becomes 5 and 0; before
    // a colon it is hours, so "02:30" becomes 0 and 02.
    if (front.size() == 1) front.insert(parts.size() == 1 ? front.end() : front.begin(), "0");

    // Unreadable parts become -1, which the range check below refuses. The leading sign is already
    // off, so a negative number here is also an error.
    const int days = engine::TryParseInt(front[0]).value_or(-1);
    const int hours = engine::TryParseInt(front[1]).value_or(-1);
    const int minutes = parts.size() > 1 ? engine::TryParseInt(parts[1]).value_or(-1) : 0;
    const double seconds = parts.size() > 2 ? engine::TryParseDouble(parts[2]).value_or(-1) : 0;
    const auto within = [](double number, double limit) { return number >= 0 && number < limit; };
    if (!within(days, kMaxDays) || !within(hours, 24) || !within(minutes, 60) || !within(seconds, 60))
        return std::nullopt;

    // Rounding keeps a fraction such as 0.1, which is inexact in binary, from losing a tick to
    // truncation.
    const std::int64_t ticks = days * TimeSpan::kTicksPerDay + TimeSpan(hours, minutes, 0).Ticks() +
                               std::llround(seconds * TimeSpan::kTicksPerSecond);
    return TimeSpan::FromTicks(isNegative ? -ticks : ticks);
}

template <class T>
bool Store(const Value& into, const std::optional<T>& parsed) {
    if (parsed) into.Get<T>() = *parsed;
    return parsed.has_value();
}

bool ReadScalar(const Value& into, std::string_view text) {
    switch (into.GetType().Kind()) {
        case TypeKind::Bool: return Store(into, engine::TryParseBool(text));
        case TypeKind::Char: return ReadCharacter(into, text);
        case TypeKind::Integer: return ReadInteger(into, text);
        case TypeKind::Float: return ReadFloat(into, text);
        case TypeKind::String: return Store(into, std::optional(std::string(text)));
        case TypeKind::Enum: return ReadEnum(into, text);
        default:
            // TryParseValueType comes here after IsJsonScalar, which adds just dates and time
            // spans to the scalar kinds.
            return into.As<DateTime>() ? Store(into, DateTime::TryParse(text)) : Store(into, TryParseTimeSpan(text));
    }
}

}  // namespace

bool IsJsonScalar(const Type& type) {
    return type.IsScalar() || type == engine::TypeOf<DateTime>() || type == engine::TypeOf<TimeSpan>();
}

std::string ObjectValueToString(const Value& value) {
    if (const auto* flag = value.As<bool>()) return *flag ? "true" : "false";
    if (const auto* number = value.As<float>()) return engine::ToText(*number);
    if (const auto* number = value.As<double>()) return engine::ToText(*number);
    if (const auto* date = value.As<DateTime>()) return date->ToString("s");
    if (const auto* span = value.As<TimeSpan>()) return span->ToString();
    if (value && value.GetType().Kind() == TypeKind::Char) return std::to_string(value.ToInteger());
    return value.ToText();
}

const Value& ParsedScalar::Require() const {
    // Tests the value, not succeeded: "abc" for an int passes with zero, while an unknown
    // enumerator throws.
    if (!value) throw ArgumentException("A text cannot be converted to the type of its field.");
    return value;
}

ParsedScalar TryParseValueType(const Type& type, std::string_view text, JsonObjectType kind) {
    const bool isNone = kind == JsonObjectType::Null || kind == JsonObjectType::Object || kind == JsonObjectType::Array;
    if (IsJsonScalar(type)) {
        const Value value = type.Create();
        if (ReadScalar(value, text)) return {value, true};
        return {type.Kind() == TypeKind::Enum ? Value() : type.Create(), false};
    }
    if (isNone) return {type.Create(), true};
    if (type == engine::TypeOf<std::any>()) return {Value::Holding<std::any>(std::string(text)), true};
    // Text for any other type gives no value yet counts as success, so callers that need a value
    // must go through Require.
    if (type.Kind() != TypeKind::Optional && type.Kind() != TypeKind::Pointer) return {{}, true};

    const ParsedScalar target = TryParseValueType(*type.Element(), text, kind);
    // An unknown enumerator leaves nothing to wrap. Other failed elements are still wrapped: "abc"
    // for an optional int gives an optional holding 0, with succeeded false.
    if (!target.value) return target;
    const Value holder = type.Create();
    holder.SetTarget(target.value);
    return {holder, target.succeeded};
}

}  // namespace Velmora::Serialization::Json
