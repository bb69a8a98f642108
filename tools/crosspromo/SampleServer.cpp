/*
 * Runs two HTTP servers on the loopback address, one plain and one with TLS, that share a single
 * handler. Both ports are bound first, because the catalogue needs them for its addresses, and
 * only then do the listening threads start. The handler logs each request under a mutex and then
 * routes it by path, mostly to the catalogue. ConfigureClient hands the plain address and the
 * certificate to the client side, and Requests reads the log back.
 */
#include "tools/crosspromo/SampleServer.h"

#include <httplib.h>
#include <condition_variable>
#include <thread>

#include "engine/core/Format.h"
#include "engine/net/Http.h"
#include "engine/os/Files.h"
#include "sdk/foundation/config/ConfigTools.h"
#include "sdk/foundation/json/Json.h"
#include "tools/crosspromo/SampleCatalogue.h"

using namespace engine;

namespace crosspromo {
namespace {

constexpr const char* kHost = "127.0.0.1";

// A unique_ptr whose deleter is a C function fixed at compile time, so that no function pointer
// has to be passed when one is made.
template <class T, auto Free>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Free), Free>>;

// Self-signed, for the loopback address, good for a week. Its key never leaves the process.
struct Certificate {
    // The member initialisers have made the key and the empty certificate by the time this body
    // runs.
    Certificate() {
        constexpr long kDay = 24 * 3600;
        X509* const made = x509.get();
        X509_set_version(made, X509_VERSION_3);
        ASN1_INTEGER_set(X509_get_serialNumber(made), 1);
        X509_gmtime_adj(X509_getm_notBefore(made), -kDay);
        X509_gmtime_adj(X509_getm_notAfter(made), 7 * kDay);
        X509_NAME_add_entry_by_txt(X509_get_subject_name(made), "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>(kHost), -1, -1, 0);
        // Issuer and subject are the same in a self-signed certificate, so the subject must be
        // filled in first.
        X509_set_issuer_name(made, X509_get_subject_name(made));
        // Clients check an IP address against this extension, not against the common name.
        const Owned<X509_EXTENSION, &X509_EXTENSION_free> address(
            X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, Concat("IP:", kHost).c_str()));
        X509_add_ext(made, address.get(), -1);
        X509_set_pubkey(made, key.get());
        // Signing comes last because the signature covers every field set above.
        if (X509_sign(made, key.get(), EVP_sha256()) == 0) throw std::runtime_error("Cannot make a certificate.");
    }

    // `text` points into the BIO's own buffer, and the returned string copies it before the BIO is
    // freed.
    std::string Pem() const {
        const Owned<BIO, &BIO_free> memory(BIO_new(BIO_s_mem()));
        PEM_write_bio_X509(memory.get(), x509.get());
        char* text = nullptr;
        const long length = BIO_get_mem_data(memory.get(), &text);
        return {text, static_cast<std::size_t>(length)};
    }

    Owned<EVP_PKEY, &EVP_PKEY_free> key{EVP_EC_gen("P-256")};
    Owned<X509, &X509_free> x509{X509_new()};
};

}  // namespace

class SampleServer::Listener {
public:
    explicit Listener(Options options) : options_(std::move(options)) {
        // The catalogue is complete before any thread starts and does not change afterwards, so
        // Answer can read it without the lock.
        catalogue = {Concat("http://", kHost, ":", Bind(plain_)), Concat("http://", kHost, ":", Bind(secure_))};
        for (httplib::Server* server : Servers()) {
            threads_.emplace_back([server] { server->listen_after_bind(); });
            // A stop that comes before this is lost.
            while (!server->is_running()) std::this_thread::yield();
        }
    }
    ~Listener() { Stop(); }

    // A stalled handler has to be woken before the threads are joined, or the join would wait for
    // it forever. Clearing the vector joins them, as a jthread does on destruction. The destructor
    // calls this again after an explicit Stop and then finds no threads left.
    void Stop() {
        {
            // Setting the flag under the lock keeps the change from falling between a waiter's
            // check and its sleep, where the notification would be lost.
            std::lock_guard lock(mutex_);
            isStopping_ = true;
        }
        stopping_.notify_all();
        for (httplib::Server* server : Servers()) server->stop();
        threads_.clear();
    }

