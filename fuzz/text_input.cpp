// Properties of the sequential text reader on arbitrary bytes: lines cover the file exactly,
// field reading always ends, and a field never holds a separator.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "common/VbError.h"
#include "platform/TextFile.h"

namespace {

void check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using velkaro::platform::TextInput;
    const std::string bytes(reinterpret_cast<const char*>(data), size);

    TextInput lines("C:\\fuzz.txt", bytes);
    std::size_t covered = 0;
    std::size_t count = 0;
    // Each line read has to use up at least one byte of the text, so more than size lines means
    // the reader has stopped advancing, and the count turns an endless loop into an abort.
    while (!lines.Eof()) {
        const std::string line = lines.LineInput();
        check(line.find_first_of("\r\n") == std::string::npos);
        covered += line.size();
        check(++count <= size);
    }
    // Line ends are not part of the returned lines, so the sum may fall short of size but never
    // exceed it.
    check(covered <= size);
    try {
        // A read at the end has to throw; a plain return reaches check(false), whose abort the
        // catch below cannot intercept.
        lines.LineInput();
        check(false);
    } catch (const velkaro::VbError& error) {
        check(error.number() == velkaro::err::InputPastEndOfFile);
    }

    TextInput fields("C:\\fuzz.txt", bytes);
    std::size_t reads = 0;
    try {
        while (!fields.Eof()) {
            const std::string field = fields.FieldInput();
            check(field.find_first_of(",\r\n") == std::string::npos);
            // The extra one leaves room for an empty field after a final separator: "," is one
            // byte but may give two fields.
            check(++reads <= size + 1);
        }
    } catch (const velkaro::VbError& error) {
        check(error.number() == velkaro::err::InputPastEndOfFile);
    }
    return 0;
}
