#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/HttpHeaders.h"

// A real HTTP server on a free port of this machine. A path that has no answer gives 404.
//
//     server.On("/logo", {.body = png, .contentType = "image/png"});
//     Download(server.Url("/logo"));
class LoopbackServer {
public:
    struct Request {
        std::string method;
        std::string path;
        std::string target;  // the path and the query, as sent
        engine::HttpHeaders headers;
        std::string body;
    };

    struct Reply {
        int status = 200;
        std::string body;
        std::string contentType = "text/plain";
        engine::HttpHeaders headers;
        double secondsPerByte = 0;  // trickles the body
        bool stall = false;         // announces one byte more than the body, and never sends it
    };

    LoopbackServer();
    ~LoopbackServer();

    std::string Url(std::string_view path = "") const;
    static std::string UnreachableUrl() { return "http://127.0.0.1:1/"; }

    // Each replaces the path's earlier answer, for every method. A handler runs on one of the server's threads.
    void On(std::string path, Reply reply);
    void Handle(std::string path, std::function<Reply(const Request&)> handler);

    std::vector<Request> Requests() const;  // all so far, oldest first

private:
    struct State;
    std::unique_ptr<State> state_;
};
