#pragma once

#include <QString>

#include <optional>
#include <utility>
#include <variant>

// What went wrong, in the program's own terms; the interface words each one in its language
// (failureText), with the failure's detail where the wording has a place for it.
enum class FailureCode
{
    SystemReason,       // the system's own reason is the detail
    NoSuchEntry,        // the file or entry asked for is not there
    NotRegularFile,     // a folder, a device, a pipe or a socket where a file was expected
    SymlinkLoop,        // symbolic links that lead to one another
    PermissionDenied,   // the system refused access
    FileTooLarge,       // over the size limit; the detail is the size
    CannotCreateFolder, // the detail is the folder
    CannotMove,         // the detail names both names and the reason
    BackupIsFolder,     // a folder stands where the backup would go; the detail is its name
    NotRead,            // the file was never read, so it is not written over; the detail says why
    UndecodableBytes,   // the text holds bytes its encoding could not decode
    AnsiCannotHold,     // the ANSI code page cannot hold a character of the text
    ChangedOnDisk,      // another program changed the file since it was read: not written over
};

// Failures that cross a module border travel as values, never as exceptions.
struct Failure
{
    FailureCode code = FailureCode::SystemReason;
    QString detail;       // system reason or other free text for the user
    qint64 position = -1; // UTF-16 offset into the text concerned, when there is one
    // What caused this failure, when another one did (why a file was not read); the detail is
    // then the cause's.
    std::optional<FailureCode> cause = std::nullopt;
};

template <typename T> class [[nodiscard]] Result
{
public:
    Result(T value) : m_state(std::move(value)) {}
    Result(Failure failure) : m_state(std::move(failure)) {}

    [[nodiscard]] bool ok() const { return std::holds_alternative<T>(m_state); }
    explicit operator bool() const { return ok(); }

    [[nodiscard]] const T &value() const & { return std::get<T>(m_state); }
    [[nodiscard]] T &value() & { return std::get<T>(m_state); }
    [[nodiscard]] T &&value() && { return std::get<T>(std::move(m_state)); }
    [[nodiscard]] const Failure &failure() const { return std::get<Failure>(m_state); }

private:
    std::variant<T, Failure> m_state;
};

// A result that carries no value on success.
template <> class [[nodiscard]] Result<void>
{
public:
    Result() = default;
    Result(Failure failure) : m_failure(std::move(failure)) {}

    [[nodiscard]] bool ok() const { return !m_failure.has_value(); }
    explicit operator bool() const { return ok(); }
    [[nodiscard]] const Failure &failure() const { return *m_failure; }

private:
    std::optional<Failure> m_failure;
};
