// Views of the chart's tokens. A view may be absent (before the first word, after the last phone):
// it is then false, fails every test, and its fields read as the stream's defaults.
#pragma once

#include <cstring>
#include <string>

#include "rules/notation/token_tests.h"
#include "runtime/dictionary.h"

namespace tavorin {

// `inp` ends with a GAP token at `end_ptr`. Rules never see it, so every scan stops there.
template <class Value>
runtime::TokenRecord* visible(runtime::TokenRecord* token) {
    if constexpr (std::is_same_v<Value, CharValue>) {
        if (token && value_of<CharValue>(token).name == CharName::GAP) return nullptr;
    }
    return token;
}

// The characters between two marks of `inp`.
std::string text_between(Mark left, Mark right);
bool text_is(Mark left, Mark right, std::string_view text);

// Whether those characters, or that text, are a key of the word list.
bool in_list(List list, Mark left, Mark right);
bool in_list(List list, std::string_view text);

template <class Self, class V>
class TokenView {
public:
    using Value = V;
    static constexpr StreamId stream = Value::stream;

    TokenView() = default;
    explicit TokenView(runtime::TokenRecord* record) : record_(visible<Value>(record)) {}

    explicit operator bool() const { return record_ != nullptr; }
    bool operator==(const TokenView&) const = default;
    runtime::TokenRecord* record() const { return record_; }

    Value& operator*() const {
        static constinit Value absent;
        return record_ ? value_of<Value>(record_) : (absent = Value{});
    }
    Value* operator->() const { return &**this; }

    Mark end(Direction side) const { return record_ ? record_->ends[side] : Mark(); }
    Mark left() const { return end(leftwards); }
    Mark right() const { return end(rightwards); }

    // The neighbouring token, across any empty interval.
    Self beside(Direction side) const {
        return record_ ? Self(runtime::token_beyond(record_->ends[side], side, stream)) : Self();
    }
    Self prev() const { return beside(leftwards); }
    Self next() const { return beside(rightwards); }

    // Whether it passes any of the tests.
    template <Testable... Tests>
    bool is(const Tests&... tests) const {
        static_assert((std::is_same_v<TestedValue<Tests>, Value> && ...), "a test of another stream");
        return record_ && (as_test(tests).holds(record_) || ...);
    }

    // Sets enumerated fields by their values: `set(Category::noun, Number::pl)`.
    template <FieldValue... Enums>
    void set(Enums... values) const {
        static_assert(((FieldOf<Enums>::index != 0) && ...), "use rename");
        ((**this.*FieldOf<Enums>::member = values), ...);
    }

    // Makes it a fresh token of that name, with the features that the name implies.
    void rename(decltype(Value::name) name) const {
        if (record_) runtime::init_value_area(record_->value_area(), stream, runtime::var_ref(name));
    }

    // Whether a mark of the other stream stands at that edge, or is reached from it over marks only.
    bool at_edge(Direction side, StreamId other) const {
        for (Mark mark = end(side); mark; mark = runtime::as_mark(mark->link(side, stream)))
            if (mark->in(other)) return true;
        return false;
    }
    bool begins(StreamId other) const { return at_edge(leftwards, other); }
    bool ends(StreamId other) const { return at_edge(rightwards, other); }

private:
    runtime::TokenRecord* record_ = nullptr;
};

// A token of a stream that needs no more than the common view.
template <class Value>
class Token : public TokenView<Token<Value>, Value> {
public:
    using TokenView<Token, Value>::TokenView;
};

// A token that lies over characters.
template <class Self, class Value>
class SpelledToken : public TokenView<Self, Value> {
public:
    using TokenView<Self, Value>::TokenView;

    std::string text() const { return text_between(this->left(), this->right()); }
    bool in(std::same_as<List> auto... lists) const {
        return (in_list(lists, this->left(), this->right()) || ...);
    }

    // Whether it is spelled in any of these ways. Capitals have been folded by then.
    bool spelled(const auto&... spellings) const {
        return (text_is(this->left(), this->right(), spellings) || ...);
    }
};

class Char : public TokenView<Char, CharValue> {
public:
    using TokenView::TokenView;

    char character() const { return character_of((*this)->name); }
};

class Phone : public TokenView<Phone, PhoneValue> {
public:
    using TokenView::TokenView;

    PhoneName name() const { return (*this)->name; }
    int stress() const { return (*this)->stress; }

