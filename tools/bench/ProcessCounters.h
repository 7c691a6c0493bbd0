#pragma once
// The benchmarks' view of this process's own counters, from the operating
// system in each build.

// Peak working set (resident set natively) so far, in MB.
double PeakMemoryMB();
// Page faults so far; 0 where the system gives no count (Wine). On a virtual
// machine each first touch of a fresh page can cost microseconds.
unsigned long long PageFaults();
// User and kernel time of this process: on a busy machine the wall clock
// also counts the time spent waiting for a core.
double ProcessSeconds();
