#pragma once

#include "sdk/advertising/selectors/ISelector.h"

namespace Velmora::Advertisements::Selectors {

// Takes a provider that is ready, or else prepares them all and takes the first to succeed.
class FirstReadySelector : public ISelector {
public:
    static void Describe(engine::TypeBuilder<FirstReadySelector>& type);

    engine::Task<ProviderPtr> SelectProvider(ProviderList providers, std::string placement, bool immediate,
                                             engine::CancellationToken cancellationToken) override;
    void OnFinished(const IAdResult&) override {}
};

// Gives cross-promotion the first chance.
class CrossPromoFirstSelector : public FirstReadySelector {
public:
    static void Describe(engine::TypeBuilder<CrossPromoFirstSelector>& type);

    engine::Task<ProviderPtr> SelectProvider(ProviderList providers, std::string placement, bool immediate,
                                             engine::CancellationToken cancellationToken) override;
};

// Gives another provider the first chance, and cross-promotion the second.
class CrossPromoLastSelector : public FirstReadySelector {
public:
    static void Describe(engine::TypeBuilder<CrossPromoLastSelector>& type);

    engine::Task<ProviderPtr> SelectProvider(ProviderList providers, std::string placement, bool immediate,
                                             engine::CancellationToken cancellationToken) override;
};

}  // namespace Velmora::Advertisements::Selectors