    std::vector<Request> Requests() const {
        std::lock_guard lock(mutex_);
        return requests_;
    }

    const Certificate certificate;
    SampleCatalogue catalogue;

private:
    std::array<httplib::Server*, 2> Servers() { return {&plain_, &secure_}; }

    // Registers the one handler for every GET and POST path and returns the port the system chose.
    // Nothing is answered until the server listens.
    int Bind(httplib::Server& server) {
        const httplib::Server::Handler answer = std::bind_front(&Listener::Answer, this);
        server.Get(".*", answer).Post(".*", answer);
        const int port = server.bind_to_any_port(kHost);
        if (port < 0) throw std::runtime_error("Cannot listen on the loopback interface.");
        return port;
    }

    // Runs on the servers' worker threads, several at a time. A request is logged before any
    // stall, so Requests shows it while its answer is still held back.
    void Answer(const httplib::Request& request, httplib::Response& response) {
        const std::string& path = request.path;
        std::unique_lock lock(mutex_);
        requests_.push_back({request.target, request.body});
        if (options_.isMoreGamesPageStalled && path == SampleCatalogue::kMoreGamesPage)
            stopping_.wait(lock, [this] { return isStopping_; });
        // The rest needs no shared mutable state, so slow work such as reading a clip does not
        // hold up other requests.
        lock.unlock();

        if (path == "/api/runtime/queue") {
            response.set_content(catalogue.Queues(JsonValue::Parse(request.body), options_.pattern).ToString(),
                                 "application/json");
        } else if (path == "/api/runtime/MoreGamesQueue") {
            response.set_content(catalogue.MoreGames().ToString(), "application/json");
        } else if (path == "/c") {
            // As with a real tracker, the store is two redirects away.
            response.set_redirect("/attribute?app=" + request.get_param_value("app"));
        } else if (path == "/attribute") {
            response.set_redirect(SampleCatalogue::StorePage(request.get_param_value("app")));
        } else if (const auto file = catalogue.Find(path)) {
            response.set_content(file->bytes, file->contentType);
        } else {
            response.status = path == "/i" ? 200 : 404;
        }
    }

    const Options options_;
    httplib::Server plain_;
    // Takes its pointers from `certificate`, which must therefore stay declared above it.
    httplib::SSLServer secure_{certificate.x509.get(), certificate.key.get()};
    std::vector<std::jthread> threads_;

    mutable std::mutex mutex_;
    std::condition_variable stopping_;
    bool isStopping_ = false;
    std::vector<Request> requests_;
};

SampleServer::SampleServer(Options options) : listener_(std::make_unique<Listener>(std::move(options))) {}
// Defined here because the unique_ptr needs the complete Listener to delete it.
SampleServer::~SampleServer() = default;

void SampleServer::ConfigureClient() const {
    const std::string& url = listener_->catalogue.url;
    JsonValue node = JsonValue::Object({{"useProductionServer", false},
                                        {"customServerUrl", url},
                                        {"bannerHtmlContainer", url + SampleCatalogue::kBannerPage}});
    // Makes keys such as "queryForBanners".
    for (const char* unit : {"Banners", "EmbeddedSquare", "Interstitials", "Rewarded", "MoreGames", "InteractiveIcons"})
        node.Set(Concat("queryFor", unit), true);

    const std::string patch = JsonValue::Object({{"CrossPromoWaterfallSourceConfigNode", node}}).ToString();
    Velmora::Config::ConfigTools::LoadConfig()->Update(*Velmora::Json::GetPropertyTreeFromJson(patch));
    // Nobody else vouches for a self-signed certificate, so without this the https page would be
    // refused.
    Http::TrustOnLoopback(listener_->certificate.Pem());
}

void SampleServer::Stop() {
    listener_->Stop();
}

// Filters a copy of the log, so the full record stays. "/c?" keeps the clicks, for instance.
std::vector<SampleServer::Request> SampleServer::Requests(std::string_view start) const {
    std::vector<Request> requests = listener_->Requests();
    std::erase_if(requests, [&](const Request& request) { return !request.target.starts_with(start); });
    return requests;
}

}  // namespace crosspromo
