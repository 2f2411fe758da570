#include "platform/TextFile.h"

#include <cerrno>
#include <optional>
#include <random>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/VbError.h"
#include "platform/FileSystem.h"

namespace velkaro::platform {

namespace {

namespace fs = std::filesystem;

bool isLineEnd(char c) {
    return c == '\r' || c == '\n';
}

// The failure of a replaced file by the host error of the call that failed, read right after it.
VbError writeFailure(const std::string& windowsPath, int hostError) {
    return VbError(writeFailureNumber(hostError),
                   windowsPath + ": " + std::generic_category().message(hostError));
}

// A host file descriptor, closed when it goes unless Close took it.
class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int fd() const { return fd_; }
    bool isOpen() const { return fd_ >= 0; }
    // The host error of the close, 0 when it succeeded.
    int Close() { return ::close(std::exchange(fd_, -1)) == 0 ? 0 : errno; }

  private:
    int fd_;
};

// The file a replaced file's lines go to first: a new entry beside it, removed again unless it
// was put in its place.
class TemporaryBeside {
  public:
    TemporaryBeside(const std::string& windowsPath, const fs::path& target) {
        // A file we may not write is not replaced either, as on Windows; opening it for writing
        // (without changing it) asks the host exactly that.
        struct stat existing {};
        const bool replacing = ::stat(target.c_str(), &existing) == 0;
        if (replacing) {
            const Descriptor probe(
                ::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
            if (!probe.isOpen()) {
                throw writeFailure(windowsPath, errno);
            }
        }
        std::random_device random;
        for (int attempt = 0;; ++attempt) {
            path_ = target;
            path_ += "." + std::to_string(random() % 1000000);
            // A new file gets the permissions the host gives new files (0666 less the umask).
            const int fd =
                ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, 0666);
            if (fd >= 0) {
                fd_.emplace(fd);
                break;
            }
            if (errno != EEXIST || attempt == 100) {
                throw writeFailure(windowsPath, errno);
            }
        }
        // The file it replaces keeps its permissions; failing that is no reason to refuse.
        if (replacing) {
            ::fchmod(fd_->fd(), existing.st_mode & 07777);
        }
    }
    ~TemporaryBeside() {
        fd_.reset();
        if (!placed_) {
            ::unlink(path_.c_str());
        }
    }
    TemporaryBeside(const TemporaryBeside&) = delete;
    TemporaryBeside& operator=(const TemporaryBeside&) = delete;

    // The host error of the first write that failed, 0 when all went.
    int write(std::string_view bytes) {
        while (!bytes.empty()) {
            const ssize_t written = ::write(fd_->fd(), bytes.data(), bytes.size());
            if (written < 0) {
                if (errno == EINTR) {
                    continue;
                }
                return errno;
            }
            bytes.remove_prefix(static_cast<std::size_t>(written));
        }
        return 0;
    }

    // Puts the file in place of target: on disk, closed, renamed. The host error of the call
    // that failed, 0 when all went.
    int placeOver(const fs::path& target) {
        // A file system that keeps nothing to flush says so (EINVAL); that is no failure.
        if (::fsync(fd_->fd()) != 0 && errno != EINVAL) {
            return errno;
        }
        if (const int closeError = fd_->Close(); closeError != 0) {
            return closeError;
        }
        if (::rename(path_.c_str(), target.c_str()) != 0) {
            return errno;
        }
        placed_ = true;
        return 0;
    }

  private:
    fs::path path_;
    std::optional<Descriptor> fd_;
    bool placed_ = false;
};

// Replacing a link replaces the file it leads to, not the link.
fs::path replacedFile(const fs::path& hostPath) {
    std::error_code ec;
    if (!fs::is_symlink(hostPath, ec)) {
        return hostPath;
    }
    fs::path target = fs::weakly_canonical(hostPath, ec);
    return ec ? hostPath : target;
}

}  // namespace

int writeFailureNumber(int hostError) {
    switch (hostError) {
        case EACCES:
        case EPERM:
        case EROFS:
        case ETXTBSY:
            return err::PermissionDenied;
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return err::DiskFull;
        case EIO:
            return err::DeviceIoError;
        default:
            return err::PathFileAccessError;
    }
}

TextInput::TextInput(std::string windowsPath, std::string contents)
    : path_(std::move(windowsPath)), contents_(std::move(contents)) {}

TextInput::TextInput(TextInput&&) noexcept = default;
TextInput& TextInput::operator=(TextInput&&) noexcept = default;
TextInput::~TextInput() = default;

std::string TextInput::LineInput() {
    return std::string(nextLine());
}

