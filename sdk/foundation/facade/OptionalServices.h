#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "sdk/foundation/core/ICoreService.h"
#include "sdk/foundation/utility/SmartProperty.h"

// Slots of Core for which the SDK ships no class. An application that has one names it in the configuration.
namespace Velmora {

class IDateTimeProviderService : public virtual ICoreService {
public:
    static void Describe(engine::TypeBuilder<IDateTimeProviderService>& type);
};

namespace Advertisements {
class IAdvertsService : public virtual ICoreService {
public:
    static void Describe(engine::TypeBuilder<IAdvertsService>& type);
};
}  // namespace Advertisements

namespace Audio {
class IAudioService : public virtual ICoreService {
public:
    static void Describe(engine::TypeBuilder<IAudioService>& type);
};
}  // namespace Audio

namespace Data {

class IReadonlyDataContainer;

// The container's key, the current container and the alternative. The receiver calls one of the two actions to keep
// the one or the other.
using DataConflictDelegate = engine::Delegate<const std::string&, const IReadonlyDataContainer&,
                                              const IReadonlyDataContainer&, const Action&, const Action&>;

class IDataService : public virtual ICoreService {
public:
    static void Describe(engine::TypeBuilder<IDataService>& type);

    virtual std::shared_ptr<ISmartProperty> GetProperty(const std::string& key) = 0;
    // Null also if the property is of another type.
    template <class T>
    std::shared_ptr<SmartProperty<T>> GetProperty(const std::string& key) {
        return std::dynamic_pointer_cast<SmartProperty<T>>(GetProperty(key));
    }
};

}  // namespace Data

namespace Store {

using StoreItemEventDelegate = engine::Delegate<const std::string& /*itemID*/>;
using StoreItemCurrencyEventDelegate =
    engine::Delegate<const std::string& /*itemID*/, const std::string& /*currencyID*/>;
using StoreCurrencyEventDelegate = engine::Delegate<const std::string& /*currencyID*/, std::int64_t /*count*/>;
using StoreCurrencyChangedFromEventDelegate =
    engine::Delegate<const std::string& /*currencyID*/, std::int64_t /*count*/, std::int64_t /*previousCount*/>;

class IStoreService : public virtual ICoreService {
public:
    static void Describe(engine::TypeBuilder<IStoreService>& type);
};

}  // namespace Store
}  // namespace Velmora
