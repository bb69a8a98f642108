/*
 * Performs HTTP requests with libcurl and takes web addresses apart. Send moves a request to the
 * thread pool, where Perform checks it and runs one Exchange. That drives curl in short steps,
 * watching for cancellation and timeouts, and collects the body in memory or, for a successful
 * download, in a DraftFile that becomes the destination at the very end. Failures travel in the
 * response, and Send turns a cancellation into an exception. The certificate for loopback hosts is
 * shared between requests under a mutex.
 */
#include "engine/net/Http.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <unistd.h>

#include "engine/async/ThreadPool.h"
#include "engine/core/Static.h"
#include "engine/core/Strings.h"
#include "engine/os/Device.h"
#include "engine/os/Files.h"

namespace engine {
namespace {

using MachineClock = std::chrono::steady_clock;

constexpr std::size_t kLargestBodyInMemory = 256 << 20;
constexpr long kMostRedirects = 10;
constexpr int kPollMilliseconds = 20;

template <class T, auto Free>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Free), Free>>;

// A line break would let a value from outside add headers of its own.
bool IsOneLine(std::string_view text) {
    // The length is given because the literal would otherwise end at its zero character. That one
    // is refused too, since curl reads C strings and would see only what precedes it.
    return text.find_first_of(std::string_view("\r\n\0", 3)) == text.npos;
}

bool IsWord(std::string_view text) {
    return !text.empty() && IsOneLine(text) && text.find_first_of(" :") == text.npos;
}

bool IsWellFormed(const HttpRequest& request) {
    const auto isSound = [](const HttpHeaders::Header& header) {
        return IsWord(header.first) && IsOneLine(header.second);
    };
    return Http::IsWebAddress(request.url) && IsWord(request.method) && std::ranges::all_of(request.headers, isSound);
}

// Addresses in the wild hold blanks, which curl refuses.
std::string WithoutBlanks(std::string_view url) {
    return Replace(Trim(url), " ", "%20");
}

// An address taken apart.
class Address {
public:
    explicit Address(std::string_view url) { Set(CURLUPART_URL, url); }

    // One failed step makes the address invalid for good, so calls can be chained and only the
    // result of Get needs checking.
    Address& Set(CURLUPart part, std::string_view text) {
        isValid_ = isValid_ && IsOneLine(text) &&
                   curl_url_set(parts_.get(), part, WithoutBlanks(text).c_str(), CURLU_NON_SUPPORT_SCHEME) == CURLUE_OK;
        return *this;
    }

    std::optional<std::string> Get(CURLUPart part) const {
        char* text = nullptr;
        if (!isValid_ || curl_url_get(parts_.get(), part, &text, 0) != CURLUE_OK) return std::nullopt;
        return Owned<char, &curl_free>(text).get();
    }

private:
    Owned<CURLU, &curl_url_cleanup> parts_{curl_url()};
    bool isValid_ = true;
};

struct LoopbackTrust {
    std::mutex mutex;
    std::string certificate;
};
Static<LoopbackTrust> loopbackTrust;

// A download on its way: a draft beside the destination that is removed unless it is completed. Where the file system
// allows, it has no name until then, so that not even a kill leaves it behind.
class DraftFile {
public:
    // The draft lies in the destination's folder, since a nameless file can only be linked within
    // its own file system. The thread's number keeps downloads on different threads apart.
    explicit DraftFile(const Path& destination)
        : destination_(destination), draft_(destination.parent_path() / fmt::format(".download-{}", gettid())) {
        if (draft_.has_parent_path()) Files::CreateFolder(draft_.parent_path());
        // Appending "." names a folder even when the destination has no parent path. Where
        // O_TMPFILE is not supported, the open fails and a named draft is used.
        const int nameless = open((draft_.parent_path() / ".").c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
        isNameless_ = nameless >= 0;
        stream_.reset(isNameless_ ? fdopen(nameless, "wb") : std::fopen(draft_.c_str(), "wbe"));
        Check(stream_ != nullptr);
    }
    ~DraftFile() { unlink(draft_.c_str()); }

    void Write(std::string_view bytes) {
        Check(std::fwrite(bytes.data(), 1, bytes.size(), stream_.get()) == bytes.size());
    }

    void Complete() {
        if (isNameless_) {
            // The file must still be open here, as closing it would discard a file without a name.
            // linkat does not replace an existing file, so a leftover draft of that name is
            // removed first.
            const std::string handle = fmt::format("/proc/self/fd/{}", fileno(stream_.get()));
            unlink(draft_.c_str());
            Check(linkat(AT_FDCWD, handle.c_str(), AT_FDCWD, draft_.c_str(), AT_SYMLINK_FOLLOW) == 0);
        }
        // Closing writes out the last buffered bytes, so a full disk may show only here, and the
        // move has to wait for it. The stream is released first, or it would be closed twice.
        Check(std::fclose(stream_.release()) == 0);
        Files::Move(draft_, destination_);
    }

private:
    void Check(bool succeeded) const {
        // Taken first, before another call can change errno.
        const std::error_code reason(errno, std::generic_category());
        if (!succeeded) throw FileError("cannot write", destination_, reason);
    }

    Path destination_;
    Path draft_;
    bool isNameless_ = false;
    Owned<std::FILE, &std::fclose> stream_;
};

// One request and its answer.
class Exchange {
public:
    explicit Exchange(const HttpRequest& request) : request_(request) {
        if (!easy_ || !multi_) throw std::bad_alloc();
        ConfigureTransport();
        ConfigureMessage();
        curl_multi_add_handle(multi_.get(), easy_.get());
    }
    // The request has to leave the multi handle before either handle is cleaned up.
    ~Exchange() { curl_multi_remove_handle(multi_.get(), easy_.get()); }

