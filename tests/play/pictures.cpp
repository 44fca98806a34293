// Walks through every screen of the game as a new player does, drawn offscreen, and writes one PNG a
// screen into OUT_DIR:
//   velmora_pictures OUT_DIR [LANGUAGE] [THEME]
// LANGUAGE is a tag of the string table (en, es, fr, ru, zh-Hans, zh-Hant, ko, ja, pt, de, it; en by
// default), THEME a ground theme from 0 to 3 (the game's own choice by default). It prints each file it
// wrote, and the steps of the walk that did not go as a player's would; it fails when there were any.

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "desktop/platform/platform.h"
#include "support/play/screen_tour.h"

namespace {

const velmora::testing::TourLanguage* FindLanguage(std::string_view tag) {
    for (const velmora::testing::TourLanguage& language : velmora::testing::kTourLanguages) {
        if (language.tag == tag) return &language;
    }
    return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 4) {
        std::fprintf(stderr, "usage: velmora_pictures OUT_DIR [LANGUAGE] [THEME]\n");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    const velmora::testing::TourLanguage* language = FindLanguage(argc >= 3 ? argv[2] : "en");
    if (!language) {
        std::fprintf(stderr, "velmora_pictures: no language \"%s\"\n", argv[2]);
        return 2;
    }
    const int theme = argc >= 4 ? std::atoi(argv[3]) : -1;
    if (argc >= 4 && (theme < 0 || theme > 3)) {
        std::fprintf(stderr, "velmora_pictures: the theme is 0 to 3\n");
        return 2;
    }
    std::error_code made;
    std::filesystem::create_directories(out, made);
    if (made) {
        std::fprintf(stderr, "velmora_pictures: cannot make %s: %s\n", out.c_str(), made.message().c_str());
        return 1;
    }

    auto platform = desktop::Platform::OpenOffscreen("velmora_pictures");
    if (!platform) return 1;
    // The window's library turns these into a quit event that nobody reads during the walk: let them end it.
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    int failed = 0;
    velmora::testing::ScreenTour tour(
        {.language = language->device, .device = &platform->device(), .theme = theme});
    const auto misses = tour.Walk([&](const std::string& screen) {
        const std::string path = (out / (screen + ".png")).string();
        if (platform->SaveFrame(path)) {
            std::printf("%s\n", path.c_str());
        } else {
            std::fprintf(stderr, "velmora_pictures: could not write %s\n", path.c_str());
            ++failed;
        }
        std::fflush(stdout);
    });
    for (const std::string& miss : misses) std::fprintf(stderr, "velmora_pictures: %s\n", miss.c_str());
    return failed == 0 && misses.empty() ? 0 : 1;
}
