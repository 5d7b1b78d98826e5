/*
 * Plays the parent of a console program: shared memory with a console state and one end of a
 * socket pair are left in environment variables, from which the code under test picks them up. A
 * console that differs in size, magic word or layout has to be refused, by the direct call and,
 * for the layout, by a whole program run too. The ring is tried by itself, without a console.
 */
#include "platform/console_link.h"

#include <gmock/gmock.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>

#include "platform/program.h"

namespace v2k::test {
namespace {

/// Memory of this size, holding a console that `spoil` has changed, is left to this process as
/// its parent would leave it.
void Bequeath(off_t size, void (*spoil)(ConsoleState&)) {
    const int memory = memfd_create("console", 0);
    ASSERT_EQ(ftruncate(memory, size), 0);
    // Smaller memory has no room for a console, so it is left as zeros and `spoil` is not called;
    // the cases of 0 and 64 bytes may pass null for it.
    if (size >= static_cast<off_t>(sizeof(ConsoleState))) {
        void* const address =
            mmap(nullptr, sizeof(ConsoleState), PROT_READ | PROT_WRITE, MAP_SHARED, memory, 0);
        ASSERT_NE(address, MAP_FAILED);
        spoil(*std::construct_at(static_cast<ConsoleState*>(address)));
        munmap(address, sizeof(ConsoleState));
    }
    std::array<int, 2> sockets{};
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_SEQPACKET, 0, sockets.data()), 0);
    // Descriptors travel as decimal numbers, so both must stay open after this function returns.
    setenv("V2K_CONSOLE_MEMORY", std::to_string(memory).c_str(), 1);
    setenv("V2K_CONSOLE_SOCKET", std::to_string(sockets[0]).c_str(), 1);
}

constexpr off_t kSize = sizeof(ConsoleState);

TEST(ConsoleLink, AttachesOnlyToAConsoleOfThisBuild) {
    const struct {
        const char* what;
        off_t size;
        void (*spoil)(ConsoleState&);
    } cases[] = {
        {"too small", 64, nullptr},
        {"empty", 0, nullptr},
        {"too large", kSize + 4096, [](ConsoleState&) {}},
        {"another magic word", kSize, [](ConsoleState& state) { state.magic = 0; }},
        {"another layout", kSize, [](ConsoleState& state) { ++state.layout; }},
        {"another size", kSize, [](ConsoleState& state) { state.size -= 8; }},
    };
    for (const auto& [what, size, spoil] : cases) {
        Bequeath(size, spoil);
        EXPECT_THROW(ConsoleLink::Inherit(), ConsoleMismatch) << what;
    }
    // The cursor set here comes back through the link, which shows that the link reads the
    // inherited memory.
    Bequeath(kSize, [](ConsoleState& state) { state.cursor = {7, 9}; });
    const std::optional<ConsoleLink> link = ConsoleLink::Inherit();
    ASSERT_TRUE(link);
    EXPECT_EQ(link->State().cursor, (Point{7, 9}));
}

TEST(ConsoleLink, AProgramOnAnotherBuildsConsoleSaysSoAndEnds) {
    Bequeath(kSize, [](ConsoleState& state) { ++state.layout; });
    bool ran = false;
    testing::internal::CaptureStderr();
    std::array<char*, 1> argv = {nullptr};
    const int code = RunMain(0, argv.data(), [&](ScreenContext&, const Arguments&) {
        ran = true;
        return 0;
    });
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("другой сборки"));
    EXPECT_EQ(code, kExitNoConsole);
    EXPECT_FALSE(ran);
}

TEST(ConsoleRing, ReportsAFullRingAndKeepsWhatItHeld) {
    auto ring = std::make_unique<Ring<int, 3>>();
    for (const int item : {1, 2, 3}) EXPECT_TRUE(ring->Push(item));
    // The refused 4 leaves no trace: after 1 goes out and 5 comes in, index 0 is the oldest item,
    // 2.
    EXPECT_FALSE(ring->Push(4));
    ASSERT_EQ(ring->Size(), 3);
    ring->Pop();
    EXPECT_TRUE(ring->Push(5));
    EXPECT_EQ((std::array{(*ring)[0], (*ring)[1], (*ring)[2]}), (std::array{2, 3, 5}));
}

}  // namespace
}  // namespace v2k::test
