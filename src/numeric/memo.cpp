#include "numeric/memo.h"

#include <algorithm>

namespace v2k {
namespace {

/// Each thread remembers on its own: the memos are of this thread, and so is the scope.
thread_local int scopeDepth = 0;

std::vector<MemoBase*>& Memos() {
    thread_local std::vector<MemoBase*> memos;
    return memos;
}

}  // namespace

RememberingScope::RememberingScope() { ++scopeDepth; }

RememberingScope::~RememberingScope() {
    if (--scopeDepth > 0) return;
    for (MemoBase* memo : Memos()) memo->Clear();
}

bool RememberingScope::Active() { return scopeDepth > 0; }

MemoBase::MemoBase() { Memos().push_back(this); }

MemoBase::~MemoBase() { std::erase(Memos(), this); }

}  // namespace v2k
