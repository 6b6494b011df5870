#ifndef ALLOCATOR_H
#define ALLOCATOR_H

// The process-wide allocator policy, set once at the start of every program
// of the project (the program, each test, each benchmark), so that all of
// them run with the allocator the program runs with.
namespace Allocator {

void SetPolicy();
// True once SetPolicy has run in this process.
bool PolicySet();

} // namespace Allocator

#endif // ALLOCATOR_H
