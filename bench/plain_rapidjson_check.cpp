// The yardstick for checking one large file: read it in one go, validate it with RapidJSON's
// reader and a handler that keeps nothing. Exit 0 when the file is valid JSON, 1 when not, 2
// when it cannot be read.
#include <rapidjson/reader.h>

#include <cstdio>
#include <vector>

int main(int argc, char **argv)
{
    if (argc != 2)
        return 2;
    std::FILE *file = std::fopen(argv[1], "rb");
    if (!file)
        return 2;
    std::fseek(file, 0, SEEK_END);
    const long size = std::ftell(file);
    std::fseek(file, 0, SEEK_SET);
    std::vector<char> bytes(size_t(size) + 1);
    const size_t read = std::fread(bytes.data(), 1, size_t(size), file);
    std::fclose(file);
    if (read != size_t(size))
        return 2;
    bytes[read] = '\0';
    rapidjson::Reader reader;
    rapidjson::BaseReaderHandler<> handler;
    rapidjson::StringStream stream(bytes.data());
    return reader.Parse(stream, handler).IsError() ? 1 : 0;
}
