#include "numeric/roots.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "numeric/newton.h"
#include "numeric/repeated_roots.h"

namespace v2k {
namespace {

constexpr Extended kDoubtfulShare = 0.1L;

/// A root that the input would move further than this belongs to a crowd. The errors of a crowd
/// make up for each other, which they would no longer do once each member was refined alone.
constexpr Extended kLongestRefinement = 1e-15L;

/// How far the uncertainty of the coefficients may move a root that keeps its multiplicity: enough
/// to tell whether a pair may lie on the imaginary axis.
Extended ErrorOf(Complex root, const std::vector<Complex>& roots, const WidePolynomial& p,
                 Extended uncertainty) {
    const WidePolynomial simple =
        Derivative(p, static_cast<int>(std::ranges::count(roots, root)) - 1);
    const Extended noise = uncertainty * SumOfTermSizes(simple, Magnitude(root));
    const Extended steepness = Magnitude(EvaluatePolynomialComplex(Derivative(simple), root));
    return noise < steepness * Magnitude(root) ? noise / steepness : Magnitude(root);
}

/// Roots that the uncertainty cannot tell apart move together, m of them by the m-th root of the
/// noise: a cluster is one disc about the centre of its members.
struct Cluster {
    std::vector<std::size_t> members;
    Complex centre;
    /// How far the noise moves roots that stand at the centre.
    Extended reach = 0;
    /// The reach, and the member furthest from the centre.
    Extended radius = 0;
};

/// Where m roots stand at c, p is about |lead| (z - c)^m times the product of c - z over the other
/// roots; the noise reaches that at |z - c| = reach.
Extended ReachOf(const Cluster& cluster, const std::vector<Complex>& roots, const WidePolynomial& p,
                 Extended uncertainty) {
    const Extended noise = uncertainty * SumOfTermSizes(p, Magnitude(cluster.centre));
    if (noise == 0) return 0;
    Extended logOfRest = std::log(std::abs(p.back()));
    for (std::size_t j = 0; j < roots.size(); ++j) {
        if (std::ranges::binary_search(cluster.members, j)) continue;
        const Extended distance = Magnitude(cluster.centre - roots[j]);
        if (distance == 0) return std::numeric_limits<Extended>::infinity();
        logOfRest += std::log(distance);
    }
    return std::exp((std::log(noise) - logOfRest) / std::ssize(cluster.members));
}

void Measure(Cluster& cluster, const std::vector<Complex>& roots, const WidePolynomial& p,
             Extended uncertainty) {
    Complex sum = 0;
    for (const std::size_t i : cluster.members) sum += roots[i];
    cluster.centre = sum / static_cast<Extended>(cluster.members.size());
    cluster.reach = ReachOf(cluster, roots, p, uncertainty);
    cluster.radius = cluster.reach;
    for (const std::size_t i : cluster.members) {
        cluster.radius =
            std::max(cluster.radius, cluster.reach + Magnitude(roots[i] - cluster.centre));
    }
}

/// Joins the first two clusters whose discs meet; false when there are none.
bool JoinTwo(std::vector<Cluster>& clusters, const std::vector<Complex>& roots,
             const WidePolynomial& p, Extended uncertainty) {
    for (auto a = clusters.begin(); a != clusters.end(); ++a) {
        for (auto b = a + 1; b != clusters.end(); ++b) {
            if (Magnitude(a->centre - b->centre) > a->radius + b->radius) continue;
            a->members.insert(a->members.end(), b->members.begin(), b->members.end());
            std::ranges::sort(a->members);
            Measure(*a, roots, p, uncertainty);
            clusters.erase(b);
            return true;
        }
    }
    return false;
}

/// How far the uncertainty of the coefficients may move each root, counting every root that it
/// cannot tell from it. A root at the origin is read off the coefficients, and is exact.
std::vector<Extended> ErrorsOf(const std::vector<Complex>& roots, const WidePolynomial& p,
                               Extended uncertainty) {
    std::vector<Cluster> clusters;
    for (std::size_t i = 0; i < roots.size(); ++i) {
        const auto same = std::ranges::find_if(
            clusters, [&](const Cluster& c) { return roots[c.members.front()] == roots[i]; });
        if (same == clusters.end()) {
            clusters.push_back({{i}});
        } else {
            same->members.push_back(i);
        }
    }
    for (Cluster& cluster : clusters) Measure(cluster, roots, p, uncertainty);
    while (JoinTwo(clusters, roots, p, uncertainty)) {
    }
    std::vector<Extended> errors(roots.size());
    for (const Cluster& cluster : clusters) {
        for (const std::size_t i : cluster.members) {
            errors[i] =
                roots[i] == Complex{} ? 0 : cluster.reach + Magnitude(roots[i] - cluster.centre);
        }
    }
    return errors;
}

void Refine(std::vector<Complex>& roots, const WidePolynomial& p) {
    const WidePolynomial slope = Derivative(p);
    for (Complex& root : roots) {
        const Complex step = NewtonStep(p, slope, root);
        if (Magnitude(step) <= kLongestRefinement * Magnitude(root)) root -= step;
    }
}

/// Puts a pair on the real or the imaginary axis where it cannot be told from one that lies there.
Complex Settled(Complex root, const std::vector<Complex>& roots, const WidePolynomial& p,
                const RootOptions& options) {
    if (std::abs(root.imag()) <= options.pairTolerance * std::abs(root.real())) return root.real();
    const Complex onAxis = {0, root.imag()};
    const Extended uncertainty = 2 * options.uncertainty;
    const bool undamped = RelativeResidual(p, onAxis) <= uncertainty &&
                          std::abs(root.real()) <= ErrorOf(root, roots, p, uncertainty);
    return undamped ? onAxis : root;
}

RootEcho EchoOf(Complex wide, Extended error) {
    const Root root = {wide.real(), std::abs(wide.imag())};
    const auto inDoubt = [=](Extended part) {
        return part != 0 && (error > kDoubtfulShare * std::abs(part) || !Real48::Checked(part));
    };
    return {root, error, inDoubt(wide.real()) || inDoubt(wide.imag())};
}

/// The roots as the search finds them, before the options have their say.
std::vector<Complex> SearchedRoots(const WidePolynomial& rest) {
    std::vector<Complex> found = SearchRoots(rest);
    Refine(found, rest);
    return found;
}

std::vector<Complex> WideRootsOf(const WidePolynomial& p, const RootOptions& options) {
    WidePolynomial rest = Trimmed(p);
    const auto lowest = std::ranges::find_if(rest, [](Extended a) { return a != 0; });
    std::vector<Complex> roots(lowest - rest.begin());
    rest.erase(rest.begin(), lowest);

    std::vector<Complex> found =
        GatherRepeatedRoots(rest, SearchedRoots(rest), options.uncertainty);
    for (const Complex root : found) roots.push_back(Settled(root, found, rest, options));
    std::ranges::reverse(roots);
    return roots;
}

}  // namespace

std::vector<Complex> FindWideRoots(const WidePolynomial& p, const RootOptions& options) {
    return WideRootsOf(p, options);
}

FoundRoots FindRoots(const Polynomial& p, const RootListener& echo, const RootOptions& options) {
    WidePolynomial wide = Widened(p);
    std::vector<Complex> roots = FindWideRoots(wide, options);
    RootList list = StoredRoots(roots);
    FoundRoots found = {std::move(wide), options, std::move(roots), std::move(list)};
    EchoRoots(found, echo);
    return found;
}

RootList StoredRoots(const std::vector<Complex>& roots) {
    RootList list;
    list.reserve(roots.size());
    for (const Complex root : roots) list.push_back({root.real(), root.imag()});
    return list;
}

void EchoRoots(const FoundRoots& found, const RootListener& echo) {
    const auto& [wide, options, roots, list, chosen] = found;
    const std::vector<Extended> errors =
        echo ? ErrorsOf(roots, wide, options.uncertainty) : std::vector<Extended>{};
    for (auto i = std::ssize(roots) - 1; echo && i >= 0; i -= list[i].im == 0 ? 1 : 2) {
        echo(EchoOf(roots[i], errors[i]));
    }
}

RootList FindPolynomialRoots(const Polynomial& p, const RootListener& echo,
                             const RootOptions& options) {
    return FindRoots(p, echo, options).stored;
}

}  // namespace v2k
