// The .prf file: the coefficient pairs of one transfer function in ascending powers, 12 bytes each,
// and nothing else.
#pragma once

#include <optional>

#include "base/bytes.h"
#include "numeric/transfer_function.h"
#include "platform/files.h"

namespace v2k {

inline constexpr int kMaxFileOrder = 19;

/// No bytes at all for an order above kMaxFileOrder.
Bytes EncodeTransferFunction(const TransferFunction& function);

/// Empty unless there are 1 to 20 whole pairs and a denominator.
std::optional<TransferFunction> DecodeTransferFunction(BytesView bytes);

/// A file that holds no usable function is DamagedFile().
Result<TransferFunction> ReadTransferFunctionFile(const FileName& file);

[[nodiscard]] std::error_code WriteTransferFunctionFile(const FileName& file,
                                                        const TransferFunction& function,
                                                        Durability durability);

}  // namespace v2k
