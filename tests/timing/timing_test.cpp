#include <cstdlib>

#include "runtime/chart_text.h"
#include "synthesis/tracks.h"
#include "tests/support/speaker.h"

namespace tavorin::tests {
namespace {

// One phone of a spoken sentence, as segment timing laid it out.
struct Timed {
    std::string name;
    int stress = 0;
    Milliseconds start = 0, length = 0, transition = 0;  // the transition after it
    double f0 = 0;                                       // in the middle of the phone, in hertz
};

class Timing : public SpeakerTest {
protected:
    std::vector<Timed> layout_of(const std::string& text) {
        std::vector<Timed> phones;
        speak(text, Milestone::spoken, [&] {
            if (std::getenv("TIMING_SHOW"))
                for (const AcoustNuc a : acoust_nuc.between(input_ptr, chart_end_ptr))
                    std::cout << "anuc " << duration(input_ptr, a.left()) << "-"
                              << duration(input_ptr, a.right()) << " ";
            for (const Phone p : phone.between(input_ptr, chart_end_ptr)) {
                const Phone next = p.next();
                const Milliseconds start = duration(input_ptr, p.left());
                const double middle = start + duration(p) / 2.0;
                phones.push_back({runtime::value_text(&*p, phone, 0), p.stress(), start, duration(p),
                                  next ? duration(p.right(), next.left()) : 0,
                                  synthesis::track(synthesis::Param::F0).value_at(middle) / 10});
            }
        });
        return phones;
    }
    static std::string show(const std::vector<Timed>& phones) {
        std::string text;
        for (const Timed& p : phones)
            text += p.name + std::to_string(p.stress) + ":" + std::to_string(p.length) + "+" +
                    std::to_string(p.transition) + "@" + std::to_string(p.start) + "@" +
                    std::to_string(static_cast<int>(p.f0)) + " ";
        return text;
    }
};

TEST_F(Timing, Show) {
    if (const char* text = std::getenv("TIMING_SHOW")) std::cout << show(layout_of(text)) << "\n";
}

}  // namespace
}  // namespace tavorin::tests
