#include "analyser/coefficient_form.h"

namespace v2k::analyser {
namespace {

Text CoefficientField(char name, int power) {
    return RealField(name + ('(' + std::to_string(power)) + ")=");
}

}  // namespace

CoefficientForm::CoefficientForm(TransferFunction function)
    : function_(std::move(function)),
      form_({.x = 2, .y = 15, .width = 36, .height = function_.Order() + 2},
            "Передаточная функция"_cp) {
    form_.WriteFormText("   Числитель       Знаменатель"_cp);
    for (int power = function_.Order(); power >= 0; --power) {
        auto& [b, a] = function_.pairs[power];
        form_.AddRealFields({&b, &a}, {.column = 7, .width = 9});
        form_.WriteFormText(kNewLine + CoefficientField('b', power) + ToColumn(19) +
                            CoefficientField('a', power));
    }
    form_.ShowFieldValues();
}

std::optional<TransferFunction> CoefficientForm::Edit() {
    if (form_.RunForm(kFieldNumberBase + 1) == kCancelled) return std::nullopt;
    return function_;
}

}  // namespace v2k::analyser
