/*
 * Checks the byte form of a transfer function: the numerator and denominator coefficients of one
 * power stand side by side as six-byte numbers. Encoding and decoding are tried in memory, the
 * limits on size through files on disk.
 */
#include "numeric/transfer_function_file.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace v2k {
namespace {

using namespace std::string_literals;

const Bytes kOne = "\x81\0\0\0\0\0"_bytes;
const Bytes kTwo = "\x82\0\0\0\0\0"_bytes;
const Bytes kZero(6, '\0');

TEST(TransferFunctionFile, HoldsPairsInAscendingPowers) {
    const auto lag = TransferFunction::Of({2}, {1, 2});
    // Power 0 gives the pair (2, 1) and power 1 gives (0, 2), with zero for the missing numerator
    // coefficient.
    const Bytes bytes = kTwo + kOne + kZero + kTwo;
    EXPECT_EQ(EncodeTransferFunction(lag), bytes);
    EXPECT_EQ(*DecodeTransferFunction(bytes + "odd"_bytes), lag);
    EXPECT_EQ(EncodeTransferFunction(TransferFunction::Of({1}, Polynomial(21, 1))), ""_bytes);
}

TEST(TransferFunctionFile, TakesOneToTwentyPairsWithADenominator) {
    const test::TempDir dir;
    const std::error_code usable;
    // A pair takes 12 bytes and a remainder is dropped: 251 bytes hold 20 pairs, 252 hold 21.
    for (const auto& [size, fault] : {std::pair{0, make_error_code(FunctionFileFault::NoPair)},
                                      {11, make_error_code(FunctionFileFault::NoPair)},
                                      {12, usable},
                                      {251, usable},
                                      {252, make_error_code(FunctionFileFault::OrderTooHigh)},
                                      {100000, make_error_code(FunctionFileFault::OrderTooHigh)}}) {
        dir.Put("f.prf", Bytes(size, '\x81'));
        const auto function = ReadTransferFunctionFile(dir / "f.prf");
        EXPECT_EQ(function ? usable : function.Error(), fault) << size;
    }
    dir.Put("f.prf", kOne + kZero);
    EXPECT_EQ(ReadTransferFunctionFile(dir / "f.prf").Error(), FunctionFileFault::ZeroDenominator);
}

}  // namespace
}  // namespace v2k
