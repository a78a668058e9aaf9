#pragma once
// The error a record file that does not decode raises.

#include <cstddef>
#include <stdexcept>
#include <string>

namespace arena::game {

/// A record that could not be decoded: truncated, damaged, or not a player record.
/// what() is "at byte N: reason"; Reason() is the reason alone.
class RecordFormatError : public std::runtime_error {
public:
    RecordFormatError(std::size_t offset, const std::string& reason)
        : std::runtime_error("at byte " + std::to_string(offset) + ": " + reason),
          offset_(offset),
          reason_(reason) {}

    std::size_t Offset() const { return offset_; }
    const std::string& Reason() const { return reason_; }

private:
    std::size_t offset_;
    std::string reason_;
};

}  // namespace arena::game
