#pragma once

#include <any>
#include <string>
#include <utility>

#include "engine/core/Delegate.h"
#include "engine/core/Format.h"
#include "sdk/foundation/core/ServiceAttributes.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace Velmora {

// An observable value of a type that the observer need not know.
class ISmartProperty {
public:
    static void Describe(engine::TypeBuilder<ISmartProperty>& type);
    virtual ~ISmartProperty() = default;

    virtual std::any ContentObject() const = 0;
    // Throws std::bad_any_cast for a value of another type.
    virtual void SetUntypedValue(const std::any& value) = 0;

    engine::Delegate<ISmartProperty&> SmartPropertyValueChanged;
};

template <class T>
class IContentUpdateNotifier {
public:
    virtual ~IContentUpdateNotifier() = default;

    engine::Delegate<const T&> ValueChanged;
};

template <class T>
class IReadonlySmartProperty : public IContentUpdateNotifier<T> {
public:
    virtual const T& Value() const = 0;
};

// A value that announces its changes.
template <class T>
class SmartProperty : public IReadonlySmartProperty<T>, public ISmartProperty {
public:
    static void Describe(engine::TypeBuilder<SmartProperty>& type) {
        type.template Base<ISmartProperty>()
            .Attribute(FormerlyKnownAsAttribute{"Velmora.SmartProperty, Core"})
            .Attribute(FormerlyKnownAsAttribute{"Velmora.SmartProperty, Game"})
            .Field("storedValue", &SmartProperty::storedValue_);
    }

    SmartProperty() = default;
    SmartProperty(T value) : storedValue_(std::move(value)) {}

    const T& Value() const override { return storedValue_; }
    operator const T&() const { return storedValue_; }
    std::string ToString() const {
        if constexpr (requires { *storedValue_; }) {
            return storedValue_ ? engine::ToText(*storedValue_) : "null";
        } else {
            return engine::ToText(storedValue_);
        }
    }

    // Announces the value if it differs.
    void SetValue(T value) {
        if (value != storedValue_) SendUpdateEvent(std::exchange(storedValue_, std::move(value)));
    }
    // Stores the value silently and tells whether it differed.
    bool Update(T value) {
        const T previous = std::exchange(storedValue_, std::move(value));
        return previous != storedValue_;
    }
    // Announces the current value as a change from this one.
    void SendUpdateEvent(const T& oldValue) {
        ValueChange();
        this->ValueChanged(storedValue_);
        ValueChangedFrom(storedValue_, oldValue);
        SmartPropertyValueChanged(*this);
    }

    std::any ContentObject() const override { return storedValue_; }
    void SetUntypedValue(const std::any& value) override { SetValue(std::any_cast<T>(value)); }

    // The new value, then the previous one.
    engine::Delegate<const T&, const T&> ValueChangedFrom;

protected:
    // Runs before any listener hears of a change.
    virtual void ValueChange() {}

private:
    T storedValue_{};
};

}  // namespace Velmora
