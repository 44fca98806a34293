/*
 * Fetches addresses through libcurl's multi interface, on the thread that calls Poll. Get checks
 * the scheme, opens the library if need be and adds one easy handle per request to a shared multi
 * handle. Poll moves them all on, and Receive collects the bodies meanwhile. When a transfer ends,
 * Poll builds the response with ResponseOf, finishes the request and releases the handle with
 * Drop. Nothing advances between two calls of Poll, so it has to be called regularly while
 * transfers are open.
 */
#include "desktop/services/curl_http.h"

#include <curl/curl.h>
#include <dlfcn.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/base/log.h"

namespace velmora::desktop {

namespace {

// A long, because curl_easy_setopt is variadic and reads this option as one; an int could be
// passed at the wrong width.
constexpr long kMaxRedirects = 5;

// One request on its way. libcurl keeps the addresses of this object and of its error buffer, so
// it must not move until its handle is cleaned up; the list therefore holds pointers, which leave
// it in place when the vector grows.
struct Transfer {
    CURL* easy = nullptr;
    engine::HttpRequest request;
    std::string body;
    std::size_t maxBody = 0;
    bool tooLarge = false;
    char error[CURL_ERROR_SIZE] = {};
};

// The write callback, called by libcurl with each piece of the body. Returning fewer bytes than
// were offered fails the transfer with a write error, and tooLarge keeps the real cause for
// ResponseOf. With a limit of 100 bytes and 90 held, a piece of 10 is kept and a piece of 11 ends
// the transfer.
std::size_t Receive(char* data, std::size_t size, std::size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    std::size_t bytes = size * count;
    if (transfer.body.size() + bytes > transfer.maxBody) {
        transfer.tooLarge = true;
        return 0;  // ends the transfer
    }
    transfer.body.append(data, bytes);
    return bytes;
}

/// Whether `url` names an http or https address, checked before any transfer starts.
bool SpeaksHttp(const std::string& url) {
    std::size_t colon = url.find("://");
    if (colon == std::string::npos) return false;
    std::string scheme = url.substr(0, colon);
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return scheme == "http" || scheme == "https";
}

/// The transfer library, opened at the first request: a game that asks for nothing keeps neither it nor
/// its secure layers in memory, and starts without linking them.
struct Curl {
    // The types come from the curl header through decltype, which does not evaluate its operand,
    // so no symbol has to be linked.
    decltype(&curl_global_init) global_init = nullptr;
    decltype(&curl_easy_init) easy_init = nullptr;
    decltype(&curl_easy_setopt) easy_setopt = nullptr;
    decltype(&curl_easy_getinfo) easy_getinfo = nullptr;
    decltype(&curl_easy_strerror) easy_strerror = nullptr;
    decltype(&curl_easy_cleanup) easy_cleanup = nullptr;
    decltype(&curl_multi_init) multi_init = nullptr;
    decltype(&curl_multi_add_handle) multi_add_handle = nullptr;
    decltype(&curl_multi_remove_handle) multi_remove_handle = nullptr;
    decltype(&curl_multi_perform) multi_perform = nullptr;
    decltype(&curl_multi_info_read) multi_info_read = nullptr;
    decltype(&curl_multi_cleanup) multi_cleanup = nullptr;
};

/// The library once opened and started, or nullptr when it cannot be (logged once).
const Curl* OpenCurl() {
    // The static runs the lambda once, so a failure is remembered too: later requests get nullptr
    // without another attempt.
    static const Curl* opened = []() -> const Curl* {
        static Curl curl;
        void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
        if (library == nullptr) {
            engine::Log::Error("the transfer library cannot be opened ({}); nothing is fetched", dlerror());
            return nullptr;
        }
        bool all = true;
        auto find = [&](auto& entry, const char* name) {
            entry = reinterpret_cast<std::remove_reference_t<decltype(entry)>>(dlsym(library, name));
            // One missing name leaves this false through the remaining lookups, so a single test
            // afterwards covers them all.
            all = all && entry != nullptr;
        };
        find(curl.global_init, "curl_global_init");
        find(curl.easy_init, "curl_easy_init");
        find(curl.easy_setopt, "curl_easy_setopt");
        find(curl.easy_getinfo, "curl_easy_getinfo");
        find(curl.easy_strerror, "curl_easy_strerror");
        find(curl.easy_cleanup, "curl_easy_cleanup");
        find(curl.multi_init, "curl_multi_init");
        find(curl.multi_add_handle, "curl_multi_add_handle");
        find(curl.multi_remove_handle, "curl_multi_remove_handle");
        find(curl.multi_perform, "curl_multi_perform");
        find(curl.multi_info_read, "curl_multi_info_read");
        find(curl.multi_cleanup, "curl_multi_cleanup");
        // The lookups are tested first, so that global_init is not called through a null pointer.
        if (!all || curl.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
            engine::Log::Error("the transfer library cannot start; nothing is fetched");
            return nullptr;
        }
        return &curl;
    }();
    return opened;
}

// 8388608 bytes read as "8 MiB"; 1500000 is no whole number of MiB and reads as "1500000 bytes".
std::string LimitText(std::size_t bytes) {
    if (bytes % (1u << 20) == 0) return std::to_string(bytes >> 20) + " MiB";
    return std::to_string(bytes) + " bytes";
}

}  // namespace

// Transfers are added only once curl and multi are both set, which lets Poll and Drop use the two
// without checking them.
struct CurlHttp::Impl {
    Options options;
    const Curl* curl = nullptr;  ///< from the first request on
    CURLM* multi = nullptr;
    std::vector<std::unique_ptr<Transfer>> transfers;

