// The names under which a scheme refers to the files of its blocks and results. A file in the
// scheme's home directory goes by its bare name, so that the directory can be moved as a whole.
#pragma once

#include "platform/files.h"

namespace v2k::analyser {

/// For reading and writing alike: a relative name means the file in the current directory `here`
/// if there is one, and else the one at home. The path is resolved: the file functions can take it
/// as spelled.
Path LocateFile(TextView name, const Path& home, const Path& here = CurrentDirectory());

/// The file that LocateFile gives, for reading, which resolves the name only when it has to.
FileName LocatedFile(TextView name, const Path& home, const Path& here);

/// A name that LocateFile turns into this file; empty when a scheme table could not hold it.
std::optional<Text> StoredName(const Path& file, const Path& home, std::size_t longest);

bool FileExists(const Path& file);

}  // namespace v2k::analyser
