/*
 * Chooses a provider in stages, each of which ends the search if it succeeds. The base selector
 * takes a ready provider or waits for the first successful preparation. The two cross-promotion
 * selectors first try single candidates, each with a time limit, and then hand the full list to
 * the base, so a candidate that was too slow can still win there.
 */
#include "sdk/advertising/selectors/FirstReadySelector.h"

#include "sdk/advertising/AdvertisementsConfigNode.h"
#include "sdk/advertising/AdvertisementsExtensions.h"
#include "sdk/foundation/logging/Log.h"

using engine::CancellationToken;
using engine::Task;

namespace Velmora::Advertisements::Selectors {

void FirstReadySelector::Describe(engine::TypeBuilder<FirstReadySelector>& type) {
    type.Name(AppOpenSelectorTypeName).Base<ISelector>();
}

void CrossPromoFirstSelector::Describe(engine::TypeBuilder<CrossPromoFirstSelector>& type) {
    type.Name(MoreGamesSelectorTypeName).Base<FirstReadySelector>();
}

void CrossPromoLastSelector::Describe(engine::TypeBuilder<CrossPromoLastSelector>& type) {
    type.Name("Velmora.Advertisements.Selectors.CrossPromoLastSelector`1").Base<FirstReadySelector>();
}

Task<ProviderPtr> FirstReadySelector::SelectProvider(ProviderList providers, std::string placement, bool,
                                                     CancellationToken cancellationToken) {
    if (const ProviderPtr ready = FirstProvider(providers, IsProviderReady)) co_return ready;

    std::vector<Task<ProviderPtr>> prepares;
    // The preparations are gathered before the first wait, so that they compete and a slow
    // provider does not hold up the others.
    for (const ProviderPtr& provider : providers) {
        prepares.push_back(AdvertisementsExtensions::PrepareAsync(provider, placement, cancellationToken));
    }
    while (!prepares.empty()) {
        // WhenAny gives an index into the copied list, which matches prepares only until the erase
        // below. A null result means that this provider failed: if the second of three does, it is
        // removed and the wait goes on with two. When none is left, or the list was empty, the
        // answer is null.
        const std::size_t first = co_await engine::WhenAny(std::vector<Task<>>(prepares.begin(), prepares.end()));
        if (const ProviderPtr ready = prepares[first].Result()) co_return ready;
        prepares.erase(prepares.begin() + static_cast<std::ptrdiff_t>(first));
    }
    co_return nullptr;
}

Task<ProviderPtr> CrossPromoFirstSelector::SelectProvider(ProviderList providers, std::string placement, bool immediate,
                                                          CancellationToken cancellationToken) {
    // Without a cross-promotion provider the fallback follows at once, with no wait and no log
    // line.
    if (const ProviderPtr crossPromo = FirstProvider(providers, As<ICrossPromoProvider>)) {
        if (co_await AdvertisementsExtensions::PrepareOrTimeout(crossPromo, placement, cancellationToken)) {
            co_return crossPromo;
        }
        Log::Info("[Advertisements:CrossPromoFirstSelector] CrossPromo provider was not ready, falling back.");
    }
    co_return co_await FirstReadySelector::SelectProvider(providers, placement, immediate, cancellationToken);
}

Task<ProviderPtr> CrossPromoLastSelector::SelectProvider(ProviderList providers, std::string placement, bool immediate,
                                                         CancellationToken cancellationToken) {
    // Just the first provider that is not cross-promotion gets this early chance; further ones
    // have to wait for the fallback.
    const ProviderPtr other = FirstProvider(providers, std::not_fn(As<ICrossPromoProvider>));
    if (co_await AdvertisementsExtensions::PrepareOrTimeout(other, placement, cancellationToken)) co_return other;
    Log::Info("[Advertisements:CrossPromoLastSelector] Mediation provider was not ready, falling back.");

    const ProviderPtr crossPromo = FirstProvider(providers, As<ICrossPromoProvider>);
    // This wait starts after the first has failed, so the two time limits can add up.
    if (co_await AdvertisementsExtensions::PrepareOrTimeout(crossPromo, placement, cancellationToken)) {
        co_return crossPromo;
    }
    co_return co_await FirstReadySelector::SelectProvider(providers, placement, immediate, cancellationToken);
}

}  // namespace Velmora::Advertisements::Selectors