    bool is_pause() const { return is(PhoneName::pause); }
    bool vowel() const { return is(PhoneClass::vow); }
    bool consonant() const { return is(PhoneClass::con); }
    bool off_glide() const { return is(PhoneClass::glide); }
    bool voiced() const { return is(Voicing::voic); }
    bool sonorant() const { return is(Sonority::son); }

    bool stop() const { return is(Manner::stop); }
    bool fricative() const { return is(Manner::fric); }
    bool nasal() const { return is(Manner::nas); }
    bool liquid() const { return is(Manner::liq); }
    bool glide() const { return is(Manner::glid); }

    bool labial() const { return is(Place::lab); }
    bool interdental() const { return is(Place::intd); }
    bool alveolar() const { return is(Place::alv); }
    bool palatal() const { return is(Place::pal); }
    bool velar() const { return is(Place::vel); }
    bool retroflex() const { return is(Place::ret); }

    bool high() const { return is(Height::high); }
    bool mid() const { return is(Height::mid); }
    bool low() const { return is(Height::low); }
    bool front() const { return is(Backness::front); }
    bool central() const { return is(Backness::cent); }
    bool back() const { return is(Backness::back); }
    bool tense() const { return is(Tenseness::tense); }
};

// A phone with the phones around it.
struct Neighbours {
    explicit Neighbours(Phone phone)
        : cur(phone),
          prev(cur.prev()),
          prev2(prev.prev()),
          next(cur.next()),
          next2(next.next()),
          next3(next2.next()) {}

    Phone cur, prev, prev2, next, next2, next3;
};

class Word : public SpelledToken<Word, WordValue> {
public:
    using SpelledToken::SpelledToken;

    int stress() const { return (*this)->stress_level; }
    bool begins_phrase() const { return begins(StreamId::inton_phr); }
    bool ends_phrase() const { return ends(StreamId::inton_phr); }

    // The word so many places away within the phrase: `w[-1]`, `w[+2]`.
    Word operator[](int places) const {
        const Direction side = places < 0 ? leftwards : rightwards;
        Word word = *this;
        for (int step = 0; word && step != places; step += places < 0 ? -1 : 1)
            word = word.at_edge(side, StreamId::inton_phr) ? Word() : word.beside(side);
        return word;
    }
};

class Morph : public SpelledToken<Morph, MorphValue> {
public:
    using SpelledToken::SpelledToken;
};

using CharCount = Token<CountValue>;
using Phrase = Token<PhraseValue>;
using Sentence = Token<SentenceValue>;
using Klatt = Token<KlattValue>;
using Syllable = Token<SyllableValue>;
using Nucleus = Token<NucleusValue>;
using AcoustNuc = Token<AcoustNucValue>;
using Time = Token<MsValue>;

// A test written as a function of the token: `where<Word>([](Word w) { return w.stress() > 1; })`.
template <class View, class Predicate>
constexpr auto where(Predicate predicate) {
    return make_test<typename View::Value>(
        [predicate](runtime::TokenRecord* token) { return static_cast<bool>(predicate(View(token))); });
}

template <class View>
constexpr auto any_token = make_test<typename View::Value>([](runtime::TokenRecord*) { return true; });

constexpr auto any_char = any_token<Char>;
constexpr auto any_phone = any_token<Phone>;
constexpr auto any_word = any_token<Word>;

constexpr auto letter = as_test(CharacterType::letter);  // the apostrophe is one
constexpr auto digit = as_test(CharacterType::digit);
constexpr auto punct = as_test(CharacterType::punct);
constexpr auto capital = as_test(Letcase::upper);
constexpr auto lower_case = as_test(Letcase::lower);
constexpr auto vowel_letter = as_test(LetterType::vow);
constexpr auto consonant_letter = as_test(LetterType::con);  // y is neither
constexpr auto blank = as_test(' ');

// Tests of a word.
constexpr auto spelled(const auto&... spellings) {
    return where<Word>([... texts = std::string_view(spellings)](Word w) { return w.spelled(texts...); });
}
constexpr auto word_in(List list) {
    return where<Word>([list](Word w) { return w.in(list); });
}

// A token whose whole value equals that of a token captured earlier in the pattern: in "3/4/2020" the
// second separator `same(separator)` as the first.
template <class Self, class Value>
constexpr auto same(const TokenView<Self, Value>& captured) {
    return make_test<Value>([&captured](runtime::TokenRecord* token) {
        return captured && std::memcmp(token->value_area(), captured.record()->value_area(),
                                       descriptor(Value::stream).value_size) == 0;
    });
}

}  // namespace tavorin
