#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/FormatError.h"

namespace engine {

// A JSON document or a part of one. Reading is forgiving: whatever is missing or of another kind gives the fallback.
//
//     JsonValue save = JsonValue::Object({{"score", 12}, {"cells", JsonValue::ArrayOf(cells)}});
//     int score = JsonValue::Parse(save.ToString())["score"].AsInt();
class JsonValue {
public:
    using ItemList = std::vector<JsonValue>;
    using MemberList = std::vector<std::pair<std::string, JsonValue>>;

    // Making
    JsonValue() = default;  // null
    JsonValue(bool value) : value_(value) {}
    JsonValue(std::integral auto value) : value_(static_cast<std::int64_t>(value)) {}
    JsonValue(float value);  // written with the float's own shortest digits
    JsonValue(double value) : value_(value) {}
    JsonValue(std::string value) : value_(std::move(value)) {}
    JsonValue(const char* value) : value_(std::string(value)) {}
    static JsonValue Array(ItemList items = {});
    static JsonValue Object(MemberList members = {});
    template <class Range>
    static JsonValue ArrayOf(const Range& values) {
        return Array(ItemList(values.begin(), values.end()));
    }

    // Text. Parse throws FormatError for malformed or too deeply nested text. Members keep their order.
    static JsonValue Parse(std::string_view text);
    static std::optional<JsonValue> TryParse(std::string_view text);
    std::string ToString(bool indented = false) const;

    // Kinds
    bool IsNull() const { return Is<std::monostate>(); }
    bool IsBool() const { return Is<bool>(); }
    bool IsNumber() const { return Is<std::int64_t>() || Is<double>(); }
    bool IsString() const { return Is<std::string>(); }
    bool IsArray() const { return Is<ItemList>(); }
    bool IsObject() const { return Is<MemberList>(); }

    // Reading
    bool AsBool(bool fallback = false) const;
    int AsInt(int fallback = 0) const;
    std::int64_t AsLong(std::int64_t fallback = 0) const;
    float AsFloat(float fallback = 0) const { return static_cast<float>(AsDouble(fallback)); }
    double AsDouble(double fallback = 0) const;
    std::string AsString(std::string_view fallback = {}) const;
    const ItemList& Items() const;      // none unless this is an array
    const MemberList& Members() const;  // none unless this is an object
    bool Has(std::string_view key) const;
    const JsonValue& operator[](std::string_view key) const;  // null when missing
    const JsonValue& operator[](int index) const;

    // Changing. A value of another kind first becomes an empty object or array.
    JsonValue& Set(std::string_view key, JsonValue value);
    JsonValue& Add(JsonValue item);

    bool operator==(const JsonValue& other) const;

private:
    friend struct JsonCodec;

    template <class T>
    bool Is() const {
        return std::holds_alternative<T>(value_);
    }

    std::variant<std::monostate, bool, std::int64_t, double, std::string, ItemList, MemberList> value_;
};

}  // namespace engine
