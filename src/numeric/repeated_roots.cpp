#include "numeric/repeated_roots.h"

#include <algorithm>

#include "numeric/factor_fit.h"
#include "numeric/newton.h"

namespace v2k {
namespace {

/// Coefficients that were computed carry more than one rounding.
constexpr Extended kRoundings = 3;
/// The quick tests only save time, and must let through whatever the fit would accept.
constexpr Extended kQuickTestMargin = 4 * kRoundings;
constexpr std::size_t kMostTries = 3;
/// How much nearer to zero the first m derivatives must be than the next, at an evident m-fold
/// root.
constexpr Extended kEvidentGap = 100;

/// The largest number of roots that lie within each other's error: no multiplicity is higher.
int LargestCrowd(const WidePolynomial& p, const std::vector<Complex>& roots, Extended uncertainty) {
    const WidePolynomial slope = Derivative(p);
    std::vector<Extended> reach;
    reach.reserve(roots.size());
    for (const Complex root : roots) {
        const Extended noise = uncertainty * SumOfTermSizes(p, Magnitude(root));
        const Extended steepness = Magnitude(EvaluatePolynomialComplex(slope, root));
        reach.push_back(kQuickTestMargin * std::ssize(roots) * noise /
                        std::max(steepness, kWideEpsilon * noise / Magnitude(root)));
    }
    int largest = 0;
    for (std::size_t i = 0; i < roots.size(); ++i) {
        int crowd = 0;
        for (std::size_t j = 0; j < roots.size(); ++j) {
            const Extended common = std::min(reach[i], reach[j]);
            if (std::norm(roots[i] - roots[j]) <= common * common) ++crowd;
        }
        largest = std::max(largest, crowd);
    }
    return largest;
}

/// A coefficient that is zero, or small by cancellation, still has the rounding of our own sums.
std::vector<Extended> Tolerances(const WidePolynomial& p, const std::vector<Complex>& roots,
                                 Extended uncertainty) {
    std::vector<Extended> tolerances = {2 * kWideEpsilon * std::ssize(p) * std::abs(p.back())};
    for (const Complex root : roots) {
        tolerances = MultiplyPolynomialsExt(tolerances, {Magnitude(root), 1});
    }
    for (std::size_t i = 0; i < p.size(); ++i) {
        tolerances[i] += kRoundings * uncertainty * std::abs(p[i]);
    }
    return tolerances;
}

class RepetitionSearch {
public:
    RepetitionSearch(const WidePolynomial& p, const std::vector<Complex>& roots, int crowd,
                     Extended uncertainty)
        : tolerances_(Tolerances(p, roots, uncertainty)), uncertainty_(uncertainty), found_{{}, p} {
        derivatives_.push_back(p);
        for (int i = 0; i < crowd; ++i) derivatives_.push_back(Derivative(derivatives_.back()));
    }

    /// The highest multiplicities first, since a root of one passes for every lower one too. Among
    /// many ill-defined roots some can always be made to coincide, which shows nothing; so doubtful
    /// repetitions are taken only once an evident one has been found.
    Factorisation Run() {
        const int highest = static_cast<int>(derivatives_.size()) - 1;
        int multiplicity = highest;
        while (multiplicity >= 2 && !TakeRoot(multiplicity)) --multiplicity;
        if (found_.repeated.empty()) return found_;
        for (multiplicity = highest; multiplicity >= 2;) {
            if (!TakeRoot(multiplicity)) --multiplicity;
        }
        return found_;
    }

private:
    /// Moves one more root of this multiplicity out of the rest, if there is one.
    bool TakeRoot(int multiplicity) {
        for (const Complex root : Candidates(multiplicity)) {
            Factorisation guess = found_;
            guess.repeated.push_back({FactorOf(root), multiplicity});
            for (int i = 0; i < multiplicity; ++i) guess.rest = Deflated(guess.rest, root);
            if (guess.rest.empty()) continue;
            if (auto fitted = FitFactors(std::move(guess), derivatives_.front(), tolerances_)) {
                found_ = std::move(*fitted);
                return true;
            }
        }
        return false;
    }

    /// The likeliest first.
    std::vector<Complex> Candidates(int multiplicity) const {
        std::vector<Complex> roots = SearchRoots(Derivative(found_.rest, multiplicity - 1));
        std::erase_if(roots,
                      [&](Complex z) { return z.imag() < 0 || !MayRepeat(z, multiplicity); });
        const WidePolynomial below = Derivative(found_.rest, multiplicity - 2);
        std::ranges::sort(roots, {}, [&](Complex z) { return RelativeResidual(below, z); });
        roots.resize(std::min(roots.size(), kMostTries));
        return roots;
    }

    /// Asks the input, since the uncertainty of the rest is not known.
    bool MayRepeat(Complex z, int multiplicity) const {
        Extended level = kQuickTestMargin * uncertainty_;
        if (found_.repeated.empty()) {
            level = std::min(level, RelativeResidual(derivatives_[multiplicity], z) / kEvidentGap);
        }
        const auto vanishesAt = [&](Complex at) {
            // Downward, since a high derivative is the likeliest to say no.
            return std::all_of(derivatives_.rend() - multiplicity, derivatives_.rend(),
                               [&](const auto& p) { return RelativeResidual(p, at) <= level; });
        };
        if (vanishesAt(z)) return true;
        return vanishesAt(
            z - NewtonStep(derivatives_[multiplicity - 1], derivatives_[multiplicity], z));
    }

    /// From the input itself upward.
    std::vector<WidePolynomial> derivatives_;
    std::vector<Extended> tolerances_;
    Extended uncertainty_;
    Factorisation found_;
};

/// Of each pair, the member above the axis.
std::vector<Complex> UpperRoots(const Factorisation& factors) {
    std::vector<Complex> roots = SearchRoots(factors.rest);
    for (const RepeatedFactor& factor : factors.repeated) {
        for (const Complex root : SearchRoots(factor.base)) {
            roots.insert(roots.end(), factor.multiplicity, root);
        }
    }
    std::erase_if(roots, [](Complex z) { return z.imag() < 0; });
    return roots;
}

/// Gives each place of the list to the nearest of the new roots.
std::vector<Complex> InPlacesOf(const std::vector<Complex>& places, std::vector<Complex> upper) {
    std::vector<Complex> roots;
    while (!upper.empty()) {
        const Complex place = places[roots.size()];
        const Complex mirrored = {place.real(), std::abs(place.imag())};
        const auto nearest =
            std::ranges::min_element(upper, {}, [=](Complex z) { return std::norm(z - mirrored); });
        roots.push_back(place.imag() < 0 ? std::conj(*nearest) : *nearest);
        if (nearest->imag() != 0) roots.push_back(std::conj(roots.back()));
        upper.erase(nearest);
    }
    return roots;
}

}  // namespace

std::vector<Complex> GatherRepeatedRoots(const WidePolynomial& p, std::vector<Complex> roots,
                                         Extended uncertainty) {
    const int crowd = LargestCrowd(p, roots, uncertainty);
    if (crowd < 2) return roots;
    const Factorisation factors = RepetitionSearch(p, roots, crowd, uncertainty).Run();
    return factors.repeated.empty() ? roots : InPlacesOf(roots, UpperRoots(factors));
}

}  // namespace v2k
