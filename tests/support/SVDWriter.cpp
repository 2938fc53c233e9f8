/*
 * Builds a complete SVD file in memory from a FileSpec, and also supplies one large FileSpec to
 * feed it. writeSVD works out where each section starts, allocates the whole buffer, then writes
 * tags, counts and records at computed offsets. Those offsets and the seven-bit packing mirror
 * what the constructors of SVDRegistration, SVDLiveSet and SVDTone read, so a change on one side
 * needs the same on the other. The field helpers do not check the buffer's size, so it must be
 * allocated in full before they run.
 */
#include "SVDWriter.h"

#include <algorithm>
#include <stdexcept>

namespace svdtest {

namespace {

void writeAscii(std::vector<std::uint8_t>& data, std::size_t at, std::string_view text) {
    std::copy(text.begin(), text.end(), data.begin() + static_cast<std::ptrdiff_t>(at));
}

// Stores the count with its highest byte first: 2560 becomes 00 00 0A 00.
void writeCount(std::vector<std::uint8_t>& data, std::size_t at, std::uint32_t count) {
    for (int i = 0; i < 4; ++i) {
        data[at + i] = static_cast<std::uint8_t>(count >> (24 - 8 * i));
    }
}

void writePacked(std::vector<std::uint8_t>& data, std::size_t at, std::span<const std::uint8_t> values) {
    // Rounds the bits up to whole bytes: 16 values fill 14 bytes exactly, 12 values need 10.5 and
    // get 11.
    const std::size_t bytes = (values.size() * 7 + 7) / 8;
    // packSevenBit only sets bits, so the buffer's fill value must be cleared first or it would
    // show through.
    std::fill_n(data.begin() + static_cast<std::ptrdiff_t>(at), bytes, 0);
    packSevenBit(values, std::span(data).subspan(at, bytes));
}

// A name of `length` characters, padded with spaces, each as a 7-bit value.
void writeName(std::vector<std::uint8_t>& data, std::size_t at, std::string_view name, std::size_t length) {
    // Starting from spaces pads a short name; a long one is cut at `length`.
    std::vector<std::uint8_t> values(length, ' ');
    for (std::size_t i = 0; i < std::min(name.size(), length); ++i) {
        values[i] = static_cast<std::uint8_t>(name[i]) & 0x7F;
    }
    writePacked(data, at, values);
}

void writePart(std::vector<std::uint8_t>& data, std::size_t typeAt, const PartSpec& part) {
    data[typeAt] = part.type;
    const std::uint8_t values[] = {part.first, part.second};
    writePacked(data, typeAt + 1, values);
}

}  // namespace

// Value k takes the seven bits from bit 7 * k on, highest first, with bit 0 at the top of the
// first byte. The values 1 and 2 set bits 6 and 12, giving the bytes 02 08. The top bit of each
// value is dropped, and `out` must come in zeroed.
void packSevenBit(std::span<const std::uint8_t> values, std::span<std::uint8_t> out) {
    for (std::size_t k = 0; k < values.size(); ++k) {
        for (unsigned b = 0; b < 7; ++b) {
            const std::size_t bit = 7 * k + b;
            if ((values[k] >> (6 - b)) & 1U) {
                out[bit / 8] |= static_cast<std::uint8_t>(0x80U >> (bit % 8));
            }
        }
    }
}

PartialSpec PartialSpec::pcmWave(std::string_view key) {
    if (key.size() != 3) {
        throw std::invalid_argument("a PCM wave key has three hex digits");
    }
    const unsigned value = static_cast<unsigned>(std::stoul(std::string(key), nullptr, 16));
    // 0xE0 has the top three bits set, which is oscillator code 7, PCM. The twelve key bits are
    // stored left-aligned in two bytes: "17C" becomes 17 C0.
    return {0xE0, {static_cast<std::uint8_t>(value >> 4), static_cast<std::uint8_t>((value & 0xF) << 4)}};
}

std::vector<std::uint8_t> writeSVD(const FileSpec& backup) {
    // Each header entry present moves everything after it by 16 bytes. With all three, the
    // registration count is at 112 and the first registration at 128.
    const std::size_t header = 16 * ((backup.vcl ? 1 : 0) + (backup.sys ? 1 : 0) + (backup.rbn ? 1 : 0));
    const std::size_t regStart = 80 + header;
    const std::size_t liveCountAt = regStart + registrationSize * backup.registrations.size();
    const std::size_t liveStart = liveCountAt + 16;
    const std::size_t toneCountAt = liveStart + liveSetSize * backup.liveSets.size();
    const std::size_t toneStart = toneCountAt + 16;
    const std::size_t end = toneStart + toneSize * backup.tones.size();

    // Bytes that no field below writes keep the fill value.
    std::vector<std::uint8_t> data(end, backup.fill);
    writeAscii(data, 2, "SVD");
    writeAscii(data, 16, "REG");
    // A longer model code is cut to four characters; a shorter one leaves fill bytes after it.
    writeAscii(data, 20, backup.modelCode.substr(0, 4));
    // The entries go to their fixed places; with some of them missing the
    // count that follows the header can land on a later entry's place.
    if (backup.vcl) writeAscii(data, 64, "VCL");
    if (backup.sys) writeAscii(data, 80, "SYS");
    if (backup.rbn) writeAscii(data, 96, "RBN");

    // This comes after the tags, so the count wins where they meet: with only sys set, both go to
    // offset 80. An announced count replaces the number stored here but not the layout, which
    // follows the records really present.
    writeCount(data, 64 + header,
               backup.announcedRegs.value_or(static_cast<std::uint32_t>(backup.registrations.size())));
    for (std::size_t i = 0; i < backup.registrations.size(); ++i) {
        const RegistrationSpec& reg = backup.registrations[i];
        const std::size_t at = regStart + registrationSize * i;
        writeName(data, at, reg.name, 16);
        // A position is split into two 7-bit halves, 300 becoming 2 and 44, so it must stay below
        // 16384 to survive.
        writePart(data, at + 52, {reg.upperType, static_cast<std::uint8_t>(reg.upper >> 7),
                                  static_cast<std::uint8_t>(reg.upper & 0x7F)});
        writePart(data, at + 59, {reg.lowerType, static_cast<std::uint8_t>(reg.lower >> 7),
                                  static_cast<std::uint8_t>(reg.lower & 0x7F)});
        writePart(data, at + 66, reg.solo);
        writePart(data, at + 73, reg.perc);
    }

    writeCount(data, liveCountAt, backup.announcedLives.value_or(static_cast<std::uint32_t>(backup.liveSets.size())));
    for (std::size_t i = 0; i < backup.liveSets.size(); ++i) {
        const std::size_t at = liveStart + liveSetSize * i;
        writeName(data, at, backup.liveSets[i].name, 16);
        for (std::size_t layer = 0; layer < 4; ++layer) {
            const PartSpec& part = backup.liveSets[i].layers[layer];
            // Here the type is packed with the references and has only seven bits, while a
            // registration part stores it as a whole byte.
            const std::uint8_t values[] = {static_cast<std::uint8_t>(part.type & 0x7F), part.first, part.second};
            writePacked(data, at + 415 + 38 * layer, values);
        }
    }

    writeCount(data, toneCountAt, backup.announcedTones.value_or(static_cast<std::uint32_t>(backup.tones.size())));
    for (std::size_t i = 0; i < backup.tones.size(); ++i) {
        const std::size_t at = toneStart + toneSize * i;
        writeName(data, at, backup.tones[i].name, 12);
        for (std::size_t p = 0; p < 3; ++p) {
            const PartialSpec& partial = backup.tones[i].partials[p];
            data[at + 30 + 46 * p] = partial.oscByte;
            data[at + 69 + 46 * p] = partial.pcm[0];
            data[at + 70 + 46 * p] = partial.pcm[1];
        }
    }
    return data;
}

}  // namespace svdtest

