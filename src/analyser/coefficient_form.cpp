#include "analyser/coefficient_form.h"

namespace v2k::analyser {
namespace {

Text CoefficientField(char name, int power) {
    return RealField(name + ('(' + IntegerText(power)) + ")="_cp);
}

}  // namespace

CoefficientForm::CoefficientForm(ScreenContext& screen, TransferFunction function)
    : function_(std::move(function)),
      form_(screen, {.x = 2, .y = 15, .width = 36, .height = function_.Order() + 2},
            "Передаточная функция"_cp, {.walksInOrderWritten = true}) {
    form_.WriteFormText("   Числитель       Знаменатель"_cp);
    // The highest power stands on top, but the fields go as the coefficients do: b(0), a(0), b(1)
    // and so on.
    const int lastRow = function_.Order() + 2;
    for (int power = 0; power <= function_.Order(); ++power) {
        auto& [b, a] = function_.pairs[power];
        form_.AddRealFields({&b, &a}, {.column = 7, .width = 9});
        form_.WriteFormText(ToRow(lastRow - power) + ToColumn(1) + CoefficientField('b', power) +
                            ToColumn(19) + CoefficientField('a', power));
    }
    form_.ShowFieldValues();
}

std::optional<TransferFunction> CoefficientForm::Edit() {
    if (form_.RunForm(kFieldNumberBase + 1) == kCancelled) return std::nullopt;
    return function_;
}

}  // namespace v2k::analyser
