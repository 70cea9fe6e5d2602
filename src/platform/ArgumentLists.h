#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tembrix::platform {

// A tool started as `tool <kArgumentListsSwitch> <marker>` takes one file's arguments after
// another on its standard input, runs each list as a run of its own would, and ends what it
// wrote for the list with a line of `marker` and the exit status. The marker is drawn afresh
// by the process that starts the tool, so that nothing a file or its name holds can end a
// list's output early. The process runner starts a tool so for a batch (ProcessSession).
inline constexpr std::string_view kArgumentListsSwitch = "--argument-lists";

// One list as the tool reads it: the number of arguments and each argument's length, in
// decimal, each on a line of its own, the argument's bytes after its length. Any bytes survive.
std::string framedArgumentList(const std::vector<std::string>& arguments);

// The start of the line that ends a list's output; the exit status and a line end follow it.
std::string endOfListStart(std::string_view marker);

// Reads lists from standard input until it ends, runs `run` on each, and writes the end line
// once everything the list's run wrote to standard output and error is out. Returns 0 at the
// end of the input, 2 (after an "Error: " line on standard error) at input that is no list.
int serveArgumentLists(std::string_view marker,
                       const std::function<int(std::vector<std::string>&)>& run);

}  // namespace tembrix::platform
