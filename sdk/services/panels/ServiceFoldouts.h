#pragma once

#include "sdk/foundation/testerui/ITesterGUIFoldout.h"

// The small tester panels of the services.
namespace Velmora {

namespace Privacy::Usercentrics {
// Picks the layout in which the consent screen is next shown, and forces it to be.
class UsercentricsFoldout final : public TesterGUI::ITesterGUIFoldout {
public:
    std::string Name() const override { return "Usercentrics"; }
    void FillContent(TesterGUI::IElementFactory& factory) override;
    static void ChangeLayout(const std::string& name);
};
}  // namespace Privacy::Usercentrics

namespace Firebase {
class FirebaseSDKFoldout final : public TesterGUI::ITesterGUIFoldout {
public:
    std::string Name() const override { return "FirebaseSDK"; }
    void FillContent(TesterGUI::IElementFactory& factory) override;
    // Tells whether there is an analytics service to take it.
    static bool SendTestEvent();
};

class FirebaseCrashlyticsFoldout final : public TesterGUI::ITesterGUIFoldout {
public:
    std::string Name() const override { return "FirebaseCrashlytics"; }
    void FillContent(TesterGUI::IElementFactory& factory) override;
};
}  // namespace Firebase

namespace Facebook {
class FacebookFoldout final : public TesterGUI::ITesterGUIFoldout {
public:
    std::string Name() const override { return "Facebook"; }
    void FillContent(TesterGUI::IElementFactory& factory) override;
};
}  // namespace Facebook

namespace Metadata {
class ApplicationMetadataFoldout final : public TesterGUI::ITesterGUIFoldout {
public:
    std::string Name() const override { return "Application Metadata"; }
    void FillContent(TesterGUI::IElementFactory& factory) override;
};
}  // namespace Metadata

}  // namespace Velmora
