/*
 * Fits a product of repeated factors and a rest to a polynomial by repeated linear least squares.
 * The misfit is p minus the product, each coefficient divided by its tolerance, so that one unit
 * means the same at every power of s. Each round turns that misfit into changes of the free
 * coefficients and measures it again, until the squared misfit is small enough or stops shrinking
 * fast. Multiplicities and degrees stay as the guess has them.
 */
#include "numeric/factor_fit.h"

#include <cmath>
#include <numeric>

namespace v2k {
namespace {

constexpr int kMostSteps = 10;

using Column = std::vector<Extended>;

Extended Dot(const Column& a, const Column& b) {
    return std::inner_product(a.begin(), a.end(), b.begin(), Extended{0});
}

/// Takes from `column` its part along `direction`, and tells how many times that was.
Extended ProjectOut(Column& column, const Column& direction, Extended directionNorm) {
    // A column that is wholly a combination of earlier ones may be left with norm zero; its share
    // is then 0 instead of a division by zero.
    const Extended share = directionNorm > 0 ? Dot(column, direction) / directionNorm : 0;
    for (std::size_t i = 0; i < column.size(); ++i) column[i] -= share * direction[i];
    return share;
}

/// The combination of the columns that is nearest to the target (modified Gram-Schmidt).
Column LeastSquares(std::vector<Column> columns, Column target) {
    const auto count = static_cast<int>(columns.size());
    std::vector<Column> shares(count, Column(count));
    Column solution(count);
    for (int i = 0; i < count; ++i) {
        const Extended norm = Dot(columns[i], columns[i]);
        for (int j = i + 1; j < count; ++j) shares[i][j] = ProjectOut(columns[j], columns[i], norm);
        solution[i] = ProjectOut(target, columns[i], norm);
    }
    // Back substitution from the last column: shares[i] is zero up to and including i, so only
    // solutions that are already final enter.
    for (int i = count - 1; i >= 0; --i) solution[i] -= Dot(shares[i], solution);
    return solution;
}

/// `product` times the repeated factors; the one that is named takes part once less.
WidePolynomial TimesFactors(WidePolynomial product, const Factorisation& factors,
                            const RepeatedFactor* onceLess = nullptr) {
    for (const RepeatedFactor& factor : factors.repeated) {
        // The factor is recognised by its address, so onceLess must point into factors.repeated
        // itself. With multiplicity 3 it is then multiplied in twice.
        for (int i = &factor == onceLess ? 1 : 0; i < factor.multiplicity; ++i) {
            product = MultiplyPolynomialsExt(product, factor.base);
        }
    }
    return product;
}

/// p * s^shift, each coefficient in units of its tolerance.
Column Weighted(const WidePolynomial& p, std::size_t shift, const Column& tolerances) {
    Column column(tolerances.size());
    for (std::size_t i = 0; i < p.size(); ++i) column[i + shift] = p[i] / tolerances[i + shift];
    return column;
}

Column Misfit(const Factorisation& factors, const WidePolynomial& p, const Column& tolerances) {
    WidePolynomial difference = TimesFactors(factors.rest, factors);
    // The product needs at least as many coefficients as p, and no more than there are tolerances.
    for (std::size_t i = 0; i < p.size(); ++i) difference[i] = p[i] - difference[i];
    return Weighted(difference, 0, tolerances);
}

Factorisation Improved(Factorisation factors, const Column& misfit, const Column& tolerances) {
    // These point into the coefficients of factors, so none of its vectors may be resized before
    // the changes are added.
    std::vector<Extended*> unknowns;
    std::vector<Column> slopes;
    const auto vary = [&](WidePolynomial& part, std::size_t count, const WidePolynomial& slope) {
        for (std::size_t i = 0; i < count; ++i) {
            unknowns.push_back(&part[i]);
            slopes.push_back(Weighted(slope, i, tolerances));
        }
    };
    // The product is linear in the rest: its slope along coefficient i is the product of all the
    // powers, times s^i.
    vary(factors.rest, factors.rest.size(), TimesFactors({1}, factors));
    for (RepeatedFactor& factor : factors.repeated) {
        WidePolynomial slope = TimesFactors(factors.rest, factors, &factor);
        for (Extended& coefficient : slope) coefficient *= factor.multiplicity;
        // The leading coefficient is left out and stays 1; if it were free, a scale could move
        // between base and rest without changing the product.
        vary(factor.base, factor.base.size() - 1, slope);
    }
    const Column changes = LeastSquares(std::move(slopes), misfit);
    for (std::size_t i = 0; i < changes.size(); ++i) *unknowns[i] += changes[i];
    return factors;
}

/// How many conditions the repetitions put on the coefficients.
int Conditions(const Factorisation& factors) {
    int count = 0;
    for (const RepeatedFactor& factor : factors.repeated) {
        // A quadratic base with multiplicity 3 gives (3 - 1) * 2 = 4: six roots are set by two
        // coefficients.
        count += (factor.multiplicity - 1) * (static_cast<int>(factor.base.size()) - 1);
    }
    return count;
}

}  // namespace

std::optional<Factorisation> FitFactors(Factorisation guess, const WidePolynomial& p,
                                        const std::vector<Extended>& tolerances) {
    Column misfit = Misfit(guess, p, tolerances);
    for (int step = 0; step < kMostSteps; ++step) {
        const Extended before = Dot(misfit, misfit);
        guess = Improved(std::move(guess), misfit, tolerances);
        misfit = Misfit(guess, p, tolerances);
        const Extended after = Dot(misfit, misfit);
        // The sum of squares may reach one squared tolerance per condition. A misfit that is not a
        // number fails this test and the next, which ends the loop after the first step.
        if (after <= Conditions(guess)) return guess;
        // The first step may overshoot; after it, a fit that exists is approached fast.
        if (step > 0 && !(after < before / 4)) break;
    }
    return std::nullopt;
}

}  // namespace v2k
