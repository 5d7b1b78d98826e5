#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>

#include "support/running.h"

namespace v2k::test {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

TEST(Files, MatchNamesExactlyFirstAndThenInAnyCase) {
    const TempDir dir;
    dir.Put("Схемы/Drive.ctc", "mixed"_bytes);
    dir.Put("Схемы/drive.ctc", "lower"_bytes);
    EXPECT_EQ(*ReadFile(dir / PathFromText("сХЕМЫ\\drive.ctc"_cp), 99), "lower"_bytes);
    EXPECT_EQ(*ReadFile(dir / "Схемы/DRIVE.CTC", 3, 1), "ixe"_bytes);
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
    EXPECT_THAT(ResolvePaths(typed),
                ElementsAre(dir / "Схемы/drive.ctc", dir / "Схемы/Drive.ctc", dir / "Схемы/Old.prf",
                            dir / "Схемы/New.prf", dir / "Схемы/New.prf", dir / "other/x.prf",
                            dir / "Схемы/"));
}

TEST(Files, OnlyPlainFilesAreReadOrReplaced) {
    const TempDir dir;
    mkfifo((dir / "pipe").c_str(), 0666);
    dir.Put("locked", "old"_bytes);
    fs::permissions(dir / "locked", fs::perms::owner_read);
    for (const Path& path : {dir / "pipe", dir.Root(), dir / "none/x"}) {
        EXPECT_FALSE(ReadFile(path, 1)) << path;
        EXPECT_TRUE(WriteFile(path, "new"_bytes)) << path;
    }
    EXPECT_TRUE(WriteFile(dir / "locked", "new"_bytes));
    EXPECT_EQ(*ReadFile(dir / "locked", 99), "old"_bytes);
}

TEST(Files, AFullDiskLeavesTheOldFileWhole) {
    const TempDir dir;
    dir.Put("data", "old"_bytes);
    Running writer([&](ScreenContext& screen) {
        ReadKey(screen);
        return WriteFile(dir / "data", "much longer"_bytes).value();
    });
    writer.LimitFileSize(5);
    writer.Press(Enter);
    EXPECT_EQ(writer.ExitCode(), EFBIG);
    EXPECT_EQ(dir.Get("data"), "old"_bytes);
    EXPECT_THAT(dir.Names(), ElementsAre("data"));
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
        LoseDrafts(dir / "drawings");
        EXPECT_TRUE(CommitTogether(std::array{&table, &fresh, &drawing}));
        EXPECT_TRUE(drawing.Error());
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

TEST(Files, WritingThroughALinkChangesItsTarget) {
    for (const Durability durability : {Durability::Lasting, Durability::Scratch}) {
        const TempDir dir;
        dir.Put("target", "old"_bytes);
        fs::create_symlink("target", dir / "link");
        ASSERT_FALSE(WriteFile(dir / "LINK", "new"_bytes, durability));
        EXPECT_EQ(dir.Get("target"), "new"_bytes);
        EXPECT_TRUE(fs::is_symlink(dir / "link"));
    }
}

TEST(Files, AScratchFileThatHoldsItsBytesAlreadyOnlyHasItsTimeRenewed) {
    const TempDir dir;
    const auto past = fs::file_time_type::clock::now() - std::chrono::hours(1);
    for (const char* name : {"same", "other", "locked"}) {
        dir.Put(name, "link"_bytes);
        fs::last_write_time(dir / name, past);
    }
    fs::permissions(dir / "locked", fs::perms::owner_read);
    const auto inode = [&](const char* name) {
        struct stat status = {};
        stat((dir / name).c_str(), &status);
        return status.st_ino;
    };
    const ino_t same = inode("same");
    const ino_t other = inode("other");
    EXPECT_FALSE(WriteFile(dir / "same", "link"_bytes, Durability::Scratch));
    EXPECT_FALSE(WriteFile(dir / "other", "linked"_bytes, Durability::Scratch));
    EXPECT_TRUE(WriteFile(dir / "locked", "link"_bytes, Durability::Scratch));
    EXPECT_EQ(inode("same"), same);
    EXPECT_GT(fs::last_write_time(dir / "same"), past);
    EXPECT_NE(inode("other"), other);
    EXPECT_EQ(dir.Get("other"), "linked"_bytes);
    EXPECT_EQ(fs::last_write_time(dir / "locked"), past);
    EXPECT_THAT(dir.Names(), ElementsAre("locked", "other", "same"));
}

ino_t InodeOf(const Path& file) {
    struct stat status = {};
    stat(file.c_str(), &status);
    return status.st_ino;
}

TEST(Files, AScratchFileOfTheSameSizeIsRewrittenInPlaceUnlessItHasAnotherName) {
    const TempDir dir;
    dir.Put("link", "old link"_bytes);
    dir.Put("shared", "old file"_bytes);
    fs::create_hard_link(dir / "shared", dir / "other name");
    const ino_t link = InodeOf(dir / "link");
    const ino_t shared = InodeOf(dir / "shared");
    EXPECT_FALSE(WriteFile(dir / "link", "new link"_bytes, Durability::Scratch));
    EXPECT_FALSE(WriteFile(dir / "shared", "new file"_bytes, Durability::Scratch));
    EXPECT_FALSE(WriteFile(dir / "fresh", "new"_bytes, Durability::Scratch));
    EXPECT_EQ(InodeOf(dir / "link"), link);
    EXPECT_EQ(dir.Get("link"), "new link"_bytes);
    EXPECT_NE(InodeOf(dir / "shared"), shared);
    EXPECT_EQ(dir.Get("shared"), "new file"_bytes);
    EXPECT_EQ(dir.Get("other name"), "old file"_bytes);
    EXPECT_EQ(dir.Get("fresh"), "new"_bytes);
    EXPECT_THAT(dir.Names(), ElementsAre("fresh", "link", "other name", "shared"));
}

TEST(Files, AFullDiskLeavesAScratchFileWholeOrNone) {
    const TempDir dir;
    dir.Put("data", "old bytes"_bytes);
    Running writer([&](ScreenContext& screen) {
        ReadKey(screen);
        const std::error_code rewritten =
            WriteFile(dir / "data", "new bytes"_bytes, Durability::Scratch);
        const std::error_code created =
            WriteFile(dir / "fresh", "much longer"_bytes, Durability::Scratch);
        return rewritten == created ? rewritten.value() : -1;
    });
    writer.LimitFileSize(5);
    writer.Press(Enter);
    EXPECT_EQ(writer.ExitCode(), EFBIG);
    EXPECT_EQ(dir.Get("data"), "old bytes"_bytes);
    EXPECT_THAT(dir.Names(), ElementsAre("data"));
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
    EXPECT_THAT(names, ElementsAre("..", "y", "z", "a.prf", "b.PRF", "c.prf"));
    EXPECT_THAT(ReadDirectory("/", "*"),
                Not(testing::Contains(testing::Field(&DirEntry::name, Path("..")))));
    EXPECT_TRUE(MatchesMask("README", "*.*"));
    EXPECT_TRUE(MatchesMask("n2k-oc.ott", "?2K-??.?t?"));
    EXPECT_FALSE(MatchesMask("v2k-oc1.prf", "?2k-??.*"));
}

}  // namespace
}  // namespace v2k::test
