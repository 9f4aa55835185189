#pragma once
// Test helper: a piece of work killed at one of its file operations (a rename, a removal
// or a sync), as a crash or a power loss would leave its files. An executable that links
// it has its rename, remove and unlink go through it; it also links sync_watch.

#include <functional>

namespace zt_test {

// Runs work in a child process that ends at the Nth file operation of the work, leaving
// the files as they are then. False when the work ran to its end without that call.
bool KilledAtFileOp(int n, const std::function<void()>& work);

}  // namespace zt_test
