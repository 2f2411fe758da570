#pragma once

#include <stdexcept>
#include <string>

namespace velkaro {

// Run-time failures are told by the number the original Windows runtime used, so handlers
// can dispatch on them the way the program's procedures expect.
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
