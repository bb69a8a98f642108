/*
 * Checks that the built-in proverbs and facts have text, and that a download replaces the proverbs
 * only when it succeeds, with a local server in place of the file store.
 */
#include "game/presentation/text/QuoteManager.h"

#include "engine/assets/Resources.h"
#include "game/presentation/text/LocalizationManager.h"
#include "game/state/LinkSettings.h"
#include "tests/game/presentation/PresentationTest.h"
#include "tests/support/LoopbackServer.h"

using namespace game;
using QuoteManagerTest = PresentationTest;

TEST_F(QuoteManagerTest, TheBuiltInProverbsAndFactsAllHaveText) {
    OpenGame();
    EXPECT_THAT(QuoteManager::Instance()->EarthQuotes, testing::Each(testing::Ne("")));
    for (const std::string& key : QuoteManager::Instance()->EarthQuotesLocalizactionList) {
        EXPECT_TRUE(LocalizationManager::FindText(key)) << key;
    }
}

TEST_F(QuoteManagerTest, OnlyADownloadThatSucceedsReplacesTheProverbs) {
    LoopbackServer server;
    server.On("/v0/b/quotes/o/French_quotes.txt", {.body = "un\r\ndeux\n"});
    OpenGame();
    // The manager reads these same settings, so writing to them sends its download to the local
    // server.
    const auto links = engine::Resources::Load<LinkSettings>("settings/links");
    links->fileStore = server.Url();
    links->bucket = "quotes";
    const auto quotes = QuoteManager::Instance();
    const QuoteManager::Lines builtIn = quotes->EarthQuotes;

    quotes->SyncAndDownloadEarthQuoteFile();
    // Without waiting for the request, the unchanged proverbs would prove nothing.
    ASSERT_TRUE(StepUntil([&] { return !server.Requests().empty(); }));
    Wait(1);
    EXPECT_EQ(quotes->EarthQuotes, builtIn);

    LocalizationManager::ChangeLanguage(1);
    quotes->SyncAndDownloadEarthQuoteFile();
    ASSERT_TRUE(StepUntil([&] { return quotes->EarthQuotes != builtIn; }));
    // Lines are split at the line feed alone, so a carriage return stays and the final line feed
    // leaves an empty last entry.
    EXPECT_THAT(quotes->EarthQuotes, testing::ElementsAre("un\r", "deux", ""));
}
