// Reads the classes, stresses and phrases of a text from the chart, once the sentence is normalised.
#pragma once

#include <cctype>

#include "runtime/chart_text.h"
#include "tests/support/speaker.h"

namespace tavorin::tests {

class ChartReading : public SpeakerTest {
protected:
    // "the/det record/noun"
    std::string classes_of(const std::string& text) {
        return read(text, [](Word w) {
            return w.text() + "/" + runtime::value_text(&*w, word, FieldOf<Category>::index);
        });
    }

    // A stressed word is capitalised, the nucleus written in capitals, and each phrase followed by its
    // type: "turn it UP." ; "Where did you GO wh?"
    std::string accents_of(const std::string& text) {
        return read(text, [](Word w) {
            std::string text = w.text();
            if (w.stress() >= 1) text[0] = static_cast<char>(std::toupper(text[0]));
            if (w.stress() >= 2)
                for (char& c : text) c = static_cast<char>(std::toupper(c));
            return text;
        });
    }

    // Each phrase as its words, then its type and tones: "do you want tea or coffee alt? H l lb"
    std::string phrases_of(const std::string& text) {
        std::string phrases;
        speak("`oau0 " + text, Milestone::normalised, [&] {
            for (const Phrase p : inton_phr.between(input_ptr, chart_end_ptr)) {
                if (!phrases.empty()) phrases += " | ";
                for (const Word w : word.between(p.left(), p.right())) phrases += w.text() + " ";
                for (const int field : {FieldOf<PhraseType>::index, FieldOf<NucTone>::index,
                                        FieldOf<PhrTone>::index, FieldOf<BoundTone>::index})
                    phrases += runtime::value_text(&*p, inton_phr, field) + (field == 4 ? "" : " ");
            }
        });
        call(&Operations::speak_all, "`oau1");
        while (!phrases.empty() && phrases.back() == ' ') phrases.pop_back();
        return phrases;
    }

private:
    template <class Show>
    std::string read(const std::string& text, Show show) {
        std::string words;
        speak("`oau0 " + text, Milestone::normalised, [&] {
            for (const Word w : word.between(input_ptr, chart_end_ptr)) {
                words += (words.empty() ? "" : " ") + show(w);
                if (const Phrase phrase = inton_phr.ending_at(w.right()))
                    words += runtime::value_text(&*phrase, inton_phr, FieldOf<PhraseType>::index);
            }
        });
        call(&Operations::speak_all, "`oau1");
        return words;
    }
};

}  // namespace tavorin::tests
