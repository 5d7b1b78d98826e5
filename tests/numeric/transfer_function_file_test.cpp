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
    const Bytes bytes = kTwo + kOne + kZero + kTwo;
    EXPECT_EQ(EncodeTransferFunction(lag), bytes);
    EXPECT_EQ(DecodeTransferFunction(bytes + "odd"_bytes), lag);
    EXPECT_EQ(EncodeTransferFunction(TransferFunction::Of({1}, Polynomial(21, 1))), ""_bytes);
}

TEST(TransferFunctionFile, TakesOneToTwentyPairsWithADenominator) {
    const test::TempDir dir;
    for (const auto& [size, usable] : {std::pair{0, false},
                                       {11, false},
                                       {12, true},
                                       {251, true},
                                       {252, false},
                                       {100000, false}}) {
        dir.Put("f.prf", Bytes(size, '\x81'));
        EXPECT_EQ(static_cast<bool>(ReadTransferFunctionFile(dir / "f.prf")), usable) << size;
    }
    dir.Put("f.prf", kOne + kZero);
    EXPECT_EQ(ReadTransferFunctionFile(dir / "f.prf").Error(), DamagedFile());
}

}  // namespace
}  // namespace v2k
