#include "system/secret_text.h"

#include <string.h>  // explicit_bzero
#include <sys/mman.h>

namespace snakes::qt {

// The block is kept out of swap where the system allows it; without that
// right the text is still wiped, so a refusal is not an error.
SecretText::SecretText() : bytes_{} { (void)mlock(bytes_, sizeof bytes_); }

SecretText::~SecretText() {
    clear();
    (void)munlock(bytes_, sizeof bytes_);
}

bool SecretText::append(char32_t c) {
    if (c == 0 || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
    char encoded[4];
    std::size_t n = 0;
    if (c < 0x80) {
        encoded[n++] = static_cast<char>(c);
    } else if (c < 0x800) {
        encoded[n++] = static_cast<char>(0xC0 | (c >> 6));
        encoded[n++] = static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        encoded[n++] = static_cast<char>(0xE0 | (c >> 12));
        encoded[n++] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        encoded[n++] = static_cast<char>(0x80 | (c & 0x3F));
    } else {
        encoded[n++] = static_cast<char>(0xF0 | (c >> 18));
        encoded[n++] = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        encoded[n++] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        encoded[n++] = static_cast<char>(0x80 | (c & 0x3F));
    }
    const bool fits = size_ + n <= kCapacity;
    if (fits) {
        for (std::size_t i = 0; i < n; ++i) bytes_[size_++] = encoded[i];
        bytes_[size_] = '\0';
        ++length_;
    }
    explicit_bzero(encoded, sizeof encoded);
    return fits;
}

void SecretText::removeLast() {
    if (size_ == 0) return;
    // Back over continuation bytes to the first byte of the last character.
    std::size_t start = size_ - 1;
    while (start > 0 && (static_cast<unsigned char>(bytes_[start]) & 0xC0) == 0x80) --start;
    explicit_bzero(bytes_ + start, size_ - start);
    size_ = start;
    --length_;
}

void SecretText::clear() {
    explicit_bzero(bytes_, sizeof bytes_);
    size_ = 0;
    length_ = 0;
}

}  // namespace snakes::qt
