// A directory for one test, which disappears with all that is in it.
#pragma once

#include <string>
#include <vector>

#include "base/bytes.h"
#include "platform/paths.h"

namespace v2k::test {

/// The bytes as a std::string, for the string matchers; what they encode is the test's to know.
inline std::string Raw(BytesView bytes) { return {bytes.data(), bytes.size()}; }

class TempDir {
public:
    TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir();

    const Path& Root() const { return root_; }
    Path operator/(const Path& name) const { return root_ / name; }

    /// Makes the directories on the way, too.
    void Put(const Path& name, BytesView bytes) const;
    /// Throws when there is no such file.
    Bytes Get(const Path& name) const;
    bool Has(const Path& name) const;
    /// Sorted, hidden entries included.
    std::vector<std::string> Names() const;

private:
    Path root_;
};

}  // namespace v2k::test
