/*
 * Builds the transfer functions of the schemes' blocks from a drive and its model, keyed by file
 * name. Small helpers make the elementary links, and AllLinks merges the groups for regulators,
 * plant and feedback. A coefficient out of range is only marked while the groups are built;
 * AllLinks looks for the marks at the end and refuses the whole set. The input links are made
 * apart, because they depend on the pass.
 */
#include "synthesis/link_files.h"

#include <algorithm>

#include "synthesis/regulators.h"

namespace v2k::synthesis {
namespace {

/// A coefficient that Real48 cannot hold becomes Max(), by which AllLinks finds it.
Real48 Coefficient(Extended x) { return Real48::Checked(x).value_or(Real48::Max()); }

// Coefficients run from the lowest power of s upwards, so {1, T} means 1 + T·s. The two lists may
// differ in length.
TransferFunction Ratio(const std::vector<Extended>& b, const std::vector<Extended>& a) {
    Polynomial numerator(b.size());
    Polynomial denominator(a.size());
    std::ranges::transform(b, numerator.begin(), Coefficient);
    std::ranges::transform(a, denominator.begin(), Coefficient);
    return TransferFunction::Of(numerator, denominator);
}

// Only the upper end is tested, because zero is a proper coefficient: the denominator of an
// integrator is {0, T}.
bool FitsTheFile(const LinkFileSet::value_type& link) {
    return std::ranges::all_of(link.second.pairs, [](const CoefficientPair& pair) {
        return pair.b < Real48::Max() && pair.a < Real48::Max();
    });
}

// Keeps the divisor as the denominator instead of dividing: resistors of 20 and 10 are stored as
// 20 over 10.
TransferFunction Gain(Real48 k, Real48 divisor = 1) { return {{{k, divisor}}}; }
TransferFunction Lag(Extended k, Extended T) { return Ratio({k}, {1, T}); }
TransferFunction Integrator(Extended k, Extended T) { return Ratio({k}, {0, T}); }
// Written pair by pair, numerator first, for each power of s: (1 + T·s) / (T·s).
TransferFunction IntegralPart(Real48 T) { return {{{1, 0}, {T, T}}}; }
TransferFunction Derivative(Extended k, Extended T) { return Ratio({0, k * T}, {1, T}); }

/// The regulator, the converter and the armature, whose gains multiply to A, closed through a
/// sensor of gain kd.
TransferFunction ClosedCurrentLoop(const DriveModel& m, Extended Trt, Extended A, Extended kd) {
    // The product (1 + Ttp·s)(1 + Tdt·s) expands to 1 + lagSum·s + lagProduct·s². With 0.01 and
    // 0.002 these are 0.012 and 0.00002. Tdt also appears in the numerators, since the sensor's
    // lag lies in the feedback path.
    const Extended lagSum = m.Ttp + m.Tdt;
    const Extended lagProduct = m.Ttp * m.Tdt;
    if (Trt == m.Tya) {  // The regulator's zero cancels the armature's pole.
        return Ratio({A, m.Tdt * A}, {A * kd, Trt, lagSum * Trt, lagProduct * Trt});
    }
    // The full form, of fourth order where the cancelled one is of third. The comparison above is
    // exact, so a Trt that differs from Tya in its last digit comes here.
    return Ratio({A, (m.Tdt + Trt) * A, A * Trt * m.Tdt},
                 {A * kd, (A * kd + 1) * Trt, (m.Tya + lagSum) * Trt,
                  (lagSum * m.Tya + lagProduct) * Trt, lagProduct * m.Tya * Trt});
}

// The set of names is the same for both regulator types: a P regulator gets a unit gain for
// v2k-trs.prf, which passes the signal unchanged. In the normalised loop the sensor's gain is 1
// and 1 / rn replaces ktp / Rya.
LinkFileSet RegulatorLinks(const DriveData& d, const DriveModel& m) {
    return {
        {"kontok.prf", ClosedCurrentLoop(m, d.Trt.Wide(), d.Krt.Wide() * m.ktp / m.Rya, m.kdt)},
        {"nkontok.prf", ClosedCurrentLoop(m, d.Trt.Wide(), d.KrtN.Wide() / m.rn, 1)},
        {"v2k-krt.prf", Gain(d.Krt)},
        {"n2k-krt.prf", Gain(d.KrtN)},
        {"v1k-krt.prf", Gain(d.KrtOpt)},
        {"n1k-krt.prf", Gain(d.KrtOptN)},
        {"v2k-krs.prf", Gain(d.Krs)},
        {"n2k-krs.prf", Gain(d.KrsN)},
        {"v1k-krs.prf", Gain(d.KrsOpt)},
        {"n1k-krs.prf", Gain(d.KrsOptN)},
        {"v2k-trt.prf", IntegralPart(d.Trt)},
        {"v2k-trs.prf", d.HasPISpeedRegulator() ? IntegralPart(d.Trs) : Gain(1)},
        {"v2k-r1.prf", Gain(d.Rtg, m.Rzs)},
        {"v2k-r2.prf", Gain(d.Rdt, m.Rzt)},
    };
}

// Inertias are integrators, 1 / (J·s). The elastic link is C / s in absolute units but 1 /
// (Cn_inv·s) in normalised ones, because Cn_inv is a compliance.
LinkFileSet PlantLinks(const DriveModel& m) {
    // clang-format off
    return {
        {"v2k-tp.prf", Lag(m.ktp, m.Ttp)},         {"n2k-tp.prf", Lag(1, m.Ttp)},
        {"v2k-dv.prf", Lag(1 / m.Rya, m.Tya)},     {"n2k-dv.prf", Lag(1 / m.rn, m.Tya)},
        {"v2k-dt.prf", Lag(m.kdt, m.Tdt)},         {"n2k-dt.prf", Lag(1, m.Tdt)},
        {"v2k-tg.prf", Lag(m.ktg, m.Ttg)},         {"n2k-tg.prf", Lag(1, m.Ttg)},
        {"v2k-j1.prf", Integrator(1, m.J1)},       {"n2k-tm1.prf", Integrator(1, m.Tj1)},
        {"v2k-j2.prf", Integrator(1, m.J2)},       {"n2k-tm2.prf", Integrator(1, m.Tj2)},
        {"v2k-c.prf", Integrator(m.C, 1)},         {"n2k-tc.prf", Integrator(1, m.Cn_inv)},
        {"v2k-a1.prf", Gain(kBeta1)},              {"n2k-kf1.prf", Gain(m.beta1n)},
        {"v2k-a2.prf", Gain(kBeta2)},              {"n2k-kf2.prf", Gain(m.beta2n)},
        {"v2k-b.prf", Gain(m.beta12)},             {"n2k-kc.prf", Gain(m.beta12n)},
        {"v1k-js.prf", Integrator(m.cF, m.Jsum)},  {"n1k-tm.prf", Integrator(1, m.Tjsum)},
        {"v2k-cd.prf", Gain(m.cF)},
        {"v1k-1cd.prf", Gain(1, m.cF)},
    };
    // clang-format on
}

/// Link 1 takes the motor's speed; links 2 and 3, in series, that of the output shaft. The factor
/// stands once in the chain that is in use.
LinkFileSet FeedbackLinks(const DriveData& d, const std::string& prefix, Extended factor) {
    // An idle link is written as a zero gain rather than left out, so a file from an earlier
    // feedback kind is overwritten.
    const TransferFunction off = Gain(0);
    const TransferFunction scaled = Derivative(factor, d.Toc().Wide());
    const std::array<std::array<TransferFunction, 3>, 4> byKind = {{
        {off, off, off},
        {scaled, off, off},
        {off, scaled, Gain(1)},
        {off, Derivative(1, d.Toc().Wide()), scaled},
    }};
    // The rows stand in the numerical order of FeedbackKind, so a new kind needs its row at the
    // same place; at() throws if there is none.
    const auto& [first, second, third] = byKind.at(static_cast<int>(d.feedbackKind));
    return {{prefix + "1.prf", first}, {prefix + "2.prf", second}, {prefix + "3.prf", third}};
}

}  // namespace

OrRefusal<LinkFileSet> AllLinks(const DriveData& drive) {
    const auto calculated = CalculateDrive(drive);
    if (!calculated) return calculated.Error();
    // From here on the links use the calculated data `d`, not the argument `drive`.
    const auto& [d, m] = *calculated;
    if (!IsTuned(d)) {
        return Refusal{
            "Регуляторы еще не настроены. Сначала выберите пункт\n"
            "\"Расчет параметров системы\" и в нем одну из настроек."_cp};
    }
    // merge() keeps an entry that is already there and leaves out a second one of the same name,
    // so names must stay distinct across the groups.
    LinkFileSet links = RegulatorLinks(d, m);
    links.merge(PlantLinks(m));
    links.merge(FeedbackLinks(d, "v2k-oc", 1));
    // The normalised schemes, too, feed these links from the real tachogenerator.
    links.merge(FeedbackLinks(d, "n2k-oc", 1 / m.ktg));
    // Wn * ktg is no link of this set but the reference that InputLinks writes. It is judged here
    // because InputLinks cannot refuse.
    if (!std::ranges::all_of(links, FitsTheFile) || !IsUsable(m.Wn * m.ktg)) return OutOfRange();
    return links;
}

LinkFileSet InputLinks(const DriveParameters& params, Pass pass) {
    // Exactly one input is on. With Wn = 100, ktg = 0.1 and Mn = 50, the reference pass gives 10
    // for v2k-uz.prf and 0 for v2k-mc.prf, the load pass 0 and 50.
    const Real48 reference = pass == Pass::Reference ? 1 : 0;
    const Real48 load = 1 - reference;
    return {
        {"n2k-uz.prf", Gain(reference)},
        {"v2k-uz.prf", Gain(reference * params.Wn * params.ktg)},
        {"n2k-mc.prf", Gain(load)},
        {"v2k-mc.prf", Gain(load * params.Mn)},
    };
}

}  // namespace v2k::synthesis
