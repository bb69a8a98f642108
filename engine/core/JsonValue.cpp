#include "engine/core/JsonValue.h"

#include <nlohmann/json.hpp>

#include "engine/core/Numbers.h"

namespace engine {
namespace {

using Document = nlohmann::ordered_json;

constexpr int kDeepestNesting = 128;

template <class T>
const T& Empty() {
    static const T empty;
    return empty;
}

}  // namespace

struct JsonCodec {
    static JsonValue Read(const Document& document) {
        if (document.is_boolean()) return document.get<bool>();
        if (document.is_number_unsigned() && document.get<std::int64_t>() < 0) return document.get<double>();
        if (document.is_number_integer()) return document.get<std::int64_t>();
        if (document.is_number()) return document.get<double>();
        if (document.is_string()) return document.get<std::string>();
        if (document.is_array()) {
            JsonValue::ItemList items;
            for (const Document& item : document) items.push_back(Read(item));
            return JsonValue::Array(std::move(items));
        }
        if (document.is_object()) {
            JsonValue::MemberList members;
            for (const auto& [key, member] : document.items()) members.emplace_back(key, Read(member));
            return JsonValue::Object(std::move(members));
        }
        return {};
    }

    static Document Write(const JsonValue& value) {
        if (value.IsBool()) return value.AsBool();
        if (value.Is<std::int64_t>()) return value.AsLong();
        if (value.IsNumber()) return value.AsDouble();
        if (value.IsString()) return value.AsString();
        Document document = value.IsArray() ? Document::array() : value.IsObject() ? Document::object() : Document();
        for (const JsonValue& item : value.Items()) document.push_back(Write(item));
        for (const auto& [key, member] : value.Members()) document[key] = Write(member);
        return document;
    }
};

JsonValue::JsonValue(float value) : value_(ParseDouble(fmt::format("{}", value))) {}

JsonValue JsonValue::Array(ItemList items) {
    JsonValue array;
    array.value_ = std::move(items);
    return array;
}

JsonValue JsonValue::Object(MemberList members) {
    JsonValue object;
    object.value_ = std::move(members);
    return object;
}

JsonValue JsonValue::Parse(std::string_view text) {
    try {
        return JsonCodec::Read(Document::parse(text, [](int depth, Document::parse_event_t, Document&) {
            if (depth > kDeepestNesting) throw FormatError("The JSON text is nested too deeply.");
            return true;
        }));
    } catch (const Document::exception& error) {
        throw FormatError(error.what());
    }
}

std::optional<JsonValue> JsonValue::TryParse(std::string_view text) {
    try {
        return Parse(text);
    } catch (const FormatError&) {
        return std::nullopt;
    }
}

std::string JsonValue::ToString(bool indented) const {
    return JsonCodec::Write(*this).dump(indented ? 4 : -1, ' ', false, Document::error_handler_t::replace);
}

bool JsonValue::AsBool(bool fallback) const {
    return IsBool() ? std::get<bool>(value_) : fallback;
}
int JsonValue::AsInt(int fallback) const {
    return ToInt(AsDouble(fallback));
}

std::int64_t JsonValue::AsLong(std::int64_t fallback) const {
    if (Is<double>()) return ToLong(std::get<double>(value_));
    return Is<std::int64_t>() ? std::get<std::int64_t>(value_) : fallback;
}

double JsonValue::AsDouble(double fallback) const {
    if (Is<std::int64_t>()) return static_cast<double>(std::get<std::int64_t>(value_));
    return Is<double>() ? std::get<double>(value_) : fallback;
}

std::string JsonValue::AsString(std::string_view fallback) const {
    return IsString() ? std::get<std::string>(value_) : std::string(fallback);
}

const JsonValue::ItemList& JsonValue::Items() const {
    return IsArray() ? std::get<ItemList>(value_) : Empty<ItemList>();
}

const JsonValue::MemberList& JsonValue::Members() const {
    return IsObject() ? std::get<MemberList>(value_) : Empty<MemberList>();
}

bool JsonValue::Has(std::string_view key) const {
    return &(*this)[key] != &Empty<JsonValue>();
}

const JsonValue& JsonValue::operator[](std::string_view key) const {
    const auto found = std::ranges::find(Members(), key, &MemberList::value_type::first);
    return found != Members().end() ? found->second : Empty<JsonValue>();
}

const JsonValue& JsonValue::operator[](int index) const {
    return index >= 0 && index < std::ssize(Items()) ? Items()[index] : Empty<JsonValue>();
}

JsonValue& JsonValue::Set(std::string_view key, JsonValue value) {
    if (!IsObject()) value_ = MemberList();
    MemberList& members = std::get<MemberList>(value_);
    const auto found = std::ranges::find(members, key, &MemberList::value_type::first);
    (found != members.end() ? found->second : members.emplace_back(key, JsonValue()).second) = std::move(value);
    return *this;
}

JsonValue& JsonValue::Add(JsonValue item) {
    if (!IsArray()) value_ = ItemList();
    std::get<ItemList>(value_).push_back(std::move(item));
    return *this;
}

bool JsonValue::operator==(const JsonValue& other) const {
    return value_ == other.value_;
}

}  // namespace engine
