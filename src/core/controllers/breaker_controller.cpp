/*
 * Computes breaking-wave limits for one breaker index and writes them as typed values plus display
 * lines. runBreakingLimits runs the local calculate inside recordFailure, so a range or
 * floating-point stop becomes the result's failure while lines already written stay. calculate
 * reads the four main fields and forces item AtDepth for Battjes-Janssen and Nelson. It
 * range-checks only the fields that index and item use, derives the deep-water wavelength L0, then
 * branches per index. BreakerForm applies the same item rule on the form side: setItem is ignored
 * while the index offers no item choice.
 */
#include "controllers/breaker_controller.h"

#include <cmath>
#include <numbers>

#include "breaking/breaker_formulas.h"
#include "common/field_parse.h"
#include "format/number_format.h"
#include "settings/coefficient_editor.h"
#include "shoaling/breaker_height.h"

namespace nagiro {

namespace {

// Nelson's constant-depth limit applies up to this slope (so that 0.01 qualifies).
constexpr double kNelsonConstantDepthSlope = 0.01001;

// Parses the field's text as a float, passing kBreakerTextInputs so the read can refer to that
// field's entry; range checks are left to require, which calculate calls only for the fields in
// use.
double number(const BreakerInputs& in, std::string BreakerInputs::*member) {
    return readInput<BreakerInputs>(in, member, kBreakerTextInputs,
                                    [](std::string_view t) { return readFloat(t); });
}

// A field the index and item use, inside its range.
void require(std::string BreakerInputs::*member, double value) {
    // The bounds come from the field's entry in kBreakerTextInputs; for example, depth must be
    // above 0 and at most 1e4.
    checkInputRange<BreakerInputs>(member, kBreakerTextInputs, value);
}

void addValue(BreakerResult& r, const char* key, const char* label, double value, const char* unit,
              const char* pattern) {
    // The typed value's text always has three decimals, while the display line uses the caller's
    // pattern, so the words around the digits appear only on the line.
    r.addLineValue({key, label, value, unit, formatPattern(value, "0.000")},
                   formatPattern(value, pattern));
}

// Used for the AtDepth item, where the breaking depth is the given depth h.
void addHeightAndRatio(BreakerResult& r, double Hb, double h) {
    addValue(r, "hb_height", "Hb", Hb, "m", "  Hb = 0.000 m");
    addValue(r, "hb_over_depth", "Hb/hb", Hb / h, "", "  Hb/hb = 0.000");
}

// The ratio uses the breaking depth the formula found, not the depth field.
void addBreakingPoint(BreakerResult& r, const BreakerPoint& p) {
    addValue(r, "hb_height", "Hb", p.Hb, "m", "  Hb = 0.000 m");
    addValue(r, "hb_depth", "hb", p.hb, "m", "  hb = 0.000 m");
    addValue(r, "hb_over_depth", "Hb/hb", p.Hb / p.hb, "", "  Hb/hb = 0.000");
}

void calculate(const BreakerInputs& in, const CoefficientSet& c, BreakerResult& r) {
    // guard.check at the end reports floating-point trouble raised by any formula in between.
    FpGuard guard;
    const double h = number(in, &BreakerInputs::depth);
    const double m = number(in, &BreakerInputs::slope);
    const double H0 = number(in, &BreakerInputs::h0);
    const double T = number(in, &BreakerInputs::t0);
    // Set only after all four reads succeed and before any range check, so a failed read leaves
    // the panel's old lines in place.
    r.fieldsRead = true;
    const BreakerIndex index = in.index;
    // Battjes-Janssen and Nelson have no deep-water item.
    const BreakerItem item = index == BreakerIndex::BattjesJanssen || index == BreakerIndex::Nelson
                                 ? BreakerItem::AtDepth
                                 : in.item;
    // For example, Goda at depth needs no H0, so H0 is not checked and ξ is not written;
    // SingamsettiWind needs it even at depth.
    const bool needsH0 = BreakerNeedsH0(index, item);
    const bool needsDepth = item == BreakerItem::AtDepth;
    // Every index uses T, at least through L0, so T is always checked.
    require(&BreakerInputs::t0, T);
    if (needsDepth)
        require(&BreakerInputs::depth, h);
    if (needsH0)
        require(&BreakerInputs::h0, H0);
    // Battjes-Janssen is the only index that does not take the slope.
    if (index != BreakerIndex::BattjesJanssen)
        require(&BreakerInputs::slope, m);
    double gamma = 0;
    if (index == BreakerIndex::BattjesJanssen) {
        gamma = number(in, &BreakerInputs::gamma);
        require(&BreakerInputs::gamma, gamma);
    }
    // Deep-water wavelength L0 = gT²/(2π); with Gravity 9.81 and T = 8 s, L0 ≈ 99.9 m.
    const double L0 = c.Gravity * T * T / (2.0 * std::numbers::pi);

    if (needsH0) {
        // With the defaults m = 0.01, H0 = 1 and L0 ≈ 99.9, ξ = 0.01 / 0.100 ≈ 0.10, which falls
        // in the spilling range.
        const double xi = m / std::sqrt(H0 / L0);
        r.addLineValue(
            {"surf_similarity", "Surf similarity parameter", xi, "", formatPattern(xi, "0.00")},
            formatPattern(xi, "Surf similarity parameter = 0.00") + "  " +
                OffshoreBreakerTypeText(xi));
    }
    switch (index) {
        case BreakerIndex::Goda:
            r.lines.emplace_back(godaBreakerIndexCaption(c.GodaBreakerFormula));
            if (item == BreakerItem::AtDepth) {
                addHeightAndRatio(r, GodaBreakerHeight(h, L0, m, c), h);
            } else if (const auto p = BreakerHeight(H0, T, m, c)) {
                addBreakingPoint(r, *p);
                // The label's own digit would take the pattern's place: the value goes after it.
                const double ratio = p->hb / L0;
                r.addLineValue({"hb_over_l0", "hb/L0", ratio, "", formatPattern(ratio, "0.000")},
                               "  hb/L0 = " + formatPattern(ratio, "0.000"));
            } else {
                r.breakingPointFound = false;
                const char* text = "  砕波点が見つかりません（波は砕けずに汀線に達します）。";
                r.lines.emplace_back(text);
                // text + 2 skips the two leading ASCII spaces, so the warning is the message
                // without the line's indent.
                r.warnings.emplace_back(text + 2);
            }
            break;
        case BreakerIndex::BattjesJanssen: {
            r.lines.emplace_back("Battjes and Jannsen(1978)の式");
            addValue(r, "hb_depth", "hb", h, "m", "  hb = 0.000 m");
            const double Hb = BattjesJanssenBreakerHeight(h, T, gamma, c);
            addValue(r, "hb_height", "Hb", Hb, "m", "  Hb = 0.000 m");
            addValue(r, "hb_over_depth", "Hb/hb", Hb / h, "", "  Hb/hb = 0.000");
            break;
        }
        case BreakerIndex::Weggel:
            r.lines.emplace_back("Weggel(1972)の砕波限界（Shore Protection Mannual (1984)の式）");
            if (item == BreakerItem::AtDepth)
                addHeightAndRatio(r, WeggelBreakerHeight(h, m, T, c), h);
            else
                addBreakingPoint(r, WeggelBreakerFromDeepWater(m, H0, T, c));
            break;
        case BreakerIndex::SingamsettiWind:
            r.lines.emplace_back("Singamsetti and Windl(1980)の砕波限界");
            // Outside the fitted range the values stand, with a word.
            if (!SingamsettiWindInRange(m, H0, L0))
                r.warnings.emplace_back(kSingamsettiWindRangeNote);
            if (item == BreakerItem::AtDepth)
                addHeightAndRatio(r, SingamsettiWindBreakerHeight(h, m, H0, L0), h);
            else
                addBreakingPoint(r, SingamsettiWindBreakerFromDeepWater(m, H0, L0));
            break;
        case BreakerIndex::Nelson: {
            r.lines.emplace_back("緩斜面～水平床での限界波高(Nelson 1987)");
            // The sloping-bed limit is always written; the constant-depth limit below is added
            // only on gentle slopes.
            const double Hmax = NelsonSlopeLimit(h, m);
            addValue(r, "nelson_hmax_over_h", "Hmax/h", Hmax / h, "", "  Hmax/h = 0.000");
            addValue(r, "nelson_hmax", "Hmax", Hmax, "m", "  Hmax = 0.000 m");
            if (m <= kNelsonConstantDepthSlope) {
                r.lines.emplace_back("一定水深上での限界波高(Nelson 1994,1997)");
                const NelsonDepthLimit limit = NelsonConstantDepthLimit(h, T, c);
                r.addLineValue({"nelson_fc", "Fc", limit.Fc, "", formatPattern(limit.Fc, "0.00")},
                               formatPattern(limit.Fc, "  Fc = 0.00"));
                addValue(r, "constant_depth_hmax_over_h", "Hmax/h", limit.x, "",
                         "  Hmax/h = 0.000");
                // limit.x is a ratio to depth, so the height is x·h.
                addValue(r, "constant_depth_hmax", "Hmax", limit.x * h, "m", "  Hmax = 0.000 m");
            }
            break;
        }
    }
    guard.check();
}

}  // namespace

bool BreakerNeedsH0(BreakerIndex index, BreakerItem item) {
    switch (index) {
        case BreakerIndex::BattjesJanssen:
        case BreakerIndex::SingamsettiWind:
            return true;
        case BreakerIndex::Nelson:
            return false;
        default:
            return item == BreakerItem::FromDeepWater;
    }
}

// The comparisons are strict, so ξ = 0.46 gives plunging and ξ = 3.3 gives surging.
const char* OffshoreBreakerTypeText(double xi) {
    if (xi < 0.46)
        return "崩れ波砕波 spilling breaker";
    if (xi < 3.3)
        return "巻き波砕波 plunging breaker";
    return "砕け寄せ波砕波 surging breaker";
}

BreakerResult runBreakingLimits(const BreakerInputs& inputs, const CoefficientSet& coefficients,
                                Prompts&) {
    BreakerResult result;
    // The Prompts argument is not used; no question is asked during this calculation.
    recordFailure(result, [&] { calculate(inputs, coefficients, result); });
    return result;
}

// Switching to Battjes-Janssen or Nelson resets the item to AtDepth, so depthVisible then holds
// and h0Visible follows BreakerNeedsH0.
void BreakerForm::setIndex(BreakerIndex index) {
    inputs_.index = index;
    if (!itemEnabled())
        inputs_.item = BreakerItem::AtDepth;
}

// While the item is disabled, the AtDepth set by setIndex stays.
void BreakerForm::setItem(BreakerItem item) {
    if (itemEnabled())
        inputs_.item = item;
}

bool BreakerForm::itemEnabled() const {
    return inputs_.index != BreakerIndex::BattjesJanssen && inputs_.index != BreakerIndex::Nelson;
}

bool BreakerForm::depthVisible() const {
    return inputs_.item == BreakerItem::AtDepth;
}

bool BreakerForm::h0Visible() const {
    return BreakerNeedsH0(inputs_.index, inputs_.item);
}

}  // namespace nagiro
