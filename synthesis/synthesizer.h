// A first form of the formant synthesizer: voicing and aspiration pass through the formants in cascade,
// frication through them in parallel.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "synthesis/tracks.h"

namespace tavorin::synthesis {

struct ParamFrame {
    std::array<double, param_count> values;

    double operator[](Param param) const { return values[static_cast<int>(param)]; }
};

class Synthesizer {
public:
    void render(const ParamFrame& frame, int sample_rate, double gain, std::span<std::int32_t> samples);

private:
    struct Resonator {
        double a = 1, b = 0, c = 0, y1 = 0, y2 = 0;

        void tune(double frequency, double bandwidth, int sample_rate);
        double step(double x);
    };

    double noise();

    std::array<Resonator, 5> cascade_, parallel_;
    double phase_ = 0;
    std::uint32_t noise_state_ = 1;
};

}  // namespace tavorin::synthesis
