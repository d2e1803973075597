#include "rules/notation/lexicon.h"

namespace tavorin {
namespace {

std::string_view stored_text(std::size_t offset) {
    return {reading_texts + offset + 1, static_cast<unsigned char>(reading_texts[offset])};
}

runtime::ValueRef word_field(Word w, int field) { return runtime::field_ref(&*w, StreamId::word, field); }

int read_field(Word w, int field) {
    const runtime::ValueRef value = word_field(w, field);
    return value.type == type_enum ? value.read<std::uint8_t>() : value.read<std::int16_t>();
}

// The word's letters end so, after one letter at least. Capitals have been folded by then.
bool ends_in(Word w, std::string_view ending) {
    if (!w) return false;
    Mark start = w.right();
    for (std::size_t k = 0; k < ending.size(); ++k) {
        const Char c = inp.before(start);
        if (!c || c.left() == w.left()) return false;
        start = c.left();
    }
    return text_is(start, w.right(), ending);
}

bool holds(int index, Word own, const LexiconTests* tests) {
    const Condition& condition = condition_table[index];
    Word w = own;
    for (int step = 0; step < std::abs(condition.neighbour); ++step)
        w = condition.neighbour < 0 ? w.prev() : w.next();

    switch (condition.kind) {
        case Condition::always: return true;
        case Condition::both:
            return holds(condition.first, own, tests) && holds(condition.second, own, tests);
        case Condition::either:
            return holds(condition.first, own, tests) || holds(condition.second, own, tests);
        case Condition::negation: return !holds(condition.first, own, tests);
        case Condition::exists: return static_cast<bool>(w);
        case Condition::listed: return w.in(static_cast<List>(condition.first));
        case Condition::pair_listed:
            return w && w.next() && in_list(static_cast<List>(condition.first), w.left(), w.next().right());
        case Condition::spelled: return w.spelled(stored_text(condition.second));
        case Condition::ends: return ends_in(w, stored_text(condition.second));
        case Condition::field: return w && read_field(w, condition.first) == condition.second;
        case Condition::test:
            return tests && tests->holds(static_cast<LexiconTest>(condition.first), {condition.second});
    }
    return false;
}

}  // namespace

std::string_view Argument::text() const { return stored_text(number); }

std::string_view Reading::text() const { return stored_text(record_->text); }

void Reading::insert_phones(Mark left, Mark right) const {
    const std::string_view codes = text();
    project(right, stream_set(phone));
    for (std::size_t i = 0; i < codes.size(); ++i) {
        const auto code = static_cast<std::uint8_t>(codes[i]);
        if (i > 0) left = phone.new_mark(right, leftwards);
        const Phone added = phone.insert(left, right, static_cast<PhoneName>(code & ~syllabic_bit));
        if (code & syllabic_bit) added.set(PhoneClass::vow, Sonority::son);
    }
}

void Reading::set_fields(Word w) const {
    for (const Setting* setting = setting_table + record_->settings; setting->kind != Setting::end;
         ++setting) {
        if (setting->kind != Setting::word_field) continue;
        const runtime::ValueRef field = word_field(w, setting->name);
        field.type == type_enum ? field.write(static_cast<std::uint8_t>(setting->value))
                                : field.write(static_cast<std::int16_t>(setting->value));
    }
}

std::optional<Argument> Reading::operator[](Attribute attribute) const {
    for (const Setting* setting = setting_table + record_->settings; setting->kind != Setting::end; ++setting)
        if (setting->kind == Setting::attribute && static_cast<Attribute>(setting->name) == attribute)
            return Argument{setting->value};
    return std::nullopt;
}

const ReadingRecord* Entry::readings() const {
    return reading_table + file_dictionaries[static_cast<int>(lexicon_)].first_reading + branch;
}

std::optional<Reading> Entry::reading(Word w, const LexiconTests* tests) const {
    for (const ReadingRecord* record = readings();; ++record) {
        if (holds(record->condition, w, tests)) return Reading(*record);
        if (record->last) return std::nullopt;
    }
}

std::optional<Entry> look_up(Lexicon lexicon, Mark left, Mark right) {
    Entry entry(lexicon, 0);
    runtime::range_ptrs(left, right);
    if (!inp.has(left) || !inp.has(right) || left > right) return std::nullopt;
    if (!runtime::dict_lookup_file(lexicon, &entry.split, &entry.split2)) return std::nullopt;
    entry.branch = runtime::dict_branch_value;
    return entry;
}

std::optional<Entry> look_up(Lexicon lexicon, std::string_view text) {
    const auto result =
        runtime::file_dict_search(file_dictionaries[static_cast<int>(lexicon)], runtime::DictionaryKey(text));
    return result ? std::optional(Entry(lexicon, result->branch)) : std::nullopt;
}

}  // namespace tavorin
