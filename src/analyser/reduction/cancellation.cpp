#include "analyser/reduction/cancellation.h"

#include <algorithm>
#include <cmath>

namespace v2k::analyser {
namespace {

/// How far a pole may be from a zero that cancels it, as a share of the zero.
constexpr Extended kNear = 0.01L;
/// The errors of several such pairs add up; together they stay safely below 2 %.
constexpr Extended kLargestChange = 0.019L;

/// A complex pair whose frequencies differ by more than their damping allows is a resonance.
bool AreNear(Complex zero, Complex pole) {
    const Extended damping = -zero.real();
    const Complex gap = zero - pole;
    return damping > 0 && std::abs(gap.real()) <= kNear * damping &&
           std::abs(gap.imag()) <= kNear * std::min(damping, zero.imag());
}

/// Divides by the factor whose constant term is 1, so p(0) stays.
WidePolynomial WithoutRoot(const WidePolynomial& p, Complex root) {
    return Scaled(QuotientBy(p, root), FactorOf(root).front());
}

struct NearPair {
    Complex zero;
    Complex pole;

    /// The most that taking the pair out changes the response at any frequency, as a share of it.
    Extended Change() const {
        const Extended gap = Magnitude(pole - zero);
        return gap / -zero.real() + (zero.imag() == 0 ? 0 : gap / Magnitude(zero));
    }
};

std::optional<NearPair> NearestPair(const std::vector<Complex>& zeros,
                                    const std::vector<Complex>& poles) {
    std::optional<NearPair> nearest;
    for (const Complex zero : zeros) {
        for (const Complex pole : poles) {
            const NearPair pair = {zero, pole};
            if (AreNear(zero, pole) && (!nearest || pair.Change() < nearest->Change()))
                nearest = pair;
        }
    }
    return nearest;
}

void EraseOne(std::vector<Complex>& roots, Complex root) {
    roots.erase(std::ranges::find(roots, root));
}

}  // namespace

WideFunction CancelCommonRoots(WideFunction function, const std::function<void()>& rootFound) {
    // The final result is searched afresh: repeated roots that the blocks split by their rounding
    // are found as such only in the whole polynomials.
    function.zeros.reset();
    function.poles.reset();
    function = CancelCommonFactors(std::move(function), rootFound);
    // Near pairs are judged by roots as precisely as six-byte coefficients tell them. Once a pair
    // goes, the others are still the roots; a new search would only round them once more.
    std::vector<Complex> zeros = UpperRoots(function.b, {});
    std::vector<Complex> poles = UpperRoots(function.a, {});
    Extended change = 0;
    while (const std::optional<NearPair> pair = NearestPair(zeros, poles)) {
        change += pair->Change();
        if (change > kLargestChange) break;
        function = {WithoutRoot(function.b, pair->zero), WithoutRoot(function.a, pair->pole)};
        EraseOne(zeros, pair->zero);
        EraseOne(poles, pair->pole);
    }
    return function;
}

}  // namespace v2k::analyser
