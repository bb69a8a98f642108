#pragma once

#include "sdk/services/attribution/IAttributionAdditionalDataSource.h"

namespace Velmora::BusinessLogic {

// Tells attribution the versions of the ad modules: "ads", "af" and "cp".
class BusinessLogicAttributionAdditionalDataSource final : public Attribution::IAttributionAdditionalDataSource {
public:
    static void Describe(engine::TypeBuilder<BusinessLogicAttributionAdditionalDataSource>& type);
    static Attribution::AdditionalData::value_type GetAdditionalData();

    bool Enabled() const override { return true; }
    // The module list is read when the data are asked for, where its failure cannot hold attribution back.
    void Initialize() override {}
    engine::Task<Attribution::AdditionalData> GetAdditionalDataAsync() override { co_return GetAdditionalData(); }
};

}  // namespace Velmora::BusinessLogic