namespace svdtest {

// Everything is derived from i, so each call gives the same file.
FileSpec fullSizeFile() {
    constexpr unsigned count = 2560;
    FileSpec backup;
    backup.vcl = backup.sys = backup.rbn = true;
    static const char* const pcmKeys[] = {"17C", "16F", "054", "0DC", "02C", "0BC"};
    for (unsigned i = 0; i < count; ++i) {
        ToneSpec tone{i % 97 == 96 ? "INIT SYNTH" : "Tone " + std::to_string(i + 1)};
        tone.partials = {PartialSpec::oscillator(i % 7), PartialSpec::pcmWave(pcmKeys[i % 6]),
                         PartialSpec::oscillator((i / 7) % 8 == 7 ? 0 : (i / 7) % 7)};
        backup.tones.push_back(tone);

        LiveSetSpec liveSet{i % 89 == 88 ? "INIT LIVESET" : "Live Set " + std::to_string(i + 1)};
        // The factor 7 shares no divisor with 2560, so the second layers reach every tone exactly
        // once; the factors 3 and 11 below do the same for lower parts and solo tones.
        liveSet.layers = {PartSpec::tone(i), PartSpec::tone((i * 7) % count),
                          PartSpec::preset(code::acousticPiano, 67, 1 + i % 9),
                          i % 2 ? PartSpec::preset(code::acoustic1, 64, 49) : PartSpec{}};
        backup.liveSets.push_back(liveSet);

        RegistrationSpec reg{i % 101 == 100 ? "INIT REGIST" : "Registration " + std::to_string(i + 1)};
        reg.upper = i;
        reg.lower = (i * 3) % count;
        reg.solo = PartSpec::tone((i * 11) % count, i % 2 ? code::synth1 : code::synth2);
        // Every third registration, starting with the first, plays a tone here; the others go
        // through drum presets 1 to 17.
        reg.perc = i % 3 ? PartSpec::preset(code::drumSet1, 64, 1 + i % 17) : PartSpec::tone(i);
        backup.registrations.push_back(reg);
    }
    return backup;
}

}  // namespace svdtest