    HttpResponse Run() {
        // Polled in short slices, so that a cancellation is seen even while the server is silent.
        int running = 1;
        while (!MustStop() && curl_multi_perform(multi_.get(), &running) == CURLM_OK) {
            NoteProgress();
            if (!running) break;
            curl_multi_poll(multi_.get(), nullptr, 0, kPollMilliseconds, nullptr);
        }
        // Read even after a failure, so a response that timed out still holds the status and
        // headers that had arrived.
        ReadAnswer();
        if (response_.IsSuccess()) Conclude();
        return std::move(response_);
    }

private:
    // curl takes the value untyped, so its type must be exactly the one the option expects. That
    // is why the calls pass 1L and not 1 or true.
    template <class Value>
    void Set(CURLoption option, Value value) {
        curl_easy_setopt(easy_.get(), option, value);
    }

    template <class Value>
    Value Info(CURLINFO info) const {
        Value value{};
        curl_easy_getinfo(easy_.get(), info, &value);
        return value;
    }

    void ConfigureTransport() {
        Set(CURLOPT_URL, WithoutBlanks(request_.url).c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_FOLLOWLOCATION, long{request_.followRedirects});
        Set(CURLOPT_MAXREDIRS, kMostRedirects);
        // Without this, curl may use signals to time out name lookups, which does not suit a
        // program with several threads.
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_ERRORBUFFER, errorText_);
        if (Http::IsLoopback(request_.url)) ConfigureLoopback();
        if (request_.decompress) Set(CURLOPT_ACCEPT_ENCODING, "gzip, deflate");
        Set(CURLOPT_WRITEDATA, this);
        // Returning another count than the one received makes curl abort the transfer. The plus
        // turns the lambda into the plain function pointer that curl needs.
        Set(
            CURLOPT_WRITEFUNCTION, +[](char* bytes, size_t, size_t count, void* self) -> size_t {
                return static_cast<Exchange*>(self)->Receive({bytes, count}) ? count : 0;
            });
    }

    void ConfigureMessage() {
        Set(CURLOPT_USERAGENT, fmt::format("{}/{}", AppInfo::kProductName, AppInfo::Version()).c_str());
        if (request_.body || request_.method == "POST") {
            // With its size given, a body may contain zero characters. A POST without a body gets
            // an empty one, as curl would otherwise read it from standard input.
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body ? request_.body->size() : 0));
            Set(CURLOPT_POSTFIELDS, request_.body ? request_.body->data() : "");
        }
        // Naming a method that curl would use anyway would also force it on every redirect.
        const bool isImplied = request_.method == "POST" || (request_.method == "GET" && !request_.body);
        // A body alone makes curl send a POST, so a GET or PUT with a body has to be named.
        if (!isImplied) Set(CURLOPT_CUSTOMREQUEST, request_.method.c_str());
        if (request_.method == "HEAD") Set(CURLOPT_NOBODY, 1L);

