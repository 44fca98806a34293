#include "desktop/services/curl_http.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <mutex>
#include <string>
#include <vector>

#include "engine/base/log.h"

namespace velmora::desktop {

namespace {

constexpr long kMaxRedirects = 5;

struct Transfer {
    CURL* easy = nullptr;
    engine::HttpRequest request;
    std::string body;
    std::size_t maxBody = 0;
    bool tooLarge = false;
    char error[CURL_ERROR_SIZE] = {};
};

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

std::string LimitText(std::size_t bytes) {
    if (bytes % (1u << 20) == 0) return std::to_string(bytes >> 20) + " MiB";
    return std::to_string(bytes) + " bytes";
}

}  // namespace

struct CurlHttp::Impl {
    Options options;
    CURLM* multi = nullptr;
    std::vector<std::unique_ptr<Transfer>> transfers;

    void Configure(Transfer& transfer) {
        CURL* easy = transfer.easy;
        curl_easy_setopt(easy, CURLOPT_URL, transfer.request.url().c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(options.connectTimeout.count()));
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(options.totalTimeout.count()));
        curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxBody));
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Receive);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.error);
        curl_easy_setopt(easy, CURLOPT_USERAGENT, "Velmora");
        // Signals stay with the game; shutting down never waits for a name lookup to end.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    }

    engine::HttpResponse ResponseOf(Transfer& transfer, CURLcode result) {
        engine::HttpResponse response;
        long status = 0;
        curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
        response.status = static_cast<int>(status);
        response.body = std::move(transfer.body);
        if (transfer.tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
            response.error = "the reply is larger than " + LimitText(options.maxBody);
            response.body.clear();
        } else if (result != CURLE_OK) {
            response.error = transfer.error[0] != '\0' ? transfer.error : curl_easy_strerror(result);
        } else if (status >= 400) {
            response.error = "HTTP " + std::to_string(status);
        }
        return response;
    }

    void Drop(Transfer& transfer) {
        curl_multi_remove_handle(multi, transfer.easy);
        curl_easy_cleanup(transfer.easy);
    }
};

CurlHttp::CurlHttp(Options options) : _impl(std::make_unique<Impl>()) {
    static std::once_flag started;
    std::call_once(started, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    _impl->options = options;
    _impl->multi = curl_multi_init();
}

CurlHttp::~CurlHttp() {
    // Unanswered: the asker's routines and callbacks are gone with the scene.
    for (auto& transfer : _impl->transfers) _impl->Drop(*transfer);
    curl_multi_cleanup(_impl->multi);
}

engine::HttpRequest CurlHttp::Get(std::string url, engine::HttpRequest::Callback done) {
    engine::HttpRequest request = engine::HttpRequest::Start(std::move(url), std::move(done));
    if (!SpeaksHttp(request.url())) {
        request.Finish({.error = "only http and https addresses are fetched"});
        return request;
    }
    auto transfer = std::make_unique<Transfer>();
    transfer->request = request;
    transfer->maxBody = _impl->options.maxBody;
    transfer->easy = curl_easy_init();
    if (transfer->easy == nullptr) {
        request.Finish({.error = "no memory for the request"});
        return request;
    }
    _impl->Configure(*transfer);
    curl_multi_add_handle(_impl->multi, transfer->easy);
    _impl->transfers.push_back(std::move(transfer));
    return request;
}

void CurlHttp::Poll() {
    Impl& s = *_impl;
    if (s.transfers.empty()) return;
    int running = 0;
    curl_multi_perform(s.multi, &running);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(s.multi, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        auto found = std::find_if(s.transfers.begin(), s.transfers.end(),
                                  [&](const auto& t) { return t->easy == message->easy_handle; });
        if (found == s.transfers.end()) continue;
        Transfer& transfer = **found;
        transfer.request.Finish(s.ResponseOf(transfer, message->data.result));
        s.Drop(transfer);
        s.transfers.erase(found);
    }
}

int CurlHttp::inFlight() const {
    return static_cast<int>(_impl->transfers.size());
}

}  // namespace velmora::desktop
