// The .prf file: the coefficient pairs of one transfer function in ascending powers, 12 bytes each,
// and nothing else.
#pragma once

#include <system_error>

#include "base/bytes.h"
#include "numeric/transfer_function.h"
#include "platform/files.h"

namespace v2k {

inline constexpr int kMaxFileOrder = 19;

/// Why a file that could be read holds no usable function. Its error code tells it in words.
enum class FunctionFileFault { NoPair = 1, OrderTooHigh, ZeroDenominator };
std::error_code make_error_code(FunctionFileFault fault);

/// No bytes at all for an order above kMaxFileOrder.
Bytes EncodeTransferFunction(const TransferFunction& function);

/// Unless there are 1 to 20 whole pairs and a denominator.
Result<TransferFunction, FunctionFileFault> DecodeTransferFunction(BytesView bytes);

/// A file that holds no usable function gives the code of its FunctionFileFault.
Result<TransferFunction> ReadTransferFunctionFile(const FileName& file);

[[nodiscard]] std::error_code WriteTransferFunctionFile(const FileName& file,
                                                        const TransferFunction& function,
                                                        Durability durability);

}  // namespace v2k

template <>
struct std::is_error_code_enum<v2k::FunctionFileFault> : std::true_type {};
