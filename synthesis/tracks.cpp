#include "synthesis/tracks.h"

#include <algorithm>
#include <new>

#include "runtime/errors.h"
#include "runtime/numbers.h"
#include "synthesis/frame_driver.h"

namespace tavorin::synthesis {
ParamTrack param_tracks[param_count];

// The targets write a phone's points mostly after those already there.
void ParamTrack::put_point(double time, int value) {
    if (points_.empty() || points_.back().time <= time)
        points_.push_back({time, value});
    else
        points_.insert(std::ranges::upper_bound(points_, time, {}, &Point::time), {time, value});
    forget_stretch();
}

void ParamTrack::ramp(double from, double to, int from_value, int to_value) {
    if (from >= to) return put_point(from, to_value);
    if (last_time() <= from) {
        points_.push_back({from, from_value});
        points_.push_back({to, to_value});
        forget_stretch();
        return;
    }
    // Within the points: the line that it splits keeps its value at `from`.
    const double before = value_at(from);
    auto first = std::ranges::upper_bound(points_, from, {}, &Point::time);
    first = points_.erase(first, std::ranges::upper_bound(points_, to, {}, &Point::time));
    first = points_.insert(first, {{from, from_value}, {to, to_value}});
    points_.insert(first, {from, static_cast<int>(before)});
    forget_stretch();
}

namespace {

// 60 dB is the unit amplitude of a source; 0 and below are off.
double amplitude_of(double db) { return db <= 0 ? 0 : runtime::ten_to_the((db - 60) * 0.05); }

// 20 / ln 10: decibels of an amplitude by the natural logarithm.
constexpr double db_per_neper = 8.685889638065035;

}  // namespace

double ParamTrack::level_at(double time) const {
    first_after(time);
    if (line_holds_ || line_slope_ == 0) return line_from_;
    const double length = stretch_to_ - stretch_from_, w = (time - stretch_from_) / length;
    const double amplitude =
        (1 - w) * amplitude_of(line_from_) + w * amplitude_of(line_from_ + line_slope_ * length);
    // A level just above 0 is still on: the line only reaches silence at its end.
    return amplitude > 0 ? std::max(60 + db_per_neper * runtime::natural_log(amplitude), 1e-3) : 0;
}

std::size_t ParamTrack::seek(double time) const {
    // A few steps either way, or else a binary search: the stages that write the tracks ask about times
    // far from those the synthesizer reads.
    constexpr int nearby = 8;
    const std::size_t size = points_.size();
    std::size_t i = std::min(cursor_, size);
    int steps = 0;
    while (i > 0 && points_[i - 1].time > time && steps++ < nearby) --i;
    while (i < size && points_[i].time <= time && steps++ < nearby) ++i;
    if ((i > 0 && points_[i - 1].time > time) || (i < size && points_[i].time <= time))
        i = static_cast<std::size_t>(std::ranges::upper_bound(points_, time, {}, &Point::time) -
                                     points_.begin());
    constexpr double infinity = std::numeric_limits<double>::infinity();
    stretch_from_ = i > 0 ? points_[i - 1].time : -infinity;
    stretch_to_ = i < size ? points_[i].time : infinity;
    const Point* last = i > 0 ? &points_[i - 1] : nullptr;
    const Point* next = i < size ? &points_[i] : nullptr;
    line_holds_ = !last || !next || next->value == last->value;
    line_from_ = last ? last->value : next ? next->value : 0;
    line_slope_ = line_holds_ ? 0 : (next->value - last->value) / (next->time - last->time);
    return cursor_ = i;
}

double ParamTrack::next_point_after(double time, double limit) const {
    first_after(time);
    return std::min(limit, stretch_to_);
}

bool init_param_tracks() {
    // Room for a short phrase. A sentence of twenty words gives a track a few hundred points, which take
    // their room as they come and keep it; a larger first share would give each track a page of its own
    // to fault in before the first sample of "Hello".
    constexpr std::size_t points_per_track = 16;
    static bool created = false;
    if (created) return true;
    try {
        for (ParamTrack& each : param_tracks) each.reserve(points_per_track);
    } catch (const std::bad_alloc&) {
        return runtime::report_error("INIT STREAM ARRAY", "Initialization Failed");
    }
    return created = true;
}

void reset_param_tracks() {
    flush_synthesis();
    for (ParamTrack& each : param_tracks) each.clear();
    restart_clock();
}

}  // namespace tavorin::synthesis
