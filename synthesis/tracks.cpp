#include "synthesis/tracks.h"

#include <algorithm>
#include <new>

#include "runtime/errors.h"
#include "synthesis/frame_driver.h"

namespace tavorin::synthesis {
namespace {

ParamTrack tracks[param_count];

}  // namespace

void ParamTrack::put_point(double time, int value) {
    points_.insert(std::ranges::upper_bound(points_, time, {}, &Point::time), {time, value});
}

void ParamTrack::ramp(double from, double to, int from_value, int to_value) {
    if (from >= to) return put_point(from, to_value);
    const double before = value_at(from);
    const bool splits_a_stretch = last_time() > from;
    auto first = std::ranges::upper_bound(points_, from, {}, &Point::time);
    first = points_.erase(first, std::ranges::upper_bound(points_, to, {}, &Point::time));
    first = points_.insert(first, {{from, from_value}, {to, to_value}});
    if (splits_a_stretch) points_.insert(first, {from, static_cast<int>(before)});
}

double ParamTrack::value_at(double time) const {
    if (points_.empty()) return 0;
    const auto next = std::ranges::upper_bound(points_, time, {}, &Point::time);
    if (next == points_.begin()) return next->value;
    const Point& last = next[-1];
    if (next == points_.end()) return last.value;
    return last.value + (next->value - last.value) * (time - last.time) / (next->time - last.time);
}

double ParamTrack::next_point_after(double time, double limit) const {
    const auto next = std::ranges::upper_bound(points_, time, {}, &Point::time);
    return next == points_.end() ? limit : std::min(limit, next->time);
}

ParamTrack& track(Param param) { return tracks[static_cast<int>(param)]; }

bool init_param_tracks() {
    // A sentence of twenty words gives a track a few hundred points; more take their room as they come.
    constexpr std::size_t points_per_track = 256;
    static bool created = false;
    if (created) return true;
    try {
        for (ParamTrack& each : tracks) each.reserve(points_per_track);
    } catch (const std::bad_alloc&) {
        return runtime::report_error("INIT STREAM ARRAY", "Initialization Failed");
    }
    return created = true;
}

void reset_param_tracks() {
    flush_synthesis();
    for (ParamTrack& each : tracks) each.clear();
    restart_clock();
}

}  // namespace tavorin::synthesis
