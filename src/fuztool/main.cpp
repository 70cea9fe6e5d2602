#include <string>
#include <vector>

#include "fuztool/Program.h"

int main(int argc, char** argv) {
    return tembrix::fuztool::Program::Main(std::vector<std::string>(argv + 1, argv + argc));
}
