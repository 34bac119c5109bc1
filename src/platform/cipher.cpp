/*
 * Wraps OpenSSL for text held in strings. Both directions of the cipher share aes(), which derives
 * key and vector from the key text and returns nothing when OpenSSL reports a failure. The Base64
 * functions correct the lengths OpenSSL works with, for its terminator and for padding.
 */
#include "platform/cipher.hpp"

#include <openssl/evp.h>
#include <openssl/sha.h>

#include <memory>

namespace ashvolo::cipher {
namespace {

const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* bufferOf(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

std::optional<std::string> aes(std::string_view input, std::string_view keyText, bool isEncrypting) {
    unsigned char key[SHA256_DIGEST_LENGTH], vector[SHA256_DIGEST_LENGTH];
    SHA256(bytesOf(keyText), keyText.size(), key);
    SHA256(key, sizeof key, vector);

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // Padding can add a whole block: 16 bytes of input become 32.
    std::string output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
    int body = 0, tail = 0;
    // The final call writes behind the bytes already produced. When decrypting, it fails if the
    // length or the padding does not fit.
    if (!EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, key, vector, isEncrypting) ||
        !EVP_CipherUpdate(context.get(), bufferOf(output), &body, bytesOf(input), input.size()) ||
        !EVP_CipherFinal_ex(context.get(), bufferOf(output) + body, &tail))
        return {};
    output.resize(body + tail);
    return output;
}

}  // namespace

std::string base64Encode(std::string_view bytes) {
    // The extra byte is for the terminator that EVP_EncodeBlock writes: 4 bytes need 8 characters
    // plus 1, and the resize drops it.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(bufferOf(text), bytesOf(bytes), bytes.size()));
    return text;
}

std::optional<std::string> base64Decode(std::string_view text) {
    if (text.empty()) return "";
    std::string bytes(text.size(), '\0');
    const int length = EVP_DecodeBlock(bufferOf(bytes), bytesOf(text), text.size());
    const int padding = text.ends_with("==") ? 2 : text.ends_with('=');
    // OpenSSL counts padding as decoded bytes, so "TQ==" yields 3, less 2, which is 1. Its failure
    // value of -1 is below any padding and is caught here too.
    if (length < padding) return {};
    bytes.resize(length - padding);
    return bytes;
}

std::string encrypt(std::string_view plain, std::string_view keyText) {
    // Throws std::bad_optional_access if the encryption fails.
    return aes(plain, keyText, true).value();
}

std::optional<std::string> decrypt(std::string_view enciphered, std::string_view keyText) {
    return aes(enciphered, keyText, false);
}

}  // namespace ashvolo::cipher
