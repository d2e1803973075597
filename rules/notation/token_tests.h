// Tests of one token. A character, or any value of an enumerated field, is a test as it stands;
// | & ! combine tests of one stream.
#pragma once

#include <concepts>
#include <initializer_list>
#include <string_view>

#include "runtime/chart_text.h"

namespace tavorin {

using runtime::char_name;
using runtime::character_of;

template <class Value>
Value& value_of(runtime::TokenRecord* token) {
    return *static_cast<Value*>(token->value_area());
}

template <class V, class Predicate>
struct TokenTest {
    using Value = V;
    Predicate holds;  // of a runtime::TokenRecord*
};

template <class Value, class Predicate>
constexpr TokenTest<Value, Predicate> make_test(Predicate predicate) {
    return {predicate};
}

template <class Enum>
concept FieldValue = requires {
    typename FieldOf<Enum>::Value;
};

// A set of phones by name, for tables: `{i, e}`.
class PhoneSet {
public:
    constexpr PhoneSet() = default;
    constexpr PhoneSet(std::initializer_list<PhoneName> names) {
        for (const PhoneName name : names) bits_ |= std::uint64_t{1} << static_cast<int>(name);
    }
    constexpr bool contains(PhoneName name) const { return bits_ >> static_cast<int>(name) & 1; }
    constexpr bool empty() const { return bits_ == 0; }

private:
    std::uint64_t bits_ = 0;
};

template <class Value, class Predicate>
constexpr auto as_test(const TokenTest<Value, Predicate>& test) {
    return test;
}

template <FieldValue Enum>
constexpr auto as_test(Enum wanted) {
    using Value = typename FieldOf<Enum>::Value;
    return make_test<Value>([wanted](runtime::TokenRecord* token) {
        return value_of<Value>(token).*FieldOf<Enum>::member == wanted;
    });
}

constexpr auto as_test(std::same_as<char> auto c) { return as_test(char_name(c)); }

constexpr auto as_test(std::same_as<PhoneSet> auto set) {
    return make_test<PhoneValue>(
        [set](runtime::TokenRecord* token) { return set.contains(value_of<PhoneValue>(token).name); });
}

template <class T>
concept Testable = requires(T t) {
    as_test(t);
};

template <Testable T>
using TestedValue = typename decltype(as_test(std::declval<T>()))::Value;

template <class A, class B>
concept TestsOfOneStream = Testable<A> && Testable<B> && std::same_as<TestedValue<A>, TestedValue<B>>;

template <class A, class B>
requires TestsOfOneStream<A, B>
constexpr auto operator|(A a, B b) {
    return make_test<TestedValue<A>>([a = as_test(a), b = as_test(b)](runtime::TokenRecord* token) {
        return a.holds(token) || b.holds(token);
    });
}

template <class A, class B>
requires TestsOfOneStream<A, B>
constexpr auto operator&(A a, B b) {
    return make_test<TestedValue<A>>([a = as_test(a), b = as_test(b)](runtime::TokenRecord* token) {
        return a.holds(token) && b.holds(token);
    });
}

// A token that fails the test. (`no(test)` also holds where there is no token.)
template <Testable A>
constexpr auto operator!(A a) {
    return make_test<TestedValue<A>>(
        [a = as_test(a)](runtime::TokenRecord* token) { return !a.holds(token); });
}

// Any one of these characters.
class CharSet {
public:
    constexpr explicit CharSet(std::string_view characters) {
        for (const char c : characters) bits_[index(char_name(c)) / 64] |= bit(char_name(c));
    }
    bool operator()(runtime::TokenRecord* token) const {
        const CharName name = value_of<CharValue>(token).name;
        return bits_[index(name) / 64] & bit(name);
    }

private:
    static constexpr int index(CharName name) { return static_cast<int>(name); }
    static constexpr std::uint64_t bit(CharName name) { return std::uint64_t{1} << index(name) % 64; }

    std::uint64_t bits_[4] = {};
};

consteval auto chars(std::string_view characters) { return make_test<CharValue>(CharSet(characters)); }

}  // namespace tavorin
