// How long each consonant lasts, and the release that some have after it: one case a consonant, its
// rows tried in order.
#include "rules/timing/consonants.h"

namespace tavorin::timing {
namespace {

using namespace consonants;

// A consonant that no case knows. Only phones that pronunciation should never leave here can be one.
constexpr Milliseconds unlisted_consonant_ms = 80;

using Case = Length (*)(const Consonant&);

struct Dispatch {
    PhoneName name;
    Case timed;
};

// Timed wherever they stand.
constexpr Dispatch every_consonant[] = {
    {p, case_p},
    {t, case_t},
    {k, case_k},
    {b, case_b},
    {d, case_d},
    {g, case_g},
    {F, case_flap},
    {f, case_f},
    {v, case_v},
    {s, case_s},
    {z, case_z},
    {S, case_sh},
    {Z, case_zh},
    {T, case_th},
    {D, case_dh},
    {n, case_n},
    {m, case_m},
    {G, case_ng},
    {glottal_stop, case_glottal},
};

// Timed only outside a nucleus; inside one the nucleus times them.
constexpr Dispatch outside_nucleus[] = {
    {w, case_w}, {y, case_y}, {l, case_l}, {r, case_r}, {Q, case_velar_fricative},
};

std::optional<Length> length_of(Phone p) {
    for (const Dispatch& row : every_consonant)
        if (p.is(row.name)) return row.timed(Consonant(p));
    const Mark nucleus_mark = nucleus.snap_left(p.left());
    if (!nucleus_mark || nucleus.starting_at(nucleus_mark)) return std::nullopt;
    for (const Dispatch& row : outside_nucleus)
        if (p.is(row.name)) return row.timed(Consonant(p));
    return Length{unlisted_consonant_ms};
}

}  // namespace

bool boundary_at(Mark from, Direction side, StreamId s) {
    for (Mark mark = from; mark; mark = runtime::as_mark(mark->link(side, StreamId::phone)))
        if (mark->in(s)) return true;
    return false;
}

void consonant_duration(Mark from, Mark to) {
    for (const Phone timed : phone.between(word.slide_right(from), phone.slide_right(to))) {
        if (timed.vowel() || timed.is_pause()) continue;
        if (const std::optional<Length> length = length_of(timed))
            place_on_ms(timed, length->ms, length->second_part);
    }
}

}  // namespace tavorin::timing