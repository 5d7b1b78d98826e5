/*
 * Turns a transfer function into a flat run of coefficient pairs and back, and moves that run to
 * and from disk. A read goes through ReadFile and then the decoder, whose fault becomes an error
 * code of the category defined here. No pair count is stored: it follows from the length, so b and
 * a must be written and read in the same order.
 */
#include "numeric/transfer_function_file.h"

namespace v2k {
namespace {

// Two six-byte reals, b before a.
constexpr std::size_t kPairSize = 12;
constexpr std::size_t kMostPairs = kMaxFileOrder + 1;

class FunctionFileCategory : public std::error_category {
public:
    const char* name() const noexcept override { return "function file"; }

    std::string message(int fault) const override {
        switch (static_cast<FunctionFileFault>(fault)) {
            case FunctionFileFault::NoPair: return "в файле нет ни одной пары коэффициентов";
            case FunctionFileFault::OrderTooHigh: return "порядок функции выше 19";
            case FunctionFileFault::ZeroDenominator: return "знаменатель равен нулю";
        }
        return "файл поврежден";
    }
};

}  // namespace

std::error_code make_error_code(FunctionFileFault fault) {
    // Error categories are compared by address, so all codes must refer to this one object.
    static const FunctionFileCategory category;
    return {static_cast<int>(fault), category};
}

Bytes EncodeTransferFunction(const TransferFunction& function) {
    Bytes bytes;
    if (function.Order() > kMaxFileOrder) return bytes;
    for (const auto& [b, a] : function.pairs) {
        AppendReal(bytes, b);
        AppendReal(bytes, a);
    }
    return bytes;
}

Result<TransferFunction, FunctionFileFault> DecodeTransferFunction(BytesView bytes) {
    // The division drops an incomplete pair at the end: 30 bytes give 2 pairs, 11 bytes give none.
    const std::size_t count = bytes.size() / kPairSize;
    if (count < 1) return FunctionFileFault::NoPair;
    if (count > kMostPairs) return FunctionFileFault::OrderTooHigh;
    TransferFunction function{std::vector<CoefficientPair>(count)};
    ByteReader reader(bytes);
    for (auto& [b, a] : function.pairs) {
        b = reader.ReadReal();
        a = reader.ReadReal();
    }
    // Can be judged only after the loop, since a single nonzero a in any pair is enough.
    if (!function.HasDenominator()) return FunctionFileFault::ZeroDenominator;
    return function;
}

Result<TransferFunction> ReadTransferFunctionFile(const FileName& file) {
    // One pair more than is allowed is enough to see that a file is too long.
    const Result<Bytes> bytes = ReadFile(file, (kMostPairs + 1) * kPairSize);
    if (!bytes) return bytes.Error();
    const auto function = DecodeTransferFunction(*bytes);
    if (!function) return make_error_code(function.Error());
    return *function;
}

std::error_code WriteTransferFunctionFile(const FileName& file, const TransferFunction& function,
                                          Durability durability) {
    return WriteFile(file, EncodeTransferFunction(function), durability);
}

}  // namespace v2k
