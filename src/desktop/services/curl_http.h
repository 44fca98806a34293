#pragma once
// HTTP on the desktop: transfers run side by side and are driven a little every frame, never blocking one.
// Only http and https are spoken, also across redirects. A request gives up after its time-outs; a reply
// body beyond the limit is cut off and reported as an error. At shutdown the transfers are dropped at once.
// The transfer library is opened at the first request, so a game that fetches nothing carries none of it.

#include <chrono>
#include <cstddef>
#include <memory>

#include "engine/services/http.h"

namespace velmora::desktop {

class CurlHttp : public engine::Http {
public:
    struct Options {
        std::chrono::milliseconds connectTimeout{10'000};
        std::chrono::milliseconds totalTimeout{30'000};
        std::size_t maxBody = kMaxBody;
    };

    explicit CurlHttp(Options options);
    CurlHttp() : CurlHttp(Options{}) {}
    ~CurlHttp() override;
    CurlHttp(const CurlHttp&) = delete;
    CurlHttp& operator=(const CurlHttp&) = delete;

    engine::HttpRequest Get(std::string url, engine::HttpRequest::Callback done) override;
    /// Moves the transfers on without waiting, and answers those that ended.
    void Poll() override;
    int inFlight() const;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace velmora::desktop
