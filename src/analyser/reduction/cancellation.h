// Taking out the roots that a final result's numerator and denominator share, or nearly share.
#pragma once

#include "numeric/common_factors.h"

namespace v2k::analyser {

/// For a final result. After the common factors, it takes out the poles that have a zero within
/// 1 %, nearest first, as long as the response changes by less than 2 % in all. The static gain
/// stays; so do unstable poles and resonances, however near a zero is.
WideFunction CancelCommonRoots(WideFunction function, const std::function<void()>& rootFound = {});

}  // namespace v2k::analyser
