// The directory in which the programs of one run hand each other their files.
#pragma once

#include <map>
#include <set>

#include "platform/files.h"
#include "platform/screen_context.h"

namespace v2k::launcher {

class WorkDirectory {
public:
    /// Makes it under TMP, TEMP, TMPDIR or the start directory, private from the start and under a
    /// name that nothing had, with the prepared schemes in it, and makes it current. Throws a
    /// Failure when it cannot be made. `leftBehind`, which outlives it, becomes true when the
    /// clean-up cannot move or remove everything.
    /// Numbered by the screen's clock.
    WorkDirectory(const ScreenContext& screen, bool& leftBehind);
    WorkDirectory(const WorkDirectory&) = delete;
    WorkDirectory& operator=(const WorkDirectory&) = delete;
    /// Moves what the user made, files and directories, to the start directory, and removes the
    /// rest. What cannot be moved stays in the directory, which then stays too.
    ~WorkDirectory();

    /// While this lives, every .prf file that appears is a link file, not the user's work.
    class WritingLinks {
    public:
        explicit WritingLinks(WorkDirectory& work) : work_(work), before_(work.Names()) {}
        WritingLinks(const WritingLinks&) = delete;
        WritingLinks& operator=(const WritingLinks&) = delete;
        ~WritingLinks();

    private:
        WorkDirectory& work_;
        std::set<Path> before_;
    };

private:
    /// Files by their stem: a drawing and its table belong together.
    using Families = std::map<Path, std::vector<Path>>;

    std::set<Path> Names() const;
    void CopySchemes();
    bool IsUsersWork(const Path& name) const;
    Families UsersWork() const;
    bool Rescue(const Path& stem, const std::vector<Path>& family) const;
    /// Tells whether all has gone; what `kept` names stays.
    bool RemoveAllBut(const std::set<Path>& kept) const;

    Path path_;
    bool& leftBehind_;
    std::set<Path> ownFiles_;
    /// As they were copied; a scheme that differs has been edited.
    std::map<Path, Bytes> schemes_;
};

}  // namespace v2k::launcher
