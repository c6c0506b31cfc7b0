#pragma once

#include "soup.h"

namespace morvane {

/// Brings a model down to about `triangles`, spending them where the model is seen most, and drops
/// what is never seen. Also notes each finish's visibility and each face's part.
void Simplify(Soup& soup, int triangles);

}  // namespace morvane
