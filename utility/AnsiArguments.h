#pragma once
// Whether the program's arguments survive the ANSI code page. The programs
// read their arguments in that code page, where the system quietly puts a
// look-alike (or '?') in place of a character the page cannot hold, and so
// would open a file other than the one named.

// true when the arguments after the program name, converted to the ANSI
// code page and back, are what the user gave.
bool ArgumentsFitAnsiCodePage();

constexpr char kArgumentsNotAnsiText[] =
    "The command line holds a character that the system's ANSI code page cannot represent; "
    "use names without it";
