// Names the JSON type for headers. Include platform/json.hpp where values are built or read.
#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>

namespace ashvolo {

template <class Key, class T, class IgnoredLess, class IgnoredAllocator>
class JsonObject;

/// Objects keep their keys in the order in which they were read, and find any of them in constant time.
using Json = nlohmann::basic_json<JsonObject>;

/// A JSON value held as a member where the header should not see the JSON library. Copies are deep; one
/// that was moved from may only be assigned to or destroyed.
class JsonBox {
public:
    JsonBox();  ///< An empty object.
    explicit JsonBox(Json value);
    JsonBox(const JsonBox& other);
    JsonBox(JsonBox&& other) noexcept;
    JsonBox& operator=(const JsonBox& other);
    JsonBox& operator=(JsonBox&& other) noexcept;
    ~JsonBox();

    Json& operator*();
    const Json& operator*() const;
    Json* operator->();
    const Json* operator->() const;

private:
    std::unique_ptr<Json> value_;
};

}  // namespace ashvolo
