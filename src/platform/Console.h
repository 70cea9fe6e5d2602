#pragma once

#include <string>
#include <string_view>

namespace tembrix::platform {

enum class ConsoleStream { Input, Output, Error };

// Readies the console for a program that is used from scripts: its output is UTF-8, and
// Ctrl-C and a termination request only set a flag (see interruptRequested()), so that the
// program can end its tools and clean up before it ends. A write to a pipe whose reader has
// gone fails (EPIPE) instead of ending the program, and a standard stream it was started
// without stays without: its writes fail, and no file the program opens takes its place.
void prepareConsole();

// Standard input read as the bytes that come, as argument lists need: Windows' C runtime
// would otherwise turn CR LF into LF and end the input at a Ctrl-Z.
void readInputAsBytes();

// Whether Ctrl-C or a termination request has come since prepareConsole().
bool interruptRequested();

// Whether the stream is a terminal that a person reads or types at.
bool isTerminal(ConsoleStream stream);

// Writes the UTF-8 `text` to standard output or error: to a Windows console as UTF-16, which it
// shows whatever its code page, elsewhere (a file, a pipe, a POSIX terminal) as the bytes
// themselves. False when not all of it was written.
bool writeText(ConsoleStream stream, std::string_view text);

// One line typed at the terminal, without its line end; empty at the end of the input or on
// an interrupt.
std::string readConsoleLine();

}  // namespace tembrix::platform
