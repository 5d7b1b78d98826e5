#include "numeric/transfer_function_file.h"

namespace v2k {
namespace {

constexpr std::size_t kPairSize = 12;
constexpr std::size_t kMostPairs = kMaxFileOrder + 1;

}  // namespace

Bytes EncodeTransferFunction(const TransferFunction& function) {
    Bytes bytes;
    if (function.Order() > kMaxFileOrder) return bytes;
    for (const auto& [b, a] : function.pairs) {
        AppendReal(bytes, b);
        AppendReal(bytes, a);
    }
    return bytes;
}

std::optional<TransferFunction> DecodeTransferFunction(BytesView bytes) {
    const std::size_t count = bytes.size() / kPairSize;
    if (count < 1 || count > kMostPairs) return std::nullopt;
    TransferFunction function{std::vector<CoefficientPair>(count)};
    ByteReader reader(bytes);
    for (auto& [b, a] : function.pairs) {
        b = reader.ReadReal();
        a = reader.ReadReal();
    }
    if (!function.HasDenominator()) return std::nullopt;
    return function;
}

Result<TransferFunction> ReadTransferFunctionFile(const FileName& file) {
    // One pair more than is allowed is enough to see that a file is too long.
    const Result<Bytes> bytes = ReadFile(file, (kMostPairs + 1) * kPairSize);
    if (!bytes) return bytes.Error();
    const auto function = DecodeTransferFunction(*bytes);
    if (!function) return DamagedFile();
    return *function;
}

std::error_code WriteTransferFunctionFile(const FileName& file, const TransferFunction& function,
                                          Durability durability) {
    return WriteFile(file, EncodeTransferFunction(function), durability);
}

}  // namespace v2k
