#pragma once

#include <cmath>
#include <cstddef>
#include <map>
#include <tuple>

namespace veltrano {

// A small map that forgets everything when it is full: a run over days asks
// for a few new entries a day and does not come back to the old ones. A key
// holding a NaN cannot be ordered, and one holding a negative zero would be
// taken for a positive one: neither is kept.
template <typename Key, typename Value>
class Recall {
public:
    template <typename Compute>
    Value Get(const Key& key, Compute compute)
    {
        if (!Ordered(key)) return compute();
        if (const auto it = entries_.find(key); it != entries_.end()) return it->second;
        Value value = compute();  // an error leaves nothing behind
        if (entries_.size() == Capacity) entries_.clear();
        entries_.emplace(key, value);
        return value;
    }
    void Clear() { entries_.clear(); }

private:
    static constexpr std::size_t Capacity = 64;
    static bool Ordered(double x) { return !std::isnan(x) && !(x == 0 && std::signbit(x)); }
    static bool Ordered(int) { return true; }
    template <typename... Parts>
    static bool Ordered(const std::tuple<Parts...>& key)
    {
        return std::apply([](const auto&... part) { return (Ordered(part) && ...); }, key);
    }

    std::map<Key, Value> entries_;
};

}  // namespace veltrano
