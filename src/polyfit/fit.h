// The least-squares polynomial through a set of points, over any choice of the powers 0 to 20.
#pragma once

#include <array>
#include <vector>

#include "base/real48.h"
#include "base/result.h"

namespace v2k::polyfit {

inline constexpr int kMostPoints = 100;
inline constexpr int kFitTermCount = 21;

struct FitPoint {
    Real48 x;
    Real48 y;

    friend bool operator==(FitPoint, FitPoint) = default;
};

using FitPointList = std::vector<FitPoint>;

/// Both by power. In a small or a large window the coefficients of the high powers lie far beyond
/// the range of Real48.
using PowerFlags = std::array<bool, kFitTermCount>;
using FitTerms = std::array<Extended, kFitTermCount>;

enum class Refusal {
    /// There are more powers than different abscissas that bear on them.
    TooFewPoints,
    /// Within the rounding of the points, the powers cannot be told apart.
    Singular,
};

/// The powers that are not chosen get 0.
Result<FitTerms, Refusal> FitLeastSquares(const FitPointList& points, const PowerFlags& chosen);

Extended EvalPolynomial(const FitTerms& terms, Extended x);

/// Points with equal x keep their order.
void SortPointsByX(FitPointList& points);

/// The polynomial in 50 steps from the first of the sorted points to the last, and two steps on.
/// Empty when they have one x; a point beyond the range of Real48 is left out.
FitPointList CurveOver(const FitPointList& sorted, const FitTerms& terms);

}  // namespace v2k::polyfit
