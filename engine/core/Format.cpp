#include "engine/core/Format.h"

#include <charconv>

#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"

namespace engine {
namespace {

// A number as decimal digits. Rounding these, not the binary value, makes 2.675 show as "2.68", as people expect.
class Decimal {
public:
    template <class Number>
    explicit Decimal(Number number) {
        char buffer[40];
        if constexpr (std::floating_point<Number>) {
            Read({buffer, std::to_chars(buffer, std::end(buffer), number, std::chars_format::scientific).ptr});
        } else {
            Read({buffer, std::to_chars(buffer, std::end(buffer), number).ptr});
        }
    }

    std::string Sign() const { return negative_ && !digits_.empty() ? "-" : ""; }
    int Exponent() const { return digits_.empty() ? 0 : point_ - 1; }
    void Shift(int places) { point_ += places; }

    void Round(int decimals) {
        const int kept = point_ + decimals;
        if (kept >= std::ssize(digits_)) return;
        const bool up = kept >= 0 && digits_[kept] >= '5';
        digits_.resize(std::max(kept, 0));
        digits_ = TrimEnd(digits_, up ? "9" : "0");
        if (!up) return;
        if (digits_.empty()) {
            digits_ = "1";
            ++point_;
        } else {
            ++digits_.back();
        }
    }

    std::string Whole(int minimumDigits, bool grouped) const {
        std::string text;
        for (int place = std::max(digits_.empty() ? 0 : point_, minimumDigits); place > 0; --place) {
            text += DigitAt(point_ - place);
            if (grouped && place > 1 && place % 3 == 1) text += ',';
        }
        return text;
    }

    // With its point, unless there are no digits to show.
    std::string Fraction(int minimumDigits) const {
        const int count = std::max(digits_.empty() ? 0 : static_cast<int>(digits_.size()) - point_, minimumDigits);
        std::string text = count > 0 ? "." : "";
        for (int place = 0; place < count; ++place) text += DigitAt(point_ + place);
        return text;
    }

    std::string Fixed(int decimals, bool grouped = false) {
        Round(decimals);
        return Sign() + Whole(1, grouped) + Fraction(decimals);
    }

private:
    void Read(std::string_view text) {
        negative_ = text.starts_with('-');
        if (negative_) text.remove_prefix(1);
        const size_t exponent = text.find('e');
        point_ = exponent == text.npos ? static_cast<int>(text.size()) : ParseInt(text.substr(exponent + 1)) + 1;
        digits_ = TrimEnd(Replace(text.substr(0, exponent), ".", ""), "0");
    }

    char DigitAt(int index) const { return index >= 0 && index < std::ssize(digits_) ? digits_[index] : '0'; }

