#pragma once

#include "sdk/advertising/controllers/AdShowController.h"

namespace Velmora::Advertisements {

// The base of the controller of one kind of ad. To add a kind, register its result interface T and one class derived
// from this, which supplies GetDefaultResult.
template <std::derived_from<IAdResult> T>
class AdUnitController : public AdShowController, public virtual IAdUnitController<T> {
public:
    static void Describe(engine::TypeBuilder<AdUnitController>& type) {
        type.template Base<IAdUnitControllerBase>().Attribute(AdKindAttribute{&engine::TypeOf<T>()});
    }

    using IAdUnitController<T>::Show;
    const engine::Type& ResultType() const final { return engine::TypeOf<T>(); }

protected:
    // For the constructor of a unit that covers the screen, so that the other units hear of it before the game does.
    void AnnounceAsFullscreen() {
        WillShow.Add(&RaiseFullscreenAdShown);
        this->Finished.Add([](const T&) { RaiseFullscreenAdHidden(); });
    }

private:
    void RaiseFinished(const IAdResult& result) final { this->Finished(dynamic_cast<const T&>(result)); }
};

}  // namespace Velmora::Advertisements
