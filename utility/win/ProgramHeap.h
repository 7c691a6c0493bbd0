#pragma once
// The pool that this thread's operator new cuts small blocks from.
class SmallBlockPool;
SmallBlockPool& ThreadBlockPool();
