// The yardstick for the reference walk: a plain C++ program that starts at a boot file, reads
// each file whole, extracts the file names of its "${"name":...}" and "$ref": {"file": ...}
// references, and follows each new one, breadth first. It prints how many files it reached.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unordered_set>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Opens in binary mode so bytes come back unchanged; ok reports only whether the file opened, and
// an unopened file gives an empty string.
std::string readWhole(const fs::path &name, bool &ok)
{
    std::ifstream in(name, std::ios::binary);
    ok = bool(in);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Returns the text between the first double quote at or after from and the next one, so for `:
// "b.xc"` it gives b.xc; a missing opening or closing quote gives an empty name.
std::string quotedAfter(const std::string &text, size_t from)
{
    const size_t open = text.find('"', from);
    if (open == std::string::npos)
        return {};
    const size_t close = text.find('"', open + 1);
    return close == std::string::npos ? std::string() : text.substr(open + 1, close - open - 1);
}

std::vector<std::string> references(const std::string &text)
{
    std::vector<std::string> found;
    for (size_t at = text.find('$'); at != std::string::npos; at = text.find('$', at + 1)) {
        std::string name;
        // The name's quote sits at at + 2; only names holding ".xc" or ".json" are kept, so a
        // `${"a.b"}` key path in the same file is dropped.
        if (text.compare(at, 3, "${\"") == 0) {
            name = quotedAfter(text, at + 2);
            if (name.find(".xc") == std::string::npos && name.find(".json") == std::string::npos)
                name.clear();
        } else if (text.compare(at, 4, "$ref") == 0) {
            // Takes the first "file" key anywhere after the $ref, and the + 6 skips the six
            // characters of `"file"` itself.
            const size_t file = text.find("\"file\"", at);
            if (file != std::string::npos)
                name = quotedAfter(text, file + 6);
        }
        if (!name.empty())
            found.push_back(name);
    }
    return found;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2)
        return 2;
    // Normalised absolute paths give the seen set one key per file, so "sub/../b.xc" and "b.xc"
    // meet as one.
    const fs::path boot = fs::absolute(argv[1]).lexically_normal();
    const fs::path bootFolder = boot.parent_path();
    std::vector<fs::path> files{boot};
    std::unordered_set<std::string> seen{boot.string()};
    // files is both the result and the queue: i walks it while push_back appends, which gives
    // breadth-first order and stops once no new names appear.
    for (size_t i = 0; i < files.size(); ++i) {
        bool ok = false;
        const std::string text = readWhole(files[i], ok);
        // An unreadable file is still counted, but it adds no references.
        if (!ok)
            continue;
        for (const std::string &reference : references(text)) {
            // References starting with "./" resolve against the boot file's folder, and others
            // against the folder of the file naming them.
            const bool fromBoot = reference.compare(0, 2, "./") == 0;
            const fs::path name =
                ((fromBoot ? bootFolder : files[i].parent_path()) / reference).lexically_normal();
            if (seen.insert(name.string()).second)
                files.push_back(name);
        }
    }
    std::printf("%zu\n", files.size());
    return 0;
}
