// The window "Передаточная функция": the coefficients of one function, to look at or to edit.
#pragma once

#include "numeric/transfer_function.h"
#include "toolkit/input_form.h"

namespace v2k::analyser {

/// Shows the function for its lifetime. The order must be one that a file can hold.
class CoefficientForm {
public:
    CoefficientForm(ScreenContext& screen, TransferFunction function);

    /// Empty when the user cancels. Another call goes on from the values of this one.
    std::optional<TransferFunction> Edit();

private:
    TransferFunction function_;
    InputForm form_;
};

}  // namespace v2k::analyser
