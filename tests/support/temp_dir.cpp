/*
 * Creates a uniquely named directory, gives a test access to files relative to it, and removes it
 * when the object goes.
 */
#include "support/temp_dir.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace v2k::test {

namespace fs = std::filesystem;

TempDir::TempDir() {
    // mkdtemp replaces the X's in place, so the string must be writable and holds the real name
    // afterwards.
    std::string pattern = fs::temp_directory_path() / "v2k-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make " + pattern);
    root_ = fs::canonical(pattern);
}

TempDir::~TempDir() {
    // With an error code, remove_all reports a failure without throwing; an exception leaving a
    // destructor would end the program.
    std::error_code ignored;
    fs::remove_all(root_, ignored);
}

void TempDir::Put(const Path& name, BytesView bytes) const {
    fs::create_directories((root_ / name).parent_path());
    std::ofstream(root_ / name, std::ios::binary) << Utf8Of(bytes);
}

Bytes TempDir::Get(const Path& name) const {
    const std::ifstream file(root_ / name, std::ios::binary);
    if (!file) throw std::runtime_error("no file " + name.string());
    return BytesFromUtf8((std::ostringstream() << file.rdbuf()).str());
}

bool TempDir::Has(const Path& name) const { return fs::exists(root_ / name); }

std::vector<std::string> TempDir::Names() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(root_))
        names.push_back(entry.path().filename());
    // The iterator's order is unspecified, so an unsorted list could not be compared with a fixed
    // one.
    std::ranges::sort(names);
    return names;
}

}  // namespace v2k::test
