// Results of costly pure functions of polynomials, kept by the exact bits of their arguments: the
// reduction of a scheme meets the same combinations and the same polynomials again and again, for
// each of its outputs, and a result found once need not be found again.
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

/// Results by key. Work is repeated close together, within one calculation, so a few hundred
/// results are enough; the memo starts afresh when it is full, so that a long session of an
/// interactive program does not grow without end.
template <typename Value>
class Memo {
public:
    explicit Memo(std::size_t capacity) : capacity_(capacity) {}

    const Value* Find(const BitKey& key) const {
        const auto found = values_.find(key.Bytes());
        return found == values_.end() ? nullptr : &found->second;
    }

    /// Valid until the next Keep.
    const Value& Keep(const BitKey& key, Value value) {
        if (values_.size() >= capacity_) values_.clear();
        return values_.insert_or_assign(key.Bytes(), std::move(value)).first->second;
    }

private:
    std::size_t capacity_;
    std::unordered_map<std::string, Value> values_;
};

}  // namespace v2k