    bool negative_ = false;
    std::string digits_;  // no leading or trailing zeros; empty for zero
    int point_ = 0;       // how many digits stand before the decimal point
};

std::string Scientific(Decimal number, char letter, int decimals) {
    number.Round(decimals - number.Exponent());
    const int exponent = number.Exponent();
    number.Shift(-exponent);
    return fmt::format("{}{}{:+04}", number.Fixed(decimals), letter, exponent);
}

std::string ByPicture(Decimal number, std::string_view pattern) {
    const size_t first = pattern.find_first_of("0#.");
    const size_t last = pattern.find_last_of("0#");
    if (last == pattern.npos) return std::string(pattern);
    const std::string_view picture = pattern.substr(first, last + 1 - first);
    const std::string_view whole = picture.substr(0, picture.find('.'));
    const std::string_view fraction = picture.substr(std::min(whole.size() + 1, picture.size()));
    const auto length = [](std::string_view digits) { return static_cast<int>(digits.size()); };

    if (Contains(pattern, "%")) number.Shift(2);
    number.Round(length(fraction));
    return number.Sign() + std::string(pattern.substr(0, first)) +
           number.Whole(length(TrimStart(Replace(whole, ",", ""), "#")), Contains(whole, ",")) +
           number.Fraction(length(TrimEnd(fraction, "#"))) + std::string(pattern.substr(last + 1));
}

bool IsStandardPattern(std::string_view pattern) {
    return pattern.size() <= 3 && std::isalpha(static_cast<unsigned char>(pattern.front())) &&
           pattern.find_first_not_of("0123456789", 1) == pattern.npos;
}

template <class Number>
std::string NumberText(Number value, std::string_view pattern) {
    if constexpr (std::floating_point<Number>) {
        if (std::isnan(value)) return "NaN";
        if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    } else if (pattern.empty()) {
        return std::to_string(value);
    }
    if (pattern.empty()) pattern = "G";
    Decimal number(value);
    if (!IsStandardPattern(pattern)) return ByPicture(number, pattern);

    const std::optional<int> digits = TryParseInt(pattern.substr(1));
    switch (std::toupper(pattern.front())) {
        case 'F': return number.Fixed(digits.value_or(2));
        case 'N': return number.Fixed(digits.value_or(2), true);
        case 'E': return Scientific(number, pattern.front(), digits.value_or(6));
        case 'P': number.Shift(2); return number.Fixed(digits.value_or(2), true) + " %";
        case 'D': number.Round(0); return number.Sign() + number.Whole(std::max(digits.value_or(1), 1), false);
        case 'G':
        case 'R':
            if (digits > 0) number.Round(*digits - 1 - number.Exponent());
            return number.Sign() + number.Whole(1, false) + number.Fraction(0);
        case 'X':
            if constexpr (std::integral<Number>) {
                const std::string hex = fmt::format("{:0{}x}", static_cast<std::uint64_t>(value), digits.value_or(1));
                return pattern.front() == 'X' ? ToUpper(hex) : hex;
            }
    }
    throw FormatError(fmt::format("\"{}\" is not a pattern for this number.", pattern));
}

// `place` is what stands between the braces.
std::string FillPlace(std::string_view place, std::span<const FormatArgument> arguments) {
    constexpr int kWidest = 1000;
    const size_t colon = place.find(':');
    const std::string_view head = place.substr(0, colon);
    const size_t comma = head.find(',');
    const std::optional<int> index = TryParseInt(head.substr(0, comma));
    const std::optional<int> width = comma == head.npos ? 0 : TryParseInt(head.substr(comma + 1));
    if (!index || *index < 0 || *index >= std::ssize(arguments) || !width || *width < -kWidest || *width > kWidest) {
        throw FormatError(fmt::format("There is no argument for the place {{{}}}.", place));
    }

    std::string text = arguments[*index].ToString(colon == place.npos ? "" : place.substr(colon + 1));
    if (*width == 0) return text;
    const std::string padding(std::max<std::ptrdiff_t>(std::abs(*width) - std::ssize(ToCodePoints(text)), 0), ' ');
    return *width > 0 ? padding + text : text + padding;
}

}  // namespace

std::string FormatArgument::ToString(std::string_view pattern) const {
    return std::visit(
        [pattern]<class T>(const T& value) -> std::string {
            if constexpr (std::same_as<T, bool>) {
                return value ? "True" : "False";
            } else if constexpr (std::same_as<T, std::string>) {
                return value;
            } else if constexpr (std::is_arithmetic_v<T>) {
                return NumberText(value, pattern);
            } else {
                return value.ToString(pattern);
            }
        },
        value_);
}

std::string FormatList(std::string_view text, std::span<const FormatArgument> arguments) {
    std::string result;
    for (size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (c != '{' && c != '}') {
            result += c;
        } else if (text.substr(at + 1).starts_with(c)) {
            result += text[++at];
        } else {
            const size_t close = text.find('}', at);
            if (c == '}' || close == text.npos) throw FormatError(fmt::format("Unmatched brace in \"{}\".", text));
            result += FillPlace(text.substr(at + 1, close - at - 1), arguments);
            at = close;
        }
    }
    return result;
}

}  // namespace engine
