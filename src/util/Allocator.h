#ifndef ALLOCATOR_H
#define ALLOCATOR_H

// The process-wide allocator policy, set once at the start of every program
// of the project (the program, each test, each benchmark), so that all of
// them run with the allocator the program runs with.
namespace Allocator {

void SetPolicy();
// True once SetPolicy has run in this process.
bool PolicySet();
// Folds the small blocks freed on the window's thread into free space now.
// glibc keeps them apart and folds them all at once in some later call,
// which, after a long list was freed a slice a turn, took that one turn
// tens of milliseconds: a caller that frees a slice a turn folds each.
void FoldFreed();

} // namespace Allocator

#endif // ALLOCATOR_H
