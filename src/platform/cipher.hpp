// Base64 and AES-256-CBC on text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ashvolo::cipher {

/// With padding and without line breaks.
std::string base64Encode(std::string_view bytes);
std::optional<std::string> base64Decode(std::string_view text);

/// The key is the SHA-256 of `keyText`, the initialisation vector the first half of the key's own
/// SHA-256, and the padding PKCS #7.
std::string encrypt(std::string_view plain, std::string_view keyText);
std::optional<std::string> decrypt(std::string_view enciphered, std::string_view keyText);

}  // namespace ashvolo::cipher
