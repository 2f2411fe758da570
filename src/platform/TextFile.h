#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace velkaro::platform {

// A sequential text file opened for reading: 8-bit text, lines ended by CR LF (a lone LF or
// CR is accepted too, and a last line without an end counts).
class TextInput {
  public:
    TextInput(std::string windowsPath, std::string contents);
    TextInput(TextInput&&) noexcept;
    TextInput& operator=(TextInput&&) noexcept;
    ~TextInput();

    const std::string& path() const { return path_; }

    // The next line without its line end; fails with 62 when the file is at its end.
    std::string LineInput();
    // The same, as a view into the file's contents that stays valid while the file is open.
    std::string_view nextLine();
    // One comma-separated field: skips leading blanks, ends at a comma or a line end (a line
    // end or the end of the file right after a comma closes an empty field), runs on across
    // lines; 62 past the end.
    std::string FieldInput();
    // Drops what is left of the line the last field ended in, so that a comment is read up to
    // its first comma and skipped whole; nothing when that field ended at its line end.
    void skipRestOfLine();
    bool Eof() const;
    // 1-based number of the line the next read starts in (for error messages).
    std::size_t lineNumber() const { return lineNumber_; }
    void Close();

  private:
    std::string path_;
    std::string contents_;
    std::size_t position_ = 0;
    std::size_t lineNumber_ = 1;
    bool afterComma_ = false;
};

class FileSystem;

// The run-time failure number of a host error (an errno value) met while a file is written:
// 70 for a file or folder we may not write, 61 for a full disk or quota, 57 for a device that
// fails, 75 for every other refusal.
int writeFailureNumber(int hostError);

// A sequential text file opened for writing. It replaces the file atomically: the lines go to
// a temporary file in the same folder, which is renamed over the old file by Close. A file that
// is dropped without Close (a failure while writing) leaves the earlier file as it was. The
// host file is reached by its own bytes, whatever they are, and every failure is numbered by
// the host error of the call that failed.
class TextOutput {
  public:
    TextOutput(std::string windowsPath, std::filesystem::path hostPath, const FileSystem* owner);
    TextOutput(TextOutput&&) noexcept;
    TextOutput& operator=(TextOutput&&) noexcept;
    ~TextOutput();

    const std::string& path() const { return path_; }

    // Fails as Close would at its start: a folder that takes no new file, or a file we may not
    // replace.
    void checkReplaceable() const;
    // The line's text followed by CR LF.
    void PrintLine(std::string_view text);
    // Writes the file in place of the old one; fails with a VbError naming the file.
    void Close();

  private:
    std::string path_;
    std::filesystem::path hostPath_;
    const FileSystem* owner_ = nullptr;
    std::string buffer_;
    bool open_ = false;
};

}  // namespace velkaro::platform
