/*
 * Builds and runs the link between programs and console: a memory file mapped by both sides, and a
 * packet socket for wake-ups and printer bytes. Create makes both ends in one process. An end
 * passes to another program as open descriptors whose numbers stand in environment variables, and
 * Inherit checks the memory before handing it out. Ending the run sets a flag in the shared state
 * and shuts the socket down, which wakes whoever polls it.
 */
#include "platform/console_link.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "base/number_text.h"

namespace v2k {
namespace {

constexpr const char* kMemoryVariable = "V2K_CONSOLE_MEMORY";
constexpr const char* kSocketVariable = "V2K_CONSOLE_SOCKET";

// A packet is this byte alone for a ring, or this byte and then printer bytes.
constexpr char kPacketMark = '!';
constexpr std::size_t kLongestPacket = 4096;

void Require(bool done) {
    if (!done) throw std::system_error(LastError(), "console");
}

Descriptor InheritDescriptor(const char* variable) {
    const char* const value = std::getenv(variable);
    const int number = value != nullptr ? ParseInteger(AsciiText(value)).value_or(-1) : -1;
    // The call also tests the number: it fails for -1 or a descriptor that is not open. Where it
    // succeeds, the descriptor closes on exec again until it is bequeathed anew.
    return Descriptor(fcntl(number, F_SETFD, FD_CLOEXEC) == 0 ? number : -1);
}

void BequeathDescriptor(const char* variable, const Descriptor& descriptor) {
    // Without the close-on-exec flag the descriptor survives exec under the same number.
    fcntl(descriptor.Number(), F_SETFD, 0);
    setenv(variable, std::to_string(descriptor.Number()).c_str(), 1);
}

/// Mapping more than the memory holds would end the program at the first touch beyond its end.
void RequireConsoleSize(const Descriptor& memory) {
    struct stat status = {};
    Require(fstat(memory.Number(), &status) == 0);
    if (status.st_size != static_cast<off_t>(sizeof(ConsoleState))) throw ConsoleMismatch();
}

bool IsThisBuilds(const ConsoleState& state) {
    return state.magic == kConsoleMagic && state.layout == kConsoleLayout &&
           state.size == sizeof(ConsoleState);
}

}  // namespace

ConsoleMismatch::ConsoleMismatch()
    : std::runtime_error(
          "Консоль от другой сборки пакета. Закройте все его программы и запустите V2KRUN снова.") {
}

ConsoleLink::ConsoleLink(Descriptor memory, Descriptor socket)
    : memory_(std::move(memory)), socket_(std::move(socket)) {
    RequireConsoleSize(memory_);
    void* const address = mmap(nullptr, sizeof(ConsoleState), PROT_READ | PROT_WRITE, MAP_SHARED,
                               memory_.Number(), 0);
    // mmap reports failure as MAP_FAILED, not null, so it must be caught before state_ takes the
    // address and later unmaps it.
    Require(address != MAP_FAILED);
    state_.reset(static_cast<ConsoleState*>(address));
}

void ConsoleLink::Unmap::operator()(ConsoleState* state) const {
    munmap(state, sizeof(ConsoleState));
}

std::pair<ConsoleLink, ConsoleLink> ConsoleLink::Create() {
    Descriptor memory(memfd_create("v2k-console", MFD_CLOEXEC));
    // A new memory file is empty; the constructor accepts only the exact size set here.
    Require(memory && ftruncate(memory.Number(), sizeof(ConsoleState)) == 0);
    std::array<int, 2> sockets{};
    // SOCK_SEQPACKET keeps packet borders, so each recv gets one packet with its mark in front.
    Require(socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, sockets.data()) == 0);
    // Each end owns a descriptor of its own for the same memory.
    ConsoleLink programEnd(Descriptor(fcntl(memory.Number(), F_DUPFD_CLOEXEC, 0)),
                           Descriptor{sockets[0]});
    // Default construction runs the member initialisers but leaves the pixels untouched. Only
    // Create does this; an inherited state is already in use.
    std::uninitialized_default_construct_n(programEnd.state_.get(), 1);
    return {std::move(programEnd), ConsoleLink(std::move(memory), Descriptor{sockets[1]})};
}

std::optional<ConsoleLink> ConsoleLink::Inherit() {
    Descriptor memory = InheritDescriptor(kMemoryVariable);
    Descriptor socket = InheritDescriptor(kSocketVariable);
    if (!memory || !socket) return std::nullopt;
    ConsoleLink link(std::move(memory), std::move(socket));
    // The constructor has checked the size of the memory; this checks what it holds.
    if (!IsThisBuilds(link.State())) throw ConsoleMismatch();
    return link;
}

void ConsoleLink::Bequeath() const {
    BequeathDescriptor(kMemoryVariable, memory_);
    BequeathDescriptor(kSocketVariable, socket_);
}

ConsoleLink::Bequest ConsoleLink::ToBequeath() const {
    const auto entry = [](const char* variable, const Descriptor& descriptor) {
        return std::string(variable) + '=' + std::to_string(descriptor.Number());
    };
    // Unlike Bequeath, this changes neither the descriptors' flags nor the environment.
    return {.descriptors = {memory_.Number(), socket_.Number()},
            .variables = {entry(kMemoryVariable, memory_), entry(kSocketVariable, socket_)}};
}

// If the buffer is full the ring is lost, but the unread packets wake the other side anyway.
// MSG_NOSIGNAL keeps a closed link from raising SIGPIPE.
void ConsoleLink::Ring() const { send(Socket(), &kPacketMark, 1, MSG_DONTWAIT | MSG_NOSIGNAL); }

bool ConsoleLink::SendPrinted(BytesView bytes) const {
    // The mark takes one byte of each packet: 5000 bytes go out as 4095 and 905. Unlike a ring,
    // this waits while the buffer is full.
    for (std::size_t sent = 0; sent < bytes.size(); sent += kLongestPacket - 1) {
        const Bytes packet = kPacketMark + Bytes(bytes.substr(sent, kLongestPacket - 1));
        if (send(Socket(), packet.data(), packet.size(), MSG_NOSIGNAL) < 0) return false;
    }
    return true;
}

bool ConsoleLink::Receive(Bytes& printed) const {
    std::array<char, kLongestPacket> packet;
    while (true) {
        const ssize_t size = recv(Socket(), packet.data(), packet.size(), MSG_DONTWAIT);
        // A reset only says that the other side left rings unread; its packets are still to come.
        if (size < 0 && errno == ECONNRESET) continue;
        // Zero means that the link is closed. EAGAIN means that everything has been taken and the
        // link lives.
        if (size <= 0) return size < 0 && (errno == EAGAIN || errno == EINTR);
        // A bare ring has size 1 and adds nothing.
        printed.append(BytesView(packet.data() + 1, size - 1));
    }
}

void ConsoleLink::EndRun() const {
    // Set before the shutdown, so that a side woken by the socket already finds it.
    state_->ended = true;
    shutdown(Socket(), SHUT_RDWR);
}

}  // namespace v2k
