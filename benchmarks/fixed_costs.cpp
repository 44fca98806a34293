// What the parts that a sitting holds from its start to its end cost, each measured apart in the heap the
// allocator has handed out (the drawing driver's and the sound library's blocks among it): the sound
// device's context as the game opens it, and each of the renderer's programs as it links them, four
// copies of each and none of them drawn with yet.
//
//     build/release/benchmarks/fixed_costs    (from the repository's root, which holds the shaders)

#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_module.h"
#include "engine/graphics/detail/gl.h"
#include "engine/graphics/device.h"

namespace {

double HeapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
}

struct Build {
    const char* name;
    const char* defines;
};

// The renderer's programs, as its start and its first draws link them.
constexpr Build kBuilds[] = {{"lit", "#define TEXTURED\n"},
                             {"lit", ""},
                             {"shadow", ""},
                             {"sprite", ""},
                             {"overlay", ""},
                             {"overlay", "#define ATLAS_ONLY\n"},
                             {"grayscale", ""},
                             {"still", ""},
                             {"still", "#define DEPTH\n"},
                             {"still", "#define SHADOWS\n"}};
constexpr int kCopies = 4;

}  // namespace

int main() {
    // The sound library's silent device mixes as a real one does, so its context is the one the game makes.
    setenv("ALSOFT_DRIVERS", "null", 0);
    double before = HeapInUse();
    {
        engine::AudioModule audio(engine::AudioModule::Options{});
        std::printf("the sound device's context: %.2f MB\n", HeapInUse() - before);
    }

    std::string error;
    auto device = engine::GraphicsDevice::Open({}, error);
    if (!device) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    double total = 0;
    for (const Build& build : kBuilds) {
        std::vector<std::unique_ptr<engine::detail::Program>> programs;
        before = HeapInUse();
        for (int copy = 0; copy < kCopies; ++copy) {
            // A line of its own in each copy, so that no two are one program to the driver.
            const std::string defines =
                std::string(build.defines) + "#define COPY_" + std::to_string(copy) + "\n";
            programs.push_back(std::make_unique<engine::detail::Program>());
            if (!programs.back()->Load("assets/shaders", build.name, error, defines)) {
                std::fprintf(stderr, "%s\n", error.c_str());
                return 1;
            }
        }
        glReleaseShaderCompiler();
        const double each = (HeapInUse() - before) / kCopies;
        total += each;
        // The define's name alone: what follows "#define " up to the line's end.
        constexpr std::string_view kDefine = "#define ";
        std::string_view define = build.defines;
        if (!define.empty()) define = define.substr(kDefine.size(), define.find('\n') - kDefine.size());
        std::printf("program %-9s %-10.*s %.2f MB\n", build.name, static_cast<int>(define.size()),
                    define.data(), each);
    }
    std::printf("the renderer's programs: %.1f MB\n", total);
    return 0;
}
