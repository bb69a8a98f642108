#pragma once

#include <memory>
#include <string>

namespace engine {

// What the platform does with a link.
class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    virtual void Open(const std::string& url) = 0;
};

// Opens web pages, mail drafts and store pages outside the game.
class Links {
public:
    // Links may come from servers, so local files and anything without a scheme are refused with a warning.
    static void Open(const std::string& url);

    // Until an opener is plugged in, links go nowhere.
    static void Use(std::shared_ptr<LinkOpener> opener);
    // For openers: hands the link to the program that the user chose for it. No shell is involved.
    static bool Launch(const std::string& url);
};

}  // namespace engine
