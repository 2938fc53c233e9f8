// A small writer of backup files, so that tests, benchmarks, the fuzzer's
// seeds and the demo file are built from readable descriptions.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace svdtest {

// Packs 7-bit values eight to seven bytes, most significant bit first, into
// `out` (which must hold at least ceil(7 * n / 8) bytes).
void packSevenBit(std::span<const std::uint8_t> values, std::span<std::uint8_t> out);

// Part type codes as the file stores them.
namespace code {
inline constexpr std::uint8_t liveSet1 = 0xD4;
inline constexpr std::uint8_t liveSet2 = 0x54;
inline constexpr std::uint8_t drumSet1 = 0x56;
inline constexpr std::uint8_t drumSet2 = 0xD6;
inline constexpr std::uint8_t acoustic1 = 0x59;
inline constexpr std::uint8_t acoustic2 = 0xD9;
inline constexpr std::uint8_t acousticPiano = 0x5A;
inline constexpr std::uint8_t acoustic3 = 0xDA;
inline constexpr std::uint8_t twOrgan = 0x5C;
inline constexpr std::uint8_t synth2 = 0x5D;
inline constexpr std::uint8_t synth1 = 0xDD;
}  // namespace code

// What a solo or percussion part or a live set layer plays: a type code and
// two reference values.
struct PartSpec {
    std::uint8_t type = 0;
    std::uint8_t first = 0;
    std::uint8_t second = 0;

    // The tone at 0-based position `index`.
    static PartSpec tone(unsigned index, std::uint8_t type = code::synth2) {
        return {type, static_cast<std::uint8_t>(index >> 7), static_cast<std::uint8_t>(index & 0x7F)};
    }
    // The preset with the key "first second" (the file stores second - 1).
    static PartSpec preset(std::uint8_t type, unsigned keyFirst, unsigned keySecond) {
        return {type, static_cast<std::uint8_t>(keyFirst), static_cast<std::uint8_t>(keySecond - 1)};
    }
};

struct RegistrationSpec {
    std::string name;
    unsigned upper = 0;  // 0-based live set positions
    unsigned lower = 0;
    PartSpec solo = PartSpec::tone(0);
    PartSpec perc = PartSpec::preset(code::drumSet1, 64, 1);
    std::uint8_t upperType = code::liveSet1;  // stored but never read
    std::uint8_t lowerType = code::liveSet1;
};

struct LiveSetSpec {
    std::string name;
    std::array<PartSpec, 4> layers{};
};

struct PartialSpec {
    std::uint8_t oscByte = 0;  // oscillator code in the top three bits
    std::uint8_t pcm[2] = {0, 0};

    static PartialSpec oscillator(unsigned oscCode) { return {static_cast<std::uint8_t>(oscCode << 5), {0, 0}}; }
    // A PCM partial playing the wave with the three-digit hex key (e.g. "17C").
    static PartialSpec pcmWave(std::string_view key);
};

struct ToneSpec {
    std::string name;
    std::array<PartialSpec, 3> partials{PartialSpec::oscillator(0), PartialSpec::oscillator(0),
                                        PartialSpec::oscillator(0)};
};

struct FileSpec {
    std::string modelCode = "JPTR";  // "JP50" for a JUPITER-50
    bool vcl = false;                // optional header entries at 64, 80 and 96
    bool sys = false;
    bool rbn = false;
    std::vector<RegistrationSpec> registrations;
    std::vector<LiveSetSpec> liveSets;
    std::vector<ToneSpec> tones;
    // Counts to announce instead of the number of records written.
    std::optional<std::uint32_t> announcedRegs;
    std::optional<std::uint32_t> announcedLives;
    std::optional<std::uint32_t> announcedTones;
    // Written into every byte that the reader must not look at.
    std::uint8_t fill = 0;
};

std::vector<std::uint8_t> writeSVD(const FileSpec& backup);

// Record sizes and offsets, for tests that poke single bytes.
inline constexpr std::size_t registrationSize = 756;
inline constexpr std::size_t liveSetSize = 1166;
inline constexpr std::size_t toneSize = 168;

}  // namespace svdtest

namespace svdtest {

// A file as full as the instrument's memory: 2560 registrations, live sets
// and tones, with shared uses, presets, PCM partials and INIT records.
FileSpec fullSizeFile();

}  // namespace svdtest
