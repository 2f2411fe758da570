#pragma once

#include <stdexcept>
#include <string>

namespace velkaro {

// Run-time failures carry a number (53 file not found, 76 path not found, ...), so that a
// handler can tell which failure it caught and take its own branch for it, and the error box
// can name a failure no handler took.
namespace err {
inline constexpr int InvalidProcedureCall = 5;
inline constexpr int Overflow = 6;
inline constexpr int SubscriptOutOfRange = 9;
inline constexpr int TypeMismatch = 13;
inline constexpr int BadFileName = 52;
inline constexpr int FileNotFound = 53;
inline constexpr int FileAlreadyOpen = 55;
inline constexpr int DeviceIoError = 57;
inline constexpr int DiskFull = 61;
inline constexpr int InputPastEndOfFile = 62;
inline constexpr int BadRecordNumber = 63;
inline constexpr int DeviceUnavailable = 68;
inline constexpr int PermissionDenied = 70;
inline constexpr int DiskNotReady = 71;
inline constexpr int PathFileAccessError = 75;
inline constexpr int PathNotFound = 76;
}  // namespace err

// The standard description of a run-time error number ("File not found" for 53).
std::string errorDescription(int number);

class VbError : public std::runtime_error {
  public:
    explicit VbError(int number, std::string detail = {});

    int number() const noexcept { return number_; }
    // What went wrong in words, with the file or value concerned when known.
    const std::string& detail() const noexcept { return detail_; }

  private:
    int number_;
    std::string detail_;
};

}  // namespace velkaro
