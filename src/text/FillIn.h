#pragma once

#include <initializer_list>
#include <span>
#include <string>

namespace tembrix::text {

// `text` with %1, %2, ... replaced by the arguments in order, as translated texts number them.
// A Chinese text sets numbers, names and Latin words apart by spaces, Chinese words not: an
// argument that is all Chinese ("音频") takes the place of its number without the spaces that
// stand between it and the Chinese beside it ("找到 3 个 %1 文件" gives "找到 3 个音频文件"), and
// one that ends in Chinese ("fuz、lip 或音频") without the space after it.
std::string fillIn(std::string text, std::span<const std::string> arguments);
std::string fillIn(std::string text, std::initializer_list<std::string> arguments);

}  // namespace tembrix::text
