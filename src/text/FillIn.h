#pragma once

#include <initializer_list>
#include <string>

namespace tembrix::text {

// `text` with %1, %2, ... replaced by the arguments in order, as translated texts number them.
std::string fillIn(std::string text, std::initializer_list<std::string> arguments);

}  // namespace tembrix::text
