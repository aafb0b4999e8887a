// Times a fresh process of this program from its start to its first picture.
#pragma once

#include <string>
#include <vector>

namespace bench {

// In milliseconds of wall time. The child calls AnnouncePicture when it has shown one.
double TimeLaunch(std::vector<std::string> arguments);
void AnnouncePicture();

}  // namespace bench