    void Configure(Transfer& transfer) {
        CURL* easy = transfer.easy;
        curl->easy_setopt(easy, CURLOPT_URL, transfer.request.url().c_str());
        curl->easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        // SpeaksHttp sees only the first address, so the redirect targets need a rule of their
        // own.
        curl->easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl->easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl->easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
        curl->easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(options.connectTimeout.count()));
        // Counted from the start of the transfer, so the time spent connecting is part of it.
        curl->easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(options.totalTimeout.count()));
        // Ends a transfer whose announced length is over the limit; Receive catches the replies
        // that announce none.
        curl->easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxBody));
        curl->easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Receive);
        curl->easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
        curl->easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.error);
        curl->easy_setopt(easy, CURLOPT_USERAGENT, "Velmora");
        // Signals stay with the game; shutting down never waits for a name lookup to end.
        curl->easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl->easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    }

    // Has to run before Drop, since it still reads from the easy handle. The body is moved out of
    // the transfer, so this works once per transfer. A status of 400 or more sets an error but
    // keeps the body, so the server's explanation can still be read.
    engine::HttpResponse ResponseOf(Transfer& transfer, CURLcode result) {
        engine::HttpResponse response;
        long status = 0;
        curl->easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
        response.status = static_cast<int>(status);
        response.body = std::move(transfer.body);
        // Tested before the general failure: a transfer stopped by Receive also has a failing
        // result, whose text would speak of a write error instead of the size.
        if (transfer.tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
            response.error = "the reply is larger than " + LimitText(options.maxBody);
            response.body.clear();
        } else if (result != CURLE_OK) {
            response.error = transfer.error[0] != '\0' ? transfer.error : curl->easy_strerror(result);
        } else if (status >= 400) {
            response.error = "HTTP " + std::to_string(status);
        }
        return response;
    }

    // The handle leaves the multi handle before it is cleaned up, the order libcurl asks for.
    void Drop(Transfer& transfer) {
        curl->multi_remove_handle(multi, transfer.easy);
        curl->easy_cleanup(transfer.easy);
    }
};

CurlHttp::CurlHttp(Options options) : _impl(std::make_unique<Impl>()) {
    _impl->options = options;
}

CurlHttp::~CurlHttp() {
    // Unanswered: the asker's routines and callbacks are gone with the scene.
    for (auto& transfer : _impl->transfers) _impl->Drop(*transfer);
    // Comes after the easy handles are gone; multi is null when no request ever got as far as the
    // library.
    if (_impl->multi != nullptr) _impl->curl->multi_cleanup(_impl->multi);
}

engine::HttpRequest CurlHttp::Get(std::string url, engine::HttpRequest::Callback done) {
    engine::HttpRequest request = engine::HttpRequest::Start(std::move(url), std::move(done));
    if (!SpeaksHttp(request.url())) {
        request.Finish({.error = "only http and https addresses are fetched"});
        return request;
    }
    // Tests multi and not curl, so that a failed multi_init is tried again at the next request.
    if (_impl->multi == nullptr) {
        _impl->curl = OpenCurl();
        _impl->multi = _impl->curl != nullptr ? _impl->curl->multi_init() : nullptr;
        if (_impl->multi == nullptr) {
            request.Finish({.error = _impl->curl != nullptr ? "no memory for the request"
                                                            : "the transfer library is missing"});
            return request;
        }
    }
    auto transfer = std::make_unique<Transfer>();
    transfer->request = request;
    transfer->maxBody = _impl->options.maxBody;
    transfer->easy = _impl->curl->easy_init();
    if (transfer->easy == nullptr) {
        request.Finish({.error = "no memory for the request"});
        return request;
    }
    _impl->Configure(*transfer);
    _impl->curl->multi_add_handle(_impl->multi, transfer->easy);
    _impl->transfers.push_back(std::move(transfer));
    return request;
}

void CurlHttp::Poll() {
    Impl& s = *_impl;
    if (s.transfers.empty()) return;
    int running = 0;
    s.curl->multi_perform(s.multi, &running);
    int left = 0;
    // One multi_perform can end several transfers, so the queue is read until it is empty.
    while (CURLMsg* message = s.curl->multi_info_read(s.multi, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        auto found = std::find_if(s.transfers.begin(), s.transfers.end(),
                                  [&](const auto& t) { return t->easy == message->easy_handle; });
        if (found == s.transfers.end()) continue;
        Transfer& transfer = **found;
        // The result is read from the message before Drop, because removing the handle invalidates
        // the message.
        transfer.request.Finish(s.ResponseOf(transfer, message->data.result));
        s.Drop(transfer);
        s.transfers.erase(found);
    }
}

int CurlHttp::inFlight() const {
    return static_cast<int>(_impl->transfers.size());
}

}  // namespace velmora::desktop
