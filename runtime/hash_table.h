// A string-keyed hash table with chained buckets. Its order of iteration is fixed by the hash function,
// so that a saved user dictionary is the same on every machine.
#pragma once

#include <cstdint>
#include <forward_list>
#include <string>
#include <string_view>
#include <vector>

namespace tavorin::runtime {

template <class Value>
class HashTable {
public:
    struct Entry {
        std::string key;
        Value value;
    };

    explicit HashTable(int size = 0, bool round_to_prime = false)
        : buckets_(size < 1         ? default_size
                   : round_to_prime ? next_prime(size)
                                    : size) {}

    std::size_t bucket_count() const { return buckets_.size(); }

    // The ELF hash of the key's bytes, taken as signed characters.
    std::size_t hash_key(std::string_view key) const {
        std::uint32_t hash = 0;
        for (const char c : key) {
            hash = (hash << 4) + static_cast<std::uint32_t>(static_cast<signed char>(c));
            const std::uint32_t top = hash & 0xF0000000U;
            hash ^= (top >> 24) ^ top;
        }
        return hash % buckets_.size();
    }

    // A key may be inserted twice; the newer entry is found first.
    void insert(std::string key, Value value) {
        auto& bucket = buckets_[hash_key(key)];
        bucket.push_front({std::move(key), std::move(value)});
    }

    const Value* find(std::string_view key) const {
        for (const Entry& entry : buckets_[hash_key(key)])
            if (entry.key == key) return &entry.value;
        return nullptr;
    }

    bool remove(std::string_view key) {
        auto& bucket = buckets_[hash_key(key)];
        for (auto before = bucket.before_begin(); std::next(before) != bucket.end(); ++before) {
            if (std::next(before)->key != key) continue;
            bucket.erase_after(before);
            return true;
        }
        return false;
    }

    // A place in the table. It holds no address, so entries may come and go while it is kept.
    struct Iterator {
        std::size_t bucket = 0, depth = 0;
    };

    // The entry at the iterator, which moves on; null after the last one.
    const Entry* next(Iterator& at) const {
        for (; at.bucket < buckets_.size(); ++at.bucket, at.depth = 0) {
            std::size_t depth = 0;
            for (const Entry& entry : buckets_[at.bucket]) {
                if (depth++ < at.depth) continue;
                ++at.depth;
                return &entry;
            }
        }
        return nullptr;
    }

private:
    static constexpr int default_size = 211;

    static int next_prime(int size) {
        const auto is_prime = [](int n) {
            for (int divisor = 3; divisor <= n / divisor; divisor += 2)
                if (n % divisor == 0) return false;
            return true;
        };
        for (size |= 1; !is_prime(size);) size += 2;
        return size;
    }

    std::vector<std::forward_list<Entry>> buckets_;
};

}  // namespace tavorin::runtime
