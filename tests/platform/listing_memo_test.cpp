/*
 * Checks that a remembered directory listing is reused until the entries of the directory change.
 * The memo is given a reader that counts its calls in a global, so the test can tell a fresh
 * reading from a remembered one.
 */
#include "platform/listing_memo.h"

#include "support/running.h"

namespace v2k::test {
namespace {

namespace fs = std::filesystem;

int readings = 0;

std::optional<ListingMemo::Listing> CountedReading(const Path& directory) {
    ++readings;
    std::error_code error;
    ListingMemo::Listing listing;
    for (const auto& entry : fs::directory_iterator(directory, error)) {
        listing.push_back({entry.path().filename()});
    }
    // An iterator that fails to open equals the end, so the loop is skipped and the error becomes
    // an empty result.
    if (error) return std::nullopt;
    return listing;
}

std::vector<std::string> Names(const std::optional<ListingMemo::Listing>& listing) {
    std::vector<std::string> names;
    for (const ListedEntry& entry : listing.value()) names.push_back(entry.name);
    std::ranges::sort(names);
    return names;
}

TEST(ListingMemo, ReadsADirectoryAgainOnlyAfterItsEntriesChanged) {
    const TempDir dir;
    dir.Put("work/a.prf", "a"_bytes);
    ListingMemo memo(CountedReading);
    readings = 0;
    const Path work = dir / "work";
    EXPECT_THAT(Names(memo.List(work)), testing::ElementsAre("a.prf"));
    // New bytes in a file leave the directory's entries as they were, so the count stays at 1.
    dir.Put("work/a.prf", "rewritten"_bytes);
    EXPECT_THAT(Names(memo.List(work)), testing::ElementsAre("a.prf"));
    EXPECT_EQ(readings, 1);
    const struct {
        const char* change;
        std::function<void()> make;
        std::vector<std::string> names;
    } changes[] = {
        {"a new file", [&] { dir.Put("work/B.PRF", "b"_bytes); }, {"B.PRF", "a.prf"}},
        {"a renamed file", [&] { fs::rename(work / "B.PRF", work / "b.prf"); }, {"a.prf", "b.prf"}},
        {"a removed file", [&] { fs::remove(work / "a.prf"); }, {"b.prf"}},
        {"another directory of the name",
         [&] {
             // The path stays the same while a different directory stands behind it.
             fs::rename(work, dir / "old");
             dir.Put("work/c.prf", "c"_bytes);
         },
         {"c.prf"}},
    };
    // The changes build on one another, so their order matters: the rename needs the B.PRF made
    // before it.
    for (const auto& [change, make, names] : changes) {
        const int before = readings;
        make();
        EXPECT_EQ(Names(memo.List(work)), names) << change;
        EXPECT_EQ(readings, before + 1) << change;
    }
    EXPECT_FALSE(memo.List(dir / "none"));
}

}  // namespace
}  // namespace v2k::test
