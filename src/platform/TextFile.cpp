#include "platform/TextFile.h"

#include <QFileDevice>
#include <QSaveFile>
#include <QString>
#include <cerrno>
#include <system_error>
#include <utility>

#include "common/VbError.h"
#include "platform/FileSystem.h"

namespace velkaro::platform {

namespace {

bool isLineEnd(char c) {
    return c == '\r' || c == '\n';
}

QString qtPath(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

// The failure of a replaced file, by the host error met, else by the device's own account. The
// unbuffered device gives no account of a failed write, so the host error names the reason.
VbError saveFailure(const std::string& windowsPath, const QFileDevice& file, int hostError) {
    int number = writeFailureNumber(hostError);
    if (hostError == 0 && file.error() == QFileDevice::ResourceError) {
        number = err::DiskFull;
    } else if (hostError == 0 && file.error() == QFileDevice::PermissionsError) {
        number = err::PermissionDenied;
    }
    const std::string reason = hostError != 0 ? std::generic_category().message(hostError)
                                              : file.errorString().toStdString();
    return VbError(number, windowsPath + ": " + reason);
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
    contents_.clear();
    contents_.shrink_to_fit();
    position_ = 0;
    afterComma_ = false;
}

TextOutput::TextOutput(std::string windowsPath, std::filesystem::path hostPath,
                       const FileSystem* owner)
    : path_(std::move(windowsPath)), hostPath_(std::move(hostPath)), owner_(owner), open_(true) {}

TextOutput::TextOutput(TextOutput&& other) noexcept
    : path_(std::move(other.path_)),
      hostPath_(std::move(other.hostPath_)),
      owner_(other.owner_),
      buffer_(std::move(other.buffer_)),
      open_(std::exchange(other.open_, false)) {}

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

void TextOutput::Close() {
    if (!open_) {
        return;
    }
    open_ = false;
    const std::string contents = std::move(buffer_);
    buffer_.clear();

    // Unbuffered, so that a full disk shows at the write that meets it, with its host error.
    QSaveFile file(qtPath(hostPath_));
    errno = 0;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        throw saveFailure(path_, file, errno);
    }
    const auto write = [&](std::string_view part) {
        errno = 0;
        if (file.write(part.data(), static_cast<qint64>(part.size())) !=
            static_cast<qint64>(part.size())) {
            const VbError failure = saveFailure(path_, file, errno);
            file.cancelWriting();
            throw failure;
        }
    };
    const std::string_view all(contents);
    write(all.substr(0, all.size() / 2));
    if (owner_ != nullptr && !owner_->writeAllowed(path_)) {
        file.cancelWriting();
        throw VbError(owner_->writeFaultNumber(),
                      path_ + ": the file could not be written completely");
    }
    write(all.substr(all.size() / 2));
    errno = 0;
    if (!file.commit()) {
        throw saveFailure(path_, file, errno);
    }
}

}  // namespace velkaro::platform
