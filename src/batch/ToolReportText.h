#pragma once

#include <string>

namespace tembrix::batch {

// A line the tools wrote for people (an "Error..." line, a "Note:" line, or the system's reason
// inside one), in the user's language. The tools write English, as they do when run by hand;
// each of their messages is a text of the context "ToolMessage" whose English form is the
// tool's wording with %1, %2 ... where it fills in names and numbers. The line is matched
// against those forms, the filled-in parts in turn (a reason inside a reason), and shown through
// `translate`. A line no form matches is shown as the tool wrote it.
std::string toolReportText(const std::string& line);

}  // namespace tembrix::batch
