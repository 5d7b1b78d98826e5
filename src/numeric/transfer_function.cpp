/*
 * Packs a numerator and a denominator into one list of pairs, joined by index, and unpacks either
 * side again at the full length of that list.
 */
#include "numeric/transfer_function.h"

#include <algorithm>

namespace v2k {
namespace {

Polynomial Column(const std::vector<CoefficientPair>& pairs, Real48 CoefficientPair::*side) {
    Polynomial column;
    column.reserve(pairs.size());
    for (const CoefficientPair& pair : pairs) column.push_back(pair.*side);
    return column;
}

}  // namespace

TransferFunction TransferFunction::Of(const Polynomial& numerator, const Polynomial& denominator) {
    // The longer side sets the length, and two empty ones still give one pair: sizes 2 and 3 make
    // three pairs, with pairs[2].b left at its initial value.
    std::vector<CoefficientPair> pairs(std::max({numerator.size(), denominator.size(), size_t{1}}));
    for (std::size_t i = 0; i < numerator.size(); ++i) pairs[i].b = numerator[i];
    for (std::size_t i = 0; i < denominator.size(); ++i) pairs[i].a = denominator[i];
    return {pairs};
}

Polynomial TransferFunction::Numerator() const { return Column(pairs, &CoefficientPair::b); }

Polynomial TransferFunction::Denominator() const { return Column(pairs, &CoefficientPair::a); }

// False for an empty list too; one nonzero coefficient at any index is enough.
bool TransferFunction::HasDenominator() const {
    return std::ranges::any_of(pairs, [](const CoefficientPair& pair) { return pair.a != 0; });
}

}  // namespace v2k
