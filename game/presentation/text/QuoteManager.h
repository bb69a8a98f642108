#pragma once

#include <string>
#include <string_view>

#include "game/state/Singleton.h"
#include "game/state/World.h"

namespace game {

// The proverbs of the loading screen, and the texts of the fun-fact popup.
class QuoteManager : public Singleton<QuoteManager> {
public:
    using Lines = engine::List<std::string>;

    static void Describe(engine::TypeBuilder<QuoteManager>& type);

    // Proverbs. A download that succeeds replaces a world's lines for this scene; only Earth's are shown.
    std::string GetRandomQuote() const;
    void SyncAndDownloadEarthQuoteFile() { Download(World::Earth, &QuoteManager::AssignEarthQuotes); }
    void SyncAndDownloadMarsQuoteFile() { Download(World::Mars, &QuoteManager::AssignMarsQuotes); }
    void SyncAndDownloadWorld2QuoteFile() { Download(World::Earth2, &QuoteManager::AssignWorld2Quotes); }
    void AssignEarthQuotes(std::string_view data) { EarthQuotes = LinesOf(data); }
    void AssignMarsQuotes(std::string_view data) { MarsQuotes = LinesOf(data); }
    void AssignWorld2Quotes(std::string_view data) { World2Quotes = LinesOf(data); }
    Lines EarthQuotes, MarsQuotes, World2Quotes;

    // Fun facts
    void CreateQuotes() { ShowEarthQuotes(); }
    void ShowEarthQuotes();
    void AnimateText();

    // Set in the scene
    std::string ta_WaterQuotes;          // the file of built-in proverbs, one a line
    Lines EarthQuotesLocalizactionList;  // the text keys of the facts
    engine::Ref<engine::Node> g_Quote;   // the popup
    engine::Ref<engine::Label> t_Quote, t_SecEarning;

private:
    using Assign = void (QuoteManager::*)(std::string_view);

    void OnStart() override;
    static Lines LinesOf(std::string_view text);
    void Download(World world, Assign assign);
};

}  // namespace game
