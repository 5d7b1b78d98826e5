// Results of costly pure functions of polynomials, kept by the exact bits of their arguments while
// a calculation runs: the reduction of a scheme meets the same combinations and the same
// polynomials again and again, for each of its outputs, and a result found once need not be found
// again.
#pragma once

#include <cstddef>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "numeric/polynomial.h"

namespace v2k {

/// The bits of a function's arguments. Numbers that compare equal may still differ, as 0 and -0
/// do, and give other results: only the same bits make the same key.
class BitKey {
public:
    BitKey& Add(Extended x) {
        // Past its 80 bits, the extended type has padding that arithmetic leaves undefined.
        constexpr std::size_t kBytes = std::numeric_limits<Extended>::digits == 64 ? 10 : sizeof x;
        char bytes[sizeof x];
        std::memcpy(bytes, &x, sizeof x);
        bytes_.append(bytes, kBytes);
        return *this;
    }
    BitKey& Add(Complex z) { return Add(z.real()).Add(z.imag()); }
    /// With its length, so that two polynomials in a row cannot pass for two others.
    BitKey& Add(const WidePolynomial& p) {
        AddCount(p.size());
        for (const Extended x : p) Add(x);
        return *this;
    }
    BitKey& Add(const std::optional<std::vector<Complex>>& roots) {
        if (!roots) return AddCount(std::numeric_limits<std::size_t>::max());
        AddCount(roots->size());
        for (const Complex z : *roots) Add(z);
        return *this;
    }
    BitKey& AddCount(std::size_t count) {
        bytes_.append(reinterpret_cast<const char*>(&count), sizeof count);
        return *this;
    }

    const std::string& Bytes() const { return bytes_; }

private:
    std::string bytes_;
};

/// While one lives, on this thread, the memos keep what they compute; when the outermost one ends,
/// they forget it all. Outside any, every result is computed afresh, so a long session keeps
/// nothing and a benchmark measures the work itself.
class RememberingScope {
public:
    RememberingScope();
    ~RememberingScope();
    RememberingScope(const RememberingScope&) = delete;
    RememberingScope& operator=(const RememberingScope&) = delete;

    static bool Active();
};

class MemoBase {
public:
    MemoBase();
    virtual ~MemoBase();
    MemoBase(const MemoBase&) = delete;
    MemoBase& operator=(const MemoBase&) = delete;

    virtual void Clear() = 0;
};

/// The results of one function, by the bits of its arguments. The function must depend on them
/// alone.
template <typename Value>
class Memo : public MemoBase {
public:
    /// `key` makes the BitKey, `compute` the value; the key is made only while remembering is on.
    Value Remembered(const auto& key, const auto& compute) {
        if (!RememberingScope::Active()) return compute();
        const BitKey bits = key();
        if (const auto found = values_.find(bits.Bytes()); found != values_.end()) {
            return found->second;
        }
        return values_.emplace(bits.Bytes(), compute()).first->second;
    }

    void Clear() override { values_.clear(); }

private:
    std::unordered_map<std::string, Value> values_;
};

}  // namespace v2k
