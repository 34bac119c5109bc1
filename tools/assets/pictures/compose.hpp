// Joins a source and the parts it uses into one document, so that a variant's colours and variables
// reach the parts too and a part can have gradients and clip paths of its own.
#pragma once

#include "assets/pictures/picture.hpp"

namespace assets {

/// The source, followed by every file that it refers to, directly or not.
std::vector<std::filesystem::path> filesUsedBy(const std::filesystem::path& source);

/// A self-contained SVG with the variant applied. Its `{= }` expressions are still to be expanded.
std::string compose(const Picture& picture);

/// Throws if the document refers to an id that it does not have, which would silently draw nothing.
void checkReferences(const std::string& svg);

}  // namespace assets
