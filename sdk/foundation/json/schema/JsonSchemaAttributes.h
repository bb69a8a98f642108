/*
 * Plain data types that hold what was declared about a field; apart from checking whether some
 * annotations fit, they act on nothing. Annotations drawn together derive from
 * JsonMultiPropertyAttribute, and numeric bounds share JsonBoundAttribute beneath it. Validation
 * is a separate interface, so an annotation can have it with or without that base. PropertyName is
 * static where the name is fixed and needs an instance where it depends on the bound being
 * exclusive.
 */
#pragma once

#include <any>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/reflect/Type.h"

// Annotations on the fields of configuration nodes, for the tools that edit configuration. The running SDK reads none.
// PropertyName is the name under which a schema states the annotation.
namespace Velmora::Serialization::JsonSchema {

// All is zero and so what a value-initialised level gives, whereas JsonDisplayFidelityAttribute
// starts at Default.
enum class DisplayFidelityLevel { All, Default, Advanced, Basic };

class IJsonAttributeValidation {
public:
    virtual ~IJsonAttributeValidation() = default;
    // Whether the annotation fits a field of this type.
    virtual bool Validate(const engine::Type& type) const = 0;
};

// An annotation that an editor draws together with the field's others.
class JsonMultiPropertyAttribute {
public:
    virtual ~JsonMultiPropertyAttribute() = default;
    // Returns the label unchanged; none of the annotations below overrides it.
    virtual std::string BuildLabel(std::string label) const { return label; }

    // std::any lets annotations without a common base share the list. Whoever reads an entry has
    // to name its exact type.
    std::vector<std::any> customAttributesList;

protected:
    JsonMultiPropertyAttribute() = default;
};

// Presentation

struct JsonTitleAttribute {
    static std::string_view PropertyName() { return "title"; }
    std::string Title;
};

// Has no PropertyName, unlike the title, so code that asks annotations for their name cannot treat
// the two alike.
struct JsonDescriptionAttribute {
    std::string Description;
};

// Carries no data: being present on the field is the whole statement.
struct JsonDisableRemoteChangesAttribute {
    static std::string_view PropertyName() { return "disableRemoteChanges"; }
};

struct JsonDisplayFidelityAttribute {
    static std::string_view PropertyName() { return "displayFidelityLevel"; }
    DisplayFidelityLevel Value = DisplayFidelityLevel::Default;
};

// Numbers

struct JsonMultipleOfAttribute : IJsonAttributeValidation {
    explicit JsonMultipleOfAttribute(float value) : Value(value) {}
    static std::string_view PropertyName() { return "multipleOf"; }
    // Judges the step, not the field's type. Zero and negative steps fail, and so does NaN, for
    // which the comparison is false.
    bool Validate(const engine::Type&) const override { return Value > 0; }

    float Value;
};

// An exclusive bound leaves out Value itself: a maximum of 10 admits 10, an exclusive one just
// what lies below. Value is a float, so large whole numbers may be rounded; 16777217 is kept as
// 16777216.
struct JsonBoundAttribute : JsonMultiPropertyAttribute {
    explicit JsonBoundAttribute(float value, bool exclusive = false) : Value(value), Exclusive(exclusive) {}

    float Value;
    bool Exclusive;
};

struct JsonMaximumAttribute : JsonBoundAttribute, IJsonAttributeValidation {
    using JsonBoundAttribute::JsonBoundAttribute;
    // Follows the flag, so it cannot be static: a bound of (10, true) is stated as
    // "exclusiveMaximum", a bound of (10) as "maximum".
    std::string_view PropertyName() const { return Exclusive ? "exclusiveMaximum" : "maximum"; }
    bool Validate(const engine::Type& type) const override { return type.IsNumber(); }
};

struct JsonMinimumAttribute : JsonBoundAttribute, IJsonAttributeValidation {
    using JsonBoundAttribute::JsonBoundAttribute;
    std::string_view PropertyName() const { return Exclusive ? "exclusiveMinimum" : "minimum"; }
    bool Validate(const engine::Type& type) const override { return type.IsNumber(); }
};

// Limits for tools that tune a number by themselves

struct JsonAlgorithmMaximumAttribute : JsonBoundAttribute {
    using JsonBoundAttribute::JsonBoundAttribute;
    // The algorithm limits have names of their own, so a field can carry them beside its ordinary
    // bounds. They do not implement IJsonAttributeValidation, so a check through that interface
    // passes them by.
    std::string_view PropertyName() const { return Exclusive ? "algorithmExclusiveMaximum" : "algorithmMaximum"; }
};

struct JsonAlgorithmMinimumAttribute : JsonBoundAttribute {
    using JsonBoundAttribute::JsonBoundAttribute;
    std::string_view PropertyName() const { return Exclusive ? "algorithmExclusiveMinimum" : "algorithmMinimum"; }
};

struct JsonAlgorithmDeviationAttribute : JsonMultiPropertyAttribute {
    explicit JsonAlgorithmDeviationAttribute(float value) : Value(value) {}
    static std::string_view PropertyName() { return "algorithmDeviation"; }

    float Value;
};

// Kept apart from JsonAlgorithmDeviationAttribute by type and name alone. Neither checks its
// value, so a negative one is stored as given.
struct JsonAlgorithmPercentageDeviationAttribute : JsonMultiPropertyAttribute {
    explicit JsonAlgorithmPercentageDeviationAttribute(float value) : Value(value) {}
    static std::string_view PropertyName() { return "algorithmPercentageDeviation"; }

    float Value;
};

// Texts

class JsonStringMultiPropertyAttribute : public JsonMultiPropertyAttribute {
protected:
    JsonStringMultiPropertyAttribute() = default;
};

struct JsonTextAreaAttribute : JsonStringMultiPropertyAttribute {
    JsonTextAreaAttribute() {}
};

struct JsonStringConstraintAttribute : JsonStringMultiPropertyAttribute {
    // Marks a value that breaks the constraint.
    engine::Color newColor{1, 0, 0, 1};
};

// The number is stored unchecked, and nothing here compares it with a JsonMinLengthAttribute on
// the same field.
struct JsonMaxLengthAttribute : JsonStringConstraintAttribute {
    explicit JsonMaxLengthAttribute(int maxLength) : MaxLength(maxLength) {}
    static std::string_view PropertyName() { return "maxLength"; }

    int MaxLength;
};

struct JsonMinLengthAttribute : JsonStringConstraintAttribute {
    explicit JsonMinLengthAttribute(int minLength) : MinLength(minLength) {}
    static std::string_view PropertyName() { return "minLength"; }

    int MinLength;
};

// The pattern is kept as text and not compiled, so a malformed one goes unnoticed here.
struct JsonPatternAttribute : JsonStringConstraintAttribute {
    explicit JsonPatternAttribute(std::string pattern) : Pattern(std::move(pattern)) {}
    static std::string_view PropertyName() { return "pattern"; }

    std::string Pattern;
};

}  // namespace Velmora::Serialization::JsonSchema