        for (const auto& [name, value] : request_.headers) {
            // curl leaves out a header written as "Name:" with nothing after it, while "Name;"
            // sends it with an empty value.
            const std::string line = value.empty() ? name + ";" : name + ": " + value;
            headers_.reset(curl_slist_append(headers_.release(), line.c_str()));
        }
        Set(CURLOPT_HTTPHEADER, headers_.get());
    }

    void ConfigureLoopback() {
        // An empty proxy also overrides one set in the environment.
        Set(CURLOPT_PROXY, "");
        std::lock_guard lock(loopbackTrust->mutex);
        std::string& certificate = loopbackTrust->certificate;
        curl_blob blob{certificate.data(), certificate.size(), CURL_BLOB_COPY};
        if (!certificate.empty()) Set(CURLOPT_CAINFO_BLOB, &blob);
    }

    int Status() const { return static_cast<int>(Info<long>(CURLINFO_RESPONSE_CODE)); }

    // The first failure stands; later ones do not replace it.
    void Fail(HttpError error, std::string text) {
        if (!response_.IsSuccess()) return;
        response_.error = error;
        response_.errorText = std::move(text);
    }

    // Also true once Receive has failed. `timeout` limits the whole exchange and `stallTimeout`
    // the time since bytes last moved; a limit of zero switches the check off.
    bool MustStop() {
        const auto hasPassed = [](RealDuration limit, MachineClock::time_point since) {
            return limit.count() > 0 && MachineClock::now() - since > limit;
        };
        if (request_.cancellation.IsCancelled() || ThreadPool::IsStopping()) {
            Fail(HttpError::Cancelled, "The request was cancelled.");
        } else if (hasPassed(request_.timeout, start_) || hasPassed(request_.stallTimeout, lastMovement_)) {
            Fail(HttpError::Timeout, "The request timed out.");
        }
        return !response_.IsSuccess();
    }

    void NoteProgress() {
        const auto received = Info<curl_off_t>(CURLINFO_SIZE_DOWNLOAD_T);
        const auto moved = received + Info<curl_off_t>(CURLINFO_SIZE_UPLOAD_T) + Info<long>(CURLINFO_HEADER_SIZE);
        if (std::exchange(moved_, moved) != moved) lastMovement_ = MachineClock::now();
        // Reports only a changed byte count under a 2xx status, so the body of a redirect or an
        // error page is not shown as progress.
        if (std::exchange(received_, received) == received || !request_.onProgress || Status() / 100 != 2) return;
        // curl gives -1 for an unknown length, which is reported as 0.
        request_.onProgress({received, std::max<curl_off_t>(Info<curl_off_t>(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T), 0)});
    }

    bool Receive(std::string_view bytes) {
        // The body of an error goes to memory instead, where the caller can read it, and the
        // destination stays untouched.
        if (!request_.downloadTo.empty() && Status() / 100 == 2) {
            WithDraft([&](DraftFile& draft) { draft.Write(bytes); });
        } else if (response_.body.size() + bytes.size() > kLargestBodyInMemory) {
            Fail(HttpError::Connection, "The answer is too large.");
        } else {
            response_.body += bytes;
        }
        return response_.IsSuccess();
    }

    // Opens the draft on first use. File errors are caught here because Receive is called from
    // curl's C code, which exceptions must not cross.
    void WithDraft(const std::function<void(DraftFile&)>& action) {
        try {
            if (!draft_) draft_.emplace(request_.downloadTo);
            action(*draft_);
        } catch (const FileError& error) {
            response_.fileError = error.code();
            Fail(HttpError::File, error.what());
        }
    }

    void ReadAnswer() {
        response_.status = Status();
        if (const char* url = Info<const char*>(CURLINFO_EFFECTIVE_URL)) response_.finalUrl = url;
        // The -1 asks for the last answer, so headers of redirects on the way are left out.
        for (curl_header* header = nullptr; (header = curl_easy_nextheader(easy_.get(), CURLH_HEADER, -1, header));) {
            response_.headers.Set(header->name, header->value);
        }
    }

    void Conclude() {
        int remaining = 0;
        const CURLMsg* outcome = curl_multi_info_read(multi_.get(), &remaining);
        // Without a message, the loop broke off before curl had finished, which counts as a
        // connection failure.
        const CURLcode result = outcome ? outcome->data.result : CURLE_FAILED_INIT;
        if (result != CURLE_OK) {
            Fail(result == CURLE_OPERATION_TIMEDOUT ? HttpError::Timeout : HttpError::Connection,
                 *errorText_ ? errorText_ : curl_easy_strerror(result));
        } else if (response_.status / 100 != 2) {
            Fail(HttpError::Status, fmt::format("The server answered with the status {}.", response_.status));
        } else if (!request_.downloadTo.empty()) {
            // An empty body never reaches Receive, so the draft may be created only now, giving an
            // empty file.
            WithDraft(&DraftFile::Complete);
        }
    }

    // Not copied, and curl reads the body in place, so the request must outlive the exchange.
    const HttpRequest& request_;
    HttpResponse response_;
    std::optional<DraftFile> draft_;
    char errorText_[CURL_ERROR_SIZE] = {};
    // Members are destroyed from the last to the first, so the list and the error buffer outlive
    // the handle that points to them.
    Owned<curl_slist, &curl_slist_free_all> headers_;
    Owned<CURL, &curl_easy_cleanup> easy_{curl_easy_init()};
    Owned<CURLM, &curl_multi_cleanup> multi_{curl_multi_init()};

    const MachineClock::time_point start_ = MachineClock::now();
    MachineClock::time_point lastMovement_ = start_;
    curl_off_t moved_ = 0;
    curl_off_t received_ = 0;
};

}  // namespace

