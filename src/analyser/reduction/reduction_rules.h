// The eight rules of block-diagram algebra, applied until one branch is left.
#pragma once

#include "analyser/reduction/working_list.h"
#include "numeric/function_algebra.h"

namespace v2k::analyser {

/// The function from kInputVertex to kOutputJunction, with common factors still in it, or why the
/// rules cannot find it.
Result<WideFunction, Unsolved> ReduceScheme(WorkingList list);

}  // namespace v2k::analyser
