// The result files of the prepared schemes. In a name such as "w2m2nr", the first two characters
// tell the quantity, the third the input ('-' the speed reference, 'm' the load torque), and the
// next two the scheme and its units.
#pragma once

#include <string>
#include <vector>

namespace v2k::protocol {

enum class Mechanics { OneMass, TwoMass, Feedback };
enum class DriveInput { Reference, Load };

inline constexpr int kResultCount = 42;

/// For 1 to kResultCount, with the extension. The last two are the closed current loop, which the
/// synthesis program writes itself.
std::string ResultName(int number);

/// Those of both unit systems, in the same order for either input.
std::vector<std::string> ResultNames(Mechanics mechanics, DriveInput input);

}  // namespace v2k::protocol
