#pragma once
#include <string>
#include <vector>

namespace qp::forms {

// The category list of a performance and of a voice, item index 0 first.
std::vector<std::string> categoryItems();

}  // namespace qp::forms
