// Digests and Base64 texts of the static helpers.

#include <md5.h>

#include <array>

#include "engine/base/log.h"
#include "utility/misc/helper.h"

namespace Gadrin::Helper {

namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

/// The six bits a character stands for; -1 for one outside the alphabet.
int SextetOf(char c) {
    const auto at = kAlphabet.find(c);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

/// The text's ASCII encoding: each character outside ASCII becomes "?", one for each of its UTF-16 units
/// (so two for a character beyond the 16-bit range), as a digest of text typed elsewhere expects.
std::string AsAscii(std::string_view utf8) {
    std::string ascii;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        if (lead < 0x80) {
            ascii += static_cast<char>(lead);
            ++i;
            continue;
        }
        const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        ascii += length == 4 ? "??" : "?";
        // The continuation bytes that follow belong to this character; a broken sequence ends early.
        std::size_t next = i + 1;
        while (next < i + length && next < utf8.size() &&
               (static_cast<unsigned char>(utf8[next]) & 0xC0) == 0x80)
            ++next;
        i = next;
    }
    return ascii;
}

}  // namespace

std::string CalculateMD5Hash(std::string_view input) {
    const std::string ascii = AsAscii(input);
    MD5_CTX context;
    MD5Init(&context);
    MD5Update(&context, reinterpret_cast<const std::uint8_t*>(ascii.data()), ascii.size());
    std::array<std::uint8_t, MD5_DIGEST_LENGTH> digest{};
    MD5Final(digest.data(), &context);
    std::string hex;
    for (std::uint8_t byte : digest) {
        hex += "0123456789abcdef"[byte >> 4];
        hex += "0123456789abcdef"[byte & 15];
    }
    return hex;
}

std::string GetBase64(std::span<const std::uint8_t> data) {
    std::string text;
    for (std::size_t i = 0; i < data.size(); i += 3) {
        const std::size_t count = std::min<std::size_t>(3, data.size() - i);
        std::uint32_t group = data[i] << 16;
        if (count > 1) group |= data[i + 1] << 8;
        if (count > 2) group |= data[i + 2];
        for (std::size_t k = 0; k < 4; ++k)
            text += k <= count ? kAlphabet[(group >> (18 - 6 * k)) & 63] : '=';
    }
    return text;
}

std::vector<std::uint8_t> GetBytes(std::string_view base64) {
    if (base64.size() % 4 != 0) {
        engine::Log::Error("Base64 text must come in groups of four characters, not {}", base64.size());
        return {};
    }
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = 0; i < base64.size(); i += 4) {
        const bool last = i + 4 == base64.size();
        int padding = 0;
        if (last && base64[i + 3] == '=') padding = base64[i + 2] == '=' ? 2 : 1;
        std::uint32_t group = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            const int sextet = k < 4 - static_cast<std::size_t>(padding) ? SextetOf(base64[i + k]) : 0;
            if (sextet < 0) {
                engine::Log::Error("not a Base64 character at {}: '{}'", i + k, base64[i + k]);
                return {};
            }
            group = group << 6 | static_cast<std::uint32_t>(sextet);
        }
        bytes.push_back(static_cast<std::uint8_t>(group >> 16));
        if (padding < 2) bytes.push_back(static_cast<std::uint8_t>(group >> 8));
        if (padding < 1) bytes.push_back(static_cast<std::uint8_t>(group));
    }
    return bytes;
}

}  // namespace Gadrin::Helper
