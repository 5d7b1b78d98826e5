#include "analyser/stored_names.h"

namespace v2k::analyser {
namespace {

bool IsBareName(const Path& path) {
    const std::string& name = path.native();
    return !name.empty() && name.find('/') == std::string::npos && name != "." && name != "..";
}

bool ExistsAsSpelled(const Path& file) {
    std::error_code error;
    return std::filesystem::exists(file, error);
}

}  // namespace

Path LocateFile(TextView name, const Path& home, const Path& here) {
    const Path path = PathFromText(name);
    const Path inHere = FullPath(path, here);
    const Path atHome = FullPath(path, home);
    // Resolving a name that is not spelled exactly lists its directory, so each place is resolved
    // once, and home is not resolved again when it is the current directory.
    Path resolvedHere = ResolvePath(inHere);
    if (inHere == atHome || ExistsAsSpelled(resolvedHere)) return resolvedHere;
    return ResolvePath(atHome);
}

std::optional<Text> StoredName(const Path& file, const Path& home, std::size_t longest) {
    auto name = StorableName(file.filename());
    // A namesake in the current directory would hide the file behind its bare name.
    if (file.parent_path() != home || !name || LocateFile(*name, home) != file) {
        name = StorableName(file);
    }
    return name && name->size() <= longest ? name : std::nullopt;
}

bool FileExists(const Path& file) {
    // A file that is there as it is spelled is what ResolvePath would give.
    return ExistsAsSpelled(file) || ExistsAsSpelled(ResolvePath(file));
}

FileName LocatedFile(TextView name, const Path& home, const Path& here) {
    const Path path = PathFromText(name);
    // A bare name is one place when home is here, and the current directory opens it as it stands.
    if (home == here && IsBareName(path)) return FileName(path);
    const Path inHere = FullPath(path, here);
    // With one place to look, the file functions resolve the name only when it is not there.
    if (inHere == FullPath(path, home)) return FileName(inHere);
    return FileName::Spelled(LocateFile(name, home, here));
}

}  // namespace v2k::analyser
