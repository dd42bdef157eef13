/*
 * Builds the text of one cell of the criteria table on demand from the criterion's settings, its
 * last result and indexed string lists, and keeps no state of its own. CriterionCellText checks
 * the number and hands over to one builder per column. The unit, required and actual builders
 * share one sorting of the criteria into areas, lengths and angles, so a number and its unit stay
 * in step. Results are read as they stand, so the criteria have to be evaluated before the Actual
 * and Status cells mean anything.
 */
#include "stability/criteria_texts.h"

#include <initializer_list>
#include <numbers>

#include "foundation/alerts.h"        // ParamSubstitute
#include "foundation/display_units.h" // GetLengthUnit, LengthToUnit, LengthUnitName
#include "foundation/string_list.h"
#include "foundation/value_text.h" // NumToStr
#include "stability/analysis_state.h"
#include "stability/criteria_catalogue.h"
#include "tanks/damage_cases.h"

namespace {

constexpr int kTableWords = 5135;
constexpr int kCriteriaNames = 5136;
constexpr int kAngleWords = 5137;
constexpr int kRuleTexts = 5166;
// A cell left blank holds one space, but RuleText for 19..29 and ActualText for an unanalysed
// criterion return an empty string, so a test for one form misses the other.
constexpr const char* kBlank = " ";

namespace rule_text {
// Item numbers within the kRuleTexts list. Some items are finished texts, others patterns that
// Substituted fills in, so reordering the list means renumbering here.
constexpr int imo = 1, marpol = 2, navy = 3, usl = 4, areaRange = 6, areaTo = 7, passengers = 8,
              pressure = 9, knots = 10, windLevers = 11, windAreas = 12, notImmersed = 13,
              noDownFlooding = 14, leverValues = 15, areaValues = 16, downFlooded = 17,
              immersed = 18, hscMonohull = 19, hscMultihull = 21, downFloodingAngle = 24,
              maxGZ = 25, areaLimit = 27;
} // namespace rule_text

namespace table_word {
constexpr int pass = 7, fail = 8, notAnalysed = 9, toPort = 10, toStarboard = 11;
} // namespace table_word

bool In(int n, std::initializer_list<int> set) {
    for (int k : set) {
        if (k == n) {
            return true;
        }
    }
    return false;
}

// The three sets do not overlap. Criteria 10, 11, 22, 23, 24, 38 and 39 are in none of them and so
// have no unit. A new criterion has to join exactly one set to get matching columns.
bool IsArea(int n) {
    return In(n, {1, 2, 3, 9, 19, 20, 21, 25, 26, 27, 30, 31, 35, 40});
}
bool IsLength(int n) {
    return In(n, {4, 6, 8, 14, 32, 34});
}
bool IsAngle(int n) {
    return In(n, {5, 7, 12, 13, 15, 16, 17, 18, 28, 29, 33, 36, 37});
}

std::string Number(double v, int decimals = 3) {
    return NumToStr(v, static_cast<std::int16_t>(decimals), true);
}

std::string LengthText(double metres) {
    return Number(LengthToUnit(metres, GetLengthUnit()));
}

// A GZ area held in metre-degrees, converted as a length, in radians when UseRadians is set.
std::string AreaText(double metreDegrees, int decimals = 3) {
    // An area is a length times an angle, so the plain length conversion applies once, not
    // squared. In metres, 3.151 metre-degrees shows as 3.151, or with UseRadians as 3.151 * pi /
    // 180 = 0.055.
    double v = LengthToUnit(metreDegrees, GetLengthUnit());
    if (UseRadians() != 0) {
        v *= std::numbers::pi / 180.0;
    }
    return Number(v, decimals);
}

std::string RuleText(int n) {
    // The bands are tested in rising order and each test relies on the ones before it: n <= 10
    // means 7..10 here.
    if (n <= 6) {
        return GetIndString(kRuleTexts, rule_text::imo);
    }
    if (n <= 10) {
        return GetIndString(kRuleTexts, rule_text::navy);
    }
    if (n <= 14) {
        return GetIndString(kRuleTexts, rule_text::marpol);
    }
    if (n <= 18) {
        return GetIndString(kRuleTexts, rule_text::usl);
    }
    if (n <= 29) {
        return std::string();
    }
    if (n <= 34) {
        return GetIndString(kRuleTexts, rule_text::hscMonohull);
    }
    // These two lie inside the last band and must be taken out first; 35, 36, 37 and 40 are left
    // for the multihull text.
    if (n == 38 || n == 39) {
        return kBlank;
    }
    return GetIndString(kRuleTexts, rule_text::hscMultihull);
}

std::string Substituted(int item, const std::string& p0, const std::string& p1 = {},
                        const std::string& p2 = {}, const std::string& p3 = {}) {
    std::string text = GetIndString(kRuleTexts, item);
    ParamSubstitute(&text, p0, p1, p2, p3);
    return text;
}

std::string CriterionText(int n) {
    const CriterionSetting& s = StabilityCriteria(n);
    std::string text = GetIndString(kCriteriaNames, n);
    // The name with param1 appended becomes the pattern's first value. For criterion 20 with
    // param1 30 and param2 40, the first value is the name followed by 30 and the second is 40.
    if (n == 20 || n == 21) {
        text = Substituted(rule_text::areaRange, text + Number(s.param1), Number(s.param2));
    } else if (n >= 25 && n <= 27) {
        text = Substituted(rule_text::areaTo, text + Number(s.param1));
    }
    switch (n) {
    case 8:
    case 9:
    case 17:
        return Substituted(rule_text::knots, text, Number(s.param1));
    case 15:
        // The name read above is dropped here, as the pattern supplies the whole text. Note the
        // order: param3 goes in before param2.
        return Substituted(rule_text::passengers, Number(s.param1, 1), Number(s.param3),
                           Number(s.param2));
    case 16:
        return Substituted(rule_text::pressure, text, Number(s.param1), Number(USLWindArea()),
                           Number(USLWindLever()));
    case 35:
        // One pattern serves all three limits. Cases 0 and 1 put the name of the limiting angle
        // second and param1 third; case 2 puts param1 second and the degree sign third.
        switch (HSCAreaLimit()) {
        case 0:
            return Substituted(rule_text::areaLimit, text,
                               GetIndString(kRuleTexts, rule_text::downFloodingAngle),
                               Number(s.param1));
        case 1:
            return Substituted(rule_text::areaLimit, text,
                               GetIndString(kRuleTexts, rule_text::maxGZ), Number(s.param1));
        case 2:
            return Substituted(rule_text::areaLimit, text, Number(s.param1), "\u00b0");
        default:
            return text;
        }
    case 37:
        // The second value follows the current damage case, so this cell can change although no
        // setting of the criterion did.
        return Substituted(rule_text::pressure, text,
                           DamageCases().CurrentCaseIndex() == 1 ? "500" : "120",
                           Number(s.param1), Number(s.param2));
    default:
        return text;
    }
}

std::string UnitsText(int n) {
    const std::string length = LengthUnitName(GetLengthUnit());
    if (IsArea(n)) {
        return length + "." + GetIndString(kAngleWords, UseRadians() != 0 ? 2 : 1);
    }
    if (IsLength(n)) {
        return length;
    }
    // Angles stay in degrees whatever UseRadians says, because that switch converts areas only;
    // item 1 is the degree word that areas use too.
    if (IsAngle(n)) {
        return GetIndString(kAngleWords, 1);
    }
    return kBlank;
}

std::string RequiredText(int n) {
    const double required = StabilityCriteria(n).required;
    switch (n) {
    case 8:
        return GetIndString(kRuleTexts, rule_text::windLevers);
    case 9:
        return GetIndString(kRuleTexts, rule_text::windAreas);
    case 10:
        return GetIndString(kRuleTexts, rule_text::notImmersed);
    case 11:
        return GetIndString(kRuleTexts, rule_text::noDownFlooding);
    case 36:
        return CriteriaResults(n).status == criterion_status::notAnalysed ? kBlank
                                                                          : Number(required);
    default:
        break;
    }
    // Has to come before IsArea, which would otherwise print a required value for 25..27.
    if (n >= 22 && n <= 27) {
        return kBlank;
    }
    if (IsArea(n)) {
        return AreaText(required);
    }
    if (IsLength(n)) {
        return LengthText(required);
    }
    if (IsAngle(n)) {
        return Number(required);
    }
    return kBlank;
}

std::string ActualText(int n) {
    const CriterionResult& r = CriteriaResults(n);
    // An unanalysed result may carry an actual value of 0, which must not be shown as if it had
    // been found.
    if (r.status == criterion_status::notAnalysed) {
        return std::string();
    }
    const double required = StabilityCriteria(n).required;
    switch (n) {
    case 8:
        // Criterion 8 lists the required value before the found one, criterion 9 the found value
        // first and with two decimals. Each order belongs to its own pattern.
        return Substituted(rule_text::leverValues, LengthText(required), LengthText(r.actual));
    case 9:
        return Substituted(rule_text::areaValues, AreaText(r.actual, 2), AreaText(required, 3));
    case 10:
        // Any status other than pass gives the failing text, here and for criterion 11.
        return r.status == criterion_status::pass
                   ? GetIndString(kRuleTexts, rule_text::notImmersed)
                   : GetIndString(kRuleTexts, rule_text::immersed);
    case 11:
        return r.status == criterion_status::pass
                   ? GetIndString(kRuleTexts, rule_text::noDownFlooding)
                   : GetIndString(kRuleTexts, rule_text::downFlooded);
    default:
        break;
    }
    // Criteria 25..27 are not held back as in RequiredText, so their found areas are shown without
    // a requirement or a status.
    if (IsArea(n)) {
        return AreaText(r.actual);
    }
    if (IsLength(n)) {
        return LengthText(r.actual);
    }
    if (IsAngle(n)) {
        return Number(r.actual);
    }
    return kBlank;
}

std::string StatusText(int n) {
    if ((n >= 22 && n <= 27) || n == 38 || n == 39) {
        return kBlank;
    }
    const CriterionResult& r = CriteriaResults(n);
    if (r.status == criterion_status::notAnalysed) {
        return GetIndString(kTableWords, table_word::notAnalysed);
    }
    if (r.status != criterion_status::pass && r.status != criterion_status::fail) {
        return kBlank;
    }
    std::string text =
        GetIndString(kTableWords, r.status == criterion_status::pass ? table_word::pass
                                                                     : table_word::fail);
    // Only criteria judged on the GZ curve name a side. The word is appended directly, so any
    // space between the two must come from the string list.
    if (r.group == criterion_group::curve) {
        if (r.side == 2) {
            text += GetIndString(kTableWords, table_word::toPort);
        } else if (r.side == 1) {
            text += GetIndString(kTableWords, table_word::toStarboard);
        }
    }
    return text;
}

} // namespace

std::string CriterionCellText(int criterion, int column) {
    // The builders use the number to fetch settings and results without checking it again, so this
    // test has to stay in front of them.
    if (criterion < 1 || criterion > kCriteriaCount) {
        return kBlank;
    }
    switch (column) {
    case 1:
        return RuleText(criterion);
    case 2:
        return CriterionText(criterion);
    case 3:
        return UnitsText(criterion);
    case 4:
        return RequiredText(criterion);
    case 5:
        return ActualText(criterion);
    case 6:
        return StatusText(criterion);
    default:
        return kBlank;
    }
}
