/*
 * Turns a JSON description into the FileSpec that the SVD writer takes. fileSpecFromJson walks the
 * tones, live sets and registrations and hands each partial or part to a helper, which looks
 * preset and wave names up in the name tables. Order numbers counted from 1 become positions
 * counted from 0 on the way. References are not compared with the number of records described, so
 * a description can name a record that it does not hold.
 */
#include "FileDescription.h"

#include <stdexcept>

#include "svd/PresetNames.h"

namespace svdtest {

namespace {

using nlohmann::json;

// The key under which `table` holds `name`, as the instrument numbers it
// ("67 1": the file stores the second number less one).
std::pair<unsigned, unsigned> presetKeyOf(svd::NameTable table, const std::string& name) {
    for (const auto& [key, entryName] : table) {
        if (entryName == name) {
            // The first number is above the low byte and the second in it: key 0x4300 gives 67 and
            // 1.
            return {key >> 8U, (key & 0xFFU) + 1};
        }
    }
    throw std::invalid_argument("no preset is named \"" + name + "\"");
}

unsigned orderNr(const json& value) {
    const unsigned number = value.get<unsigned>();
    // Callers subtract 1 from the result, so a zero would wrap round to a huge unsigned position.
    if (number == 0) {
        throw std::invalid_argument("order numbers start at 1");
    }
    return number;
}

// The keys are tried in this order and the first one present decides, whatever else the object
// holds. Each contains test also protects the const operator[] after it, which must not be given a
// missing key.
PartSpec partFromJson(const json& part) {
    if (part.contains("tone")) {
        return PartSpec::tone(orderNr(part["tone"]) - 1);
    }
    if (part.contains("piano")) {
        const auto [first, second] = presetKeyOf(svd::pianoNameTable(), part["piano"].get<std::string>());
        return PartSpec::preset(code::acousticPiano, first, second);
    }
    if (part.contains("acoustic")) {
        const std::string name = part["acoustic"].get<std::string>();
        const auto [first, second] = presetKeyOf(svd::acousticNameTable(), name);
        // The organ is found in the same table as the other acoustic presets but has a part type
        // code of its own.
        return PartSpec::preset(name == "TW Organ" ? code::twOrgan : code::acoustic1, first, second);
    }
    if (part.contains("drumKit")) {
        const auto [first, second] = presetKeyOf(svd::drumKitNameTable(), part["drumKit"].get<std::string>());
        // The kit's first number selects the type code: 65 means drumSet2, any other drumSet1.
        return PartSpec::preset(first == 65 ? code::drumSet2 : code::drumSet1, first, second);
    }
    // Only the key's presence counts; its value is not read.
    if (part.contains("none")) {
        return {};
    }
    throw std::invalid_argument("a part needs tone, piano, acoustic, drumKit or none: " + part.dump());
}

PartialSpec partialFromJson(const json& partial) {
    static const char* const oscillators[] = {"saw", "square", "pulse", "triangle", "sine", "noise", "superSaw"};
    if (partial.is_string()) {
        // The position in the list is the oscillator code, so its order must match oscillatorTypes
        // in SVDTone.cpp: "superSaw" is 6. Code 7, PCM, is left out because it also needs a wave.
        for (unsigned i = 0; i < std::size(oscillators); ++i) {
            if (partial.get<std::string>() == oscillators[i]) {
                return PartialSpec::oscillator(i);
            }
        }
        throw std::invalid_argument("unknown oscillator " + partial.dump());
    }
    const std::string wave = partial.at("pcm").get<std::string>();
    for (const auto& [key, name] : svd::pcmWaveNameTable()) {
        if (name == wave) {
            return PartialSpec::pcmWave(svd::pcmWaveKeyText(key));
        }
    }
    throw std::invalid_argument("no PCM wave is named \"" + wave + "\"");
}

}  // namespace

FileSpec fileSpecFromJson(const json& description) {
    FileSpec backup;
    backup.modelCode = description.value("model", "JPTR");
    for (const json& entry : description.value("headerEntries", json::array())) {
        const std::string name = entry.get<std::string>();
        if (name == "VCL") {
            backup.vcl = true;
        } else if (name == "SYS") {
            backup.sys = true;
        } else if (name == "RBN") {
            backup.rbn = true;
        } else {
            throw std::invalid_argument("unknown header entry " + name);
        }
    }
    for (const json& tone : description.value("tones", json::array())) {
        ToneSpec toneSpec{tone.at("name").get<std::string>()};
        const json& partials = tone.at("partials");
        // Partials after the third are ignored, and missing ones keep the default of ToneSpec.
        for (std::size_t i = 0; i < 3 && i < partials.size(); ++i) {
            toneSpec.partials[i] = partialFromJson(partials[i]);
        }
        backup.tones.push_back(toneSpec);
    }
    for (const json& liveSet : description.value("liveSets", json::array())) {
        LiveSetSpec liveSpec{liveSet.at("name").get<std::string>()};
        const json& layers = liveSet.at("layers");
        for (std::size_t i = 0; i < 4 && i < layers.size(); ++i) {
            liveSpec.layers[i] = partFromJson(layers[i]);
        }
        backup.liveSets.push_back(liveSpec);
    }
    for (const json& reg : description.value("registrations", json::array())) {
        RegistrationSpec regSpec{reg.at("name").get<std::string>()};
        regSpec.upper = orderNr(reg.at("upper")) - 1;
        // Without a lower part the registration repeats its upper position, which must therefore
        // be set first and is already counted from 0.
        regSpec.lower = reg.contains("lower") ? orderNr(reg["lower"]) - 1 : regSpec.upper;
        regSpec.solo = partFromJson(reg.at("solo"));
        regSpec.perc = partFromJson(reg.at("perc"));
        backup.registrations.push_back(regSpec);
    }
    return backup;
}

}  // namespace svdtest
