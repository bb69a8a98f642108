#pragma once

#include <memory>
#include <string>
#include <vector>

namespace crosspromo {

// A cross-promotion server on this machine, with three invented games. It speaks http, and https with a certificate
// made on the spot.
class SampleServer {
public:
    struct Options {
        // For banners, interstitials and rewarded ads alike.
        std::string pattern = "c";
        bool isMoreGamesPageStalled = false;
    };
    struct Request {
        std::string target;  // the path and the query, as sent
        std::string body;
    };

    SampleServer() : SampleServer(Options()) {}
    explicit SampleServer(Options options);
    ~SampleServer();

    // Points this process's SDK at the server, with every unit switched on. Call it before the SDK starts.
    void ConfigureClient() const;
    // From then on it cannot be reached.
    void Stop();

    // Those so far whose target begins like this, oldest first.
    std::vector<Request> Requests(std::string_view start) const;

private:
    class Listener;
    std::unique_ptr<Listener> listener_;
};

}  // namespace crosspromo