Task<HttpResponse> Http::Send(HttpRequest request) {
    if (request.onProgress) {
        request.onProgress = [report = std::move(request.onProgress)](HttpProgress progress) {
            MainThread::Post([report, progress] { report(progress); });
        };
    }
    return ThreadPool::Run([request = std::move(request)] {
        HttpResponse response = Perform(request);
        if (response.error == HttpError::Cancelled) throw CancelledError();
        return response;
    });
}

Task<HttpResponse> Http::Get(std::string url, CancellationToken cancellation) {
    return Send({.url = std::move(url), .cancellation = std::move(cancellation)});
}

HttpResponse Http::Perform(const HttpRequest& request) {
    if (!IsWellFormed(request)) return {HttpError::BadRequest, fmt::format("Cannot request \"{}\".", request.url)};
    // A static local is initialised once, even when several threads arrive together.
    [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    return Exchange(request).Run();
}

// Compares the host as written and looks nothing up. An address that cannot be parsed has no host
// and gives false.
bool Http::IsLoopback(std::string_view url) {
    const std::optional<std::string> host = Address(url).Get(CURLUPART_HOST);
    return host == "127.0.0.1" || host == "localhost" || host == "[::1]";
}

std::optional<std::string> Http::Resolve(std::string_view base, std::string_view reference) {
    // Setting a URL on an address that has one resolves it like a link: "b" against the path
    // /docs/a gives /docs/b, and a full address replaces the base.
    return Address(base).Set(CURLUPART_URL, reference).Get(CURLUPART_URL);
}

std::optional<std::string> Http::WithPath(std::string_view url, std::string_view path) {
    return Address(url).Set(CURLUPART_PATH, path).Get(CURLUPART_URL);
}

// Affects requests configured from now on; those under way keep curl's own copy.
void Http::TrustOnLoopback(std::string certificatePem) {
    std::lock_guard lock(loopbackTrust->mutex);
    loopbackTrust->certificate = std::move(certificatePem);
}

bool Http::IsWebAddress(std::string_view url) {
    const std::string address = WithoutBlanks(url);
    // curl also parses other schemes, such as ftp, so the scheme is compared separately. Without a
    // colon the whole text counts as the scheme and is refused.
    const std::string scheme = ToLower(address.substr(0, address.find(':')));
    const Owned<CURLU, &curl_url_cleanup> parsed(curl_url());
    return (scheme == "http" || scheme == "https") && IsOneLine(address) &&
           curl_url_set(parsed.get(), CURLUPART_URL, address.c_str(), 0) == CURLUE_OK;
}

}  // namespace engine
