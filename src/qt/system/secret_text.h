// A password while it is typed and checked. It lives in one fixed block of
// memory inside the object, never reallocated, so no stale copy is left
// behind when it grows; clear() and the destructor overwrite the whole block.
// Neither copyable nor movable: there is exactly one copy.
#pragma once

#include <cstddef>

namespace snakes::qt {

class SecretText {
public:
    // Bytes of UTF-8 it holds at most, without the closing zero.
    static constexpr std::size_t kCapacity = 511;

    SecretText();
    ~SecretText();
    SecretText(const SecretText&) = delete;
    SecretText& operator=(const SecretText&) = delete;

    // Adds one character (a Unicode code point) at the end. False, and
    // nothing added, when it is no character (a surrogate, a code point above
    // U+10FFFF or U+0000) or when it does not fit.
    bool append(char32_t c);
    // Removes the last character, if any.
    void removeLast();
    // Overwrites the whole block and leaves the text empty.
    void clear();

    const char* c_str() const { return bytes_; }
    std::size_t size() const { return size_; }     // bytes
    std::size_t length() const { return length_; } // characters
    bool empty() const { return size_ == 0; }

private:
    char bytes_[kCapacity + 1];
    std::size_t size_ = 0;
    std::size_t length_ = 0;
};

}  // namespace snakes::qt
