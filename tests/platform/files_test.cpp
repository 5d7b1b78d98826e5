/*
 * Tries file reading, writing and name look-up on real temporary directories, where an error code
 * that is false means success. Writing goes through a draft that then takes the target's name, so
 * after a failure the tests look both for the old bytes and for drafts left behind. Failures are
 * made with a file size limit in a child process, by deleting drafts before a commit, and by
 * stopping a traced writer at one point after another until it gets through. Links, hard links,
 * permissions and times tell replacing a file from writing into it.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <set>

#include "platform/input.h"
#include "support/running.h"
#include "support/traced.h"

namespace v2k::test {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

TEST(Files, MatchNamesExactlyFirstAndThenInAnyCase) {
    const TempDir dir;
    dir.Put("Схемы/Drive.ctc", "mixed"_bytes);
    dir.Put("Схемы/drive.ctc", "lower"_bytes);
    // The folder is found in another case, Cyrillic letters included, but drive.ctc is spelled
    // exactly and wins over Drive.ctc.
    EXPECT_EQ(*ReadFile(dir / PathFromText("сХЕМЫ\\drive.ctc"_cp), 99), "lower"_bytes);
    // Neither file has this spelling, so the look-up ignores case and settles on Drive.ctc; 3
    // bytes from offset 1 of "mixed" are "ixe".
    EXPECT_EQ(*ReadFile(dir / "Схемы/DRIVE.CTC", 3, 1), "ixe"_bytes);
    // A last name that does not exist stays as typed, while the folder before it takes its
    // spelling on the disk.
    EXPECT_EQ(ResolvePath(dir / "схемы/New.ctc"), dir / "Схемы/New.ctc");
}

TEST(Files, ResolveManyPathsAsIfEachWereWrittenBeforeTheNext) {
    const TempDir dir;
    dir.Put("Схемы/Drive.ctc", "mixed"_bytes);
    dir.Put("Схемы/drive.ctc", "lower"_bytes);
    dir.Put("Схемы/Old.prf", "old"_bytes);
    const std::vector<Path> typed = {
        dir / "схемы/drive.ctc", dir / "СХЕМЫ/DRIVE.CTC", dir / "Схемы/old.PRF",
        dir / "схемы/New.prf",   dir / "Схемы/NEW.prf",   dir / "other/x.prf",
        dir / "Схемы/",
    };
    // NEW.prf becomes New.prf because the path before it would have created that file; nothing is
    // written here, so the look-up has to remember earlier answers. The folder other does not
    // exist and stays as typed.
    EXPECT_THAT(ResolvePaths(typed),
                ElementsAre(dir / "Схемы/drive.ctc", dir / "Схемы/Drive.ctc", dir / "Схемы/Old.prf",
                            dir / "Схемы/New.prf", dir / "Схемы/New.prf", dir / "other/x.prf",
                            dir / "Схемы/"));
}

TEST(Files, OnlyPlainFilesAreReadOrReplaced) {
    const TempDir dir;
    // Nobody writes to this pipe, so a plain blocking open for reading would hang the test.
    mkfifo((dir / "pipe").c_str(), 0666);
    dir.Put("locked", "old"_bytes);
    fs::permissions(dir / "locked", fs::perms::owner_read);
    for (const Path& path : {dir / "pipe", dir.Root(), dir / "none/x"}) {
        EXPECT_FALSE(ReadFile(path, 1)) << path;
        EXPECT_TRUE(WriteFile(path, "new"_bytes)) << path;
    }
    // Giving a draft the name of a read-only file needs rights to the folder, not to the file, so
    // this refusal has to come from a look at the file itself.
    EXPECT_TRUE(WriteFile(dir / "locked", "new"_bytes));
    EXPECT_EQ(*ReadFile(dir / "locked", 99), "old"_bytes);
}

TEST(Files, AFullDiskLeavesTheOldFileWhole) {
    const TempDir dir;
    dir.Put("data", "old"_bytes);
    Running writer(
        [&](ScreenContext& screen) {
            // The writer waits for a key so that the size limit is in force before it writes.
            ReadKey(screen);
            return WriteFile(dir / "data", "much longer"_bytes).value();
        },
        {.ownProcess = true});
    // The new text has 11 bytes and the limit is 5, so the write fails partway. The exit code
    // EFBIG shows that the error came back to the caller; SIGXFSZ, left at its default, would have
    // ended the process.
    writer.LimitFileSize(5);
    writer.Press(Enter);
    EXPECT_EQ(writer.ExitCode(), EFBIG);
    EXPECT_EQ(dir.Get("data"), "old"_bytes);
    EXPECT_THAT(dir.Names(), ElementsAre("data"));
}

std::vector<std::string> Names(const Path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename());
    std::ranges::sort(names);
    return names;
}

/// Takes away the drafts in a folder, so that committing what they belong to fails.
void LoseDrafts(const Path& folder) {
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (IsDraftName(entry.path().filename())) fs::remove(entry.path());
    }
}

TEST(Files, FilesThatChangeTogetherAllChangeOrNone) {
    const TempDir dir;
    dir.Put("table", "old table"_bytes);
    dir.Put("drawings/drawing", "old drawing"_bytes);
    {
        PreparedFile table(dir / "table", "new table"_bytes);
        PreparedFile fresh(dir / "fresh", "new file"_bytes);
        PreparedFile drawing(dir / "drawings/drawing", "new drawing"_bytes);
        // Only the last file loses its draft, so a commit that goes in order has to take back the
        // table and the fresh file.
        LoseDrafts(dir / "drawings");
        EXPECT_TRUE(CommitTogether(std::array{&table, &fresh, &drawing}));
        EXPECT_TRUE(drawing.Error());
        // Looked at while the prepared files still exist, so the old table was put back by the
        // commit and not by a destructor.
        EXPECT_EQ(dir.Get("table"), "old table"_bytes);
    }
    EXPECT_EQ(dir.Get("drawings/drawing"), "old drawing"_bytes);
    EXPECT_THAT(dir.Names(), ElementsAre("drawings", "table"));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "drawings"), {}), 1);
    {
        PreparedFile table(dir / "table", "new table"_bytes);
        PreparedFile drawing(dir / "drawings/drawing", "new drawing"_bytes);
        EXPECT_FALSE(CommitTogether(std::array{&table, &drawing}));
    }
    EXPECT_EQ(dir.Get("table"), "new table"_bytes);
    EXPECT_EQ(dir.Get("drawings/drawing"), "new drawing"_bytes);
    EXPECT_THAT(dir.Names(), ElementsAre("drawings", "table"));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "drawings"), {}), 1);
}

TEST(Files, ALastingFileIsWrittenThroughALinkAndAScratchFileReplacesIt) {
    // Links of the sizes that once took different ways: the same as the bytes, another, and none.
    for (const char* old : {"old", "much older", ""}) {
        const TempDir dir;
        dir.Put("outside/target", BytesFromUtf8(old));
        fs::create_symlink("outside/target", dir / "lasting");
        // The name is found in spite of its case, and the bytes go to what the link leads to while
        // the link stays.
        ASSERT_FALSE(WriteFile(dir / "LASTING", "new"_bytes, Durability::Lasting));
        EXPECT_TRUE(fs::is_symlink(dir / "lasting"));
        EXPECT_EQ(dir.Get("outside/target"), "new"_bytes);

        dir.Put("outside/target", BytesFromUtf8(old));
        fs::create_symlink("outside/target", dir / "scratch");
        fs::create_symlink("outside/none", dir / "dangling");
        for (const char* name : {"scratch", "dangling"}) {
            ASSERT_FALSE(WriteFile(dir / name, "new"_bytes, Durability::Scratch)) << name;
            EXPECT_FALSE(fs::is_symlink(dir / name)) << name;
            EXPECT_EQ(dir.Get(name), "new"_bytes) << name;
        }
        EXPECT_EQ(dir.Get("outside/target"), BytesFromUtf8(old));
        EXPECT_THAT(dir.Names(), ElementsAre("dangling", "lasting", "outside", "scratch"));
        EXPECT_THAT(Names(dir / "outside"), ElementsAre("target"));
    }
}

// The launcher tells the results of a run by their times.
TEST(Files, AScratchFileWrittenAgainHasTheTimeOfTheWritingUnlessItIsReadOnly) {
    const TempDir dir;
    // An hour back, so that a coarse file system clock cannot make an old time and a new one look
    // equal.
    const auto past = fs::file_time_type::clock::now() - std::chrono::hours(1);
    for (const char* name : {"same", "other", "locked"}) {
        dir.Put(name, "link"_bytes);
        fs::last_write_time(dir / name, past);
    }
    fs::permissions(dir / "locked", fs::perms::owner_read);
    // The bytes are the same as before, yet the time has to move on: skipping a write that changes
    // nothing would fail here.
    EXPECT_FALSE(WriteFile(dir / "same", "link"_bytes, Durability::Scratch));
    EXPECT_FALSE(WriteFile(dir / "other", "linked"_bytes, Durability::Scratch));
    EXPECT_TRUE(WriteFile(dir / "locked", "link"_bytes, Durability::Scratch));
    EXPECT_GT(fs::last_write_time(dir / "same"), past);
    EXPECT_EQ(dir.Get("same"), "link"_bytes);
    EXPECT_GT(fs::last_write_time(dir / "other"), past);
    EXPECT_EQ(dir.Get("other"), "linked"_bytes);
    EXPECT_EQ(fs::last_write_time(dir / "locked"), past);
    EXPECT_THAT(dir.Names(), ElementsAre("locked", "other", "same"));
}

TEST(Files, AnotherNameOfAReplacedFileKeepsWhatItHeld) {
    for (const Durability durability : {Durability::Lasting, Durability::Scratch}) {
        const TempDir dir;
        dir.Put("shared", "old file"_bytes);
        fs::create_hard_link(dir / "shared", dir / "other name");
        // Writing into the file in place would change it under both names, since a hard link
        // shares the file and is not a copy.
        EXPECT_FALSE(WriteFile(dir / "shared", "new file"_bytes, durability));
        EXPECT_EQ(dir.Get("shared"), "new file"_bytes);
        EXPECT_EQ(dir.Get("other name"), "old file"_bytes);
        EXPECT_THAT(dir.Names(), ElementsAre("other name", "shared"));
    }
}

TEST(Files, ANewFileTakesOnlyANameThatNothingHas) {
    const TempDir dir;
    dir.Put("taken", "old"_bytes);
    dir.Put("outside/target", "old"_bytes);
    fs::create_symlink("outside/target", dir / "link");
    fs::create_symlink("outside/none", dir / "dangling");
    // A link takes the name even if it leads nowhere, so dangling is refused too.
    for (const char* name : {"taken", "link", "dangling"}) {
        EXPECT_EQ(WriteNewFile(dir / name, "new"_bytes), std::errc::file_exists) << name;
    }
    EXPECT_EQ(WriteNewFile(dir / "none/fresh", "new"_bytes), std::errc::no_such_file_or_directory);
    EXPECT_FALSE(WriteNewFile(dir / "fresh", "new"_bytes, Durability::Scratch));
    EXPECT_EQ(dir.Get("fresh"), "new"_bytes);
    EXPECT_EQ(dir.Get("taken"), "old"_bytes);
    EXPECT_EQ(dir.Get("outside/target"), "old"_bytes);
    EXPECT_THAT(dir.Names(), ElementsAre("dangling", "fresh", "link", "outside", "taken"));
}

TEST(Files, AFullDiskLeavesAScratchFileWholeOrNone) {
    const TempDir dir;
    dir.Put("data", "old bytes"_bytes);
    Running writer(
        [&](ScreenContext& screen) {
            ReadKey(screen);
            // Both texts exceed the limit of 5 bytes: 9 over a file of the same length, 11 under a
            // new name. A difference between the two errors gives -1, so EFBIG from the process
            // means that both failed with it.
            const std::error_code rewritten =
                WriteFile(dir / "data", "new bytes"_bytes, Durability::Scratch);
            const std::error_code created =
                WriteFile(dir / "fresh", "much longer"_bytes, Durability::Scratch);
            return rewritten == created ? rewritten.value() : -1;
        },
        {.ownProcess = true});
    writer.LimitFileSize(5);
    writer.Press(Enter);
    EXPECT_EQ(writer.ExitCode(), EFBIG);
    EXPECT_EQ(dir.Get("data"), "old bytes"_bytes);
    EXPECT_THAT(dir.Names(), ElementsAre("data"));
}

// The automatic mode writes some hundred scratch files, nearly all of them under new names.
TEST(Files, ANewScratchFileCostsNoLookAtItsNameBeforeItIsWritten) {
    const TempDir dir;
    const auto write = [&](const char* name) {
        return !WriteFile(FileName::Spelled(dir / name), "new"_bytes, Durability::Scratch);
    };
    // Both runs start with the same two calls, which cancel out in the difference below and make
    // sure that a and b are new names.
    const auto afresh = [&] {
        unlink((dir / "a").c_str());
        unlink((dir / "b").c_str());
    };
    // The first file that a process writes costs it a look at its own number, too.
    const auto one = SystemCallsOf([&] { return afresh(), write("a"); });
    const auto two = SystemCallsOf([&] { return afresh(), write("a") && write("b"); });
    // Making the draft, writing it, closing it and giving it the name.
    EXPECT_EQ(two.size() - one.size(), 4);
    EXPECT_EQ(dir.Get("b"), "new"_bytes);
}

struct Change {
    const char* name;
    /// Null where there is no such file before.
    const char* old;
    const char* now;
};

TEST(Files, AWriterKilledAtAnyPointLeavesEachFileWholeOrNone) {
    const Change changes[] = {
        {"same size", "old bytes", "new bytes"},
        {"other size", "old", "much longer"},
        {"fresh", nullptr, "new"},
        {"unchanged", "same", "same"},
        {"lasting", "old", "new lasting"},
        {"printout", nullptr, "new printout"},
        {"table", "old table", "new table"},
        {"drawing", "old drawing", "new drawing"},
    };
    const TempDir dir;
    const auto write = [&] {
        const auto now = [&](int i) { return BytesFromUtf8(changes[i].now); };
        bool written = true;
        // The writer picks its changes by position: 0 to 3 are scratch files, 4 is lasting, 5 must
        // be new, 6 and 7 are committed together. The table above cannot be reordered without
        // changing this.
        for (int i = 0; i < 4; ++i) {
            // The write stands before `&& written`, so a failure does not skip the writes after
            // it.
            written = !WriteFile(dir / changes[i].name, now(i), Durability::Scratch) && written;
        }
        written = !WriteFile(dir / changes[4].name, now(4)) && written;
        written = !WriteNewFile(dir / changes[5].name, now(5)) && written;
        PreparedFile table(dir / changes[6].name, now(6), Durability::Scratch);
        PreparedFile drawing(dir / changes[7].name, now(7), Durability::Scratch);
        return !CommitTogether(std::array{&table, &drawing}) && written;
    };
    const auto expectWholeOrNone = [&](int stop) {
        const std::vector<std::string> listed = dir.Names();
        std::set<std::string> names(listed.begin(), listed.end());
        for (const auto& [name, old, now] : changes) {
            // Erasing a found name leaves in the set the names that belong to no change, which
            // must be drafts. A file may be missing only if it did not exist before the writer
            // started.
            if (!names.erase(name)) {
                EXPECT_EQ(old, nullptr) << name << " is missing after stop " << stop;
                continue;
            }
            const std::string held = Raw(dir.Get(name));
            EXPECT_TRUE(held == now || (old != nullptr && held == old))
                << name << " holds \"" << held << "\" after stop " << stop;
        }
        for (const std::string& name : names) {
            EXPECT_TRUE(IsDraftName(name)) << name << " after stop " << stop;
        }
    };
    // Empty while the writer is stopped short of its end; a value ends the loop and tells whether
    // the writes succeeded.
    std::optional<bool> ended;
    // Ends one past the number with which the writer got through, and must exceed 32 for 8
    // changes, so a tracer that stops nowhere is noticed.
    int stop = 1;
    for (; !ended; ++stop) {
        for (const std::string& name : dir.Names()) fs::remove(dir / name);
        for (const auto& [name, old, now] : changes) {
            if (old != nullptr) dir.Put(name, BytesFromUtf8(old));
        }
        ended = TraceUntil(stop, write).succeeded;
        expectWholeOrNone(stop);
    }
    EXPECT_TRUE(*ended);
    // Each change takes several system calls, each of them two stops.
    EXPECT_GT(stop, 4 * std::ssize(changes));
    for (const auto& [name, old, now] : changes) EXPECT_EQ(Raw(dir.Get(name)), now) << name;
    EXPECT_EQ(dir.Names().size(), std::size(changes));
}

TEST(Files, ADirectoryCopiedToANewNameIsThereWholeOrNotAtAll) {
    const TempDir from;
    from.Put("scheme.ctc", "drawing"_bytes);
    from.Put("scheme.ott", "table"_bytes);
    from.Put("notes/today.txt", "notes"_bytes);
    const TempDir into;
    const Path copy = into / "copy";
    // As soon as the name copy exists, the directory under it has to be complete, nested notes
    // included; until then drafts alone may show.
    const auto expectWholeOrNone = [&](int stop) {
        for (const std::string& name : into.Names()) {
            if (name != "copy") {
                EXPECT_TRUE(IsDraftName(name)) << name << " after stop " << stop;
                continue;
            }
            EXPECT_EQ(Names(copy), Names(from.Root())) << "after stop " << stop;
            EXPECT_EQ(into.Get("copy/scheme.ott"), "table"_bytes) << "after stop " << stop;
            EXPECT_EQ(into.Get("copy/notes/today.txt"), "notes"_bytes) << "after stop " << stop;
        }
    };
    std::optional<bool> ended;
    for (int stop = 1; !ended; ++stop) {
        // Removing the root too clears draft directories with whatever they hold.
        fs::remove_all(into.Root());
        fs::create_directory(into.Root());
        ended = TraceUntil(stop, [&] { return !CopyDirectoryToNew(from.Root(), copy); }).succeeded;
        expectWholeOrNone(stop);
    }
    EXPECT_TRUE(*ended);
    EXPECT_THAT(into.Names(), ElementsAre("copy"));
    // Over a name that is taken, nothing changes.
    fs::remove(copy / "scheme.ctc");
    // The file removed from the copy has to stay missing: a refused copy must not fill it in
    // again.
    EXPECT_EQ(CopyDirectoryToNew(from.Root(), copy), std::errc::file_exists);
    EXPECT_THAT(Names(copy), ElementsAre("notes", "scheme.ott"));
    EXPECT_THAT(into.Names(), ElementsAre("copy"));
}

TEST(Files, ReadingLeavesTheTimeOfAccessAlone) {
    const TempDir dir;
    dir.Put("link.prf", "link"_bytes);
    // As after a change: an access time that is not later than the change is renewed on reading.
    const timespec past[2] = {{.tv_sec = 1'000'000'000, .tv_nsec = 0},
                              {.tv_sec = 1'000'000'000, .tv_nsec = 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, (dir / "link.prf").c_str(), past, 0), 0);
    EXPECT_EQ(*ReadFile(dir / "link.prf", 99), "link"_bytes);
    struct stat status = {};
    ASSERT_EQ(stat((dir / "link.prf").c_str(), &status), 0);
    EXPECT_EQ(status.st_atim.tv_sec, past[0].tv_sec);
}

TEST(Files, FullPathsHaveNoDotsAndNoEmptyNames) {
    const struct {
        const char* base;
        const char* path;
        const char* full;
    } cases[] = {
        {"/data/D1.V2K", "n2k-oc.ott", "/data/D1.V2K/n2k-oc.ott"},
        {"/data/D1.V2K/", "V2K/a.ctc", "/data/D1.V2K/V2K/a.ctc"},
        {"/", "a", "/a"},
        {"/data", "", "/data/"},
        {"/data", "dir/", "/data/dir/"},
        {"/data", "...", "/data/..."},
        {"/data", "/etc//x", "/etc/x"},
        {"/data/a", "../b/./c", "/data/b/c"},
        {"/data//a/.", "b", "/data/a/b"},
        {"/data/a/..", "b//c", "/data/b/c"},
        {"relative", "b", "relative/b"},
    };
    // The paths need not exist, since the dots are resolved in the text: /data/a with ../b/./c
    // gives /data/b/c. A trailing slash stays, an absolute path drops the base, and three dots are
    // an ordinary name.
    for (const auto& [base, path, full] : cases) {
        EXPECT_EQ(FullPath(path, base).native(), full) << base << " + " << path;
    }
}

TEST(Files, ListDirectoriesFirstAndFilesByMask) {
    const TempDir dir;
    for (const char* name : {"b.PRF", "a.prf", "a.txt", ".hidden.prf", "z/x"})
        dir.Put(name, ""_bytes);
    // A link is listed as what it leads to, and one that leads nowhere is not listed.
    for (const auto& [link, target] :
         {std::pair{"y", "z"}, {"c.prf", "a.txt"}, {"c.txt", "a.prf"}, {"d.prf", "none"}}) {
        fs::create_symlink(target, dir / link);
    }
    std::vector<std::string> names;
    for (const DirEntry& entry : ReadDirectory(dir.Root(), "*.prf")) names.push_back(entry.name);
    // The mask applies to a link's own name and not to directories: c.prf leads to a.txt and is
    // listed, c.txt leads to a.prf and is not. The hidden file is left out although it fits the
    // mask.
    EXPECT_THAT(names, ElementsAre("..", "y", "z", "a.prf", "b.PRF", "c.prf"));
    EXPECT_THAT(ReadDirectory("/", "*"),
                Not(testing::Contains(testing::Field(&DirEntry::name, Path("..")))));
    EXPECT_TRUE(MatchesMask("README", "*.*"));
    EXPECT_TRUE(MatchesMask("n2k-oc.ott", "?2K-??.?t?"));
    // Each question mark takes exactly one character, and oc1 has three for two marks.
    EXPECT_FALSE(MatchesMask("v2k-oc1.prf", "?2k-??.*"));
}

}  // namespace
}  // namespace v2k::test
