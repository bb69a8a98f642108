/*
 * Declares a tester panel that builds its content through the factory it is given. It keeps that
 * factory, a placement name and one banner as members, so they last beyond a single call.
 */
#pragma once

#include "engine/core/Ref.h"
#include "sdk/advertising/selectors/SelectorData.h"
#include "sdk/crosspromo/model/IAd.h"
#include "sdk/foundation/testerui/IElementFactory.h"
#include "sdk/foundation/testerui/ITesterGUIFoldout.h"

namespace Velmora::CrossPromo {

// The tester's panel: shows creatives straight from the service, past the advertising stack.
class CrossPromoTesterGUIFoldout final : public TesterGUI::ITesterGUIFoldout {
public:
    std::string Name() const override { return "Cross-Promotion"; }
    void FillContent(TesterGUI::IElementFactory& factory) override;

private:
    void ShowAd(AdUnit adUnit);
    void ShowBanner();
    void ShowAndReport(IAd& ad, AdUnit adUnit);
    void Say(const std::string& message);

    engine::Ref<TesterGUI::IElementFactory> factory_;
    std::string placement_ = "default";
    // Shared ownership keeps the banner alive for at least as long as the panel holds it.
    std::shared_ptr<IAd> banner_;
};

}  // namespace Velmora::CrossPromo
