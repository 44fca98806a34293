/*
 * Checks which addresses the desktop application passes to the browser, how it maps a locale to a
 * language and how it quits, and how network reachability follows from a list of interfaces. The
 * browser, the clock and the interface list are handed in as functions, so a test sets their
 * results and records the calls without opening a page. Only the last test asks the machine for
 * its real interfaces.
 */
#include <gtest/gtest.h>

#include "desktop/services/desktop_application.h"
#include "desktop/services/interface_reachability.h"
#include "engine/scene/loop.h"
#include "support/harness.h"
#include "support/log_capture.h"

using namespace engine;
using namespace velmora::desktop;
using velmora::testing::Harness;
using velmora::testing::LogCapture;

namespace {
constexpr const char* kStore = "https://store.example/app/com.tornquill.velmora";
}

TEST(DesktopApplicationTest, OnlyWebPagesAndTheStoreLinkReachTheBrowser) {
    struct Case {
        std::string url;
        std::optional<std::string> opened;
    };
    std::vector<Case> cases = {
        {"https://tornquill.example/privacy", "https://tornquill.example/privacy"},
        {"HTTP://tornquill.example", "HTTP://tornquill.example"},
        {"market://details?id=com.tornquill.velmora", kStore},
        {"file:///etc/passwd", std::nullopt},
        {"javascript:alert(1)", std::nullopt},
        {"https://", std::nullopt},
        {"https:///path-without-host", std::nullopt},
        {"https://tornquill.example/a b", std::nullopt},
        {"https://tornquill.example/\n--help", std::nullopt},
        {"-https://tornquill.example", std::nullopt},
        {"tornquill.example", std::nullopt},
    };
    std::vector<std::string> browser;
    DesktopApplication application({"com.tornquill.velmora", "1.4", kStore},
                                   {.openInBrowser = [&](const std::string& address) {
                                       browser.push_back(address);
                                       return true;
                                   }});
    for (const Case& c : cases) {
        browser.clear();
        // Made anew for each address, so the count below is one address's own: one warning if
        // refused, none if opened.
        LogCapture log;
        application.OpenUrl(c.url);
        // The whole list is compared, so an address opened twice fails as well as one not opened.
        EXPECT_EQ(browser, c.opened ? std::vector{*c.opened} : std::vector<std::string>{}) << c.url;
        EXPECT_EQ(log.Count(LogLevel::Warning), c.opened ? 0 : 1) << c.url;
    }

    DesktopApplication noStore({"id", "1", ""}, {.openInBrowser = [&](const std::string& address) {
                                   browser.push_back(address);
                                   return true;
                               }});
    browser.clear();
    LogCapture log;
    noStore.OpenUrl("market://details?id=id");
    EXPECT_TRUE(browser.empty()) << "no store page in the settings";
}

TEST(DesktopApplicationTest, TheLocaleGivesTheLanguage) {
    struct Case {
        const char* language;
        const char* country;
        SystemLanguage expected;
    };
    // The country changes the answer only for zh in this table: TW and HK give Traditional, CN
    // gives Simplified, and no country gives plain Chinese. The language code counts in any case,
    // so DE is German. A code with no entry of its own, such as fi, gives Other, and an empty one
    // gives Unknown.
    std::vector<Case> cases = {
        {"en", "GB", SystemLanguage::English},
        {"DE", "", SystemLanguage::German},
        {"nl", "BE", SystemLanguage::Dutch},
        {"uk", "UA", SystemLanguage::Ukrainian},
        {"pt", "BR", SystemLanguage::Portuguese},
        {"zh", "TW", SystemLanguage::ChineseTraditional},
        {"zh", "HK", SystemLanguage::ChineseTraditional},
        {"zh", "CN", SystemLanguage::ChineseSimplified},
        {"zh", "", SystemLanguage::Chinese},
        {"fi", "FI", SystemLanguage::Other},
        {"", "", SystemLanguage::Unknown},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LanguageOf(c.language, c.country), c.expected) << c.language << "_" << c.country;
}

TEST(DesktopApplicationTest, QuitAsksTheLoopAndTheClockCanBeSet) {
    Harness game;
    // A fixed time 400 days after the clock's epoch, so a match cannot come from the real clock.
    auto when = std::chrono::system_clock::time_point(std::chrono::hours(24 * 400));
    DesktopApplication application({"com.tornquill.velmora", "1.4", kStore}, {.clock = [&] { return when; }});
    EXPECT_EQ(application.now(), when);
    EXPECT_EQ(application.identifier(), "com.tornquill.velmora");
    EXPECT_EQ(application.version(), "1.4");
    // The model depends on the machine that runs the test, so no exact text can be expected.
    EXPECT_FALSE(application.deviceModel().empty());
    EXPECT_FALSE(Loop::quitRequested());
    // Quit returns and leaves a request for the loop to act on, which is why the check after it
    // still runs.
    application.Quit();
    EXPECT_TRUE(Loop::quitRequested());
}

TEST(InterfaceReachabilityTest, AnInterfaceOtherThanLoopbackThatIsUpWithAnAddressReaches) {
    using R = NetworkReachability;
    // The flags are up, loopback and has an address, in that order; down and bare each miss
    // exactly one condition.
    NetworkInterface lo{"lo", true, true, true};
    NetworkInterface ethernet{"eth0", true, false, true};
    NetworkInterface down{"wlan0", false, false, true};
    NetworkInterface bare{"eth1", true, false, false};
    // Its flags are the same as those of eth0, so the name alone makes it mobile broadband.
    NetworkInterface modem{"wwan0", true, false, true};
    struct Case {
        const char* what;
        std::vector<NetworkInterface> interfaces;
        R expected;
    };
    // In the last case the modem comes first, so taking the first usable interface would wrongly
    // give CarrierData.
    std::vector<Case> cases = {
        {"nothing", {}, R::NotReachable},
        {"loopback only", {lo}, R::NotReachable},
        {"down, or without an address", {lo, down, bare}, R::NotReachable},
        {"ethernet", {lo, ethernet}, R::LocalAreaNetwork},
        {"mobile broadband", {lo, modem}, R::CarrierData},
        {"both: the local network wins", {modem, ethernet}, R::LocalAreaNetwork},
    };
    for (const Case& c : cases) {
        InterfaceReachability reachability([&] { return c.interfaces; });
        EXPECT_EQ(reachability.status(), c.expected) << c.what;
        EXPECT_EQ(reachability.reachable(), c.expected != R::NotReachable) << c.what;
    }
}

TEST(InterfaceReachabilityTest, TheMachinesInterfacesIncludeItsLoopback) {
    std::vector<NetworkInterface> found = ListNetworkInterfaces();
    auto lo = std::find_if(found.begin(), found.end(), [](const auto& i) { return i.loopback; });
    // ASSERT ends the test here if none was found, since lo is dereferenced next and must not be
    // the end iterator.
    ASSERT_NE(lo, found.end());
    EXPECT_TRUE(lo->up);
}
