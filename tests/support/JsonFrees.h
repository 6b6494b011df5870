#ifndef JSONFREES_H
#define JSONFREES_H

// Where the JSON values parsed off the window's thread are freed: the
// allocator of the JSON library is wrapped so that each block made on a
// worker while marking is remembered, and a block of those freed on the
// window's thread is counted. A long list freed there holds the window.
namespace JsonFrees {

// Forgets what was marked and counted, and marks from now on.
void Start();
// Counts from now on only (what a reply's own handling freed is not counted).
void ResetCount();
// Blocks made on a worker since Start and not freed yet.
int Held();
// Blocks made on a worker since Start, freed or not.
int Made();
// Blocks made on a worker since Start and freed on the window's thread
// since the last ResetCount.
int FreedOnWindowThread();
void Stop();

} // namespace JsonFrees

#endif // JSONFREES_H
