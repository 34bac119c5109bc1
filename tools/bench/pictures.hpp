// The bench's pictures: the costliest files that the decoder lets through, at the largest size it draws and
// to fit a small one, and the attacks that it stops, each decoded with what it costs in time and memory.
#pragma once

namespace ashvolo {

void benchPictures();

}  // namespace ashvolo
