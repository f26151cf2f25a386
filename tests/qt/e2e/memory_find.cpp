// Looks for a text in the memory of a running process, as UTF-8 and as
// UTF-16 (little-endian), whole or its first half alone (what an outgrown
// buffer keeps). Usage: memory_find PID TEXT. Prints every place found and
// exits 1 when there is any, 0 when there is none, 2 when it cannot look.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: memory_find PID TEXT\n");
        return 2;
    }
    const std::string pid = argv[1];
    const std::string text = argv[2];  // ASCII is enough for the tests
    std::vector<std::pair<std::string, std::string>> needles;
    for (const std::string& part : {text, text.substr(0, text.size() / 2)}) {
        std::string wide;
        for (char ch : part) {
            wide += ch;
            wide += '\0';
        }
        needles.push_back({"UTF-8 \"" + part + "\"", part});
        needles.push_back({"UTF-16 \"" + part + "\"", wide});
    }
    std::ifstream maps("/proc/" + pid + "/maps");
    const int mem = open(("/proc/" + pid + "/mem").c_str(), O_RDONLY);
    if (!maps || mem < 0) {
        std::fprintf(stderr, "memory_find: cannot read process %s\n", pid.c_str());
        return 2;
    }
    int found = 0;
    std::size_t scanned = 0;
    std::string line;
    while (std::getline(maps, line)) {
        std::istringstream in(line);
        std::string range, perms, offset, dev, inode, name;
        in >> range >> perms >> offset >> dev >> inode;
        std::getline(in, name);
        if (perms.empty() || perms[0] != 'r' || name.find("[vvar") != std::string::npos ||
            name.find("[vsyscall]") != std::string::npos)
            continue;
        const auto dash = range.find('-');
        const unsigned long from = std::stoul(range.substr(0, dash), nullptr, 16);
        const unsigned long to = std::stoul(range.substr(dash + 1), nullptr, 16);
        std::string block(to - from, '\0');
        const ssize_t got = pread(mem, block.data(), block.size(), static_cast<off_t>(from));
        if (got <= 0) continue;
        block.resize(static_cast<std::size_t>(got));
        scanned += block.size();
        for (const auto& [what, bytes] : needles) {
            for (auto at = block.find(bytes); at != std::string::npos; at = block.find(bytes, at + 1)) {
                std::printf("%s at 0x%lx%s\n", what.c_str(), from + at, name.c_str());
                ++found;
            }
        }
    }
    close(mem);
    if (scanned == 0) {
        std::fprintf(stderr, "memory_find: nothing readable in process %s\n", pid.c_str());
        return 2;
    }
    return found ? 1 : 0;
}
