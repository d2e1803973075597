#include "tests/support/speaker.h"

#include "rules/notation/procedure.h"
#include "runtime/logical_files.h"

namespace tavorin::tests {
namespace {

std::function<void(Milestone)> observer;

void collect(int32_t value, void* list) { static_cast<std::vector<int>*>(list)->push_back(value); }

}  // namespace

TavorinEngine* SpeakerTest::engine() {
    static TavorinEngine* const opened = [] {
        void* object = nullptr;
        getObject(TAVORIN_ENGINE, &object);
        auto* engine = static_cast<TavorinEngine*>(object);
        engine->operations->engine_open(engine);
        runtime::lfile_attach(runtime::cmdout, "errors", std::make_unique<runtime::ErrorStreamDevice>(),
                              runtime::FileMode::append);
        return engine;
    }();
    return opened;
}

SpeakerTest::SpeakerTest() {
    call(&Operations::set_events_enabled, 0);
    call(&Operations::engine_reset);
    take_output_text();
    const TavorinAudioCallback keep_samples = [](int32_t count, const int32_t* first, void* context) {
        auto* test = static_cast<SpeakerTest*>(context);
        test->samples.insert(test->samples.end(), first, first + count);
        if (test->on_audio) test->on_audio();
    };
    call(&Operations::set_audio_callback, keep_samples, this);
    call(&Operations::set_position_callback, collect, &positions);
    call(&Operations::set_message_callback, collect, &messages);
}

SpeakerTest::~SpeakerTest() {
    call(&Operations::set_audio_callback, nullptr, nullptr);
    call(&Operations::set_position_callback, nullptr, nullptr);
    call(&Operations::set_message_callback, nullptr, nullptr);
}

int SpeakerTest::status() { return call(&Operations::get_status_values, nullptr, nullptr); }

std::string SpeakerTest::take_output_text() {
    std::string text;
    char buffer[64];
    for (int32_t length = 1; length > 0; text.append(buffer, length))
        call(&Operations::get_output_text, buffer, 63, &length);
    return text;
}

void SpeakerTest::speak(const std::string& text) {
    samples.clear();
    positions.clear();
    messages.clear();
    if (call(&Operations::speak_all, text.c_str()) == 0) return;
    ADD_FAILURE() << "status " << status() << " for: " << text.substr(0, 200);
    call(&Operations::engine_reset);
}

void SpeakerTest::speak(const std::string& text, Milestone milestone, std::function<void()> inspect) {
    observer = [&](Milestone reached) { reached == milestone ? inspect() : void(); };
    const Temporarily observing{driver::sentence_observer, [](Milestone reached) { observer(reached); }};
    speak(text);
}

std::string SpeakerTest::words_of(const std::string& text, bool phrases) {
    std::string words;
    speak("`oau0 " + text, Milestone::normalised, [&] {
        for (const Word w : word.between(input_ptr, chart_end_ptr)) {
            words += (words.empty() ? "" : " ") + w.text();
            const Phrase phrase = inton_phr.ending_at(w.right());
            if (phrases && phrase)
                words += runtime::value_text(&*phrase, inton_phr, FieldOf<PhraseType>::index);
        }
    });
    call(&Operations::speak_all, "`oau1");
    return words;
}

std::string SpeakerTest::transcription_of(const std::string& text) {
    speak("`ophn1 `oau0 " + text);
    call(&Operations::speak_all, "`ophn0 `oau1");
    const std::string words = take_output_text();
    return words.substr(0, words.empty() ? 0 : words.size() - 1);
}

}  // namespace tavorin::tests
