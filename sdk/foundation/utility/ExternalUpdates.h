#pragma once

namespace engine {
template <class T>
class TypeBuilder;
}

namespace Velmora {

// Lets an object refuse to be changed in place by a configuration patch.
class IExternalUpdateController {
public:
    static void Describe(engine::TypeBuilder<IExternalUpdateController>& type);
    virtual ~IExternalUpdateController() = default;

    virtual bool WantsExternalUpdates() const = 0;
};

// Told after a configuration patch has changed the object in place.
class IExternalUpdateNotifier {
public:
    static void Describe(engine::TypeBuilder<IExternalUpdateNotifier>& type);
    virtual ~IExternalUpdateNotifier() = default;

    // Not plainly UpdatedExternally, which is what implementers call their event.
    virtual void NotifyUpdatedExternally() = 0;
};

}  // namespace Velmora
