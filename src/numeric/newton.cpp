#include "numeric/newton.h"

#include <algorithm>
#include <cmath>

#include "numeric/memo.h"

namespace v2k {
namespace {

/// From afar a step gains only 1/n of the distance, and a repeated root is approached as slowly.
constexpr int kMostSteps = 300;
constexpr int kMostRestarts = 8;
constexpr int kMostHalvings = 60;
constexpr int kFinishingSteps = 3;

/// Zero where b is.
Complex Quotient(Complex a, Complex b) {
    return b == Complex() ? 0 : a * (std::conj(b) / std::norm(b));
}

/// A point with what the next test and the next step need there.
struct Point {
    Complex z;
    Complex value;
    Complex slope;
    /// SumOfTermSizes of p at |z|.
    Extended termSizes = 0;
};

/// The search for one root of a monic polynomial that has none at the origin.
class NewtonRootIteration {
public:
    explicit NewtonRootIteration(const WidePolynomial& p)
        : p_(p), slope_(Derivative(p)), noise_(2 * kWideEpsilon * std::ssize(p)) {}

    /// A real root has no imaginary part at all.
    Complex Run() const {
        Point point = Iterate(StartPoint());
        for (int attempt = 1; attempt <= kMostRestarts && !IsRoot(point); ++attempt) {
            const Point other = Descend(std::polar<Extended>(InnerRadius(), attempt));
            if (!(Residual(point) < Residual(other))) point = other;
        }
        point = Finish(point);
        const Point onAxis = At(point.z.real());
        return IsReal(point, onAxis) ? Finish(onAxis).z : point.z;
    }

private:
    /// The three sums in one pass, each added in the order of EvaluatePolynomialComplex and
    /// SumOfTermSizes, so that each comes out the same; apart, each would wait on its own
    /// previous term.
    Point At(Complex z) const {
        const Extended radius = Magnitude(z);
        const auto last = std::ssize(p_) - 1;
        Extended re = 0;
        Extended im = 0;
        Extended slopeRe = 0;
        Extended slopeIm = 0;
        Extended sizes = 0;
        for (auto i = last; i >= 0; --i) {
            if (i < last) HornerStep(slopeRe, slopeIm, z, slope_[i]);
            HornerStep(re, im, z, p_[i]);
            sizes = sizes * radius + std::abs(p_[i]);
        }
        return {z, {re, im}, {slopeRe, slopeIm}, sizes};
    }
    /// As RelativeResidual has it.
    static Extended Residual(const Point& point) {
        const Extended residual = Magnitude(point.value);
        return residual == 0 ? 0 : residual / point.termSizes;
    }
    bool IsRoot(const Point& point) const { return Residual(point) <= noise_; }
    static Extended Height(const Point& point) { return std::norm(point.value); }
    static Complex StepFrom(const Point& point) { return Quotient(point.value, point.slope); }

    /// The way down to the axis is tested too: another root may lie right below a pair.
    bool IsReal(const Point& point, const Point& onAxis) const {
        const Extended level = 2 * std::max(noise_, Residual(point));
        return Residual(onAxis) <= level &&
               Residual(At({point.z.real(), point.z.imag() / 3})) <= level;
    }

    /// It decides the order in which the roots are found, and so listed.
    Complex StartPoint() const {
        const auto [least, most] = std::ranges::minmax(p_);
        const Extended radius = std::exp(std::log(std::max(-least, most)) / (std::ssize(p_) - 1));
        const Extended x = 0.97L * (least < 0 ? radius : -radius);
        return {x, x / 4};
    }

    /// No root is nearer to the origin than this.
    Extended InnerRadius() const {
        Extended radius = std::numeric_limits<Extended>::max();
        for (int i = 1; i < std::ssize(p_); ++i) {
            if (p_[i] != 0) radius = std::min(radius, std::pow(std::abs(p_[0] / p_[i]), 1.0L / i));
        }
        return radius / 2;
    }

    /// Full steps, which may also go round in a circle or astray.
    Point Iterate(Complex z) const {
        for (int i = 0; i < kMostSteps; ++i) {
            const Point point = At(z);
            const Extended level = noise_ * point.termSizes;
            if (!(std::norm(point.value) > level * level)) return point;
            z -= StepFrom(point);
        }
        return At(z);
    }

    /// Only steps that lower |p|, which has no minimum but at a root. A step that fails is halved
    /// and turned, to get off a saddle.
    Point Descend(Complex start) const {
        constexpr Complex kHalfTurned = {0.4L, 0.3L};
        Point point = At(start);
        for (int i = 0; i < kMostSteps && !IsRoot(point); ++i) {
            Complex step = StepFrom(point);
            const Extended longest = 3 * Magnitude(point.z);
            if (Magnitude(step) > longest) step *= longest / Magnitude(step);
            Point next = At(point.z - step);
            for (int halvings = 0; !(Height(next) < Height(point)); ++halvings) {
                if (halvings == kMostHalvings) return point;
                step *= kHalfTurned;
                next = At(point.z - step);
            }
            point = next;
        }
        return point;
    }

    Point Finish(Point point) const {
        for (int i = 0; i < kFinishingSteps; ++i) {
            const Point next = At(point.z - StepFrom(point));
            if (!(Height(next) < Height(point))) break;
            point = next;
        }
        return point;
    }

    const WidePolynomial& p_;
    WidePolynomial slope_;
    /// The relative residual that rounding alone may cause.
    Extended noise_;
};

void MakeMonic(WidePolynomial& p) {
    const Extended leading = p.back();
    for (Extended& coefficient : p) coefficient /= leading;
}

/// The roots of s^2 + a s + b: the greater first, or the one below the axis.
std::array<Complex, 2> QuadraticRoots(Extended a, Extended b) {
    const Extended middle = -a / 2;
    const Extended discriminant = middle * middle - b;
    const Extended half = std::sqrt(std::abs(discriminant));
    if (discriminant < 0) return {Complex(middle, -half), Complex(middle, half)};
    // The root nearer to the origin would be lost in a difference.
    const Extended outer = middle + std::copysign(half, middle);
    return {std::max(outer, b / outer), std::min(outer, b / outer)};
}

std::vector<Complex> Searched(WidePolynomial p) {
    std::vector<Complex> roots;
    roots.reserve(p.size());
    while (p.size() > 1) {
        MakeMonic(p);
        if (p.size() == 3 && p[0] != 0) {
            for (const Complex root : QuadraticRoots(p[1], p[0])) roots.push_back(root);
            break;
        }
        const Complex root = p[0] == 0 || p.size() == 2 ? -p[0] : NewtonRootIteration(p).Run();
        roots.push_back(root);
        if (root.imag() != 0) roots.push_back(std::conj(root));
        p = Deflated(p, root);
    }
    return roots;
}

}  // namespace

Complex NewtonStep(const WidePolynomial& p, const WidePolynomial& slope, Complex z) {
    return Quotient(EvaluatePolynomialComplex(p, z), EvaluatePolynomialComplex(slope, z));
}

std::vector<Complex> SearchRoots(const WidePolynomial& p) {
    // The search depends on the coefficients alone. The cancellation and the check for near pairs
    // look for repeated roots in the same polynomials with two uncertainties, and search the same
    // derivatives and factors for each.
    thread_local Memo<std::vector<Complex>> searched;
    return searched.Remembered([&] { return BitKey().Add(p); }, [&] { return Searched(p); });
}

}  // namespace v2k
