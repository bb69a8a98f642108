/*
 * Checks the application's localized addresses, the list of modules and the reading of version
 * texts. The addresses depend on configuration and on the device language, so both are set before
 * the SDK starts.
 */
#include "engine/assets/Resources.h"
#include "sdk/foundation/core/Core.h"
#include "sdk/foundation/core/Exceptions.h"
#include "sdk/foundation/metadata/ApplicationMetadataService.h"
#include "sdk/foundation/metadata/CoreModuleInfo.h"
#include "sdk/foundation/metadata/SystemLocaleProvider.h"
#include "tests/sdk/SdkTest.h"

namespace Velmora::Metadata {
namespace {

using MetadataTest = SdkTest;
using ModuleInfo::CoreModuleInfo;

TEST_F(MetadataTest, AddressesFollowTheDeviceLanguage) {
    // "de_DE.UTF-8" is read as "de-DE", and its language matches the entry "DE" despite the
    // different case.
    engine::Device::OverrideLocale("de_DE.UTF-8");
    Configure(R"({"core_applicationMetadata": {"privacyPolicyUrl": "https://example.com/p", "localizedUrls": [
        {"isoLanguageCode": "DE", "privacyPolicyUrl": "https://example.com/de/p", "termsOfServiceUrl": "t"}]}})");
    StartSdk();
    const auto metadata = Core::GetService<IApplicationMetadataService>();
    EXPECT_EQ(SystemLocaleProvider::CultureInfo().Name(), "de-DE");
    EXPECT_EQ(metadata->GetPrivacyPolicyUrl(), "https://example.com/de/p");
    EXPECT_EQ(metadata->GetTermsOfServiceUrl(true), "t?layout=mobile");
    // No entry exists for "fi", so the general address returns without a restart.
    SystemLocaleProvider::SetCultureInfo({"fi"});
    EXPECT_EQ(metadata->GetPrivacyPolicyUrl(), "https://example.com/p");
}

TEST_F(MetadataTest, TheShippedModuleListIsSoundAndSortsByName) {
    EXPECT_TRUE(CoreModuleInfo::HasKey("velmora_cross_promotion"));
    EXPECT_EQ(CoreModuleInfo::ModulesSorted().front().displayName, "Advertisements");
}

TEST_F(MetadataTest, ADuplicateModuleThrowsOnceAndKeepsThoseBeforeIt) {
    engine::Resources::AddFile("Core/CoreModuleVersions.json", R"([{"id":"a"},{"id":"a"},{"id":"b"}])");
    // The first access throws at the second "a". Later calls do not throw again and see what was
    // read up to there, so "b" is missing.
    EXPECT_THROW(CoreModuleInfo::Modules(), ArgumentException);
    EXPECT_TRUE(CoreModuleInfo::HasKey("a"));
    EXPECT_FALSE(CoreModuleInfo::HasKey("b"));
}

TEST_F(MetadataTest, ReadsVersionTexts) {
    // Up to four leading numbers are kept and what follows is cut off. "7" and "2.0-beta" have
    // fewer than three, and give 0.0.0 without an exception.
    for (const auto& [text, expected] :
         {std::pair{"3.4.1/abc.def", "3.4.1"}, {"1.2.3.4.x", "1.2.3.4"}, {"7", "0.0.0"}, {"2.0-beta", "0.0.0"}}) {
        EXPECT_EQ(ModuleInfo::Data::CoreModuleData{.version = text}.Version().ToString(), expected);
    }
}

}  // namespace
}  // namespace Velmora::Metadata
