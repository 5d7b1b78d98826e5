#include "platform/process_context.h"

#include <atomic>

namespace v2k {
namespace {

// A signal handler reads it, so it is the one piece of process state outside the context.
std::atomic<ProcessContext*> installed = nullptr;
static_assert(std::atomic<ProcessContext*>::is_always_lock_free);

}  // namespace

ProcessContext::ProcessContext() : screen(connection) {}

ProcessContext::ProcessContext(ConsoleLink link)
    : connection(std::move(link)), screen(connection) {}

InstalledContext::InstalledContext(ProcessContext& context)
    : previous_(installed.exchange(&context)) {}

InstalledContext::~InstalledContext() { installed = previous_; }

ProcessContext& TheProcess() {
    if (ProcessContext* const context = installed) return *context;
    static ProcessContext lasting;
    installed = &lasting;
    return lasting;
}

ProcessContext* InstalledProcess() { return installed; }

Connection& TheConnection() { return TheProcess().connection; }

}  // namespace v2k
