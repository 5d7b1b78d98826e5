// Seeded bad input. A normal run tries a little of it; the variables V2K_FUZZ_EVENTS,
// V2K_FUZZ_FILES and V2K_FUZZ_CASES ask for more.
#pragma once

#include <functional>

#include "support/running.h"

namespace v2k::test {

/// Calls `check` with cut, overlong, altered and random versions of well-formed files.
void ForDamagedCopies(const std::vector<Bytes>& samples,
                      const std::function<void(const Bytes&)>& check);

/// How many seeded cases a test that makes its own should try.
int RandomCases(int usual);

struct Monkey {
    Path program;
    Arguments arguments;
    /// Put into the directory that the program starts in, afresh for each start.
    std::map<Path, Bytes> files;
    /// Each start begins with one of these, to take the random input deep into the program.
    std::vector<std::vector<Key>> openings = {{}};
};

/// Random keys, clicks, drags and waits; the program is started again whenever it ends. A crash, a
/// hang or a process left behind fails the test.
void Unleash(const Monkey& monkey);

}  // namespace v2k::test
