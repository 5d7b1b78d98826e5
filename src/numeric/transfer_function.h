// A transfer function W(s) = B(s) / A(s), as the programs store it and hand it to each other.
#pragma once

#include <vector>

#include "base/real48.h"

namespace v2k {

/// Coefficients in ascending powers of s.
using Polynomial = std::vector<Real48>;

/// The numerator's and the denominator's coefficient of one power of s.
struct CoefficientPair {
    Real48 b;
    Real48 a;

    friend bool operator==(const CoefficientPair&, const CoefficientPair&) = default;
};

/// Both polynomials have the same order; the shorter one is filled up with zeros.
struct TransferFunction {
    /// In ascending powers; never empty.
    std::vector<CoefficientPair> pairs = {{0, 1}};

    static TransferFunction Of(const Polynomial& numerator, const Polynomial& denominator);

    int Order() const { return static_cast<int>(pairs.size()) - 1; }
    Polynomial Numerator() const;
    Polynomial Denominator() const;
    /// False when every a is zero: that is no function at all.
    bool HasDenominator() const;

    friend bool operator==(const TransferFunction&, const TransferFunction&) = default;
};

}  // namespace v2k
