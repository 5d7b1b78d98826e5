#include "analyser/stored_names.h"

namespace v2k::analyser {

Path LocateFile(TextView name, const Path& home) {
    const Path path = PathFromText(name);
    const Path here = FullPath(path, CurrentDirectory());
    return ResolvePath(FileExists(here) ? here : FullPath(path, home));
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
    std::error_code error;
    return std::filesystem::exists(ResolvePath(file), error);
}

}  // namespace v2k::analyser
