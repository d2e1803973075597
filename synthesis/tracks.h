// The 28 parameter tracks of an utterance. Times are milliseconds from its start.
#pragma once

#include <cstddef>
#include <limits>
#include <vector>

namespace tavorin::synthesis {

// F0 is in tenths of a hertz, formants and bandwidths in hertz, levels in decibels with 0 as off.
enum class Param {
    F0,
    F1,
    F2,
    F3,
    F4,
    F5,
    B1,
    B2,
    B3,
    B4,
    B5,
    FNP,
    FNZ,
    FTP,
    FTZ,
    TL,
    OQ,
    FL,
    DI,
    AV,
    AH,
    AF,
    A1F,
    A2F,
    A3F,
    A4F,
    A5F,
    AB
};
constexpr int param_count = 28;

// Straight lines between points; two points at one time make a step. The end values hold beyond the ends.
class ParamTrack {
public:
    void put_point(double time, int value);

    // Replaces whatever lay between the two times.
    void hold(double from, double to, int value) { ramp(from, to, value, value); }
    void ramp(double from, double to, int from_value, int to_value);

    double value_at(double time) const {
        first_after(time);
        if (line_holds_) return line_from_;
        return line_from_ + line_slope_ * (time - stretch_from_);
    }
    // The same for a source level in decibels, whose amplitude runs on the line between the points: a
    // voice that dies away over 25 ms before a fricative is half as loud at the middle, not 25 dB down.
    double level_at(double time) const;
    // Between two times: whether the track has no point there, and whether it holds one value. Without
    // points it is the line through `value` at `from` that rises by `slope` a millisecond.
    struct Stretch {
        bool without_points = false, holds = false;
        double value = 0, slope = 0;
    };
    Stretch stretch(double from, double to) const {
        first_after(from);
        Stretch s;
        s.without_points = stretch_to_ > to;
        s.holds = s.without_points && line_holds_;
        if (s.holds) {
            s.value = line_from_;
        } else if (s.without_points) {
            s.value = value_at(from);
            s.slope = line_slope_;
        }
        return s;
    }
    double last_time() const { return points_.empty() ? 0 : points_.back().time; }
    // The time of the first point after `time`, or `limit` if there is none before it.
    double next_point_after(double time, double limit) const;
    bool empty() const { return points_.empty(); }
    void clear() {
        points_.clear();
        forget_stretch();
    }
    void reserve(std::size_t points) { points_.reserve(points); }

private:
    struct Point {
        double time;
        int value;
    };
    // The index of the first point after `time`. The synthesizer asks about times a fraction of a
    // millisecond apart, so the search starts from where the last one ended.
    std::size_t first_after(double time) const {
        if (time >= stretch_from_ && time < stretch_to_) return cursor_;
        return seek(time);
    }
    std::size_t seek(double time) const;

    std::vector<Point> points_;
    // The times of the points on either side of `cursor_`, and the line between them, which an edit
    // forgets. Before the first point and after the last the line holds.
    void forget_stretch() { stretch_from_ = 1, stretch_to_ = 0; }
    mutable std::size_t cursor_ = 0;
    mutable double stretch_from_ = 1, stretch_to_ = 0;
    mutable bool line_holds_ = true;
    mutable double line_from_ = 0, line_slope_ = 0;  // per millisecond
};

// The tracks of the utterance being spoken.
extern ParamTrack param_tracks[param_count];
inline ParamTrack& track(Param param) { return param_tracks[static_cast<int>(param)]; }

inline void put_point_value(Param param, int value, double time) { track(param).put_point(time, value); }
// `value` from one time to the other; equal times make one point.
inline void put_param_value(Param param, int value, double from, double to) {
    track(param).hold(from, to, value);
}
inline void put_param_ramp(Param param, int from_value, int to_value, double from, double to) {
    track(param).ramp(from, to, from_value, to_value);
}

// Makes room in each track for the points of a sentence, once; false (with the error reported) if there
// is none.
bool init_param_tracks();

// Speaks what was held back, empties the tracks and starts the clock again.
void reset_param_tracks();

}  // namespace tavorin::synthesis
