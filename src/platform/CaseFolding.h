#pragma once

#include <string>
#include <string_view>

namespace tembrix::platform {

// `text` (UTF-8, as paths travel) with every letter in its case-folded form, so that two names
// the system and its users take for the same letters in another case compare equal: "Äpfel"
// and "äpfel", "Привет" and "привет". Linux folds as Unicode's simple case folding (ICU); Windows
// as its own invariant lower case, the mapping its file names follow. What is not a letter, and
// bytes that are no UTF-8, stay as they are.
std::string foldedCase(std::string_view text);

}  // namespace tembrix::platform
