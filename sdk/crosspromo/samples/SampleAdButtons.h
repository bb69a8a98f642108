#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Label.h"
#include "sdk/advertising/selectors/SelectorData.h"
#include "sdk/crosspromo/model/IAd.h"

namespace Velmora::CrossPromo::Samples {

// What the buttons of the sample scene do: show an ad straight from the service, and say how it went.
class SampleAdButtons final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<SampleAdButtons>& type);

    void Show(AdUnit adUnit);
    void HideBanner();

    engine::Ref<engine::Label> status;

private:
    void OnStart() override;
    void FillEmptyIcons();

    std::shared_ptr<IAd> banner_;
};

}  // namespace Velmora::CrossPromo::Samples
