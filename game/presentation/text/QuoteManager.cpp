/*
 * Supplies random proverbs and fun facts. The proverbs start as a built-in file split into lines,
 * and a download can replace them; the facts are text keys, translated when shown. OnStart loads
 * the built-in lines, so GetRandomQuote has something to pick from before any download ends.
 */
#include "game/presentation/text/QuoteManager.h"

#include "engine/assets/Resources.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/net/Http.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"
#include "game/presentation/text/LocalizationManager.h"
#include "game/state/RemoteParameters.h"

namespace game {

using namespace engine;

void QuoteManager::Describe(TypeBuilder<QuoteManager>& type) {
    type.Field("ta_WaterQuotes", &QuoteManager::ta_WaterQuotes)
        .Field("EarthQuotesLocalizactionList", &QuoteManager::EarthQuotesLocalizactionList)
        .Field("g_Quote", &QuoteManager::g_Quote)
        .Field("t_Quote", &QuoteManager::t_Quote)
        .Field("t_SecEarning", &QuoteManager::t_SecEarning)
        .Method("AnimateText", &QuoteManager::AnimateText)
        .Method("SyncAndDownloadEarthQuoteFile", &QuoteManager::SyncAndDownloadEarthQuoteFile)
        .Method("SyncAndDownloadMarsQuoteFile", &QuoteManager::SyncAndDownloadMarsQuoteFile)
        .Method("SyncAndDownloadWorld2QuoteFile", &QuoteManager::SyncAndDownloadWorld2QuoteFile);
}

void QuoteManager::OnStart() {
    // Takes the file from the current language's folder if it is there, or else the file at the
    // plain path.
    AssignEarthQuotes(Resources::ReadText(LocalizationManager::LocalizedAsset(ta_WaterQuotes)).value());
    // Cleared before the check, so that the label is blank when the facts are switched off.
    t_Quote->SetText("");
    if (!DVR::FUNFACTS_ENABLE) return;
    ShowEarthQuotes();
    t_SecEarning->SetText(Concat(DVR::FACT_FREERV, " ", GetText("new_text_5"), " ", GetText("new_text_40")));
}

std::string QuoteManager::GetRandomQuote() const {
    return Random::Pick(EarthQuotes);
}

void QuoteManager::ShowEarthQuotes() {
    if (DVR::FUNFACTS_ENABLE) t_Quote->SetText(GetText(Random::Pick(EarthQuotesLocalizactionList)));
}

void QuoteManager::AnimateText() {
    // Starts fully transparent, so that the fade to 1 is seen from its beginning.
    t_Quote->color = Color::Hex(0xF9D04B, 0);
    Tween::Fade(t_Quote, 1, 0.3f);
}

QuoteManager::Lines QuoteManager::LinesOf(std::string_view text) {
    return Split(text, '\n');
}

// The three worlds differ only in the link and in the method that stores the lines. The link is
// made with the language current at the time of the call.
void QuoteManager::Download(World world, Assign assign) {
    const auto request = Http::Get(RemoteParameters::QuotesLink(world, LocalizationManager::currentLanguageID()));
    request.Then(this, [this, request, assign] {
        const HttpResponse response = request.Result();
        // A failed request leaves the lines as they were.
        if (response.IsSuccess()) (this->*assign)(response.body);
    });
}

}  // namespace game
