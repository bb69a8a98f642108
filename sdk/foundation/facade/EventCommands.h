#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {
template <class T>
class TypeBuilder;
}

// Commands for a scene's event bindings, and the components that carry their arguments. Each command does nothing
// without its argument or its service.
namespace Velmora {

namespace Events {
class EventParameterComponent : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<EventParameterComponent>& type);

    // The node that raises the event.
    engine::Ref<engine::Node> eventHost;
};
}  // namespace Events

namespace Data {

template <class T>
class SetPropertyParam : public Events::EventParameterComponent {
public:
    static void Describe(engine::TypeBuilder<SetPropertyParam>& type) {
        type.template Base<EventParameterComponent>()
            .Field("propertyKey", &SetPropertyParam::propertyKey)
            .Field("propertyValue", &SetPropertyParam::propertyValue);
    }

    std::string propertyKey;
    T propertyValue{};
};

class SetStringPropertyParam final : public SetPropertyParam<std::string> {};
class SetBoolPropertyParam final : public SetPropertyParam<bool> {};

class DataCommands {
public:
    static void SetStringProperty(const engine::Ref<SetStringPropertyParam>& param);
    static void SetBoolProperty(const engine::Ref<SetBoolPropertyParam>& param);
};

}  // namespace Data

namespace Localization {

class LanguageParam final : public Events::EventParameterComponent {
public:
    static void Describe(engine::TypeBuilder<LanguageParam>& type);

    std::string language;
};

class LocalizationCommands {
public:
    static void SetActiveLanguage(const engine::Ref<LanguageParam>& langParam);
};

// The former name, which still works but logs a warning.
class LocaleCommands {
public:
    [[deprecated("Use LocalizationCommands.")]] static void SetActiveLanguage(
        const engine::Ref<LanguageParam>& langParam);
};

}  // namespace Localization
}  // namespace Velmora
