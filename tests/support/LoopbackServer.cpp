/*
 * Serves HTTP on a loopback port, with one handler for each path and a record of the requests.
 * Answer passes a request to ReplyTo, which records it and runs the handler, and then sends the
 * reply whole or byte by byte. The test's thread and the server's threads share the handlers, the
 * record and the closing flag under one mutex. The constructor returns once the server is running,
 * and the destructor wakes sleeping replies before it stops the server.
 */
#include "tests/support/LoopbackServer.h"

#include <httplib.h>

#include <condition_variable>

struct LoopbackServer::State {
    Reply ReplyTo(const httplib::Request& incoming) {
        Request request{incoming.method, incoming.path, incoming.target, {}, incoming.body};
        for (const auto& [name, value] : incoming.headers) request.headers.Set(name, value);

        std::unique_lock lock(mutex);
        // Recorded before the handler is looked up, so a request that ends in 404 is in the list
        // too.
        requests.push_back(request);
        const auto found = handlers.find(request.path);
        if (found == handlers.end()) return {.status = 404, .body = "Not found"};
        // Copied and then run without the lock, so a slow handler holds up no other request, one
        // that calls On or Requests does not deadlock, and replacing it meanwhile leaves the
        // running copy intact.
        const auto handler = found->second;
        lock.unlock();
        return handler(request);
    }

    void Answer(const httplib::Request& incoming, httplib::Response& outgoing) {
        const Reply reply = ReplyTo(incoming);
        outgoing.status = reply.status;
        for (const auto& [name, value] : reply.headers) outgoing.set_header(name, value);
        if (!reply.stall && reply.secondsPerByte == 0) return outgoing.set_content(reply.body, reply.contentType);

        // With stall, a body of 3 bytes is announced as 4: offsets 0 to 2 send a byte each, and
        // offset 3 sleeps until the server closes or an hour is over, then gives up the
        // connection. The reply is captured by value because the provider is called after Answer
        // has returned.
        outgoing.set_content_provider(reply.body.size() + reply.stall, reply.contentType,
                                      [this, reply](size_t offset, size_t, httplib::DataSink& sink) {
                                          constexpr double kForEver = 3600;
                                          const bool stalled = offset == reply.body.size();
                                          return Sleep(stalled ? kForEver : reply.secondsPerByte) && !stalled &&
                                                 sink.write(&reply.body[offset], 1);
                                      });
    }

    // False when the server is closing.
    bool Sleep(double seconds) {
        std::unique_lock lock(mutex);
        // The predicate is checked before waiting and after each wake-up, so a server that is
        // already closing returns at once and a spurious wake-up does not end the sleep.
        return !closed.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return closing; });
    }

    httplib::Server server;
    int port = 0;
    std::thread listener;

    std::mutex mutex;
    std::condition_variable closed;
    bool closing = false;
    std::map<std::string, std::function<Reply(const Request&)>> handlers;
    std::vector<Request> requests;
};

LoopbackServer::LoopbackServer() : state_(std::make_unique<State>()) {
    httplib::Server& server = state_->server;
    const httplib::Server::Handler answer = std::bind_front(&State::Answer, state_.get());
    // The pattern matches every path, which leaves the choice of answer to the handlers map.
    server.Get(".*", answer).Post(".*", answer).Put(".*", answer).Delete(".*", answer);
    state_->port = server.bind_to_any_port("127.0.0.1");
    if (state_->port < 0) throw std::runtime_error("Cannot listen on the loopback interface.");
    // The port is bound before the thread starts, so it is known by the time Url is called.
    state_->listener = std::thread([&server] { server.listen_after_bind(); });
    // A stop that comes before this is lost.
    while (!server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    {
        std::lock_guard lock(state_->mutex);
        // Set under the mutex, so that a reply about to sleep cannot miss both the flag and the
        // notification. Without this a stalled reply would sleep on for up to an hour.
        state_->closing = true;
    }
    state_->closed.notify_all();
    state_->server.stop();
    state_->listener.join();
}

std::string LoopbackServer::Url(std::string_view path) const {
    return fmt::format("http://127.0.0.1:{}{}", state_->port, path);
}

void LoopbackServer::On(std::string path, Reply reply) {
    Handle(std::move(path), [reply = std::move(reply)](const Request&) { return reply; });
}

void LoopbackServer::Handle(std::string path, std::function<Reply(const Request&)> handler) {
    std::lock_guard lock(state_->mutex);
    state_->handlers[std::move(path)] = std::move(handler);
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
    std::lock_guard lock(state_->mutex);
    // A copy made under the lock, which later requests do not change.
    return state_->requests;
}
