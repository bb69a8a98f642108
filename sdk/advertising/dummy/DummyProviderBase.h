#pragma once

#include "sdk/advertising/dummy/AdDisplayHandlers.h"
#include "sdk/advertising/model/IAdUnitProvider.h"

namespace Velmora::Advertisements::Dummy {

// Acts as a provider would, with no network, as its configuration says. Its roles decide which kind it emulates.
class DummyProviderBase : public StateEventBase, public virtual IAdProvider, public IDummyProvider {
public:
    ~DummyProviderBase() override { StopRoutines(); }

    void Initialize() override;
    void Deinitialize() override;
    bool Enabled() const { return AdvertisementsDummyConfigNode::Get()->useOnDevice; }

    void Prepare(const std::string& placement) override;
    bool IsReady() const override { return isReady_; }
    double ExpectedRevenue() const override { return configuration_ ? configuration_->expectedRevenue : 0; }

    // A show that fails ends in Finished too, with an unsuccessful result.
    void Show(const std::string& placement) override;
    ResultPtr CurrentResult() override { return currentResult_; }
    engine::Delegate<> Clicked;

    // For testers. The three switches change the configuration in place.
    void SetConfiguration(ConfigurationPtr config);
    void SetFailPrepare(bool prepareFail);
    void SetShowWillSucceed(bool showSuccess);
    void SetShowWillFail(bool showFailed) { SetShowWillSucceed(!showFailed); }
    void Reset();

protected:
    virtual ResultPtr CreateResult(const std::string& placement) const = 0;
    virtual engine::Ref<IAdDisplayHandler> CreateDisplayHandler();
    void StopRoutines();

    ConfigurationPtr configuration_;
    ResultPtr currentResult_;
    engine::Ref<IAdDisplayHandler> adDisplayHandler_;

private:
    EmulatedProviderType ProviderType() const;
    void SetIsReady(bool isReady);
    void CheckDisplayHandler();
    engine::Routine PrepareRoutine();
    engine::Routine ShowRoutine(std::string placement);
    void FailShow();
    void OnShown();
    void OnHidden();
    void OnClicked();

    bool isReady_ = false;
    bool prepareRunning_ = false;
    engine::RoutineHandle prepareRoutine_;
    engine::RoutineHandle showRoutine_;
};

}  // namespace Velmora::Advertisements::Dummy