std::string_view TextInput::nextLine() {
    if (Eof()) {
        throw VbError(err::InputPastEndOfFile, path_);
    }
    const std::size_t start = position_;
    std::size_t end = start;
    while (end < contents_.size() && !isLineEnd(contents_[end])) {
        ++end;
    }
    position_ = end;
    if (position_ < contents_.size()) {
        // CR LF, or a lone CR or LF
        if (contents_[position_] == '\r' && position_ + 1 < contents_.size() &&
            contents_[position_ + 1] == '\n') {
            ++position_;
        }
        ++position_;
        ++lineNumber_;
    }
    // A whole-line read drops a pending comma, so a FieldInput after it skips empty lines again.
    afterComma_ = false;
    return std::string_view(contents_).substr(start, end - start);
}

std::string TextInput::FieldInput() {
    const std::size_t size = contents_.size();
    const auto skipLineEnd = [&] {
        if (contents_[position_] == '\r' && position_ + 1 < size &&
            contents_[position_ + 1] == '\n') {
            ++position_;
        }
        ++position_;
        ++lineNumber_;
    };
    // Leading blanks go; so do whole empty lines, unless a comma just before asks for a field.
    for (;;) {
        while (position_ < size && contents_[position_] == ' ') {
            ++position_;
        }
        if (position_ < size && isLineEnd(contents_[position_]) && !afterComma_) {
            skipLineEnd();
            continue;
        }
        break;
    }
    if (position_ >= size) {
        // A last line that ends with its comma but lacks its line end still has its empty
        // last field.
        const bool closesEmptyField = afterComma_;
        afterComma_ = false;
        if (closesEmptyField) {
            return {};
        }
        throw VbError(err::InputPastEndOfFile, path_);
    }
    const std::size_t start = position_;
    while (position_ < size && contents_[position_] != ',' && !isLineEnd(contents_[position_])) {
        ++position_;
    }
    std::string field = contents_.substr(start, position_ - start);
    afterComma_ = false;
    if (position_ < size) {
        if (contents_[position_] == ',') {
            ++position_;
            afterComma_ = true;
        } else {
            skipLineEnd();
        }
    }
    return field;
}

void TextInput::skipRestOfLine() {
    if (afterComma_ && !Eof()) {
        nextLine();
    }
    afterComma_ = false;
}

bool TextInput::Eof() const {
    return position_ >= contents_.size();
}

void TextInput::Close() {
    // With the contents gone Eof is true, and later reads fail as past the end.
    contents_.clear();
    contents_.shrink_to_fit();
    position_ = 0;
    afterComma_ = false;
}

TextOutput::TextOutput(std::string windowsPath, std::filesystem::path hostPath,
                       const FileSystem* owner)
    : path_(std::move(windowsPath)), hostPath_(std::move(hostPath)), owner_(owner), open_(true) {}

// The source is left closed, so its own Close does nothing and the file is written once.
TextOutput::TextOutput(TextOutput&& other) noexcept
    : path_(std::move(other.path_)),
      hostPath_(std::move(other.hostPath_)),
      owner_(other.owner_),
      buffer_(std::move(other.buffer_)),
      open_(std::exchange(other.open_, false)) {}

// Lines this object had gathered but not yet written are discarded with its old buffer.
TextOutput& TextOutput::operator=(TextOutput&& other) noexcept {
    if (this != &other) {
        path_ = std::move(other.path_);
        hostPath_ = std::move(other.hostPath_);
        owner_ = other.owner_;
        buffer_ = std::move(other.buffer_);
        open_ = std::exchange(other.open_, false);
    }
    return *this;
}

// Dropped without Close: the lines are discarded and the old file stays.
TextOutput::~TextOutput() = default;

void TextOutput::PrintLine(std::string_view text) {
    if (!open_) {
        throw VbError(err::BadFileName, path_ + " is not open");
    }
    buffer_.append(text);
    buffer_.append("\r\n");
}

void TextOutput::checkReplaceable() const {
    const TemporaryBeside probe(path_, replacedFile(hostPath_));
}

void TextOutput::Close() {
    if (!open_) {
        return;
    }
    open_ = false;
    const std::string contents = std::move(buffer_);
    buffer_.clear();

    const fs::path target = replacedFile(hostPath_);
    TemporaryBeside file(path_, target);
    const std::string_view all(contents);
    if (const int hostError = file.write(all.substr(0, all.size() / 2)); hostError != 0) {
        throw writeFailure(path_, hostError);
    }
    if (owner_ != nullptr && !owner_->writeAllowed(path_)) {
        throw VbError(owner_->writeFaultNumber(),
                      path_ + ": the file could not be written completely");
    }
    if (const int hostError = file.write(all.substr(all.size() / 2)); hostError != 0) {
        throw writeFailure(path_, hostError);
    }
    if (const int hostError = file.placeOver(target); hostError != 0) {
        throw writeFailure(path_, hostError);
    }
}

}  // namespace velkaro::platform
