/*
 * Describes the asset configuration types to reflection and picks variants out of a resource. A
 * resource either lists variants or falls back on its single default variant. One GetVariant
 * overload chooses by a set of preferred identifiers, the other by one exact identifier, and both
 * throw when nothing matches.
 */
#include "sdk/foundation/assets/AssetsResource.h"

#include "engine/core/Format.h"
#include "engine/reflect/TypeBuilder.h"
#include "sdk/foundation/core/Exceptions.h"

namespace Velmora::Assets {

void AssetsServerConfig::Describe(engine::TypeBuilder<AssetsServerConfig>& type) {
    type.Field("url", &AssetsServerConfig::url);
}

void AssetsResourceVariant::Describe(engine::TypeBuilder<AssetsResourceVariant>& type) {
    using Self = AssetsResourceVariant;
    // DownloadRequest is not described, because it is run-time state and not configuration.
    type.Field("identifier", &Self::identifier)
        .Field("resourceName", &Self::resourceName)
        .Field("requiredVersion", &Self::requiredVersion)
        .Field("serverRelativePath", &Self::serverRelativePath)
        .Field("customServerConfig", &Self::customServerConfig)
        .Field("streamingAssetsPath", &Self::streamingAssetsPath)
        .Field("versionInStreamingAssets", &Self::versionInStreamingAssets);
}

void AssetsResource::Describe(engine::TypeBuilder<AssetsResource>& type) {
    type.Field("identifier", &AssetsResource::identifier)
        .Field("defaultVariant", &AssetsResource::defaultVariant)
        .Field("variants", &AssetsResource::variants);
}

std::vector<AssetsResource::VariantPtr> AssetsResource::GetVariants() const {
    // Works on a copy, so dropping the gaps leaves the configured list as it was.
    std::vector<VariantPtr> all = HasVariants() ? variants : std::vector{defaultVariant};
    std::erase(all, nullptr);  // a patch that lengthens a list leaves gaps
    return all;
}

AssetsResource::VariantPtr AssetsResource::GetVariant(std::span<const std::string> defaultVariants) const {
    for (const VariantPtr& variant : GetVariants()) {
        // The order of the configured variants decides, not that of defaultVariants: with variants
        // "en", "de" and defaults "de", "en", the result is "en". A resource without variants
        // gives its default one whatever the defaults are.
        if (!HasVariants() || std::ranges::count(defaultVariants, variant->identifier) > 0) return variant;
    }
    throw ArgumentException(
        engine::Format("Resource with identifier \"{0}\" contains at least one variant. None from "
                       "default variants were found. Use GetVariant with variantName instead.",
                       identifier));
}

AssetsResource::VariantPtr AssetsResource::GetVariant(const std::string& variantIdentifier) const {
    // Does not look at defaultVariant, so a resource that lists no variants throws here for every
    // name.
    for (const VariantPtr& variant : variants) {
        if (variant && variant->identifier == variantIdentifier) return variant;
    }
    throw ArgumentException(engine::Format("Variant with identifier \"{0}\" does not exist in \"{1}\" resource.",
                                           variantIdentifier, identifier));
}

}  // namespace Velmora::Assets
