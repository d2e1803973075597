// The voices, the test phrase and the language that the module registers.
#include <array>
#include <string_view>

#include "rules/driver/driver.h"
#include "rules/shared/characters.h"
#include "rules/shared/state.h"

namespace tavorin::driver {
namespace {

constexpr double language_code = 1.0;  // English, General American
constexpr double version_number = 4.7;
constexpr std::array<int, 5> voice_reference_values = {1, 1, 1, 1, 1};

constexpr std::string_view reference_name = "Arlo";
constexpr std::string_view test_phrase = "Hear me speak.";

// The registry keeps a voice's settings in this order of the preset's columns.
constexpr std::array<int, 8> registry_order = {0, 4, 1, 5, 6, 7, 2, 3};

std::array<int, 8> registry_values(const VoicePreset& preset) {
    std::array<int, 8> values{};
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = preset[registry_order[i]];
    return values;
}

struct VoiceReference {
    int preset, ref1, ref2, ref3;
};
constexpr VoiceReference voice_references[] = {
    {0, 1, 30, 1}, {1, 2, 30, 1}, {2, 1, 30, 1}, {3, 1, 6, 1}, {4, 1, 70, 1}, {5, 1, 70, 1},
};

struct RegisteredVoice {
    int number, preset;
    std::string_view name;
};
constexpr RegisteredVoice voices[] = {
    {1, 0, "Ned"}, {2, 2, "Sylvie"}, {3, 3, "Tess"}, {7, 5, "Miriam"}, {8, 4, "Edmund"},
};

// Puts the text into the empty chart, runs the declaration on it and takes the text out again.
template <class Declaration>
Rule with_text(std::string_view text, Declaration declare) {
    const Mark from = inp.insert_before(input.end_ptr, text);
    const bool declared = declare(from, Mark(input.end_ptr));
    delete_inp_span(from, input.end_ptr);
    return declared;
}

}  // namespace

bool register_presets(Registration& registration) {
    for (const VoiceReference& reference : voice_references) {
        const auto values = registry_values(voice_preset_table[reference.preset]);
        if (!with_text(reference_name, [&](Mark from, Mark to) {
                return registration.declare_voice_reference(reference.ref1, from, to, values, reference.ref2,
                                                            reference.ref3);
            }))
            return fail;
    }
    if (!with_text(test_phrase, [&](Mark from, Mark to) {
            return registration.declare_module(language_code, version_number, from, to,
                                               voice_reference_values);
        }))
        return fail;
    for (const RegisteredVoice& voice : voices) {
        const auto values = registry_values(voice_preset_table[voice.preset]);
        if (!with_text(voice.name, [&](Mark from, Mark to) {
                return registration.declare_voice(language_code, voice.number, from, to, values);
            }))
            return fail;
    }
    return ok;
}

}  // namespace tavorin::driver
