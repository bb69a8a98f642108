/*
 * Replaces the link opener with one that records, and checks which addresses Links::Open passes
 * on.
 */
#include "engine/os/Links.h"

#include "tests/support/EngineTest.h"

using LinksTest = EngineTest;

TEST_F(LinksTest, OnlyLinksThatLeadOutsideAreOpened) {
    struct Recorder : engine::LinkOpener {
        void Open(const std::string& url) override { opened.push_back(url); }
        std::vector<std::string> opened;
    };
    const auto recorder = std::make_shared<Recorder>();
    engine::Links::Use(recorder);
    // In "a/b:c" the colon follows a slash, so "a/b" is no scheme, and "FILE" is refused despite
    // its capitals.
    for (const char* url : {"", "--help", "/bin/sh", "a/b:c", "FILE:///etc/passwd", "mailto:a@b", "https://a/;x"}) {
        engine::Links::Open(url);
    }
    EXPECT_THAT(recorder->opened, testing::ElementsAre("mailto:a@b", "https://a/;x"));
}
