/*
 * Maps run-time error numbers to fixed English texts and builds the exception that carries such a
 * number, so a handler can branch on the number while what() stays readable.
 */
#include "common/VbError.h"

namespace velkaro {

// A number without a case of its own gets the default text, so the result is never empty.
std::string errorDescription(int number) {
    switch (number) {
        case err::InvalidProcedureCall:
            return "Invalid procedure call or argument";
        case err::Overflow:
            return "Overflow";
        case err::SubscriptOutOfRange:
            return "Subscript out of range";
        case err::TypeMismatch:
            return "Type mismatch";
        case err::BadFileName:
            return "Bad file name or number";
        case err::FileNotFound:
            return "File not found";
        case err::FileAlreadyOpen:
            return "File already open";
        case err::DeviceIoError:
            return "Device I/O error";
        case err::DiskFull:
            return "Disk full";
        case err::InputPastEndOfFile:
            return "Input past end of file";
        case err::BadRecordNumber:
            return "Bad record number";
        case err::DeviceUnavailable:
            return "Device unavailable";
        case err::PermissionDenied:
            return "Permission denied";
        case err::DiskNotReady:
            return "Disk not ready";
        case err::PathFileAccessError:
            return "Path/File access error";
        case err::PathNotFound:
            return "Path not found";
        default:
            return "Application-defined or object-defined error";
    }
}

// The base class is initialised before the members, so the message is put together while detail is
// still whole; only the last initialiser moves it away. Number 5 with detail "start 0" gives
// "Invalid procedure call or argument: start 0", and an empty detail leaves out the colon.
VbError::VbError(int number, std::string detail)
    : std::runtime_error(detail.empty() ? errorDescription(number)
                                        : errorDescription(number) + ": " + detail),
      number_(number),
      detail_(std::move(detail)) {}

}  // namespace velkaro
